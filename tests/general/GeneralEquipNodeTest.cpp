// The equipment page against the demo world: the worn pieces in their slots and the unworn ones in the
// grid; putting a bag piece on, taking a worn one off and taking everything off through the tip's one
// button and the page's own; the tip forgotten when it closes itself; a worn piece the equipment model
// lacks; a reply without its member; the shop; the layout at two widths.
#include "GeneralTestFixture.h"

#include "general/EquipMakeItem.h"
#include "general/GEquipItem.h"
#include "general/GEquipListNode.h"
#include "general/GeneralENodeItem.h"
#include "general/GeneralEquipNode.h"
#include "model/Equip.h"
#include "model/GeneralModel.h"
#include "model/PackGrid.h"
#include "model/PackList.h"
#include "ui/KvEquipWindows.h"
#include "ui/KvPanelV2.h"

#include "GameServer.h"

using namespace Korvane;

namespace {

constexpr int kHelmet = 0, kArmour = 2, kWeapon = 4;

class GeneralEquipNodeTest : public KvGeneralTest::GeneralTestFixture {
protected:
    void SetUp() override {
        GeneralTestFixture::SetUp();
        // The item folder's tip is not linked here: a plain panel with the one button stands in for it.
        KvEquipWindows::tips().install(KvEquipWindows::kWindow, [this](Equip* piece) {
            KvEquipWindows::Tip tip;
            auto* panel = new KvPanelV2();
            panel->autorelease();
            if (!panel->init("tip", eng::Size(300, 200))) return tip;
            KvButton* button = KvButton::getCommonButtonV2("b", 65538, "com_click.wav");
            button->setPosition(eng::Point(150, 60));
            panel->getContent()->addChild(button);
            (piece->getGId() ? tip.takeOff : tip.putOn) = button;
            tip.panel = panel;
            m_tipPieces.push_back(piece->getId());
            return tip;
        });
        KvEquipWindows::shops().install(KvEquipWindows::kWindow, [this] { ++m_shops; });
        loadRoster();
        PackList::instance()->getItemsInfo();
        ASSERT_TRUE(drain());
    }
    void TearDown() override {
        KvEquipWindows::tips().remove(KvEquipWindows::kWindow);
        KvEquipWindows::shops().remove(KvEquipWindows::kWindow);
        m_scene->removeAllChildrenWithCleanup(true);
        eng::TestKit::step();
        PackList::instance()->clearData();
        PackList::instance()->listeners.clear();
        GeneralTestFixture::TearDown();
    }
    GeneralEquipNode* openPage(int gId = 1) {
        auto* page = new GeneralEquipNode();
        page->autorelease();
        EXPECT_TRUE(page->init());
        m_scene->addChild(page);
        page->setRes(GeneralListModel::instance()->getGeneralModel(gId), true);
        return page;
    }
    // The piece ids of the bag grid, in order.
    static std::vector<int> gridPieces(GeneralEquipNode* page) {
        std::vector<int> ids;
        for (GEquipItem* item : page->getGrid()->getItems())
            ids.push_back(static_cast<Equip*>(item->getGrid()->item)->getId());
        return ids;
    }
    static int slotPiece(GeneralEquipNode* page, int slot) {
        EquipMakeItem* item = page->getSlotItem(slot);
        return item && item->getPiece() ? item->getPiece()->getId() : 0;
    }

    std::vector<int> m_tipPieces;
    int m_shops = 0;
};

TEST_F(GeneralEquipNodeTest, WornPiecesSitInTheirSlotsAndOnlyUnwornOnesInTheGrid) {
    GeneralEquipNode* page = openPage();
    EXPECT_EQ(slotPiece(page, kArmour), 9002);
    EXPECT_EQ(page->getShownItems().size(), 1u);
    EXPECT_EQ(page->getSlotItem(kArmour)->getPosition(), eng::Point(90.4f, 145.4f));
    EXPECT_EQ(gridPieces(page), std::vector<int>{9001});
    ASSERT_NE(page->getCard(), nullptr);
    EXPECT_EQ(page->getCard()->getPosition(), eng::Point(82, 218));

    // Another general wears nothing; the bool of setRes changes nothing.
    page->setRes(GeneralListModel::instance()->getGeneralModel(2), false);
    EXPECT_TRUE(page->getShownItems().empty());
    EXPECT_EQ(gridPieces(page), std::vector<int>{9001});
}

TEST_F(GeneralEquipNodeTest, PutOnTakeOffAndTakeAllOffGoThroughTheServer) {
    GeneralEquipNode* page = openPage();
    ASSERT_EQ(page->getGrid()->getItems().size(), 1u);
    tapOn(page->getGrid()->getItems()[0]->getButton());
    ASSERT_NE(page->getTip(), nullptr);
    ASSERT_NE(page->getTipPutOn(), nullptr);
    EXPECT_EQ(page->getTipTakeOff(), nullptr);
    tapOn(page->getTipPutOn());
    EXPECT_EQ(page->getTip(), nullptr);
    ASSERT_TRUE(drain());
    auto used = requestsTo("package/doUseEquipment");
    ASSERT_EQ(used.size(), 1u);
    EXPECT_EQ(field(used[0], "pos"), "3");
    EXPECT_EQ(field(used[0], "g_id"), "1");
    EXPECT_EQ(field(used[0], "e_pos"), "1");
    EXPECT_EQ(slotPiece(page, kWeapon), 9001);
    EXPECT_EQ(slotPiece(page, kArmour), 9002);
    EXPECT_TRUE(gridPieces(page).empty());
    EXPECT_EQ(page->getGrid()->getCurrentPage(), 1);

    // The worn armour: its tip offers taking it off.
    tapOn(page->getSlotItem(kArmour)->getButton());
    ASSERT_NE(page->getTipTakeOff(), nullptr);
    EXPECT_EQ(page->getTipPutOn(), nullptr);
    tapOn(page->getTipTakeOff());
    ASSERT_TRUE(drain());
    auto unused = requestsTo("package/doUnuseEquipment");
    ASSERT_EQ(unused.size(), 1u);
    EXPECT_EQ(field(unused[0], "pos"), "5");
    EXPECT_EQ(field(unused[0], "e_pos"), "2");
    EXPECT_EQ(slotPiece(page, kArmour), 0);
    EXPECT_EQ(page->getSlotItem(kArmour), nullptr);
    EXPECT_EQ(gridPieces(page), std::vector<int>{9002});

    // The page's own button: position 0 and slot group 0 with the general's id.
    tapOn(page->getTakeOffAllButton());
    ASSERT_TRUE(drain());
    unused = requestsTo("package/doUnuseEquipment");
    ASSERT_EQ(unused.size(), 2u);
    EXPECT_EQ(field(unused[1], "pos"), "0");
    EXPECT_EQ(field(unused[1], "g_id"), "1");
    EXPECT_EQ(field(unused[1], "e_pos"), "0");
    EXPECT_TRUE(page->getShownItems().empty());
    EXPECT_EQ(gridPieces(page), (std::vector<int>{9001, 9002}));
    EXPECT_EQ(GeneralListModel::instance()->getGeneralModel(1)->arm, 0);
}

TEST_F(GeneralEquipNodeTest, ATipClosedByItsOwnButtonIsForgotten) {
    GeneralEquipNode* page = openPage();
    tapOn(page->getSlotItem(kArmour)->getButton());
    KvPanelV2* tip = page->getTip();
    ASSERT_NE(tip, nullptr);
    ASSERT_NE(tip->getCloseButton(), nullptr);
    tapOn(tip->getCloseButton());
    EXPECT_EQ(page->getTip(), nullptr);
    eng::TestKit::step();
    // The frame button of the slot opens a fresh tip; nothing was sent.
    tapOn(page->getSlotItem(kArmour)->getButton());
    EXPECT_NE(page->getTip(), nullptr);
    EXPECT_EQ(m_tipPieces, (std::vector<int>{9002, 9002}));
    EXPECT_TRUE(requestsTo("package/doUnuseEquipment").empty());
    // The page goes while its tip is open: the tip outlives it and no longer reports to it.
    KvPanelV2* open = page->getTip();
    KvButton* takeOff = page->getTipTakeOff();
    page->removeFromParentAndCleanup(true);
    eng::TestKit::step();
    EXPECT_EQ(open->m_panelDelegate, nullptr);
    EXPECT_EQ(takeOff->m_delegate, nullptr);
}

TEST_F(GeneralEquipNodeTest, APieceTheModelLacksGivesAnEmptyFrameThatOpensNothing) {
    roster(general(1, 10, ",\"helmet\":7777,\"armor\":9002"), false);
    GeneralEquipNode* page = openPage();
    ASSERT_NE(page->getSlotItem(kHelmet), nullptr);
    EXPECT_EQ(page->getSlotItem(kHelmet)->getPiece(), nullptr);
    EXPECT_EQ(page->getShownItems().size(), 2u);
    tapOn(page->getSlotItem(kHelmet)->getButton());
    EXPECT_EQ(page->getTip(), nullptr);
    EXPECT_TRUE(m_tipPieces.empty());
}

TEST_F(GeneralEquipNodeTest, RepliesWithoutTheirMemberShowBadDataAndChangeNothing) {
    GeneralEquipNode* page = openPage();
    for (const char* route : {"package/doUseEquipment", "package/doUnuseEquipment"}) {
        world.game().reply(route, devserver::GameReply::json(
                                      "{\"state\":\"1\",\"General|upGenerals\":{\"is_new\":0,\"info\":["
                                      "{\"g_id\":1,\"lv\":10,\"armor\":0}],\"del\":[]}}"));
    }
    tapOn(page->getTakeOffAllButton());
    ASSERT_TRUE(drain());
    EXPECT_EQ(dialogTexts(), std::vector<std::string>{"数据错误，请稍后再试"});
    EXPECT_EQ(slotPiece(page, kArmour), 9002);
    // The box covers the window: the put-on goes straight to the page.
    page->onGEquipListSel(page->getGrid()->getItems()[0]);
    ASSERT_NE(page->getTipPutOn(), nullptr);
    page->onButtonClick(page->getTipPutOn());
    ASSERT_TRUE(drain());
    EXPECT_EQ(requestsTo("package/doUseEquipment").size(), 1u);
    EXPECT_EQ(dialogTexts().size(), 2u);
    EXPECT_EQ(slotPiece(page, kArmour), 9002);
    EXPECT_EQ(slotPiece(page, kWeapon), 0);
}

TEST_F(GeneralEquipNodeTest, TheShopButtonOpensTheShopAndTheLayoutFollowsTheWidth) {
    for (float width : {480.0f, 800.0f}) {
        useWidth(width);
        GeneralEquipNode* page = openPage();
        EXPECT_FLOAT_EQ(page->getGrid()->getContentSize().width, width - 338);
        EXPECT_EQ(page->getGrid()->getPosition(), eng::Point(287, 214));
        EXPECT_EQ(page->getTakeOffAllButton()->getPosition(), eng::Point(124, 34));
        EXPECT_EQ(page->getShopButton()->getPosition(), eng::Point(214, 34));
        tapOn(page->getShopButton());
        page->removeFromParentAndCleanup(true);
    }
    EXPECT_EQ(m_shops, 2);
    EXPECT_TRUE(requestsTo("package/doUseEquipment").empty());
}

} // namespace
