// The generals window against the demo world: it opens on each tab as the main menu's openers ask,
// the roster arrives through command 26, tabs rebuild the page and feed it the general of the current
// row, and the row number (not the general) survives roster updates; the roster's arrow and row
// choice at their edges, and the window's layout at the design width and a wider one.
#include "GeneralTestFixture.h"

#include "general/GeneralBuyNode.h"
#include "general/GeneralEquipNode.h"
#include "general/GeneralInfoNode.h"
#include "general/GeneralItem.h"
#include "general/GeneralItemListDelegate.h"
#include "general/GeneralListNode.h"
#include "general/GeneralPanel.h"
#include "general/GeneralRecruitNode.h"
#include "general/GeneralSoulNode.h"
#include "general/GeneralTrainNode.h"
#include "model/GeneralModel.h"
#include "ui/KvScrollLayer.h"

using namespace Korvane;

namespace {

// Opens the generals window, or its roster list alone, in the test scene and checks pages, rows,
// layout and listener lists. The window gets its roster from the shared GeneralListModel, passes
// the general of the current row to the page that is open, and builds a new page on each tab
// change, so page pointers taken earlier do not outlive a switch. Tests of the bare list have no
// window to refresh it and must call show() after each roster change. RowLog stands in for the
// window there and records each row the list reports.
struct RowLog : GeneralItemListDelegate {
    void onGeneralListSel(GeneralItem* item) override { rows.push_back(item->m_row); }
    std::vector<int> rows;
};

class GeneralPanelTest : public KvGeneralTest::GeneralTestFixture {
protected:
    // Built and shown as the main menu's opener does: init(page, 0), then shown in place.
    GeneralPanel* open(int page, int row = 0) {
        // Does not drain, so the window's first request may still be pending on return; callers
        // drain before they read the roster or the chosen general.
        auto* panel = new GeneralPanel();
        EXPECT_TRUE(panel->init(page, row));
        panel->autorelease();
        panel->showInParent(m_scene, true);
        eng::TestKit::advance(0.3f);
        return panel;
    }
    // Returns the open page only if no other page exists beside it, and null otherwise, so one
    // check for null covers both a missing page and one left behind after a switch.
    static eng::Node* pageOf(GeneralPanel* p) {
        // The order must follow the page numbers 0 to 5, because the index is compared with
        // getPage().
        eng::Node* pages[] = {p->getInfoNode(), p->getEquipNode(), p->getRecruitNode(),
                              p->getBuyNode(),  p->getTrainNode(), p->getSoulNode()};
        for (int i = 0; i < GeneralPanel::kPages; ++i)
            if (pages[i] && i != p->getPage()) return nullptr;
        return pages[p->getPage()];
    }
};

TEST_F(GeneralPanelTest, OpensOnEachTabWithTheRosterShownOrHiddenByPage) {
    const struct {
        int page;
        bool roster, inner, outer;
    } cases[] = {{0, true, true, true}, {1, true, true, true},   {2, false, false, false},
                 {3, true, true, true}, {4, false, false, true}, {5, true, true, true},
                 {9, true, true, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.page);
        GeneralPanel* panel = open(c.page);
        ASSERT_TRUE(drain());
        // A page number past the last tab falls back to page 0, not to the last page: 9 opens the
        // info page.
        const int page = c.page > 5 ? 0 : c.page;
        EXPECT_EQ(panel->getPage(), page);
        EXPECT_NE(pageOf(panel), nullptr);
        EXPECT_EQ(panel->getRoster()->isVisible(), c.roster);
        EXPECT_EQ(panel->getInnerFrame()->isVisible(), c.inner);
        EXPECT_EQ(panel->getOuterFrame()->isVisible(), c.outer);
        for (int i = 0; i < GeneralPanel::kPages; ++i)
            EXPECT_EQ(panel->getTabs()[i]->m_heldState,
                      i == page ? KvButtonStatePressed : KvButtonStateNormal);
        // The roster came with the window's first request and feeds the pages that take a general.
        ASSERT_EQ(panel->getRoster()->getItems().size(), 3u);
        GeneralModel* fed = page == 0   ? panel->getInfoNode()->getGeneral()
                            : page == 1 ? panel->getEquipNode()->getGeneral()
                            : page == 3 ? panel->getBuyNode()->getGeneral()
                            : page == 5 ? panel->getSoulNode()->getGeneral()
                                        : nullptr;
        // Pages 2 and 4 hide the roster and take no general, so nothing is expected there; the
        // other pages must hold the very record the window has chosen.
        EXPECT_EQ(fed, page == 2 || page == 4 ? nullptr : panel->getChosen());
        // Takes the window away and lets a step pass, so each case starts without the previous
        // window.
        panel->removeFromParentAndCleanup(true);
        eng::TestKit::step();
    }
    // Counted over all seven windows: only the first asks for the roster, and the later ones use
    // what the shared model already holds.
    EXPECT_EQ(requestsTo("general/getGenerals").size(), 1u);
}

TEST_F(GeneralPanelTest, ATabClickBuildsItsPageWithTheCurrentRowsGeneralAndTheCurrentTabDoesNothing) {
    GeneralPanel* panel = open(0, 1);
    ASSERT_TRUE(drain());
    // Keeps the id and not the pointer, because the recruiting page's answer further down replaces
    // the records.
    const int second = GeneralListModel::instance()->getGeneralList()[1]->g_id;
    EXPECT_EQ(panel->getChosen()->g_id, second);
    GeneralInfoNode* info = panel->getInfoNode();
    panel->onButtonClick(panel->getTabs()[0]);
    // Comparing pointers shows that the page was left alone and not built anew.
    EXPECT_EQ(panel->getInfoNode(), info);

    tapOn(panel->getTabs()[3]);
    EXPECT_EQ(panel->getPage(), 3);
    EXPECT_EQ(panel->getInfoNode(), nullptr);
    ASSERT_NE(panel->getBuyNode(), nullptr);
    EXPECT_EQ(panel->getBuyNode()->getGeneral()->g_id, second);
    // The chosen row is marked by its disabled button, so the new page and the list agree on row
    // 1.
    EXPECT_FALSE(panel->getRoster()->getItems()[1]->m_button->isEnable());

    // The recruiting page's answer carries the whole roster again: the records are new, the row stays.
    tapOn(panel->getTabs()[2]);
    ASSERT_TRUE(drain());
    EXPECT_EQ(panel->getBuyNode(), nullptr);
    EXPECT_FALSE(panel->getRoster()->isVisible());
    tapOn(panel->getTabs()[0]);
    EXPECT_TRUE(panel->getRoster()->isVisible());
    EXPECT_EQ(panel->getInfoNode()->getGeneral()->g_id, second);
}

TEST_F(GeneralPanelTest, TheChosenRowNumberSurvivesARosterUpdateThatReordersIt) {
    GeneralPanel* panel = open(0, 1);
    ASSERT_TRUE(drain());
    // Rows by quality, then level: 3 (quality 6), 1 (level 10), 2 (level 8); row 1 holds general 1.
    EXPECT_EQ(panel->getChosen()->g_id, 1);
    // With false the other generals stay and only general 1 changes. Its level drops from 10 to 1,
    // so the order turns from 3, 1, 2 into 3, 2, 1 and row 1 now holds general 2.
    roster(general(1, 1), false);
    EXPECT_EQ(panel->getRoster()->getItems().back()->m_general->g_id, 1);
    EXPECT_EQ(panel->getRow(), 1);
    EXPECT_EQ(panel->getChosen()->g_id, 2);
    EXPECT_EQ(panel->getInfoNode()->getGeneral()->g_id, 2);
    EXPECT_FALSE(panel->getRoster()->getItems()[1]->m_button->isEnable());
}

TEST_F(GeneralPanelTest, TheArrowShowsPastSixRowsAndJumpsBetweenTheEnds) {
    GeneralListNode* list = GeneralListNode::create();
    m_scene->addChild(list);
    std::string six;
    for (int id = 1; id <= 6; ++id)
        six += (id > 1 ? "," : "") + general(id, 10 + id);
    roster(six);
    list->show();
    // Six rows of 33 fill the frame height of 198 exactly, so there is nothing to scroll.
    EXPECT_FALSE(list->getArrow()->isVisible());

    roster(six + "," + general(7, 1));
    list->show();
    ASSERT_EQ(list->getItems().size(), 7u);
    EXPECT_TRUE(list->getArrow()->isVisible());
    KvScrollLayer* scroll = list->getScroll();
    // The top end shows at the lowest offset, frame height minus content height.
    const float top = scroll->getPositionY();
    // Seven rows are 231 high, which puts the top end at 198 - 231 = -33 and the bottom end at 0.
    EXPECT_EQ(top, 198 - 7 * 33);
    EXPECT_TRUE(list->isTop());
    // A row is chosen before the arrow is used, so that the last checks can show that scrolling
    // does not change the choice.
    list->setChoose(0);
    list->onButtonClick(list->getArrow());
    EXPECT_EQ(scroll->getPositionY(), 0);
    EXPECT_FALSE(list->isTop());
    // The arrow is flipped to point back to the end it will jump to next.
    EXPECT_EQ(list->getArrow()->getScaleY(), -1);
    list->onButtonClick(list->getArrow());
    EXPECT_EQ(scroll->getPositionY(), top);
    EXPECT_TRUE(list->isTop());
    EXPECT_EQ(list->getArrow()->getScaleY(), 1);
    // The arrow leaves the choice alone.
    EXPECT_EQ(list->getCurrent(), list->getItems()[0]);
    EXPECT_FALSE(list->getItems()[0]->m_button->isEnable());
}

TEST_F(GeneralPanelTest, SetChooseClampsToTheLastRowAndDoesNothingOnAnEmptyRoster) {
    GeneralListNode* list = GeneralListNode::create();
    m_scene->addChild(list);
    RowLog log;
    list->m_delegate = &log;
    list->show();
    // The roster is still empty here, so there is no row to choose and the delegate must hear
    // nothing.
    list->setChoose(0);
    EXPECT_TRUE(log.rows.empty());
    roster(general(1, 3) + "," + general(2, 2) + "," + general(3, 1));
    list->show();
    // Far past the end: with three rows the choice becomes row 2, and the delegate is told that
    // row, not the 200 asked for.
    list->setChoose(200);
    EXPECT_EQ(log.rows, std::vector<int>{2});
    // A tap on another row chooses it; a tap on the chosen one tells nobody again.
    list->onButtonClick(list->getItems()[0]->m_button);
    list->onButtonClick(list->getItems()[0]->m_button);
    EXPECT_EQ(log.rows, (std::vector<int>{2, 0}));
    // Row 2 was chosen before; moving the choice must enable its button again, or it could not be
    // tapped any more.
    EXPECT_TRUE(list->getItems()[2]->m_button->isEnable());
}

TEST_F(GeneralPanelTest, TheLayoutFollowsTheWindowWidth) {
    for (float width : {480.0f, 568.0f}) {
        SCOPED_TRACE(width);
        // Set before the window is built. The frames are the width less fixed margins: 480 gives
        // 468, 450 and 387, and 568 gives 556, 538 and 475.
        useWidth(width);
        GeneralPanel* panel = open(0);
        ASSERT_TRUE(drain());
        EXPECT_EQ(panel->getContent()->getContentSize(), eng::Size(width - 12, 288));
        EXPECT_EQ(panel->getOuterFrame()->getContentSize(), eng::Size(width - 30, 243));
        EXPECT_EQ(panel->getInnerFrame()->getContentSize().width, width - 93);
        // The tabs keep their places whatever the width: the sixth stands at about 338.5 both
        // times.
        EXPECT_FLOAT_EQ(panel->getTabs()[5]->getPositionX(), 12 + 65.3f * 5);
        GeneralInfoNode* info = panel->getInfoNode();
        EXPECT_FLOAT_EQ(info->getHeritageButton()->getPositionX(), width - 80);
        // The detail button stands midway between x 134 and the heritage button: 267 at width 480
        // and 311 at width 568.
        EXPECT_FLOAT_EQ(info->getDetailButton()->getPositionX(), (134 + width - 80) / 2);
        panel->removeFromParentAndCleanup(true);
        eng::TestKit::step();
    }
    // Puts the design width back, so that the wider layout does not carry over.
    useWidth(480);
}

TEST_F(GeneralPanelTest, ARosterEntryWithoutASheetRowIsNotListed) {
    GeneralListNode* list = GeneralListNode::create();
    m_scene->addChild(list);
    // General 99 has no row in the sheet. At level 50 it would stand above the other two, so
    // leaving it out also shows that row numbers count listed generals only: general 2 gets row 1.
    roster(general(1, 3) + "," + general(99, 50) + "," + general(2, 2));
    list->show();
    ASSERT_EQ(list->getItems().size(), 2u);
    EXPECT_EQ(list->getItems()[1]->m_general->g_id, 2);
    EXPECT_EQ(list->getItems()[1]->m_row, 1);
}

TEST_F(GeneralPanelTest, PagesAndTheWindowLeaveTheListenerListsWhenTheyGo) {
    GeneralListModel* generals = GeneralListModel::instance();
    ResourceListModel* depot = ResourceListModel::instance();
    GeneralPanel* panel = open(3);
    ASSERT_TRUE(drain());
    // The window and its buying page each listen to the roster.
    EXPECT_EQ(generals->listeners.size(), 2u);
    tapOn(panel->getTabs()[2]);
    ASSERT_TRUE(drain());
    ASSERT_EQ(generals->listeners.size(), 1u);
    // Only the window is left once the buying page has gone. The cast gives the address of the
    // panel's delegate base, which is what the list stores.
    EXPECT_EQ(generals->listeners.front(), static_cast<GeneralListDelegate*>(panel));
    // This listener belongs to the recruiting page, since the list is empty again as soon as that
    // page is left.
    EXPECT_EQ(depot->listeners.size(), 1u);
    tapOn(panel->getTabs()[0]);
    EXPECT_TRUE(depot->listeners.empty());
    panel->removeFromParentAndCleanup(true);
    eng::TestKit::step();
    EXPECT_TRUE(generals->listeners.empty());
}

} // namespace
