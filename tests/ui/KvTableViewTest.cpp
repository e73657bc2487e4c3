// The grid table (cells, alignment, removal) and the recycling list built on it: rows made once
// per visible slot and reused while scrolling, every row in its own cell, nothing made while the
// list bounces past an end, and refresh showing either end without asking a row twice.
#include "ui/KvTableView.h"
#include "ui/KvTable.h"

#include "KvScrollLayerFixture.h"
#include "KvTableViewFixture.h"

#include "ui/KvScrollLayer.h"

#include "engine/Array.h"

#include <algorithm>
#include <cmath>

using Korvane::KvTable;
using Korvane::KvTableView;
using KvUiTest::RowSource;

namespace {

class KvTableTest : public KvUiTest::UiFixture {};

eng::Node* box(float w, float h) {
    eng::Node* node = eng::Node::create();
    node->setContentSize(eng::Size(w, h));
    return node;
}

TEST_F(KvTableTest, CellsAreLaidOutFromTheTopRow) {
    KvTable* table = KvTable::create();
    table->initWithColumnsRows(3, 2, 40, 20, 5);
    EXPECT_EQ(table->getContentSize(), eng::Size(5 + 45 * 3, 5 + 25 * 2));
    // Left and top by default: row 0 is the upper row.
    eng::Node* first = box(10, 10);
    table->appendNode(first, 18);
    EXPECT_EQ(first->getAnchorPoint(), eng::Point(0, 1));
    EXPECT_EQ(first->getPosition(), eng::Point(5, 30 + 20));
    EXPECT_EQ(table->getNodeByColumnsRows(0, 0), first);
    eng::Node* second = box(10, 10);
    table->appendNode(second, 18);
    EXPECT_EQ(table->getNodeByColumnsRows(1, 0), second);
    EXPECT_EQ(table->getNodeByIndex(1), second);
    // A full table takes no more.
    for (int i = 0; i < 5; ++i)
        table->appendNode(box(1, 1), 18);
    EXPECT_EQ(table->getChildrenCount(), 6u);
    // Removing a child empties its cell; the next append fills it again.
    table->removeChild(second, true);
    EXPECT_EQ(table->getNodeByColumnsRows(1, 0), nullptr);
    eng::Node* third = box(10, 10);
    table->appendNode(third, 18);
    EXPECT_EQ(table->getNodeByColumnsRows(1, 0), third);
    EXPECT_EQ(table->getNodeByColumnsRows(7, 0), nullptr);
    EXPECT_EQ(table->getNodeByIndex(-1), nullptr);
}

TEST_F(KvTableTest, AlignmentFlagsPickAnchorAndPoint) {
    struct Case {
        std::uint8_t flags;
        eng::Point anchor, position; // cell (row 1, column 1) of 40 x 20 cells, no spacing
    };
    const Case cases[] = {
        {2 | 16, {0, 1}, {40, 20}},
        {4 | 32, {1, 0}, {80, 0}},
        {8 | 64, {0.5f, 0.5f}, {60, 10}},
        {2 | 4 | 8 | 64, {0, 0.5f}, {40, 10}}, // left wins over right and centre
        {16 | 32, {0.5f, 1}, {0, 20}},         // no horizontal bit: x as it was
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.flags));
        KvTable* table = KvTable::create();
        table->initWithColumnsRows(2, 2, 40, 20, 0);
        eng::Node* node = box(10, 10);
        node->setAnchorPoint(eng::Point(0.5f, 0.5f));
        table->placeNode(node, 1, 1, c.flags);
        EXPECT_EQ(node->getAnchorPoint(), c.anchor);
        EXPECT_EQ(node->getPosition(), c.position);
        EXPECT_EQ(table->getCellPosition(3, c.flags), c.position);
    }
    KvTable* table = KvTable::create();
    table->initWithColumnsRows(2, 2, 40, 20, 0);
    EXPECT_EQ(table->getCellPosition(0, 0), eng::Point(0, 0));
    // A cell outside the grid places nothing.
    table->placeNode(box(1, 1), 2, 0, 18);
    EXPECT_EQ(table->getChildrenCount(), 0u);
    // Replacing keeps the cell's alignment; clearing the content empties every cell.
    eng::Node* old = box(5, 5);
    table->placeNode(old, 0, 1, 72);
    eng::Node* fresh = box(5, 5);
    table->replaceNode(fresh, 0, 1);
    EXPECT_EQ(old->getParent(), nullptr);
    EXPECT_EQ(fresh->getAnchorPoint(), eng::Point(0.5f, 0.5f));
    table->removeAllCellContent();
    EXPECT_EQ(table->getChildrenCount(), 0u);
    EXPECT_EQ(table->getNodeByColumnsRows(1, 0), nullptr);
}

class KvTableViewTest : public KvUiTest::UiFixture {
protected:
    KvTableView* makeView(float w, float h) {
        KvTableView* view = KvTableView::create(eng::Size(w, h));
        view->m_delegate = &m_rows;
        m_scene->addChild(view);
        return view;
    }
    // Every row node in the table sits in the cell of the row it was filled for.
    static void expectRowsInTheirCells(KvTableView* view) {
        KvTable* table = view->getTable();
        for (int r = 0; r < int(table->getRowCount()); ++r) {
            eng::Node* node = table->getNodeByColumnsRows(0, r);
            if (!node) continue;
            ASSERT_EQ(node->getTag(), r);
            ASSERT_EQ(node->getPosition(), table->getCellPosition(r, KvTableView::kRowFlags));
        }
    }
    static std::vector<int> attachedRows(KvTableView* view) {
        std::vector<int> rows;
        for (int r = 0; r < int(view->getTable()->getRowCount()); ++r)
            if (view->getTable()->getNodeByColumnsRows(0, r)) rows.push_back(r);
        return rows;
    }

    RowSource m_rows;
};

TEST_F(KvTableViewTest, EmptyListAndZeroHeightRows) {
    m_rows.count = 0;
    KvTableView* view = makeView(200, 100);
    view->dataComplete();
    EXPECT_EQ(view->getTable()->getRowCount(), 0u);
    EXPECT_TRUE(m_rows.asked.empty());

    m_rows.count = 3;
    m_rows.height = 0;
    KvTableView* tall = makeView(200, 100);
    tall->dataComplete();
    EXPECT_EQ(tall->getRowHeight(), KvTableView::kZeroHeightRow);
    EXPECT_EQ(tall->getTable()->getContentSize().height, 30000);
    EXPECT_EQ(m_rows.asked, (std::vector<int>{0}));
}

TEST_F(KvTableViewTest, FirstScreenfulThenOneMoreRowPerRowScrolled) {
    m_rows.count = 50;
    KvTableView* view = makeView(200, 100);
    view->dataComplete();
    EXPECT_EQ(view->getVisibleRowCount(), 4); // 100 / 30 rounded up
    EXPECT_EQ(m_rows.asked, (std::vector<int>{0, 1, 2, 3}));
    expectRowsInTheirCells(view);
    Korvane::KvScrollLayer* scroll = view->getScrollLayer();
    const float top = scroll->getPositionY();
    EXPECT_FLOAT_EQ(top, 100 - 1500);
    // Rows 0 to 3 cover 0..120 from the top: 21 points further brings row 4 in.
    scroll->scrollTo(eng::Point(0, top + 21), false, nullptr);
    EXPECT_EQ(m_rows.asked.back(), 4);
    EXPECT_EQ(attachedRows(view), (std::vector<int>{0, 1, 2, 3, 4}));
    expectRowsInTheirCells(view);
}

TEST_F(KvTableViewTest, ScrollingAThousandRowsReusesTheVisibleSlots) {
    m_rows.count = 1000;
    KvTableView* view = makeView(200, 100);
    view->dataComplete();
    Korvane::KvScrollLayer* scroll = view->getScrollLayer();
    const float top = scroll->getPositionY();
    for (float y = top; y <= 0; y += 7) {
        scroll->scrollTo(eng::Point(0, y), false, nullptr);
        expectRowsInTheirCells(view);
        ASSERT_LE(attachedRows(view).size(), 5u);
    }
    scroll->scrollTo(eng::Point(0, 0), false, nullptr);
    EXPECT_EQ(attachedRows(view), (std::vector<int>{996, 997, 998, 999}));
    // One node for each slot that can be in view at once, however far the list went.
    EXPECT_LE(m_rows.made, 6);
    EXPECT_EQ(view->getRowNodes()->count(), std::size_t(m_rows.made));
    // Every row was asked for on the way down.
    std::vector<int> asked = m_rows.asked;
    std::sort(asked.begin(), asked.end());
    asked.erase(std::unique(asked.begin(), asked.end()), asked.end());
    EXPECT_EQ(asked.size(), 1000u);
}

TEST_F(KvTableViewTest, RowRecycledDeepInAMillionRowsEmptiesItsOwnCell) {
    // Rows of 10 keep every cell origin an exact float, up to 10,000,000.
    m_rows.count = 1000000;
    m_rows.height = 10;
    KvTableView* view = makeView(200, 100);
    view->dataComplete();
    Korvane::KvScrollLayer* scroll = view->getScrollLayer();
    const float top = scroll->getPositionY();
    KvTable* table = view->getTable();
    auto expectAttached = [&](int first, int last) {
        for (int r = first - 2; r <= last + 2; ++r) {
            SCOPED_TRACE(r);
            eng::Node* node = table->getNodeByColumnsRows(0, r);
            ASSERT_EQ(node != nullptr, r >= first && r <= last);
            if (!node) continue;
            EXPECT_EQ(node->getTag(), r);
            EXPECT_EQ(node->getPosition(), table->getCellPosition(r, KvTableView::kRowFlags));
        }
        EXPECT_EQ(table->getChildrenCount(), unsigned(last - first + 1));
    };
    // Half way down at once: the first screenful's nodes move there.
    scroll->scrollTo(eng::Point(0, top + 5000000), false, nullptr);
    expectAttached(500000, 500009);
    EXPECT_EQ(table->getNodeByColumnsRows(0, 0), nullptr);
    eng::Node* leaving = table->getNodeByColumnsRows(0, 500000);
    // A row and a half further: the top row leaves its cell and comes back at the bottom.
    scroll->scrollTo(eng::Point(0, top + 5000015), false, nullptr);
    expectAttached(500001, 500011);
    EXPECT_EQ(table->getNodeByColumnsRows(0, 500010), leaving);
    EXPECT_EQ(m_rows.made, 11);
    EXPECT_EQ(view->getRowNodes()->count(), 11u);
}

TEST_F(KvTableViewTest, SourceIgnoringReuseKeepsEveryNodeMade) {
    m_rows.count = 100;
    m_rows.ignoreReusable = true;
    KvTableView* view = makeView(200, 100);
    view->dataComplete();
    Korvane::KvScrollLayer* scroll = view->getScrollLayer();
    const float top = scroll->getPositionY();
    for (float y = top; y <= top + 300; y += 10)
        scroll->scrollTo(eng::Point(0, y), false, nullptr);
    // Rows 0 to 13 have been in view: a node each, all kept.
    EXPECT_EQ(m_rows.made, 14);
    EXPECT_EQ(view->getRowNodes()->count(), 14u);
    expectRowsInTheirCells(view);
}

TEST_F(KvTableViewTest, NothingHappensWhileBouncingPastAnEnd) {
    m_rows.count = 50;
    KvTableView* view = makeView(200, 100);
    view->dataComplete();
    const std::size_t before = m_rows.asked.size();
    view->onScrollY(40);
    view->onScrollY(100 - 1500 - 40);
    EXPECT_EQ(m_rows.asked.size(), before);
    EXPECT_EQ(attachedRows(view), (std::vector<int>{0, 1, 2, 3}));
}

TEST_F(KvTableViewTest, RefreshAsksEachFirstRowOnceAndShowsEitherEnd) {
    m_rows.count = 50;
    KvTableView* view = makeView(200, 100);
    view->dataComplete();
    view->getScrollLayer()->scrollTo(eng::Point(0, -700), false, nullptr);
    m_rows.asked.clear();
    view->refresh(true);
    EXPECT_EQ(m_rows.asked, (std::vector<int>{0, 1, 2, 3}));
    EXPECT_EQ(attachedRows(view), (std::vector<int>{0, 1, 2, 3}));
    expectRowsInTheirCells(view);
    m_rows.count = 40;
    m_rows.asked.clear();
    view->refresh(false);
    EXPECT_EQ(view->getScrollLayer()->getPositionY(), 0);
    EXPECT_EQ(attachedRows(view), (std::vector<int>{36, 37, 38, 39}));
    expectRowsInTheirCells(view);
}

// A source that has no node for some rows: the rows after it still go to their own cells.
TEST_F(KvTableViewTest, MissingRowLeavesItsCellEmpty) {
    struct Gappy : RowSource {
        eng::Node* tableViewGetRow(KvTableView* v, eng::Array* reusable, unsigned row) override {
            if (row == 1) return nullptr;
            return RowSource::tableViewGetRow(v, reusable, row);
        }
    } gappy;
    gappy.count = 10;
    KvTableView* view = KvTableView::create(eng::Size(200, 100));
    view->m_delegate = &gappy;
    m_scene->addChild(view);
    view->dataComplete();
    EXPECT_EQ(attachedRows(view), (std::vector<int>{0, 2, 3}));
    expectRowsInTheirCells(view);
}

// Delegates that give what no list can use: rows so thin that a screenful needs more than 16 bits
// of rows, a negative height, and a node that already sits in another cell.
TEST_F(KvTableViewTest, HostileDelegatesAreClampedOrRefused) {
    m_rows.count = 3;
    m_rows.height = 0.001f;
    KvTableView* thin = makeView(200, 100);
    thin->dataComplete();
    EXPECT_NEAR(thin->getVisibleRowCount(), 100000u, 2u) << "100 / 0.001 rows, not cut to 16 bits";
    EXPECT_EQ(m_rows.asked, (std::vector<int>{0, 1, 2}));

    m_rows.asked.clear();
    m_rows.count = 5;
    m_rows.height = -30;
    KvTableView* negative = makeView(200, 100);
    negative->dataComplete();
    EXPECT_EQ(negative->getRowHeight(), KvTableView::kZeroHeightRow);
    EXPECT_EQ(negative->getVisibleRowCount(), 1u);
    EXPECT_EQ(m_rows.asked, (std::vector<int>{0}));

    struct Repeater : RowSource {
        eng::Node* tableViewGetRow(KvTableView*, eng::Array*, unsigned row) override {
            asked.push_back(int(row));
            if (!first) {
                first = eng::Node::create();
                first->setContentSize(eng::Size(width, height));
            }
            return first; // the same node for every row
        }
        eng::Node* first = nullptr;
    } repeater;
    repeater.count = 10;
    KvTableView* view = KvTableView::create(eng::Size(200, 100));
    view->m_delegate = &repeater;
    m_scene->addChild(view);
    view->dataComplete();
    EXPECT_EQ(repeater.asked, (std::vector<int>{0, 1, 2, 3}));
    EXPECT_EQ(attachedRows(view), (std::vector<int>{0})) << "the placed node stays in its one cell";
    EXPECT_EQ(view->getRowNodes()->count(), 1u);
    view->getScrollLayer()->scrollTo(eng::Point(0, view->getScrollLayer()->getPositionY() + 45), false,
                                     nullptr);
    EXPECT_EQ(repeater.first->getParent(), view->getTable());
    EXPECT_EQ(view->getTable()->getChildrenCount(), 1u);
}

} // namespace
