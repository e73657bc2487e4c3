// The tactic altar and the swap against the demo world: the lit altar and its cost line, worships plain,
// gold (asked first unless "bnobuy") and in batches played step by step, collecting one tactic or all,
// selling, the buttons' states, levels outside 1 to 5, replies without their member; the swap list's
// order and requirements and a swap that costs props.
#include "GeneralTestFixture.h"

#include "engine/LabelTTF.h"
#include "engine/Sprite.h"
#include "general/GeneralEquipSoulNode.h"
#include "general/MergeItem.h"
#include "general/TacticalItem.h"
#include "general/TacticalListNode.h"
#include "general/TacticalPanel.h"
#include "general/TacticalSwapItem.h"
#include "general/TacticalSwapListNode.h"
#include "general/TacticalSwapPanel.h"
#include "model/TacticalListModel.h"
#include "ui/KvCartoon.h"
#include "ui/KvScrollLayer.h"

#include "GameServer.h"

using namespace Korvane;

namespace {

// Plays the tactic altar and the swap window against the demo world or scripted replies, and
// checks the row, the lit altar, the buttons, the texts and the requests. openAltar() builds and
// shows a panel and drains the channel, so the study reply has been applied when a test first
// looks; a scriptStudy() meant for that opening must come before it. Both windows take the prop
// count from TacticalListModel, a singleton, which is why a swap shows up at the altar and why
// TearDown() has to empty the model.
class TacticalPanelTest : public KvGeneralTest::GeneralTestFixture {
protected:
    void TearDown() override {
        // The nodes leave the scene and one frame runs before the model loses its data and
        // listeners. The model outlives the test, so whatever stayed in it would reach the next
        // one.
        m_scene->removeAllChildrenWithCleanup(true);
        eng::TestKit::step();
        TacticalListModel::instance()->clearData();
        TacticalListModel::instance()->listeners.clear();
        GeneralTestFixture::TearDown();
    }
    TacticalPanel* openAltar() {
        auto* panel = new TacticalPanel();
        // EXPECT is used because a gtest ASSERT returns void and cannot stand in a function that
        // returns the panel.
        EXPECT_TRUE(panel->init());
        panel->autorelease();
        panel->showInScene(false);
        EXPECT_TRUE(drain());
        return panel;
    }
    // The row is pasted between the brackets of a JSON array, so it is a comma-separated list of
    // ids and an empty string gives an empty row. The props stay at 5 and study_num at 1 in each
    // scripted reply.
    void scriptStudy(int quality, const std::string& row, int maxGold = 3, int goldNum = 0) {
        world.game().reply(
            "tactical/getStudy",
            devserver::GameReply::json(
                "{\"state\":\"1\",\"tactical|getstudy\":{\"prop\":5,\"quality\":" + std::to_string(quality) +
                ",\"max_gold_num\":" + std::to_string(maxGold) + ",\"gold_num\":" + std::to_string(goldNum) +
                ",\"study_num\":1,\"tactical\":[" + row + "]}}"));
    }
    static std::vector<int> row(TacticalPanel* panel) { return panel->getStudy().tactical; }
    // The expected vectors in the tests follow this order: use, worship, collect all, sell, batch,
    // gold. Changing it here shifts their meaning without a compile error.
    static std::vector<bool> states(TacticalPanel* panel) {
        std::vector<bool> out;
        for (KvButton* b : {panel->getUseButton(), panel->getWorshipButton(), panel->getPickButton(),
                            panel->getSellButton(), panel->getBatchButton(), panel->getGoldButton()})
            out.push_back(b->isEnable());
        return out;
    }
    static bool anyEnabled(TacticalPanel* panel) {
        for (bool on : states(panel))
            if (on) return true;
        return false;
    }
    // Returns the lit altar counted from 1, 0 for none and -1 for more than one. With altars 1 and
    // 4 lit, found goes from 1 to -1, and a third would leave it at -1. On the way it checks that
    // the flash and the unselected picture of an altar are not shown or hidden together.
    static int lit(TacticalPanel* panel) {
        int found = 0;
        for (int i = 0; i < TacticalPanel::kAltars; ++i) {
            if (panel->getFlash(i)->isVisible()) {
                EXPECT_FALSE(panel->getUnselected(i)->isVisible());
                found = found ? -1 : i + 1;
            } else {
                EXPECT_TRUE(panel->getUnselected(i)->isVisible());
            }
        }
        return found;
    }
    KvDialog* openDialog() {
        // The static list can hold a dialog that has left the scene, so one without a parent is
        // passed over.
        for (KvDialog* d : KvDialog::s_allDialogs)
            if (d->getParent()) return d;
        return nullptr;
    }
};

TEST_F(TacticalPanelTest, OpeningShowsTheLitAltarTheRowAndTheCounters) {
    TacticalPanel* panel = openAltar();
    ASSERT_EQ(requestsTo("tactical/getStudy").size(), 1u);
    EXPECT_EQ(row(panel), (std::vector<int>{2, 6}));
    EXPECT_EQ(lit(panel), 1);
    EXPECT_EQ(panel->getFreeLabel()->getString(), "5次");
    EXPECT_EQ(panel->getPropLabel()->getString(), "5");
    // The count is kept in the model as well, where the swap window reads it.
    EXPECT_EQ(TacticalListModel::instance()->getProp(), 5);
    ASSERT_EQ(panel->getList()->getItems().size(), 2u);
    // Both are at or below the selling quality: selling is offered, collecting all is not.
    EXPECT_EQ(states(panel), (std::vector<bool>{true, true, false, true, true, true}));
    EXPECT_TRUE(panel->getGoldButton()->isVisible());
    // The colour is part of the text: this tag marks a cost the coin covers, and 232,000,000 marks
    // one it does not.
    EXPECT_NE(panel->getCostText().find("<c=028,176,004>1000</c>"), std::string::npos)
        << panel->getCostText();
}

TEST_F(TacticalPanelTest, AWorshipAddsTheDrawAndLightsTheNewAltar) {
    TacticalPanel* panel = openAltar();
    // Checked before the next frame, which may already bring the stand-in's answer.
    eng::TestKit::tap(KvNodeHelper::getCenterPositionInScreen(panel->getWorshipButton()));
    EXPECT_FALSE(anyEnabled(panel));
    ASSERT_TRUE(drain());
    EXPECT_EQ(requestsTo("tactical/doStudy").size(), 1u);
    // The new draw goes to the end, and a tactic already in the row may come twice.
    EXPECT_EQ(row(panel), (std::vector<int>{2, 6, 6}));
    EXPECT_EQ(lit(panel), 2);
    EXPECT_EQ(panel->getList()->getItems().size(), 3u);
    EXPECT_TRUE(panel->getWorshipButton()->isEnable());
}

TEST_F(TacticalPanelTest, GoldWorshipAsksUnlessBnobuyAndCountsTheDraws) {
    TacticalPanel* panel = openAltar();
    tapOn(panel->getGoldButton());
    KvDialog* question = openDialog();
    ASSERT_NE(question, nullptr);
    EXPECT_NE(question->getText().find("50"), std::string::npos);
    // Button 1 declines and button 0 confirms. The handler is called directly, so the box stays
    // open until the test removes it; otherwise openDialog() would find it again.
    panel->onDialogButtonClick(question, 1);
    question->removeFromParentAndCleanup(true);
    EXPECT_TRUE(panel->getWorshipButton()->isEnable());
    EXPECT_TRUE(requestsTo("tactical/doGoldStudy").empty());

    tapOn(panel->getGoldButton());
    question = openDialog();
    ASSERT_NE(question, nullptr);
    panel->onDialogButtonClick(question, 0);
    question->removeFromParentAndCleanup(true);
    ASSERT_TRUE(drain());
    EXPECT_EQ(requestsTo("tactical/doGoldStudy").size(), 1u);
    EXPECT_EQ(TacticalListModel::instance()->getGoldNum(), 1);

    SetFile::instance()->bnobuy = true;
    tapOn(panel->getGoldButton());
    // With bnobuy set the tap sends the request at once, so no box may be left from before.
    EXPECT_EQ(openDialog(), nullptr);
    ASSERT_TRUE(drain());
    EXPECT_EQ(requestsTo("tactical/doGoldStudy").size(), 2u);
    EXPECT_EQ(panel->getStudy().gold_num, 2);
}

TEST_F(TacticalPanelTest, TheGoldButtonNeedsALowAltarAndDrawsLeft) {
    const struct {
        int quality, maxGold, goldNum;
        bool visible, enabled;
    } cases[] = {
        {3, 3, 0, true, true}, {4, 3, 0, true, false}, {1, 3, 3, true, false}, {1, 0, 0, false, false}};
    for (const auto& c : cases) {
        scriptStudy(c.quality, "2", c.maxGold, c.goldNum);
        TacticalPanel* panel = openAltar();
        EXPECT_EQ(panel->getGoldButton()->isVisible(), c.visible) << c.quality << " " << c.maxGold;
        EXPECT_EQ(panel->getGoldButton()->isEnable(), c.enabled) << c.quality << " " << c.goldNum;
        panel->removeFromParentAndCleanup(true);
    }
}

TEST_F(TacticalPanelTest, LevelsOutsideOneToFiveLightNothingAndFourteenFifteenStandForFourFive) {
    const struct {
        int quality, lit;
    } cases[] = {{0, 0}, {3, 3}, {5, 5}, {14, 4}, {15, 5}, {6, 0}, {-2, 0}, {99, 0}};
    for (const auto& c : cases) {
        scriptStudy(c.quality, "2");
        TacticalPanel* panel = openAltar();
        EXPECT_EQ(lit(panel), c.lit) << c.quality;
        EXPECT_EQ(panel->getCostText().empty(), c.lit == 0) << c.quality;
        panel->removeFromParentAndCleanup(true);
    }
}

TEST_F(TacticalPanelTest, CoinEqualToTheCostIsNotRed) {
    // The fourth altar costs 8000 and the demo role holds 8000 coin.
    scriptStudy(4, "2");
    TacticalPanel* panel = openAltar();
    EXPECT_NE(panel->getCostText().find("<c=028,176,004>8000</c>"), std::string::npos)
        << panel->getCostText();
    // Resource 5001 is the coin; 7999 is one short of 8000, so the same cost must now turn red.
    ResourceListModel::instance()->updateRes(KvJsonParser::readJsonObject(
        "{\"depot|getdepotupresinfo\":{\"info\":[{\"r_id\":5001,\"num\":7999}]}}"));
    // Draws the cost line again from the changed coin, without another study reply.
    panel->renderQuality();
    EXPECT_NE(panel->getCostText().find("<c=232,000,000>8000</c>"), std::string::npos)
        << panel->getCostText();
}

TEST_F(TacticalPanelTest, SellAndCollectAllFollowTheSellingQuality) {
    const struct {
        const char* row;
        // The rows hold tactic ids, not qualities. Tactics 2, 3 and 6 are at or below the selling
        // quality and 5 is above it, so "5,6" enables both buttons and an empty row neither.
        bool pick, sell;
    } cases[] = {{"2,3", false, true}, {"5", true, false}, {"5,6", true, true}, {"", false, false}};
    for (const auto& c : cases) {
        scriptStudy(1, c.row);
        TacticalPanel* panel = openAltar();
        EXPECT_EQ(panel->getPickButton()->isEnable(), c.pick) << c.row;
        EXPECT_EQ(panel->getSellButton()->isEnable(), c.sell) << c.row;
        panel->removeFromParentAndCleanup(true);
    }
}

TEST_F(TacticalPanelTest, CollectingOneOrAllTakesThoseEntriesAndKeepsTheOrder) {
    scriptStudy(1, "2,5,3,6,7,10001");
    TacticalPanel* panel = openAltar();
    // The full row is scripted again for the altar read that follows the first collection. The
    // result at the end counts on all six entries being back.
    scriptStudy(1, "2,5,3,6,7,10001");
    TacticalListNode* list = panel->getList();
    ASSERT_EQ(list->getItems().size(), 6u);
    // The empty draw cannot be pressed.
    EXPECT_FALSE(list->getItemAt(5)->getButton()->isEnable());
    list->onButtonClick(list->getItemAt(1)->getButton());
    // The second press comes while the first request is under way and must not send another.
    list->onButtonClick(list->getItemAt(1)->getButton());
    ASSERT_TRUE(drain());
    auto gets = requestsTo("tactical/doGet");
    ASSERT_EQ(gets.size(), 1u);
    // Positions sent to the server count from 1, so item 1 becomes 2.
    EXPECT_EQ(field(gets[0], "pos"), "2");
    EXPECT_EQ(field(gets[0], "all"), "0");
    EXPECT_EQ(field(gets[0], "is_merge"), "0");

    world.game().reply("tactical/doGet", devserver::GameReply::json(
                                             "{\"state\":\"1\",\"tactical|doget\":{\"use_pos\":[2,5]}}"));
    // The altar is not read again: what is left is the panel's own doing.
    world.game().reply("tactical/getStudy", devserver::GameReply::stateError("tactical_busy"));
    panel->getMerge()->setOn(true);
    tapOn(panel->getPickButton());
    // The failed altar read raises a dialog that belongs to KvHttpPost1, so the answer goes there
    // and not to the panel.
    ASSERT_TRUE(runUntil([] { return !dialogTexts().empty(); }));
    KvDialog* box = openDialog();
    KvHttpPost1::instance()->onDialogButtonClick(box, 0);
    box->removeFromParentAndCleanup(true);
    ASSERT_TRUE(drain());
    gets = requestsTo("tactical/doGet");
    ASSERT_EQ(gets.size(), 2u);
    EXPECT_EQ(field(gets[1], "all"), "1");
    EXPECT_EQ(field(gets[1], "is_merge"), "1");
    // Positions 2 and 5 of 2,5,3,6,7,10001 are tactics 5 and 7. Both refer to the row before
    // anything was taken: removing the second entry first and then counting to five again would
    // take 10001 and leave 7.
    EXPECT_EQ(row(panel), (std::vector<int>{2, 3, 6, 10001}));
}

TEST_F(TacticalPanelTest, SellingTakesTheLowTacticsAndAsksForTheAltarAgain) {
    scriptStudy(1, "2,5,6");
    TacticalPanel* panel = openAltar();
    tapOn(panel->getSellButton());
    ASSERT_TRUE(drain());
    auto sells = requestsTo("tactical/doResetTemp");
    ASSERT_EQ(sells.size(), 1u);
    // A sale of the low tactics is marked by all being 1; a position is still sent along, as 1.
    EXPECT_EQ(field(sells[0], "pos"), "1");
    EXPECT_EQ(field(sells[0], "all"), "1");
    EXPECT_EQ(requestsTo("tactical/getStudy").size(), 2u);
}

TEST_F(TacticalPanelTest, ABatchPlaysItsStepsApartThenSellsAndWithMergeCollects) {
    TacticalPanel* panel = openAltar();
    panel->getMerge()->setOn(true);
    tapOn(panel->getBatchButton());
    EXPECT_TRUE(panel->isBatchRunning());
    // The batch runs from the tap on, but its count stays 0 until the reply arrives.
    ASSERT_TRUE(runUntil([panel] { return panel->getBatchCount() > 0; }));
    EXPECT_EQ(panel->getBatchCount(), 5);
    EXPECT_LE(panel->getBatchPlayed(), 1);
    // Frame by frame, so the row is read before the answer to the sale that follows the last step.
    int frames = 0;
    // The limit of 60 frames ends the loop even if a step is never played, and the checks below
    // then fail.
    for (; frames < 60 && panel->getBatchPlayed() < 5; ++frames) {
        EXPECT_FALSE(anyEnabled(panel));
        eng::TestKit::step();
    }
    // At least four more steps 0.1 s apart, at 60 frames a second.
    EXPECT_GE(frames, 18);
    EXPECT_EQ(panel->getBatchPlayed(), 5);
    // The two tactics of the demo row and the five draws of the batch.
    EXPECT_EQ(row(panel).size(), 7u);
    ASSERT_TRUE(runUntil([this] { return !requestsTo("tactical/doResetTemp").empty(); }));
    // The sale has to go out first. Collecting follows because merge is on, and the buttons stay
    // locked between the two requests.
    EXPECT_TRUE(requestsTo("tactical/doGet").empty());
    EXPECT_FALSE(anyEnabled(panel));
    ASSERT_TRUE(runUntil([this] { return !requestsTo("tactical/doGet").empty(); }));
    ASSERT_TRUE(drain());
    EXPECT_FALSE(panel->isBatchRunning());
    EXPECT_EQ(field(requestsTo("tactical/doGet")[0], "all"), "1");
    EXPECT_TRUE(panel->getWorshipButton()->isEnable());
}

TEST_F(TacticalPanelTest, ClosingTheAltarStopsItsBatch) {
    TacticalPanel* panel = openAltar();
    // Closing takes the panel out of the scene, and the test still reads its counter afterwards,
    // so it holds a reference of its own until release().
    panel->retain();
    tapOn(panel->getBatchButton());
    ASSERT_TRUE(runUntil([panel] { return panel->getBatchCount() > 0; }));
    panel->onClose();
    // One second is longer than five steps of 0.1 s, so a batch still running would have played to
    // its end and sent its sale.
    eng::TestKit::advance(1.0f);
    EXPECT_LT(panel->getBatchPlayed(), 5);
    EXPECT_TRUE(requestsTo("tactical/doResetTemp").empty());
    panel->release();
}

TEST_F(TacticalPanelTest, RepliesWithoutTheirMemberShowBadDataAndGiveTheButtonsBack) {
    TacticalPanel* panel = openAltar();
    // The state reports success but the study member is absent. The panel must then keep its row
    // and unlock the buttons, as it would get no further answer to do so.
    world.game().reply("tactical/doStudy", devserver::GameReply::json("{\"state\":\"1\"}"));
    tapOn(panel->getWorshipButton());
    ASSERT_TRUE(drain());
    EXPECT_EQ(dialogTexts(), std::vector<std::string>{"数据错误，请稍后再试"});
    EXPECT_EQ(row(panel), (std::vector<int>{2, 6}));
    EXPECT_TRUE(panel->getWorshipButton()->isEnable());
}

TEST_F(TacticalPanelTest, TheArrowFlipsAtTheTopOnlyForMoreThanTwentyTactics) {
    // The two counts lie on either side of the limit: at the top 20 tactics leave the arrow hidden
    // and 21 show it.
    for (int count : {20, 21}) {
        std::string ids;
        for (int i = 0; i < count; ++i)
            ids += (i ? ",2" : "2");
        scriptStudy(1, ids);
        TacticalPanel* panel = openAltar();
        TacticalListNode* list = panel->getList();
        ASSERT_EQ(list->getItems().size(), static_cast<std::size_t>(count));
        EXPECT_EQ(list->getArrow()->isVisible(), count > 20) << count;
        EXPECT_EQ(list->getArrow()->getScaleY(), -1) << count;
        // Dragged down, away from the top.
        list->onScrollY(list->scrollOffset() + 30);
        // Away from the top the arrow shows for 20 tactics as well, and it points the other way.
        EXPECT_TRUE(list->getArrow()->isVisible());
        EXPECT_EQ(list->getArrow()->getScaleY(), 1);
        panel->removeFromParentAndCleanup(true);
    }
}

TEST_F(TacticalPanelTest, TheSwapListsTheHighTacticsBestFirstWithTheirRequirements) {
    std::vector<TacticalInfo> sheet(4);
    const int qualities[] = {2, 3, 4, 5};
    for (int i = 0; i < 4; ++i) {
        // The ids fall from 10 to 7 while the qualities rise from 2 to 5, so ordering by id and
        // ordering by quality give different results.
        sheet[static_cast<std::size_t>(i)].id = 10 - i;
        sheet[static_cast<std::size_t>(i)].quality = qualities[i];
    }
    sheet.push_back(sheet[2]);
    // A second row of quality 4 with a lower id, to settle the order among equals.
    sheet.back().id = 3;
    std::vector<int> ids;
    for (const TacticalInfo& r : TacticalSwapListNode::chooseRows(sheet, 3))
        ids.push_back(r.id);
    // Quality 3 itself is left out. Tactic 7 has quality 5 and comes first; 3 and 8 share quality
    // 4, and the lower id wins although it stands later in the sheet.
    EXPECT_EQ(ids, (std::vector<int>{7, 3, 8}));

    // Set before init(), because the window fills its label and its buttons from the model.
    TacticalListModel::instance()->setProp(5);
    auto* swap = new TacticalSwapPanel();
    ASSERT_TRUE(swap->init());
    swap->autorelease();
    swap->showInScene(false);
    const std::vector<TacticalSwapItem*>& items = swap->getList()->getItems();
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items[0]->getRow().id, 4);
    EXPECT_EQ(items[1]->getRow().id, 5);
    EXPECT_EQ(items[2]->getRow().id, 7);
    // Officer rank 1 is below the second one's 2 although the props would do.
    EXPECT_FALSE(items[1]->getSwapButton()->isEnable());
    // The label names both demands, the officer rank and three props. Five props cover the second,
    // but the button needs both.
    EXPECT_EQ(items[1]->getRequirementLabel()->getString(),
              "需要官职：" + UserData::instance()->getOfficerInfo(2).name + ",兵魂令×3");
    // Tactic 7 demands nothing, so its text is empty and rank 1 is enough.
    EXPECT_EQ(items[2]->getRequirementLabel()->getString(), "");
    EXPECT_EQ(items[2]->getEffectsLabel()->getString(), "坚如磐石");
    EXPECT_TRUE(items[2]->getSwapButton()->isEnable());
    EXPECT_EQ(swap->getPropLabel()->getString(), "5");
}

TEST_F(TacticalPanelTest, ASwapSpendsThePropsOnThePanelAndAtTheAltar) {
    TacticalPanel* altar = openAltar();
    // The rank is raised before the window opens, so its items are built with the demand of tactic
    // 5 already met.
    UserData::instance()->setOffer(2);
    tapOn(altar->getSwapLink());
    TacticalSwapPanel* swap = nullptr;
    for (eng::Node* child : m_scene->getChildren())
        if (auto* s = dynamic_cast<TacticalSwapPanel*>(child)) swap = s;
    ASSERT_NE(swap, nullptr);
    TacticalSwapItem* tiger = swap->getList()->getItems()[1];
    ASSERT_EQ(tiger->getRow().id, 5);
    ASSERT_TRUE(tiger->getSwapButton()->isEnable());
    tiger->onButtonClick(tiger->getSwapButton());
    KvDialog* question = openDialog();
    ASSERT_NE(question, nullptr);
    tiger->onDialogButtonClick(question, 0);
    question->removeFromParentAndCleanup(true);
    // The reply rebuilds the list, so the tiger pointer ends its use here and the items are
    // fetched anew below.
    ASSERT_TRUE(drain());
    auto swaps = requestsTo("tactical/doSwap");
    ASSERT_EQ(swaps.size(), 1u);
    EXPECT_EQ(field(swaps[0], "id"), "5");
    // Three of the five props are spent. The altar behind shows the same 2 without being opened
    // again.
    EXPECT_EQ(swap->getPropLabel()->getString(), "2");
    EXPECT_EQ(altar->getPropLabel()->getString(), "2");
    // The stored tactics no longer match the server after the swap, so the model counts as not
    // loaded until it is read again.
    EXPECT_FALSE(TacticalListModel::instance()->isLoaded());
    // The list was rebuilt under the item that asked: the new one is disabled now.
    EXPECT_FALSE(swap->getList()->getItems()[1]->getSwapButton()->isEnable());
}

} // namespace

namespace {

TEST_F(TacticalPanelTest, TheAltarAndTheSwapFollowTheWindowWidth) {
    for (float width : {480.0f, 800.0f}) {
        useWidth(width);
        TacticalPanel* altar = openAltar();
        EXPECT_FLOAT_EQ(altar->getContent()->getPositionX(), width / 2);
        auto* swap = new TacticalSwapPanel();
        ASSERT_TRUE(swap->init());
        swap->autorelease();
        swap->showInScene(false);
        EXPECT_FLOAT_EQ(swap->getList()->getContentSize().width, width - 30);
        ASSERT_FALSE(swap->getList()->getItems().empty());
        // The rows are 24 narrower than the list: 450 and 426 at width 480, 770 and 746 at width
        // 800.
        EXPECT_FLOAT_EQ(swap->getList()->getItems()[0]->getContentSize().width, width - 54);
        swap->removeFromParentAndCleanup(true);
        altar->removeFromParentAndCleanup(true);
        eng::TestKit::step();
    }
}

} // namespace

namespace {

// Adds nothing to the fixture and gives these tests a suite name of their own.
class AltarPricesTest : public TacticalPanelTest {};

TEST_F(AltarPricesTest, WorshipsPastTheFreeOnesPayTheLitAltarsCoinAndAGoldWorshipPaysGold) {
    TacticalPanel* panel = openAltar();
    ResourceListModel* depot = ResourceListModel::instance();
    const int coin = depot->getCoin();
    const int gold = depot->getMoney();
    // The gold worship below costs 50, so with less gold the difference would say nothing.
    ASSERT_GE(gold, 50);
    SetFile::instance()->bnobuy = true;
    tapOn(panel->getGoldButton());
    ASSERT_TRUE(drain());
    EXPECT_EQ(depot->getMoney(), gold - 50);
    // A gold worship leaves the coin alone and does not use up one of the free worships, as the
    // five below still cost nothing.
    EXPECT_EQ(depot->getCoin(), coin);
    // The day's five free worships cost nothing; the demo's draws leave the fifth altar lit.
    for (int i = 0; i < 5; ++i) {
        tapOn(panel->getWorshipButton());
        ASSERT_TRUE(drain());
    }
    EXPECT_EQ(depot->getCoin(), coin);
    EXPECT_EQ(lit(panel), 5);
    tapOn(panel->getWorshipButton());
    ASSERT_TRUE(drain());
    EXPECT_EQ(requestsTo("tactical/doStudy").size(), 6u);
    // The sixth plain worship is the first one paid for, at the 300 coin of the fifth altar, which
    // was lit when it was pressed.
    EXPECT_EQ(depot->getCoin(), coin - 300);
}

TEST_F(AltarPricesTest, CollectingWithMergeOnRaisesTheStoredTacticOfTheKind) {
    TacticalListModel* tactics = TacticalListModel::instance();
    // The stored tactics are loaded first, so that the merge has tactic 501 to raise.
    tactics->getTacticalsInfo();
    ASSERT_TRUE(drain());
    ASSERT_NE(tactics->getTacticalModelById(501), nullptr);
    ASSERT_EQ(tactics->getTacticalModelById(501)->lv, 1);
    TacticalPanel* panel = openAltar();
    ASSERT_EQ(row(panel), (std::vector<int>{2, 6}));
    panel->getMerge()->setOn(true);
    // The first draw is tactic 2, the kind of stored tactic 501.
    TacticalListNode* list = panel->getList();
    list->onButtonClick(list->getItemAt(0)->getButton());
    ASSERT_TRUE(drain());
    EXPECT_EQ(field(requestsTo("tactical/doGet")[0], "is_merge"), "1");
    // The draw is absorbed by the stored tactic, which goes from level 1 to 2.
    EXPECT_EQ(tactics->getTacticalModelById(501)->lv, 2);
    // Merging off stores the next draw of a kind as a tactic of its own.
    panel->getMerge()->setOn(false);
    list = panel->getList();
    // The first draw has left the row, so index 0 now holds the next one.
    list->onButtonClick(list->getItemAt(0)->getButton());
    ASSERT_TRUE(drain());
    EXPECT_EQ(tactics->getTacticalModelById(501)->lv, 2);
    // The draw gets an entry of its own, 601, while 501 stays at level 2.
    EXPECT_NE(tactics->getTacticalModelById(601), nullptr);
}

} // namespace

namespace {

// The opacity of the first looping animation's picture under the node; -1 without one.
int loopOpacity(eng::Node* node) {
    // An animation ends the search in its branch: its first direct sprite child gives the opacity,
    // or -1 if it has none. The caller then goes on with the next sibling.
    if (auto* loop = dynamic_cast<KvCartoon*>(node)) {
        for (eng::Node* child : loop->getChildren())
            if (auto* s = dynamic_cast<eng::Sprite*>(child)) return s->getOpacity();
        return -1;
    }
    for (eng::Node* child : node->getChildren()) {
        const int opacity = loopOpacity(child);
        // A fully transparent picture has opacity 0 and still counts as found, so the test is
        // against 0 and not for a true value.
        if (opacity >= 0) return opacity;
    }
    return -1;
}

TEST_F(TacticalPanelTest, TheEmptyDrawLoopsFadedInTheAltarsRowAndOnTheSoulPage) {
    scriptStudy(1, "2,10001");
    TacticalPanel* panel = openAltar();
    TacticalListNode* list = panel->getList();
    ASSERT_EQ(list->getItems().size(), 2u);
    EXPECT_EQ(loopOpacity(list->getItemAt(0)), 255);
    EXPECT_EQ(loopOpacity(list->getItemAt(1)), 125);
    // These nodes are made without a panel, so the fading must come from the id: 10001 is the
    // empty draw and 2 a real tactic.
    eng::Node* drawn = GeneralEquipSoulNode::getInfoNode(10001);
    eng::Node* kept = GeneralEquipSoulNode::getInfoNode(2);
    EXPECT_EQ(loopOpacity(drawn), 125);
    EXPECT_EQ(loopOpacity(kept), 255);
}

} // namespace
