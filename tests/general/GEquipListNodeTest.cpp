// The equipment page's bag grid: unworn pieces only, in bag order, sixteen a page in four columns by
// four rows; the page count, the arrows and the pager's width in whole pages; a touched piece
// reported to the listener.
#include "GeneralTestFixture.h"

#include "general/GEquipItem.h"
#include "general/GEquipListDelegate.h"
#include "general/GEquipListNode.h"
#include "model/Equip.h"
#include "model/EquipList.h"
#include "model/PackGrid.h"
#include "model/PackList.h"
#include "model/UpItemInfo.h"
#include "ui/KvXScrollLayer.h"

using namespace Korvane;

namespace {

class GEquipListNodeTest : public KvGeneralTest::GeneralTestFixture, public GEquipListDelegate {
protected:
    void TearDown() override {
        PackList::instance()->clearData();
        GeneralTestFixture::TearDown();
    }
    void onGEquipListSel(GEquipItem* item) override { m_touched.push_back(item); }

    // Fills the bag: slot n holds a piece with id n, worn by wearers[n - 1] (0 for nobody).
    static void fillBag(const std::vector<int>& wearers) {
        PackList* bag = PackList::instance();
        bag->setPackLen(static_cast<int>(wearers.size()));
        for (std::size_t i = 0; i < wearers.size(); ++i) {
            EquipInfo row;
            row.id = 1;
            auto* piece = new Equip(row);
            UpItemInfo state;
            state.id = static_cast<int>(i + 1);
            state.g_id = wearers[i];
            piece->setData(state);
            piece->setPos(static_cast<int>(i + 1));
            piece->setPid(static_cast<int>(i + 1));
            EquipList::instance()->addEquip(piece);
            bag->addItem(piece);
        }
    }
    GEquipListNode* openGrid() {
        auto* grid = new GEquipListNode();
        EXPECT_TRUE(grid->init());
        grid->autorelease();
        grid->m_delegate = this;
        m_scene->addChild(grid);
        grid->show();
        return grid;
    }

    std::vector<GEquipItem*> m_touched;
};

TEST_F(GEquipListNodeTest, AnEmptyBagShowsOnePageOfEmptyCellsAndNoArrows) {
    GEquipListNode* grid = openGrid();
    EXPECT_EQ(grid->getPageCount(), 1);
    EXPECT_EQ(grid->getCurrentPage(), 1);
    EXPECT_EQ(grid->getCellCount(), 16);
    EXPECT_TRUE(grid->getItems().empty());
    EXPECT_FALSE(grid->getLeft()->isVisible());
    EXPECT_FALSE(grid->getRight()->isVisible());
}

TEST_F(GEquipListNodeTest, WornPiecesStayOutAndTheSeventeenthOpensTheSecondPage) {
    std::vector<int> wearers(19, 0);
    wearers[3] = 7;
    wearers[10] = 2;
    fillBag(wearers);
    GEquipListNode* grid = openGrid();
    ASSERT_EQ(grid->getItems().size(), 17u);
    for (GEquipItem* item : grid->getItems())
        EXPECT_TRUE(item->getGrid()->position != 4 && item->getGrid()->position != 11);
    EXPECT_EQ(grid->getPageCount(), 2);
    EXPECT_EQ(grid->getCellCount(), 32);
    const float w = grid->getContentSize().width / 4;
    // The seventeenth piece stands in the fifth column, the first of page 2, in the top row.
    EXPECT_EQ(grid->getItems()[16]->getPosition().x, 4 * w + (w - 28) / 2);
    EXPECT_EQ(grid->getItems()[16]->getPosition().y, grid->getContentSize().height);
    EXPECT_EQ(grid->getItems()[5]->getPosition().y, grid->getContentSize().height - 38);
    // Two whole pages wide, however few pieces the last one holds.
    EXPECT_FLOAT_EQ(grid->getPager()->getContentSize().width, 8 * w);
    EXPECT_FALSE(grid->getLeft()->isVisible());
    EXPECT_TRUE(grid->getRight()->isVisible());

    grid->onButtonClick(grid->getRight());
    EXPECT_EQ(grid->getCurrentPage(), 2);
    EXPECT_TRUE(grid->getLeft()->isVisible());
    EXPECT_FALSE(grid->getRight()->isVisible());
    grid->onButtonClick(grid->getRight());
    EXPECT_EQ(grid->getCurrentPage(), 2);
    grid->onButtonClick(grid->getLeft());
    EXPECT_EQ(grid->getCurrentPage(), 1);

    grid->onButtonClick(grid->getItems()[2]->getButton());
    ASSERT_EQ(m_touched.size(), 1u);
    EXPECT_EQ(m_touched[0]->getGrid()->position, 3);
}

TEST_F(GEquipListNodeTest, APageBeyondTheCountIsBroughtBackAfterTheBagShrinks) {
    fillBag(std::vector<int>(20, 0));
    GEquipListNode* grid = openGrid();
    grid->onButtonClick(grid->getRight());
    ASSERT_EQ(grid->getCurrentPage(), 2);
    PackList::instance()->clearData();
    grid->show();
    EXPECT_EQ(grid->getPageCount(), 1);
    EXPECT_EQ(grid->getCurrentPage(), 1);
    EXPECT_TRUE(grid->getItems().empty());
}

} // namespace
