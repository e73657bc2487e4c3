// The soul page against the demo world: slots opened by the general's level, the store of unworn
// tactics, equipping into the first open empty slot from a tactic's card, taking one slot or all off,
// merging two ticked tactics or all of them, the store's places, replies without their member.
#include "GeneralTestFixture.h"

#include "engine/LabelTTF.h"
#include "general/GeneralEquipSoulNode.h"
#include "general/GeneralPSoulItem.h"
#include "general/GeneralPSoulListNode.h"
#include "general/GeneralSoulItem.h"
#include "general/GeneralSoulNode.h"
#include "general/GeneralUi.h"
#include "model/GeneralModel.h"
#include "model/TacticalListModel.h"
#include "model/TacticalModel.h"
#include "ui/KvMessageTip.h"

#include "GameServer.h"

using namespace Korvane;

namespace {

// Works the soul page through the click handlers of the page and its store list, and checks the
// slots, the store and the request each action sends. Questions are answered through confirm,
// which also waits for the reply, so a check after it sees the settled state. The tactics model
// and the toast are shared singletons, so they are reset before and after each test. On the way
// out the pages are removed before the listeners are cleared and the world stops.
class GeneralSoulNodeTest : public KvGeneralTest::GeneralTestFixture {
protected:
    void SetUp() override {
        GeneralTestFixture::SetUp();
        KvMessageTip::reset();
        TacticalListModel::instance()->clearData();
        loadRoster();
    }
    void TearDown() override {
        m_scene->removeAllChildrenWithCleanup(true);
        eng::TestKit::step();
        TacticalListModel::instance()->clearData();
        TacticalListModel::instance()->listeners.clear();
        KvMessageTip::reset();
        GeneralTestFixture::TearDown();
    }
    // The general must already be in the roster, as its model is handed straight to setRes. The
    // drain lets the tactics arrive before the caller looks at the slots or the store.
    GeneralSoulNode* openPage(int gId = 1) {
        auto* page = new GeneralSoulNode();
        page->autorelease();
        EXPECT_TRUE(page->init());
        m_scene->addChild(page);
        page->setRes(GeneralListModel::instance()->getGeneralModel(gId), true);
        EXPECT_TRUE(drain());
        return page;
    }
    // Slots count from 1; 0 stands for an empty slot.
    static int slotTactic(GeneralSoulNode* page, int n) {
        TacticalModel* t = page->getSlot(n)->getTactic();
        return t ? t->id : 0;
    }
    static std::vector<int> store(GeneralSoulNode* page) {
        std::vector<int> ids;
        // The store also has items without a tactic, its empty places, which are left out here.
        for (GeneralPSoulItem* item : page->getStore()->getItems())
            if (item->getTactic()) ids.push_back(item->getTactic()->id);
        return ids;
    }
    static std::string toastText() {
        KvMessageTip* tip = KvMessageTip::sharedTip();
        return tip && tip->getLabel() ? tip->getLabel()->getString() : std::string();
    }
    KvDialog* openDialog() {
        for (KvDialog* d : KvDialog::s_allDialogs)
            if (d->getParent()) return d;
        return nullptr;
    }
    // Answers the open question with its first button.
    void confirm(GeneralSoulNode* page) {
        KvDialog* d = openDialog();
        ASSERT_NE(d, nullptr);
        page->onDialogButtonClick(d, 0);
        // The page's handler was called directly, so the dialog is taken out of the scene by hand.
        // Left there, openDialog would return it again for the next question, as it takes the
        // first dialog that has a parent.
        d->removeFromParentAndCleanup(true);
        ASSERT_TRUE(drain());
    }
};

TEST_F(GeneralSoulNodeTest, TheLevelOpensSlotsAndTheStoreHoldsTheUnwornTactics) {
    GeneralSoulNode* page = openPage();
    EXPECT_EQ(requestsTo("tactical/getTacticalsInfo").size(), 1u);
    EXPECT_TRUE(page->getSlot(1)->enabled());
    // Slot 2 needs level 20, which the demo general has not reached.
    for (int n = 2; n <= 6; ++n)
        EXPECT_FALSE(page->getSlot(n)->enabled()) << n;
    EXPECT_EQ(slotTactic(page, 1), 502);
    EXPECT_EQ(store(page), std::vector<int>{501});
    // A locked slot names the level that opens it.
    page->onButtonClick(page->getSlot(2)->getButton());
    EXPECT_EQ(toastText(), "武将20级开启");
}

TEST_F(GeneralSoulNodeTest, ACardEquipsIntoTheFirstOpenEmptySlotOrSaysThereIsNone) {
    GeneralSoulNode* page = openPage();
    GeneralPSoulItem* stored = page->getStore()->getItems()[0];
    page->onGeneralPSoulListSel(stored);
    ASSERT_NE(page->getCard(), nullptr);
    EXPECT_EQ(page->getCard()->getEffects(), GeneralEquipSoulNode::effectText(*stored->getTactic()));
    // Slot 1 holds 502 and the other five are locked, so there is no place: the card closes and
    // nothing is sent.
    page->onButtonClick(page->getCard()->getUseButton());
    EXPECT_EQ(page->getCard(), nullptr);
    EXPECT_EQ(toastText(), "没有空余的兵魂槽");
    EXPECT_TRUE(requestsTo("package/doUseTactical").empty());

    // The entry repeats the worn tactic so that slot 1 stays full at level 20. The update is
    // partial, and slot 2 opens on the page already shown.
    roster(general(1, 20, ",\"tactical\":\"1:502\""), false);
    ASSERT_TRUE(page->getSlot(2)->enabled());
    page->onGeneralPSoulListSel(page->getStore()->getItems()[0]);
    page->onButtonClick(page->getCard()->getUseButton());
    ASSERT_TRUE(drain());
    auto used = requestsTo("package/doUseTactical");
    ASSERT_EQ(used.size(), 1u);
    EXPECT_EQ(field(used[0], "id"), "501");
    EXPECT_EQ(field(used[0], "g_id"), "1");
    EXPECT_EQ(field(used[0], "t_pos"), "2");
    EXPECT_EQ(slotTactic(page, 2), 501);
    EXPECT_TRUE(store(page).empty());
}

TEST_F(GeneralSoulNodeTest, TacticEightyThousandAndOneOpensNoCardButSaysSo) {
    GeneralSoulNode* page = openPage();
    // Status 0 and g_id 0 make the new tactic unworn, so it lands in the store; is_new 0 adds it
    // beside the tactics already there.
    TacticalListModel::instance()->upItemsInfo(
        KvJsonParser::readJsonObject("{\"Tactical|upItemsInfo\":{\"is_new\":0,\"info\":[{\"id\":777,"
                                     "\"t_id\":80001,\"lv\":1,\"exp\":0,\"up_exp\":100,\"status\":0,"
                                     "\"g_id\":0,\"attribute\":\"\"}],\"del\":[]}}"),
        false);
    GeneralPSoulItem* odd = nullptr;
    for (GeneralPSoulItem* item : page->getStore()->getItems())
        if (item->getTactic() && item->getTactic()->id == 777) odd = item;
    ASSERT_NE(odd, nullptr);
    page->onGeneralPSoulListSel(odd);
    EXPECT_EQ(page->getCard(), nullptr);
    EXPECT_EQ(toastText(), GeneralUi::text("general_81"));
    // Another tactic still opens its card.
    page->onGeneralPSoulListSel(page->getStore()->getItems()[0]->getTactic()->id == 777
                                    ? page->getStore()->getItems()[1]
                                    : page->getStore()->getItems()[0]);
    EXPECT_NE(page->getCard(), nullptr);
}

TEST_F(GeneralSoulNodeTest, TakingOneSlotOrAllOffAsksFirst) {
    GeneralSoulNode* page = openPage();
    page->onButtonClick(page->getSlot(1)->getButton());
    confirm(page);
    auto off = requestsTo("package/doUnuseTactical");
    ASSERT_EQ(off.size(), 1u);
    EXPECT_EQ(field(off[0], "t_pos"), "1");
    EXPECT_EQ(slotTactic(page, 1), 0);
    // The store is in the model's order, the better tactic first.
    EXPECT_EQ(store(page), (std::vector<int>{502, 501}));

    // Slot 1 is empty by now, yet the request still goes out; position 0 stands for the whole set
    // of slots.
    page->onButtonClick(page->getTakeOffAllButton());
    confirm(page);
    off = requestsTo("package/doUnuseTactical");
    ASSERT_EQ(off.size(), 2u);
    EXPECT_EQ(field(off[1], "t_pos"), "0");
    EXPECT_EQ(field(off[1], "g_id"), "1");
}

TEST_F(GeneralSoulNodeTest, MergingTicksTwoAndSendsThemInStoreOrder) {
    GeneralSoulNode* page = openPage();
    // Taking 502 off first gives the store two tactics, the number a merge needs.
    page->onButtonClick(page->getSlot(1)->getButton());
    confirm(page);
    GeneralPSoulListNode* list = page->getStore();
    page->onButtonClick(list->getMergeButton());
    ASSERT_TRUE(list->isMerging());
    EXPECT_TRUE(list->getOkButton()->isVisible());
    EXPECT_FALSE(list->getOkButton()->isEnable());
    EXPECT_FALSE(list->getMergeButton()->isVisible());
    GeneralPSoulItem* first = list->getItems()[0];
    GeneralPSoulItem* second = list->getItems()[1];
    ASSERT_TRUE(first->getOverlay()->isVisible());
    // Ticks go to the list's own handler, while the merge buttons go to the page, which puts the
    // question and sends the request.
    list->onButtonClick(first->getOverlay());
    EXPECT_FALSE(list->getOkButton()->isEnable());
    list->onButtonClick(second->getOverlay());
    EXPECT_EQ(list->getTicked(), 2);
    EXPECT_TRUE(list->getOkButton()->isEnable());
    // A third tick is impossible: the others' boxes are hidden.
    EXPECT_FALSE(list->getItems()[2]->getCheck()->isVisible());
    list->onButtonClick(second->getOverlay());
    EXPECT_EQ(list->getTicked(), 1);
    // Index 2 is a place without a tactic, as the store holds just 502 and 501; its box still
    // shows while a tick is free.
    EXPECT_TRUE(list->getItems()[2]->getCheck()->isVisible());
    list->onButtonClick(second->getOverlay());

    page->onButtonClick(list->getOkButton());
    confirm(page);
    auto merged = requestsTo("tactical/doMerge");
    ASSERT_EQ(merged.size(), 1u);
    // The tactic that stands first in the store is kept as id, and the later one, e_id, is used
    // up: 502 remains.
    EXPECT_EQ(field(merged[0], "id"), "502");
    EXPECT_EQ(field(merged[0], "e_id"), "501");
    EXPECT_FALSE(list->isMerging());
    EXPECT_EQ(store(page), std::vector<int>{502});

    page->onButtonClick(list->getMergeAllButton());
    confirm(page);
    EXPECT_EQ(requestsTo("tactical/doMergeAll").size(), 1u);
}

TEST_F(GeneralSoulNodeTest, StorePlacesRunThreeByThreeAPage) {
    const float w = GeneralPSoulListNode::kWidth / 3;
    // Indexes count from 0. Index 7 is row 2, column 1, so it lies two rows of 55 below 138, at
    // 28; index 9 starts the second page, three columns to the right. The (w - 31) / 2 centres a
    // width of 31 in its column.
    EXPECT_EQ(GeneralPSoulListNode::itemPosition(7), eng::Point(w + (w - 31) / 2, 138 - 110));
    EXPECT_EQ(GeneralPSoulListNode::itemPosition(9), eng::Point(3 * w + (w - 31) / 2, 138));
}

TEST_F(GeneralSoulNodeTest, RepliesWithoutTheirMemberShowBadDataAndChangeNothing) {
    GeneralSoulNode* page = openPage();
    // State 1 alone looks like success; without the member the page must not empty slot 1.
    world.game().reply("package/doUnuseTactical", devserver::GameReply::json("{\"state\":\"1\"}"));
    page->onButtonClick(page->getTakeOffAllButton());
    confirm(page);
    EXPECT_EQ(dialogTexts(), std::vector<std::string>{"数据错误，请稍后再试"});
    EXPECT_EQ(slotTactic(page, 1), 502);
}

} // namespace
