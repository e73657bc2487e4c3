// The forging window against the demo world: each page once the roster arrives, the empty-slot offer
// and the filled slot, tab switches that keep the general and slot, the feature locks, the buy-and-
// wear road and its broken reply, and the enhancement tab's rule.
#include "EquipForgeFixture.h"

#include "item/BaptizeNode.h"
#include "item/ComposeNode.h"
#include "item/EnhancedNode.h"
#include "item/EquipItem.h"
#include "item/EquipListNode.h"
#include "item/EquipSellNode.h"
#include "item/UpStarNode.h"
#include "model/Errand.h"
#include "model/ResourceModel.h"

using namespace Korvane;

namespace {

class EquipPanelTest : public KvItemTest::EquipForgeFixture {
protected:
    static void chooseCell(EquipPanel* panel, int index) {
        panel->getStrip()->onButtonClick(
            panel->getStrip()->getItems()[static_cast<std::size_t>(index)]->getButton());
    }
};

TEST_F(EquipPanelTest, EachPageOpensWithItsTabOnceTheRosterArrives) {
    for (int page = 0; page < EquipPanel::kPages; ++page) {
        EquipPanel* panel = openPanel(page);
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(panel->getPage(), page);
        EXPECT_EQ(panel->getEnhancedNode() != nullptr, page == 0);
        EXPECT_EQ(panel->getComposeNode() != nullptr, page == 1);
        EXPECT_EQ(panel->getUpStarNode() != nullptr, page == 2);
        EXPECT_EQ(panel->getBaptizeNode() != nullptr, page == 3);
        for (int tab = 0; tab < EquipPanel::kPages; ++tab)
            EXPECT_EQ(panel->getTab(tab)->getShownFrameName(),
                      tab == page ? "com_tab_choose.png" : "com_tab_normal.png");
        // The roster's first general, his weapon slot: empty in the demo, so the offer stands in for the tab.
        ASSERT_NE(panel->getGeneral(), nullptr);
        EXPECT_EQ(panel->getGeneral(), GeneralListModel::instance()->getGeneralList()[0]);
        EXPECT_EQ(panel->getRow(), 0);
        EXPECT_EQ(panel->getIndex(), 0);
        ASSERT_NE(panel->getSellNode(), nullptr);
        EXPECT_FALSE(panel->getTabNode()->isVisible());
        panel->onClose();
        drain();
    }
    // An unknown page opens the enhancement.
    EquipPanel* panel = openPanel(9);
    ASSERT_NE(panel, nullptr);
    EXPECT_NE(panel->getEnhancedNode(), nullptr);
}

TEST_F(EquipPanelTest, AFilledSlotShowsTheTabAndTabSwitchesKeepGeneralAndSlot) {
    EquipPanel* panel = openPanel(EquipPanel::Enhance);
    ASSERT_NE(panel, nullptr);
    // General 1 wears piece 9002 (armour, strip index 3).
    chooseGeneral(panel, 1);
    chooseCell(panel, 3);
    EXPECT_EQ(panel->getSellNode(), nullptr);
    ASSERT_NE(panel->getEnhancedNode(), nullptr);
    EXPECT_TRUE(panel->getEnhancedNode()->isVisible());
    ASSERT_NE(panel->getEnhancedNode()->getPiece(), nullptr);
    EXPECT_EQ(panel->getEnhancedNode()->getPiece()->getId(), 9002);
    EXPECT_TRUE(panel->getStrip()->getItems()[3]->getLevel() != nullptr);

    panel->onButtonClick(panel->getTab(EquipPanel::UpStar));
    EXPECT_EQ(panel->getEnhancedNode(), nullptr);
    ASSERT_NE(panel->getUpStarNode(), nullptr);
    ASSERT_NE(panel->getUpStarNode()->getPiece(), nullptr);
    EXPECT_EQ(panel->getUpStarNode()->getPiece()->getId(), 9002);
    EXPECT_EQ(panel->getIndex(), 3);
    EXPECT_EQ(panel->getGeneral()->g_id, 1);
    EXPECT_EQ(panel->getTab(EquipPanel::UpStar)->getShownFrameName(), "com_tab_choose.png");
    EXPECT_EQ(panel->getTab(EquipPanel::Enhance)->getShownFrameName(), "com_tab_normal.png");

    // Back to the empty weapon slot: the tab hides behind the offer; and back again.
    chooseCell(panel, 0);
    ASSERT_NE(panel->getSellNode(), nullptr);
    EXPECT_FALSE(panel->getUpStarNode()->isVisible());
    chooseCell(panel, 3);
    EXPECT_EQ(panel->getSellNode(), nullptr);
    EXPECT_TRUE(panel->getUpStarNode()->isVisible());
}

TEST_F(EquipPanelTest, LockedTabsFollowTheirFeatures) {
    EquipPanel* panel = openPanel(EquipPanel::UpStar);
    ASSERT_NE(panel, nullptr);
    const struct {
        int tab;
        int feature;
    } locks[] = {{EquipPanel::Compose, 111003}, {EquipPanel::Reroll, 111004}, {EquipPanel::UpStar, 111014}};
    EXPECT_TRUE(panel->getTab(EquipPanel::Enhance)->isVisible());
    for (const auto& lock : locks)
        EXPECT_EQ(panel->getTab(lock.tab)->isVisible(), Errand::instance()->isUnLock(lock.feature))
            << lock.feature;
    // Whatever the lock, the page asked for is open.
    EXPECT_NE(panel->getUpStarNode(), nullptr);
}

TEST_F(EquipPanelTest, TheOfferSellsThePieceOfTheSlotGroupAndWearsIt) {
    EquipPanel* panel = openPanel(EquipPanel::Enhance);
    ASSERT_NE(panel, nullptr);
    chooseGeneral(panel, 1);
    const struct {
        int index;
        int offered; // 0: no purchasable row of the group
        bool wearButton;
    } cases[] = {{0, 101, true}, {1, 301, false}, {4, 0, false}, {5, 502, false}};
    for (const auto& c : cases) {
        chooseCell(panel, c.index);
        EquipSellNode* offer = panel->getSellNode();
        ASSERT_NE(offer, nullptr) << c.index;
        EXPECT_EQ(offer->getInfo().id, c.offered) << c.index;
        EXPECT_EQ(offer->getBuyButton()->isVisible(), c.offered != 0) << c.index;
        EXPECT_EQ(offer->getUseButton()->isVisible(), c.wearButton) << c.index;
        // The red button is the one that matters: wear when the bag has a piece, else buy.
        EXPECT_EQ(offer->getBuyButton()->getUpFrameName(), KvButton::styleUpFrame(c.wearButton ? 2 : 65538))
            << c.index;
    }
    // No row for the shield group: its buy button sends nothing.
    chooseCell(panel, 4);
    panel->onButtonClick(panel->getSellNode()->getBuyButton());
    drain();
    EXPECT_TRUE(requestsTo("equipment/doBuyUse").empty());

    chooseCell(panel, 0);
    panel->onButtonClick(panel->getSellNode()->getBuyButton());
    drain();
    const std::string body = lastBody("equipment/doBuyUse");
    EXPECT_TRUE(has(body, "e_id=101") && has(body, "g_id=1") && has(body, "e_pos=1")) << body;
    // The general's new weapon arrives with the reply's blocks and replaces the offer.
    EquipItem* cell = panel->getStrip()->getItems()[0];
    ASSERT_NE(cell->getPiece(), nullptr);
    EXPECT_EQ(cell->getPiece()->ID(), 101);
    EXPECT_EQ(panel->getSellNode(), nullptr);
    ASSERT_NE(panel->getEnhancedNode()->getPiece(), nullptr);
    EXPECT_EQ(panel->getEnhancedNode()->getPiece()->getId(), cell->getPieceId());
}

TEST_F(EquipPanelTest, TheWearButtonOpensTheGeneralsWindowAndABrokenBuyReplyShowsTheBox) {
    EquipPanel* panel = openPanel(EquipPanel::Enhance);
    ASSERT_NE(panel, nullptr);
    world.game().reply("equipment/doBuyUse", devserver::GameReply::json("{\"state\":\"1\"}"));
    panel->onButtonClick(panel->getSellNode()->getBuyButton());
    drain();
    std::vector<KvDialog*> open = openDialogs();
    ASSERT_EQ(open.size(), 1u);
    EXPECT_EQ(open[0]->getTitle(), "购买装备");
    EXPECT_EQ(panel->getStrip()->getItems()[0]->getPiece(), nullptr);
    open[0]->close();

    panel->onButtonClick(panel->getSellNode()->getUseButton());
    ASSERT_EQ(openedWindows.size(), 1u);
    EXPECT_EQ(openedWindows[0], std::make_pair(1, 0));
    // The forging window closed itself (and may be gone already).
    for (eng::Node* child : m_scene->getChildren())
        EXPECT_EQ(dynamic_cast<EquipPanel*>(child), nullptr);
}

TEST_F(EquipPanelTest, AnUnknownPieceIsAnEmptyCellAndALateReplyFindsNobody) {
    UserData::instance()->setOffer(3);
    EquipPanel* panel = openPanel(EquipPanel::Enhance);
    ASSERT_NE(panel, nullptr);
    chooseGeneral(panel, 1);
    panel->getGeneral()->helmet = 424242;
    panel->onEquipSel(EquipList::kUpdateCode);
    EXPECT_EQ(panel->getStrip()->getItems()[1]->getPiece(), nullptr);
    chooseCell(panel, 3);
    EnhancedNode* tab = panel->getEnhancedNode();
    tab->onButtonClick(tab->getButton());
    // The window closes while the enhancement is out: its reply is applied by the models alone.
    panel->onClose();
    drain();
    EXPECT_EQ(requestsTo("equipment/doEnhanced").size(), 1u);
    EXPECT_EQ(EquipList::instance()->getEquipByEid(9002)->getEnhancedLv(), 6);
    EXPECT_TRUE(openDialogs().empty());
}

TEST_F(EquipPanelTest, EnhancementFollowsCapTopLevelAndCoin) {
    drain();
    UserData::instance()->setOffer(1); // cap 10
    ResourceListModel* resources = ResourceListModel::instance();
    resources->getDepotResInfo();
    drain();
    ResourceModel* coin = resources->getResourceModel(ResourceListModel::kCoin);
    ASSERT_NE(coin, nullptr);
    EnhancedNode* tab = EnhancedNode::create();
    ASSERT_NE(tab, nullptr);
    m_scene->addChild(tab);
    const struct {
        int eId;
        int level;
        int coin;
        bool enabled;
        bool hint;
        const char* next;
        const char* cost;
        bool red;
    } cases[] = {
        {101, 0, 8000, true, false, "攻击    +53", "200", false}, // the step costs 200 and adds 3
        {101, 1, 400, true, false, "攻击    +53", "400", false},  // coin exactly the cost
        {101, 1, 399, false, false, "攻击    +53", "400", true},  // one coin short
        {101, 10, 8000, false, true, "攻击    +50", "0", false},  // at the officer cap; no row for 11
        {101, 20, 8000, false, false, "无", "0", false},          // the sheet's top level
        {601, 0, 8000, true, false, "    +0", "200", false},      // type 15: no base attribute, no gain
    };
    int id = 7000;
    for (const auto& c : cases) {
        coin->num = c.coin;
        Equip* p = addPiece(++id, c.eId, 1, c.level);
        tab->setRes(p);
        const std::string what =
            std::to_string(c.eId) + "+" + std::to_string(c.level) + " coin " + std::to_string(c.coin);
        EXPECT_EQ(tab->getButton()->isEnable(), c.enabled) << what;
        EXPECT_EQ(tab->getHint()->isVisible(), c.hint) << what;
        EXPECT_EQ(tab->getNext()->getString(), c.next) << what;
        EXPECT_EQ(tab->getCost()->getString(), c.cost) << what;
        EXPECT_EQ(tab->getCost()->getColor() == eng::Color3B(255, 0, 0), c.red) << what;
    }
    // A coin change pushed by another reply redraws at once.
    Equip* p = addPiece(++id, 101, 1, 1);
    coin->num = 100;
    tab->setRes(p);
    EXPECT_FALSE(tab->getButton()->isEnable());
    coin->num = 5000;
    resources->updateFinish();
    EXPECT_TRUE(tab->getButton()->isEnable());
    EXPECT_EQ(tab->getCost()->getColor(), eng::Color3B(243, 234, 160));
    tab->removeFromParent();
}

TEST_F(EquipPanelTest, EnhancingSendsThePieceAndRedrawsFromTheUpdate) {
    UserData::instance()->setOffer(3); // cap 30
    EquipPanel* panel = openPanel(EquipPanel::Enhance);
    ASSERT_NE(panel, nullptr);
    chooseGeneral(panel, 1);
    chooseCell(panel, 3);
    EnhancedNode* tab = panel->getEnhancedNode();
    EXPECT_EQ(tab->getName()->getString(), "皮甲  +5");
    ASSERT_TRUE(tab->getButton()->isEnable());
    tab->onButtonClick(tab->getButton());
    drain();
    EXPECT_EQ(lastBody("equipment/doEnhanced").find("id=9002&use_gold=0") != std::string::npos, true)
        << lastBody("equipment/doEnhanced");
    EXPECT_EQ(panel->getEnhancedNode(), tab);
    EXPECT_EQ(tab->getName()->getString(), "皮甲  +6");
    EXPECT_EQ(tab->getCost()->getString(), "1400");

    world.game().reply("equipment/doEnhanced", devserver::GameReply::json("{\"state\":\"1\"}"));
    tab->onButtonClick(tab->getButton());
    drain();
    ASSERT_EQ(openDialogs().size(), 1u);
    EXPECT_EQ(openDialogs()[0]->getTitle(), "装备强化");
    EXPECT_EQ(tab->getName()->getString(), "皮甲  +6");
}

} // namespace
