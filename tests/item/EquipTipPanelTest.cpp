// The equipment tip and shop as the generals window's equipment page reaches them through its seam:
// one button, take-off for a worn piece and put-on for a bag piece; the piece's kind and base
// attribute; no tip without a piece; the shop shown in the running scene.
#include "ItemTestFixture.h"

#include "item/EquipSellPanel.h"
#include "item/EquipTipPanel.h"
#include "model/Equip.h"
#include "model/EquipList.h"
#include "model/UpItemInfo.h"
#include "ui/KvEquipWindows.h"
#include "ui/KvShadowLabel.h"

#include <memory>

using namespace Korvane;

namespace {

// Reaches the tip and the shop only through the KvEquipWindows seams, as another window would, and
// inspects what comes back. A tip call returns the panel together with its put-on and take-off
// buttons, one of which is null depending on whether the piece has a general. The shop call hands
// nothing back here, so that test looks for the panel among the scene's children.
class EquipTipPanelTest : public KvItemTest::ItemTestFixture {
protected:
    // Unlike a piece from the equipment list, this one belongs to the caller alone. A gId of 0
    // means it lies in the bag.
    static std::unique_ptr<Equip> piece(int eId, int gId) {
        auto p = std::make_unique<Equip>(EquipList::instance()->getEquipInfo(eId));
        UpItemInfo state;
        state.id = 700 + eId;
        state.e_id = eId;
        state.g_id = gId;
        state.attack = 50;
        p->setData(state);
        return p;
    }
};

TEST_F(EquipTipPanelTest, AWornPieceGetsTakeOffAndABagPieceGetsPutOn) {
    const struct {
        int gId;
        bool worn;
        const char* title;
    } cases[] = {{0, false, "装 备"}, {3, true, "卸 下"}}; // two-character titles are spaced
    for (const auto& c : cases) {
        std::unique_ptr<Equip> p = piece(102, c.gId);
        KvEquipWindows::Tip tip = KvEquipWindows::tips().call(KvEquipWindows::kWindow, p.get());
        ASSERT_NE(tip.panel, nullptr);
        auto* panel = dynamic_cast<EquipTipPanel*>(tip.panel);
        ASSERT_NE(panel, nullptr);
        // The panel refers to this very object, so p has to stay alive for as long as the panel's
        // piece is read.
        EXPECT_EQ(panel->getPiece(), p.get());
        KvButton* button = c.worn ? tip.takeOff : tip.putOn;
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(c.worn ? tip.putOn : tip.takeOff, nullptr);
        EXPECT_EQ(labelTexts(button), c.title);
        EXPECT_EQ(button->getPosition(), eng::Point(eng::Director::instance()->getWinSize().width - 56, 60));
        const std::string texts = labelTexts(panel->getContent());
        EXPECT_NE(texts.find("武器"), std::string::npos) << texts;
        EXPECT_NE(texts.find("攻击 +50"), std::string::npos) << texts;
        // A missing title compares as an empty string, which fails the check without dereferencing
        // null.
        EXPECT_EQ(panel->getTitle() ? panel->getTitle()->getString() : "", "装备信息");
    }
    // With no piece there is no panel either, so a caller has to test the result before using it.
    EXPECT_EQ(KvEquipWindows::tips().call(KvEquipWindows::kWindow, nullptr).panel, nullptr);
}

TEST_F(EquipTipPanelTest, KindsFollowTheGroupOfTheSubType) {
    EXPECT_EQ(EquipTipPanel::kindName(7), "武器");
    EXPECT_EQ(EquipTipPanel::kindName(9), "铠甲");
    EXPECT_EQ(EquipTipPanel::kindName(14), "坐骑");
    EXPECT_EQ(EquipTipPanel::kindName(16), "盾牌");
    // Sub-types outside the known groups, below or above, give an empty name.
    EXPECT_EQ(EquipTipPanel::kindName(0), "");
    EXPECT_EQ(EquipTipPanel::kindName(99), "");
}

TEST_F(EquipTipPanelTest, TheShopOpensInTheRunningScene) {
    KvEquipWindows::shops().call(KvEquipWindows::kWindow);
    EquipSellPanel* shop = nullptr;
    // No drain() comes first: the shop must already be a child of the scene when the call returns.
    for (eng::Node* child : m_scene->getChildren())
        if (auto* s = dynamic_cast<EquipSellPanel*>(child)) shop = s;
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(shop->getTitle() ? shop->getTitle()->getString() : "", "装备商店");
}

} // namespace
