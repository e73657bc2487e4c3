// Heritage and the general picker: who may pass to whom as a table, opening without a giver, the
// coin price, the gold price behind its confirmation (which "bnobuy" does not skip), the preview from
// the demo world with its differences, the transfer that closes the window, and the picker's answer.
#include "GeneralTestFixture.h"

#include "engine/LabelTTF.h"
#include "frame/KvTextManage.h"
#include "general/BatchCheckItem.h"
#include "general/GeneralHeritageInfoNode.h"
#include "general/GeneralHeritagePanel.h"
#include "general/GeneralSelListNode.h"
#include "general/GeneralSelNode.h"
#include "general/GeneralSelectDelegate.h"
#include "general/GeneralSelectHeritagePanel.h"
#include "general/GeneralSelectPanel.h"
#include "general/GeneralUi.h"
#include "model/GeneralModel.h"
#include "ui/KvColorLabel.h"
#include "ui/KvScrollLayer.h"
#include "ui/KvSprite.h"

#include <cmath>

using namespace Korvane;

namespace {

// Drives the heritage window and the general pickers in the fixture's scene and checks what they
// show and which requests they send. Tests fill the shared roster with loadRoster or hand-written
// JSON, open a window, press its buttons or call its handlers, then drain the pending replies
// before reading labels, prices and requests. GeneralListModel, UserData, SetFile and the dialog
// list are shared state, so a roster, VIP level or setting must be in place before the step that
// reads it. Picks plays the picker's caller and records the id of each answer, with 0 for a null
// general.
struct Picks : GeneralSelectDelegate {
    void onGeneralSelect(GeneralModel* general) override { ids.push_back(general ? general->g_id : 0); }
    std::vector<int> ids;
};

class GeneralHeritageTest : public KvGeneralTest::GeneralTestFixture {
protected:
    // A giver of 0 opens the window with no giver. The returned pointer is borrowed: after
    // autorelease the scene keeps the panel alive, so a test that expects the window to close must
    // retain it first. The checks are EXPECT because gtest's ASSERT macros only work in functions
    // returning void.
    GeneralHeritagePanel* openHeritage(int giver) {
        auto* panel = new GeneralHeritagePanel();
        EXPECT_TRUE(panel->init(giver));
        panel->autorelease();
        panel->showInScene(true);
        eng::TestKit::advance(0.3f);
        EXPECT_TRUE(drain());
        return panel;
    }
    // Sorting makes the comparison independent of the order in which the picker lists its
    // generals, so expected lists must be written in ascending order.
    static std::vector<int> idsOf(const std::vector<GeneralModel*>& generals) {
        std::vector<int> ids;
        for (GeneralModel* g : generals)
            ids.push_back(g->g_id);
        std::sort(ids.begin(), ids.end());
        return ids;
    }
    // Looks at the scene's direct children only and returns the last one of the type, or null when
    // there is none; tests use the null result to prove that a window has closed.
    template <class Window> Window* inScene() {
        Window* found = nullptr;
        for (eng::Node* child : m_scene->getChildren())
            if (auto* w = dynamic_cast<Window*>(child)) found = w;
        return found;
    }
    // Skips dialogs that have left the scene or are on their way out, so after an answered box the
    // next call finds the newly opened one. Gives null when no dialog is open.
    KvDialog* openDialog() {
        for (KvDialog* d : KvDialog::s_allDialogs)
            if (d->getParent() && !d->isClosing()) return d;
        return nullptr;
    }
};

// A general that gave already is no giver, and one that received already is no receiver. With a
// source, the giver's level must be at least the receiver's: receiver 4 and giver 3 are both level
// 20 and still match, while receiver 1 at level 40 leaves only general 5 at level 50.
TEST_F(GeneralHeritageTest, WhoMayPassToWhom) {
    // 1 level 40; 2 level 30, gave already; 3 level 20, received already; 4 level 20; 5 level 50.
    roster(general(1, 40) + "," + general(2, 30, ",\"heritage\":1") + "," + general(3, 20, ",\"inherit\":1") +
           "," + general(4, 20) + "," + general(5, 50));
    // Side 0 lists givers and side 1 receivers; source is the general on the other side, 0 for
    // none. A source that is not in the roster, such as 77, sets no level limit, so its list
    // equals that of any receiver.
    const struct {
        const char* name;
        int side, source;
        std::vector<int> excluded;
        std::vector<int> candidates;
    } cases[] = {
        {"any giver", 0, 0, {}, {1, 3, 4, 5}},
        {"giver for receiver 1 (level 40)", 0, 1, {1}, {5}},
        {"giver for receiver 4 (level 20)", 0, 4, {4}, {1, 3, 5}},
        {"any receiver", 1, 0, {}, {1, 2, 4, 5}},
        {"receiver from giver 1 (level 40)", 1, 1, {1}, {2, 4}},
        {"receiver from giver 5, current 4 excluded", 1, 5, {5, 4}, {1, 2}},
        {"a source no longer owned", 1, 77, {77}, {1, 2, 4, 5}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto* picker = new GeneralSelectHeritagePanel();
        picker->autorelease();
        ASSERT_TRUE(picker->init(c.side, c.source, c.excluded));
        EXPECT_EQ(idsOf(picker->getSourceByType()), c.candidates);
        EXPECT_EQ(picker->getGrid()->getCells().size(), c.candidates.size());
    }
}

TEST_F(GeneralHeritageTest, OpenedWithoutAGeneralItStartsWithoutAGiver) {
    GeneralHeritagePanel* panel = openHeritage(0);
    EXPECT_EQ(panel->getGiver()->getGeneral(), nullptr);
    EXPECT_FALSE(panel->getGiver()->getTable()->isVisible());
    EXPECT_FALSE(panel->getHeritageButton()->isEnable());
    // A preview needs both a giver and a receiver, so opening without a giver must send nothing.
    EXPECT_TRUE(requestsTo("general/getHeritageInfo").empty());
    // A VIP 0 player sees neither the gold box nor the price.
    EXPECT_FALSE(panel->getGoldRow()->isVisible());
    EXPECT_TRUE(panel->getBackButton()->isVisible());
    EXPECT_FALSE(panel->getCloseButton()->isVisible());
}

TEST_F(GeneralHeritageTest, TheReceiverShowsTheWorldsPreviewAndTheCoinHeritageGoesAtOnce) {
    loadRoster();
    GeneralHeritagePanel* panel = openHeritage(1);
    GeneralHeritageInfoNode* giver = panel->getGiver();
    GeneralHeritageInfoNode* receiver = panel->getReceiver();
    EXPECT_EQ(giver->getLevelLabel()->getRealStr(), "LV.10");
    EXPECT_EQ(giver->getValue(0)->getString(), "70");
    EXPECT_FALSE(giver->getDifference(0)->isVisible());
    // Each side stores the other side's general as its source: the receiver has 1 from the start,
    // and the giver gets 3 once the receiver is picked.
    EXPECT_EQ(receiver->getSourceId(), 1);
    EXPECT_FALSE(panel->getHeritageButton()->isEnable());

    // General 3 (level 5) takes general 1's level 10: the picker lists 2 and 3.
    receiver->onButtonClick(receiver->getChangeButton());
    auto* picker = inScene<GeneralSelectHeritagePanel>();
    ASSERT_NE(picker, nullptr);
    EXPECT_EQ(idsOf(picker->getSourceByType()), (std::vector<int>{2, 3}));
    // The cell is found by general id, so the test does not depend on the grid's order.
    GeneralSelNode* three = nullptr;
    for (GeneralSelNode* cell : picker->getGrid()->getCells())
        if (cell->m_general->g_id == 3) three = cell;
    ASSERT_NE(three, nullptr);
    picker->getGrid()->onButtonClick(three->m_button);
    ASSERT_TRUE(drain());
    EXPECT_EQ(inScene<GeneralSelectHeritagePanel>(), nullptr);
    ASSERT_EQ(requestsTo("general/getHeritageInfo").size(), 1u);
    const devserver::GameRequest preview = requestsTo("general/getHeritageInfo")[0];
    // Joins three fields into one comparison: giver 1, receiver 3 and type 1, the coin heritage,
    // give "131".
    EXPECT_EQ(field(preview, "h_id") + field(preview, "i_id") + field(preview, "type"), "131");
    EXPECT_EQ(receiver->getPreview().lv, 10);
    // The label keeps the present level and adds the previewed one in brackets.
    EXPECT_EQ(receiver->getLevelLabel()->getRealStr(), "LV.5(10)");
    // Command 65 becomes 70: +5 on the base and on the total, 0 on the bought part.
    EXPECT_EQ(receiver->getDifference(0)->getString(), "+5");
    EXPECT_TRUE(receiver->getArrow(0)->isVisible());
    EXPECT_EQ(receiver->getDifference(1)->getString(), "0");
    EXPECT_FALSE(receiver->getArrow(1)->isVisible());
    EXPECT_EQ(giver->getSourceId(), 3);
    EXPECT_TRUE(panel->getHeritageButton()->isEnable());
    // Coin: (10 - 5 + 0) x 10000.
    EXPECT_EQ(panel->getPrice(), 50000);
    EXPECT_EQ(panel->getPriceLabel()->getString(), "50000铜钱");

    // The window closes itself once the heritage is answered, and the scene's reference goes with
    // it. The extra reference keeps the panel valid for the parent check below.
    panel->retain();
    tapOn(panel->getHeritageButton());
    ASSERT_TRUE(drain());
    EXPECT_EQ(panel->getParent(), nullptr);
    panel->release();
    GeneralListModel* model = GeneralListModel::instance();
    EXPECT_EQ(model->getGeneralModel(3)->lv, 10);
    // These are the same two marks that the pickers filter by: from now on general 3 cannot
    // receive again and general 1 cannot give again.
    EXPECT_EQ(model->getGeneralModel(3)->inherit, 1);
    EXPECT_EQ(model->getGeneralModel(1)->heritage, 1);
}

TEST_F(GeneralHeritageTest, GoldAsksFirstWithTheComputedPriceEvenWithBnobuy) {
    loadRoster();
    // The world's own levels differ (10 and 5); the window prices what the roster shows.
    roster(general(1, 85) + "," + general(3, 20), false);
    // The gold row is hidden for a VIP 0 player, so the level is raised before the window opens.
    UserData::instance()->setVipLv(2);
    SetFile::instance()->bnobuy = true;
    GeneralHeritagePanel* panel = openHeritage(1);
    ASSERT_TRUE(panel->getGoldRow()->isVisible());
    // Calls the receiver's answer handler directly, as if a picker had returned general 3.
    panel->getReceiver()->onGeneralSelect(GeneralListModel::instance()->getGeneralModel(3));
    ASSERT_TRUE(drain());
    EXPECT_TRUE(dialogTexts().empty());
    panel->getGoldCheck()->onButtonClick(panel->getGoldCheck()->getButton());
    ASSERT_TRUE(drain());
    EXPECT_EQ(panel->getConsumpType(), 2);
    const auto previews = requestsTo("general/getHeritageInfo");
    // One preview was asked for when the receiver was chosen and a second when the gold box was
    // ticked, because each kind of payment has its own preview.
    ASSERT_EQ(previews.size(), 2u);
    EXPECT_EQ(field(previews[1], "type"), "2");
    // Level 85: 400 + 750 + 150 + 50.
    EXPECT_EQ(panel->getPrice(), 1350);
    EXPECT_EQ(panel->getPriceLabel()->getString(), "1350元宝");
    // Clearing the box brings the coin price back: (85 - 20 + 25) x 10000 + 20000 x 15 + 20000 x 5.
    panel->getGoldCheck()->onButtonClick(panel->getGoldCheck()->getButton());
    // No drain stands between the click and these checks: the kind and the price change at once,
    // without waiting for the new preview.
    EXPECT_EQ(panel->getConsumpType(), 1);
    EXPECT_EQ(panel->getPriceLabel()->getString(), "1300000铜钱");
    panel->getGoldCheck()->onButtonClick(panel->getGoldCheck()->getButton());
    ASSERT_TRUE(drain());

    panel->heritageHandler();
    KvDialog* ask = openDialog();
    ASSERT_NE(ask, nullptr);
    EXPECT_EQ(ask->getText(), "是否花费1350元宝进行传承？");
    EXPECT_EQ(ask->getTag(), GeneralHeritagePanel::kGoldConfirmTag);
    EXPECT_TRUE(requestsTo("general/doHeritage").empty());
    // Index 1 declines, so no request may follow; index 0, used further down, accepts.
    ask->onButtonIndex(1);
    eng::TestKit::advance(0.5f);
    ASSERT_TRUE(drain());
    EXPECT_TRUE(requestsTo("general/doHeritage").empty());
    panel->heritageHandler();
    ask = openDialog();
    ASSERT_NE(ask, nullptr);
    // The window goes with the answer while the box is still there: the box tells nobody after it.
    panel->onDialogButtonClick(ask, 0);
    ASSERT_TRUE(drain());
    ASSERT_EQ(requestsTo("general/doHeritage").size(), 1u);
    EXPECT_EQ(field(requestsTo("general/doHeritage")[0], "type"), "2");
}

TEST_F(GeneralHeritageTest, BrokenOrStalePreviewsLeaveTheWindowAsItWas) {
    loadRoster();
    GeneralHeritagePanel* panel = openHeritage(1);
    // The reply reports success but lacks the "general|getheritageinfo" block that carries the
    // preview. The window must show the bad data tip and keep its preview empty, which is level 0.
    world.game().reply("general/getHeritageInfo", devserver::GameReply::json("{\"state\":\"1\"}"));
    panel->getReceiver()->onGeneralSelect(GeneralListModel::instance()->getGeneralModel(3));
    ASSERT_TRUE(drain());
    EXPECT_EQ(dialogTexts(), std::vector<std::string>{commonText("CURLE_BADDATA")});
    EXPECT_EQ(panel->getReceiver()->getPreview().lv, 0);
    // A preview that arrives after the receiver left the roster is dropped.
    panel->getReceiver()->setConsumpType(1);
    // The roster has to change between the request above and the drain below; drained first, the
    // answer would still find general 3. This call replaces the whole roster, so general 3 is gone
    // and the receiver's place becomes empty.
    roster(general(1, 10) + "," + general(2, 8));
    ASSERT_TRUE(drain());
    EXPECT_EQ(panel->getReceiver()->getPreview().lv, 0);
    EXPECT_EQ(panel->getReceiver()->getGeneral(), nullptr);
}

TEST_F(GeneralHeritageTest, ThePickerTellsItsCallerOnceAndClosesEvenWithoutOne) {
    roster(general(1, 5) + "," + general(2, 4) + "," + general(3, 3) + "," + general(4, 2) + "," +
           general(5, 1));
    Picks picks;
    auto* picker = new GeneralSelectPanel();
    picker->m_caller = &picks;
    ASSERT_TRUE(picker->init());
    picker->autorelease();
    picker->showInScene(true);
    // The grid is used again at the end of the test, after its picker has left the scene. Nothing
    // here retains the picker, so keep drains and time steps out of this test, or take a reference
    // first.
    GeneralSelListNode* grid = picker->getGrid();
    ASSERT_EQ(grid->getCells().size(), 5u);
    const eng::Size cell = grid->getCells()[0]->getContentSize();
    // Five cells at four to a row need two rows, each a cell height plus 10, with 15 added. The
    // content is never lower than 210: cells 80 high would give 195 and so 210, cells 100 high
    // would give 235.
    EXPECT_EQ(grid->getScroll()->getContentSize().height, std::max(2 * (cell.height + 10) + 15, 210.0f));
    // The fifth cell starts the second row, back at the left margin.
    EXPECT_EQ(grid->getCells()[4]->getPositionX(), 10);
    grid->onButtonClick(grid->getCells()[2]->m_button);
    EXPECT_EQ(picks.ids.size(), 1u);
    EXPECT_EQ(picker->getParent(), nullptr);

    // No caller is set on this picker, so the choice has nobody to go to, yet it must still close
    // the window.
    auto* lonely = new GeneralSelectPanel();
    ASSERT_TRUE(lonely->init());
    lonely->autorelease();
    lonely->showInScene(true);
    lonely->getGrid()->onButtonClick(lonely->getGrid()->getCells()[0]->m_button);
    EXPECT_EQ(lonely->getParent(), nullptr);
    // The arrow shows away from offset 0 only.
    grid->onScrollY(-20);
    ASSERT_NE(grid->getArrow(), nullptr);
    EXPECT_TRUE(grid->getArrow()->isVisible());
    grid->onScrollY(0);
    EXPECT_FALSE(grid->getArrow()->isVisible());
}

TEST_F(GeneralHeritageTest, ValuesAndDifferencesNearTheIntLimitsAreShownWithoutOverflow) {
    roster(general(1, 10,
                   ",\"command\":2147483647,\"buy_c\":2147483647,\"takeo\":-2147483648,"
                   "\"buy_t\":-2147483648") +
           "," + general(3, 5, ",\"command\":-2147483648,\"buy_c\":-2147483648"));
    GeneralHeritagePanel* panel = openHeritage(1);
    GeneralHeritageInfoNode* giver = panel->getGiver();
    // Values come in threes for each attribute: base, bought part, total. Index 2 is the command
    // total, 2147483647 twice, and index 5 the takeo total, -2147483648 twice; both need more than
    // 32 bits.
    EXPECT_EQ(giver->getValue(2)->getString(), "4294967294");
    EXPECT_EQ(giver->getValue(5)->getString(), "-4294967296");
    // The receiver at the low end is shown the giver's values at the high end.
    world.game().reply(
        "general/getHeritageInfo",
        devserver::GameReply::json("{\"state\":\"1\",\"general|getheritageinfo\":{\"heritage_info\":"
                                   "{\"lv\":10,\"command\":2147483647,\"buy_c\":2147483647}}}"));
    GeneralHeritageInfoNode* receiver = panel->getReceiver();
    // The prepared reply has to be registered before this call, which sends the preview request.
    receiver->onGeneralSelect(GeneralListModel::instance()->getGeneralModel(3));
    ASSERT_TRUE(drain());
    EXPECT_EQ(receiver->getValue(2)->getString(), "-4294967296");
    // The base difference is 2147483647 - (-2147483648) = 4294967295. For the totals below it is
    // 4294967294 - (-4294967296) = 8589934590, so the sums and the subtraction must both be done
    // in a wider type.
    EXPECT_EQ(receiver->getDifference(0)->getString(), "+4294967295");
    EXPECT_EQ(receiver->getDifference(2)->getString(), "+8589934590");
}

} // namespace
