// The forging tabs that spend materials, against the demo world: the material grid and the source
// tip with its three roads, the quality upgrade's check through command 48 and a later 136, the star
// list built from star texts and its command 18 (applied twice, one state), the re-roll states and
// their queries with the batch dialog closed three ways.
#include "EquipForgeFixture.h"

#include "frame/KvLoading.h"
#include "home/KvFirstScene.h"
#include "item/BaptizeAttributeItem.h"
#include "item/BaptizeAttributeListNode.h"
#include "item/BaptizeNode.h"
#include "item/BatchBaptizeAttributeListNode.h"
#include "item/BatchBaptizeNode.h"
#include "item/ComposeNode.h"
#include "item/EquipFindTip.h"
#include "item/EquipItem.h"
#include "item/EquipListNode.h"
#include "item/NeedItem.h"
#include "item/NeedListNode.h"
#include "item/UpStarItem.h"
#include "item/UpStarListNode.h"
#include "item/UpStarNode.h"
#include "model/ResourceModel.h"
#include "model/StageModelList.h"
#include "ui/KvButton.h"
#include "ui/KvColorLabel.h"
#include "ui/KvShadowLabel.h"
#include "ui/KvStrokeLabel.h"

#include <functional>

using namespace Korvane;

namespace {

class EquipForgeTabsTest : public KvItemTest::EquipForgeFixture {
protected:
    void SetUp() override {
        EquipForgeFixture::SetUp();
        PackList::instance()->getItemsInfo();
        drain();
    }
    static StarInfo star(int q, int lv) {
        StarInfo s;
        s.first = q;
        s.second = lv;
        return s;
    }
    static Equip* withStars(int id, int eId, const std::vector<StarInfo>& stars) {
        auto* piece = new Equip(EquipList::instance()->getEquipInfo(eId));
        UpItemInfo state;
        state.id = id;
        state.e_id = eId;
        state.quality = 2;
        state.stars = stars;
        state.attack = 50;
        piece->setData(state);
        EquipList::instance()->addEquip(piece);
        return EquipList::instance()->getEquipByEid(id);
    }
    // A piece of quality 1 whose one added attribute is an attack of that value.
    static Equip* withAttribute(int id, int eId, int value) {
        auto* piece = new Equip(EquipList::instance()->getEquipInfo(eId));
        UpItemInfo state;
        state.id = id;
        state.e_id = eId;
        state.quality = 1;
        AddAttr attack;
        attack.id = 1;
        attack.value = value;
        state.attributes = {attack};
        piece->setData(state);
        EquipList::instance()->addEquip(piece);
        return EquipList::instance()->getEquipByEid(id);
    }
    template <typename Tab> Tab* addTab() {
        Tab* tab = Tab::create();
        if (tab) m_scene->addChild(tab);
        return tab;
    }
};

NeedInfo material(int type, int id, int count) {
    ExpendInfo entry;
    entry.type = type;
    entry.id = id;
    entry.count = count;
    NeedInfo m;
    m.setData(entry);
    return m;
}

TEST_F(EquipForgeTabsTest, TheGridShowsHeldAgainstNeeded) {
    ResourceListModel::instance()->getDepotResInfo();
    drain();
    NeedListNode* grid = NeedListNode::create();
    m_scene->addChild(grid);
    // The demo bag holds 8 strengthening stones and the depot 8000 coin.
    grid->setRes({material(3, 3002, 8), material(1, 5001, 9000), material(0, 0, 0)});
    grid->show();
    const std::vector<NeedItem*>& cells = grid->getItems();
    ASSERT_EQ(cells.size(), 3u);
    EXPECT_EQ(cells[0]->getPosition(), eng::Point(0, 0));
    EXPECT_EQ(cells[1]->getPosition(), eng::Point(60, 0));
    EXPECT_EQ(cells[2]->getPosition(), eng::Point(0, -60));
    ASSERT_NE(cells[0]->getCount(), nullptr);
    EXPECT_EQ(cells[0]->getCount()->getString(), "8/8");
    EXPECT_EQ(cells[0]->getCount()->m_textColor, eng::Color3B(0, 255, 0));
    EXPECT_EQ(cells[1]->getCount()->getString(), "8000/9000");
    EXPECT_EQ(cells[1]->getCount()->m_textColor, eng::Color3B(255, 255, 255));
    // A "0" cost column: an empty frame, no count.
    EXPECT_EQ(cells[2]->getCount(), nullptr);
    EXPECT_EQ(cells[2]->getPicture(), nullptr);

    // Held counts are whole: a stack past 65535 is not shown as a small one. A resource the depot has
    // no record of is 0.
    ASSERT_TRUE(world.grantProp("demo", 3003, 70000));
    PackList::instance()->getItemsInfo();
    drain();
    grid->setRes({material(3, 3003, 1), material(1, 5999, 1)});
    grid->show();
    ASSERT_EQ(grid->getItems().size(), 2u);
    EXPECT_EQ(grid->getItems()[0]->getCount()->getString(), "70002/1");
    EXPECT_EQ(grid->getItems()[1]->getCount()->getString(), "0/1");
}

TEST_F(EquipForgeTabsTest, TheSourceTipTakesThreeRoads) {
    UserData::instance()->setCheckPoint(101); // stage 102 of chapter 1 reached
    // 3002 drops in chapter 1 stage 102 (reached), 3003 in chapter 2 stage 3 (beyond), 3004 in a chapter
    // the chapter table lacks.
    EquipFindTip* reached = EquipFindTip::open(3002, nullptr, m_scene);
    ASSERT_NE(reached, nullptr);
    EXPECT_FALSE(reached->isNoChapter());
    EXPECT_TRUE(reached->isReached());
    EXPECT_EQ(reached->getTitle() ? reached->getTitle()->getString() : "", "强化石");
    EXPECT_NE(reached->getSource()->runAt(1)->getColor(), eng::Color3B(255, 0, 0));

    EquipFindTip* beyond = EquipFindTip::open(3003, nullptr, m_scene);
    ASSERT_NE(beyond, nullptr);
    EXPECT_FALSE(beyond->isReached());
    for (unsigned i = 0; i < beyond->getSource()->runCount(); ++i)
        EXPECT_EQ(beyond->getSource()->runAt(static_cast<int>(i))->getColor(), eng::Color3B(255, 0, 0));
    beyond->goSource();
    std::vector<KvDialog*> open = openDialogs();
    ASSERT_EQ(open.size(), 1u);
    open[0]->close();

    EquipFindTip* unknown = EquipFindTip::open(3004, nullptr, m_scene);
    ASSERT_NE(unknown, nullptr);
    EXPECT_TRUE(unknown->isNoChapter());
    EXPECT_EQ(unknown->getSource()->runAt(1)->getString(), "精英关卡掉落");
}

TEST_F(EquipForgeTabsTest, AMaterialTouchedInATabOpensItsTipWhoseGoButtonTakesTheRoad) {
    ResourceListModel::instance()->getDepotResInfo();
    drain();
    enum class Road { Campaign, Refused, Elite };
    // The material button of each tab's first row, after the tab was given a piece.
    const struct {
        const char* tab;
        std::function<KvButton*()> material;
        int checkPoint; // 0: the player has reached nothing yet
        int prop;
        Road road;
    } cases[] = {
        {"star", // 3002 drops in chapter 1 stage 102, not reached yet
         [this] {
             UpStarNode* tab = addTab<UpStarNode>();
             tab->setRes(withStars(7601, 105, {star(2, 1)}));
             return tab->getList()->getItems()[0]->getStuffButton();
         },
         0, 3002, Road::Refused},
        {"quality", // reached now
         [this] {
             ComposeNode* tab = addTab<ComposeNode>();
             tab->setRes(addPiece(7602, 101, 1, 10));
             return tab->getNeedList()->getItems()[0]->getButton();
         },
         101, 3002, Road::Campaign},
        {"re-roll", // 3004 drops in a chapter the chapter table lacks
         [this] {
             BaptizeNode* tab = addTab<BaptizeNode>();
             tab->setRes(withAttribute(7603, 201, 12));
             return tab->getNeedList()->getItems()[0]->getButton();
         },
         101, 3004, Road::Elite},
    };
    for (const auto& c : cases) {
        if (c.checkPoint) UserData::instance()->setCheckPoint(c.checkPoint);
        KvButton* material = c.material();
        ASSERT_NE(material, nullptr) << c.tab;
        tapOn(material);
        EquipFindTip* tip = nullptr;
        for (eng::Node* child : m_scene->getChildren())
            if (auto* found = dynamic_cast<EquipFindTip*>(child)) tip = found;
        ASSERT_NE(tip, nullptr) << c.tab;
        EXPECT_EQ(tip->getProp().id, c.prop) << c.tab;
        EXPECT_EQ(tip->isReached(), c.road == Road::Campaign) << c.tab;
        // Let the tip's opening finish, then press its go button.
        eng::TestKit::advance(0.5f);
        tapOn(tip->getGoButton());
        KvLoading* loading = KvFirstScene::s_Loading;
        switch (c.road) {
        case Road::Campaign: {
            ASSERT_NE(loading, nullptr) << c.tab;
            EXPECT_EQ(loading->getTag(), KvFirstScene::kCampaign) << c.tab;
            const StageModelList* stages = StageModelList::instance();
            EXPECT_EQ(stages->jumpChapterId, 1) << c.tab;
            EXPECT_EQ(stages->jumpStageId, 102) << c.tab;
            EXPECT_EQ(stages->returnMode, 1) << c.tab;
            break;
        }
        case Road::Elite:
            ASSERT_NE(loading, nullptr) << c.tab;
            EXPECT_EQ(loading->getTag(), KvFirstScene::kEliteStages) << c.tab;
            break;
        case Road::Refused:
            EXPECT_EQ(loading, nullptr) << c.tab;
            ASSERT_EQ(openDialogs().size(), 1u) << c.tab;
            openDialogs()[0]->close();
            break;
        }
        KvFirstScene::reset();
        tip->onClose();
        for (eng::Node* child : std::vector<eng::Node*>(m_scene->getChildren()))
            child->removeFromParent();
        eng::TestKit::step();
    }
}

TEST_F(EquipForgeTabsTest, QualityCheckWaitsForTheResourceAndReruns) {
    // Row 101: five stones and 5000 coin, enhancement 10 needed. Resources are not loaded, so the coin
    // is asked for with command 48 and the check waits.
    ComposeNode* tab = addTab<ComposeNode>();
    ASSERT_NE(tab, nullptr);
    tab->setRes(addPiece(7101, 101, 1, 10));
    EXPECT_TRUE(tab->isChecking());
    drain();
    EXPECT_EQ(requestsTo("depot/getResNum").size(), 1u);
    EXPECT_FALSE(tab->isChecking());
    EXPECT_TRUE(tab->getButton()->isEnable());
    ASSERT_NE(tab->getNeedList(), nullptr);
    EXPECT_EQ(tab->getNeedList()->getItems().size(), 2u);
    EXPECT_EQ(tab->getName(1)->getString(), "铁枪");
    EXPECT_EQ(tab->getAttr(1)->getString(), "攻击:50 + 20");

    // A later coin change runs the whole check again: short of coin now.
    ResourceListModel::instance()->getResourceModel(ResourceListModel::kCoin)->num = 100;
    ResourceListModel::instance()->updateFinish();
    EXPECT_FALSE(tab->getButton()->isEnable());
    ResourceListModel::instance()->getResourceModel(ResourceListModel::kCoin)->num = 6000;
    ResourceListModel::instance()->updateFinish();
    EXPECT_TRUE(tab->getButton()->isEnable());

    // Below the enhancement needed: the red line, the button off even with everything held.
    tab->setRes(addPiece(7102, 101, 1, 5));
    EXPECT_EQ(tab->getEnhance(1)->getColor(), eng::Color3B(255, 0, 0));
    EXPECT_EQ(tab->getEnhance(1)->getString(), "强化等级：10");
    EXPECT_FALSE(tab->getButton()->isEnable());

    // Quality 5: the after box empty, no grid, off. Below 5 without a row: the same.
    for (Equip* p : {addPiece(7103, 106, 5, 0), addPiece(7104, 301, 1, 0)}) {
        tab->setRes(p);
        EXPECT_EQ(tab->getNeedList(), nullptr) << p->ID();
        EXPECT_EQ(tab->getName(1)->getString(), "") << p->ID();
        EXPECT_EQ(tab->getPicture(1), nullptr) << p->ID();
        EXPECT_FALSE(tab->getButton()->isEnable()) << p->ID();
        EXPECT_EQ(tab->getName(0)->getString(), p->name()) << p->ID();
    }
}

TEST_F(EquipForgeTabsTest, ComposingSendsThePieceAndABrokenReplyShowsTheBox) {
    ComposeNode* tab = addTab<ComposeNode>();
    tab->setRes(addPiece(7111, 101, 1, 10));
    drain();
    world.game().reply("equipment/doRecasting", devserver::GameReply::json("{\"state\":\"1\"}"));
    tab->onButtonClick(tab->getButton());
    drain();
    EXPECT_TRUE(has(lastBody("equipment/doRecasting"), "id=7111"));
    ASSERT_EQ(openDialogs().size(), 1u);
    EXPECT_EQ(openDialogs()[0]->getTitle(), "品质提升");
}

TEST_F(EquipForgeTabsTest, StarEntriesFollowTheStarTexts) {
    // Type 7 rows: quality 2 up to level 3, quality 3 up to 2, quality 4 up to 1.
    const struct {
        std::vector<StarInfo> stars;
        std::vector<int> qualities; // -1 for the slot to open
        int chosen;
    } cases[] = {
        {{}, {-1}, -1},
        {{star(2, 1), star(3, 2)}, {2, 3, -1}, 0},
        {{star(3, 1), star(2, 3)}, {2, 3, -1}, 1},                 // server order is not list order
        {{star(2, 3), star(3, 2), star(4, 1)}, {2, 3, 4, -1}, -1}, // all at the top: none choosable
        {{star(7, 1), star(2, 9)}, {2, -1}, -1}, // an unknown quality skipped, a level past the top clamped
    };
    int id = 7200;
    for (const auto& c : cases) {
        Equip* p = withStars(++id, 105, c.stars);
        std::vector<UpStartItemInfo> entries = UpStarNode::groupUpStartForCurEquip(*p);
        std::vector<int> qualities;
        for (const UpStartItemInfo& e : entries)
            qualities.push_back(e.quality);
        EXPECT_EQ(qualities, c.qualities) << id;
        EXPECT_EQ(UpStarNode::getIndex(entries, -1), c.chosen) << id;
    }
    EXPECT_EQ(UpStarNode::getEquipUpStarMax(7, 2), 3);
    EXPECT_EQ(UpStarNode::getEquipUpStarMax(7, 5), 0);
    EXPECT_EQ(UpStarNode::getEquipUpStarMaxValue(7, 2), 10);

    UpStarNode* tab = addTab<UpStarNode>();
    tab->setRes(withStars(7301, 105, {}));
    ASSERT_NE(tab->getList(), nullptr);
    ASSERT_EQ(tab->getList()->getItems().size(), 1u);
    EXPECT_EQ(tab->getList()->getItems()[0]->getLine()->getString(), "可开启优秀星位");
    EXPECT_FALSE(tab->getUpButton()->isEnable());

    // One level below the top: the final-level button stands in; the count never shows more than needed.
    tab->setRes(withStars(7302, 105, {star(3, 1), star(2, 2)}));
    ASSERT_EQ(tab->getList()->getItems().size(), 3u);
    EXPECT_EQ(tab->getList()->getIndex(), 0);
    EXPECT_TRUE(tab->getFinalButton()->isVisible());
    EXPECT_FALSE(tab->getUpButton()->isVisible());
    EXPECT_EQ(tab->getList()->getItems()[0]->getCountText(), "5/5"); // 8 held, 5 needed
    EXPECT_EQ(tab->getList()->getItems()[1]->getCountText(), "0/0"); // quality 3 level 2 costs "0"
}

TEST_F(EquipForgeTabsTest, AStarUpgradeSendsTheChosenRowsQualityAndLeavesOneState) {
    // The demo's piece 9001 (an iron spear in the bag) gets its stars from the scripted reply.
    const std::string piece =
        "{\"id\":9001,\"e_id\":102,\"quality\":2,\"enhanced_lv\":23,\"star_lv\":\"3:1|2:2\","
        "\"attack\":50,\"attribute\":\"1:12\",\"reset_info\":\"0-\",\"g_id\":0}";
    world.game().reply("equipment/getItemsInfo",
                       devserver::GameReply::json("{\"state\":\"1\",\"equipment|getitemsinfo\":{},"
                                                  "\"Equipment|upItemsInfo\":{\"is_new\":0,\"info\":[" +
                                                  piece + "],\"del\":[]}}"));
    PackList::instance()->getItemsInfo();
    drain();
    UpStarNode* tab = addTab<UpStarNode>();
    tab->setRes(EquipList::instance()->getEquipByEid(9001));
    ASSERT_EQ(tab->getChosen().quality, 2);
    const std::string up =
        "{\"id\":9001,\"e_id\":102,\"quality\":2,\"enhanced_lv\":23,\"star_lv\":\"3:1|2:3\","
        "\"attack\":50,\"attribute\":\"1:12\",\"reset_info\":\"0-\",\"g_id\":0}";
    world.game().reply("equipment/doUpStar",
                       devserver::GameReply::json("{\"state\":\"1\",\"equipment|doupstar\":{\"is_ok\":1},"
                                                  "\"Equipment|upItemsInfo\":{\"is_new\":0,\"info\":[" +
                                                  up + "],\"del\":[]}}"));
    tab->onButtonClick(tab->getFinalButton());
    drain();
    // Row 0 is quality 2 although the piece lists quality 3 first.
    EXPECT_TRUE(has(lastBody("equipment/doUpStar"), "id=9001&quality=2&add_rate=0"))
        << lastBody("equipment/doUpStar");
    // The tab applies the update block itself and the channel applies it again: one state.
    Equip* p = EquipList::instance()->getEquipByEid(9001);
    ASSERT_NE(p, nullptr);
    ASSERT_EQ(p->stars().size(), 2u);
    EXPECT_EQ(p->stars()[1].second, 3);
    // Quality 2 is at its top now; quality 3, one level below its top, is chosen.
    ASSERT_NE(tab->getList(), nullptr);
    EXPECT_EQ(tab->getList()->getIndex(), 1);
    EXPECT_EQ(tab->getChosen().quality, 3);
    EXPECT_TRUE(tab->getFinalButton()->isVisible());

    world.game().reply("equipment/doUpStar", devserver::GameReply::json("{\"state\":\"1\"}"));
    tab->setRes(withStars(7401, 105, {star(2, 1)}));
    tab->onButtonClick(tab->getUpButton());
    drain();
    ASSERT_EQ(openDialogs().size(), 1u);
    EXPECT_EQ(openDialogs()[0]->getTitle(), "装备升星");
}

class EquipRerollTest : public EquipForgeTabsTest {
protected:
    // The window on the re-roll page with general 1's armour (piece 9002) chosen.
    BaptizeNode* openOnArmour() {
        EquipPanel* panel = openPanel(EquipPanel::Reroll);
        if (!panel) return nullptr;
        chooseGeneral(panel, 1);
        panel->getStrip()->onButtonClick(panel->getStrip()->getItems()[3]->getButton());
        m_panel = panel;
        return panel->getBaptizeNode();
    }
    EquipPanel* m_panel = nullptr;
};

TEST_F(EquipRerollTest, ASingleRollIsShownThenAcceptedOrCancelled) {
    BaptizeNode* tab = openOnArmour();
    ASSERT_NE(tab, nullptr);
    ASSERT_NE(tab->getList(), nullptr);
    EXPECT_EQ(tab->getChosen(), 0);
    EXPECT_FALSE(tab->getConfirmBox()->isVisible());
    EXPECT_TRUE(tab->getResetButton()->isEnable());
    // VIP 0 lacks the batch privilege: the button looks disabled, stays clickable, and only says why.
    EXPECT_FALSE(tab->isVIP());
    EXPECT_EQ(tab->getBatchButton()->getShownFrameName(), tab->getBatchButton()->getDisabledFrameName());
    tab->onButtonClick(tab->getBatchButton());
    drain();
    EXPECT_TRUE(requestsTo("equipment/getResetInfo").empty());

    tab->onButtonClick(tab->getResetButton());
    drain();
    EXPECT_TRUE(has(lastBody("equipment/getResetInfo"), "id=9002&pos=1&lot=0"))
        << lastBody("equipment/getResetInfo");
    tab = m_panel->getBaptizeNode();
    EXPECT_TRUE(tab->getConfirmBox()->isVisible());
    EXPECT_EQ(tab->getConfirmText()->getString(), "攻击\n+14(5-30)");
    EXPECT_EQ(tab->getDialog(), nullptr);

    tab->onButtonClick(tab->getAcceptButton());
    drain();
    EXPECT_TRUE(has(lastBody("equipment/useResetInfo"), "id=9002&ai=1"));
    EXPECT_FALSE(tab->getConfirmBox()->isVisible());
    EXPECT_EQ(EquipList::instance()->getEquipByEid(9002)->attributes()[0].value, 14);

    tab->onButtonClick(tab->getResetButton());
    drain();
    tab->onButtonClick(tab->getCancelButton());
    drain();
    EXPECT_TRUE(has(lastBody("equipment/cancelResetInfo"), "id=9002"));
    EXPECT_FALSE(tab->getConfirmBox()->isVisible());
    EXPECT_TRUE(EquipList::instance()->getEquipByEid(9002)->resets().empty());
}

TEST_F(EquipRerollTest, ABatchRollListsItsCandidatesAndTheDialogClosesThreeWays) {
    UserData::instance()->setVipLv(2);
    BaptizeNode* tab = openOnArmour();
    ASSERT_NE(tab, nullptr);
    ASSERT_TRUE(tab->isVIP());
    // Accept the second candidate.
    tab->onButtonClick(tab->getBatchButton());
    drain();
    EXPECT_TRUE(has(lastBody("equipment/getResetInfo"), "pos=1&lot=1"));
    ASSERT_NE(tab->getDialog(), nullptr);
    BatchBaptizeNode* content = tab->getBatchContent();
    ASSERT_EQ(content->getList()->getItems().size(), 3u);
    EXPECT_EQ(content->getList()->getIndex(), 0);
    content->getList()->setChoose(1);
    tab->onButtonClick(content->getOkButton());
    EXPECT_EQ(tab->getDialog(), nullptr);
    drain();
    EXPECT_TRUE(has(lastBody("equipment/useResetInfo"), "ai=2"));
    EXPECT_EQ(tab->getDialog(), nullptr);

    // Cancel: command 20 with the tab's position.
    tab->onButtonClick(tab->getBatchButton());
    drain();
    ASSERT_NE(tab->getDialog(), nullptr);
    tab->onButtonClick(tab->getBatchContent()->getCancelButton());
    drain();
    EXPECT_TRUE(has(lastBody("equipment/cancelResetInfo"), "pos=1&lot=0"));
    EXPECT_EQ(tab->getDialog(), nullptr);

    // Closed by anything else: forgotten, so the next redraw may open a fresh one.
    tab->onButtonClick(tab->getBatchButton());
    drain();
    KvDialog* dialog = tab->getDialog();
    ASSERT_NE(dialog, nullptr);
    dialog->close();
    EXPECT_EQ(tab->getDialog(), nullptr);
    tab->setRes(EquipList::instance()->getEquipByEid(9002));
    EXPECT_NE(tab->getDialog(), nullptr);
}

TEST_F(EquipRerollTest, TheBatchDialogWaitsForTheReplyAndClosesBelowTwoCandidates) {
    UserData::instance()->setVipLv(2);
    BaptizeNode* tab = openOnArmour();
    ASSERT_NE(tab, nullptr);
    tab->onButtonClick(tab->getBatchButton());
    drain();
    ASSERT_NE(tab->getDialog(), nullptr);
    // While the acceptance is out, a redraw with the old candidates must not open the dialog again.
    tab->onButtonClick(tab->getBatchContent()->getOkButton());
    EXPECT_TRUE(tab->isInFlight());
    tab->setRes(EquipList::instance()->getEquipByEid(9002));
    EXPECT_EQ(tab->getDialog(), nullptr);
    drain();
    EXPECT_FALSE(tab->isInFlight());
    EXPECT_EQ(tab->getDialog(), nullptr);

    // A dialog open on three candidates closes when the piece comes back with one.
    tab->onButtonClick(tab->getBatchButton());
    drain();
    ASSERT_NE(tab->getDialog(), nullptr);
    tab->onButtonClick(tab->getResetButton());
    drain();
    EXPECT_EQ(tab->getDialog(), nullptr);
    EXPECT_TRUE(tab->getConfirmBox()->isVisible());
}

TEST_F(EquipRerollTest, ARollAtAMissingPositionChoosesTheLastRow) {
    BaptizeNode* tab = addTab<BaptizeNode>();
    Equip* p = addPiece(7551, 105, 1, 0);
    UpItemInfo state;
    state.id = 7551;
    state.e_id = 105;
    state.quality = 1;
    AddAttr a;
    a.id = 1;
    a.value = 12;
    AddAttr b;
    b.id = 99; // no such row
    b.value = 3;
    state.attributes = {a, b};
    ResetInfo roll;
    roll.number = 5;
    roll.id = 1;
    roll.value = 20;
    state.resets = {roll};
    p->setData(state);
    tab->setRes(p);
    ASSERT_NE(tab->getList(), nullptr);
    ASSERT_EQ(tab->getList()->getItems().size(), 2u);
    EXPECT_EQ(tab->getChosen(), 1);
    // The row's own position holds no roll: nothing to confirm, the buttons usable.
    EXPECT_FALSE(tab->getConfirmBox()->isVisible());
    EXPECT_TRUE(tab->getResetButton()->isEnable());
}

TEST_F(EquipRerollTest, APieceWithoutAttributesOffersNothingAndABrokenReplyShowsTheBox) {
    BaptizeNode* tab = addTab<BaptizeNode>();
    auto* bare = new Equip(EquipList::instance()->getEquipInfo(105));
    UpItemInfo state;
    state.id = 7501;
    state.e_id = 105;
    bare->setData(state);
    EquipList::instance()->addEquip(bare);
    tab->setRes(EquipList::instance()->getEquipByEid(7501));
    EXPECT_EQ(tab->getList(), nullptr);
    EXPECT_EQ(tab->getNeedList(), nullptr);
    EXPECT_FALSE(tab->getResetButton()->isEnable());
    EXPECT_FALSE(tab->getBatchButton()->isEnable());

    // A quality-4 piece pays what quality 3 pays, whose cost is "0": an empty material.
    Equip* four = addPiece(7502, 202, 4, 0);
    UpItemInfo s4;
    s4.id = 7502;
    s4.e_id = 202;
    s4.quality = 4;
    AddAttr attr;
    attr.id = 8;
    attr.value = 5;
    s4.attributes = {attr};
    four->setData(s4);
    tab->setRes(four);
    ASSERT_NE(tab->getList(), nullptr);
    EXPECT_EQ(tab->getList()->getItems()[0]->getInfo().name, "命中");
    EXPECT_EQ(tab->getList()->getItems()[0]->getText()->getString(), "命中+5%"); // a percentage attribute
    ASSERT_NE(tab->getNeedList(), nullptr);
    EXPECT_EQ(tab->getNeedList()->getItems()[0]->getInfo().id, 0);

    world.game().reply("equipment/getResetInfo", devserver::GameReply::json("{\"state\":\"1\"}"));
    tab->onButtonClick(tab->getResetButton());
    drain();
    ASSERT_EQ(openDialogs().size(), 1u);
    EXPECT_EQ(openDialogs()[0]->getTitle(), "装备洗炼");
}

} // namespace
