// The equipment shop's page against the demo world, its purchase and its broken replies, and the
// piece tip's star and added-attribute lines.
#include "EquipForgeFixture.h"

#include "item/EquipSellPanel.h"
#include "item/EquipTipPanel.h"
#include "item/SellItem.h"
#include "item/SellListNode.h"

#include "ui/KvEquipWindows.h"
#include "ui/KvShadowLabel.h"

using namespace Korvane;

namespace {

// Checks the shop and the piece tip by what they display for rows of the demo sheet. The shop
// tests show the panel in the fixture's scene and work its list and page handlers; a purchase is
// followed by drain(), because its effects are read only after the reply has been handled. The tip
// tests put a made-up piece into the shared equipment list, then ask the tips seam for a panel on
// it. The colour test needs no panel, as it calls a static function.
class EquipSellPanelTest : public KvItemTest::EquipForgeFixture {
protected:
    EquipSellPanel* openShop() {
        auto* panel = new EquipSellPanel();
        // Until init() succeeds the reference from new belongs to this function, so a failure
        // releases it here. Afterwards the autorelease pool takes it over, and callers get a
        // pointer they must not release.
        if (!panel->init()) {
            panel->release();
            return nullptr;
        }
        panel->autorelease();
        panel->showInParent(m_scene, false);
        return panel;
    }
    // The piece is read back from the list by its id, so the panel is given what the list holds.
    // Each call uses an id of its own (7601 to 7603), which keeps one piece from being found in
    // place of another.
    static Equip* tipPiece(int id, int eId, const std::vector<StarInfo>& stars,
                           const std::vector<AddAttr>& attrs) {
        auto* piece = new Equip(EquipList::instance()->getEquipInfo(eId));
        UpItemInfo state;
        state.id = id;
        state.e_id = eId;
        state.quality = 2;
        state.attack = 50;
        state.stars = stars;
        state.attributes = attrs;
        piece->setData(state);
        EquipList::instance()->addEquip(piece);
        return EquipList::instance()->getEquipByEid(id);
    }
};

TEST_F(EquipSellPanelTest, TheShopShowsTheFirstPageOfPurchasableRows) {
    EquipSellPanel* shop = openShop();
    ASSERT_NE(shop, nullptr);
    SellListNode* list = shop->getList();
    // Nine purchasable rows in the sample sheet: page 1 of 2 holds six, in sheet order.
    EXPECT_EQ(list->getRows().size(), 9u);
    EXPECT_EQ(list->getPage(), 1);
    EXPECT_EQ(list->getPageCount(), 2);
    EXPECT_EQ(shop->getPageLabel()->getString(), "1/2");
    ASSERT_EQ(list->getItems().size(), 6u);
    // Width of one of the two columns. In a window 640 wide w is 300, so a 200-wide cell starts at
    // x 50 or 350; cell 3 is in column 1, row 1, at (350, -71).
    const float w = ((eng::Director::instance()->getWinSize().width - 12) - 28) / 2;
    for (std::size_t k = 0; k < 6; ++k)
        EXPECT_EQ(
            list->getItems()[k]->getPosition(),
            eng::Point(static_cast<float>(k % 2) * w + (w - 200) / 2, -71.0f * static_cast<float>(k / 2)))
            << k;
    SellItem* first = list->getItems()[0];
    EXPECT_EQ(first->getInfo().id, 101);
    EXPECT_EQ(first->getName()->getString(), "青铜剑");
    EXPECT_EQ(first->getBase()->getString(), "攻击 +30");
    EXPECT_EQ(first->getPrice()->getString(), "500");
    // Six of the nine rows fill page 1, leaving three here. A further step right stays on page 2
    // instead of wrapping round.
    shop->rightHandler();
    EXPECT_EQ(list->getItems().size(), 3u);
    EXPECT_EQ(shop->getPageLabel()->getString(), "2/2");
    shop->rightHandler();
    EXPECT_EQ(list->getPage(), 2);
    shop->leftHandler();
    EXPECT_EQ(list->getPage(), 1);

    // A row of type 15 has no base attribute: an empty name and 0.
    SellItem* shield = SellItem::create();
    shield->setRes(EquipList::instance()->getEquipInfo(601));
    EXPECT_EQ(shield->getBase()->getString(), " +0");
}

TEST_F(EquipSellPanelTest, ABuySaysSoOnlyWhenTheServerDidIt) {
    EquipSellPanel* shop = openShop();
    ASSERT_NE(shop, nullptr);
    SellListNode* list = shop->getList();
    list->onButtonClick(list->getItems()[0]->getButton());
    drain();
    EXPECT_TRUE(has(lastBody("equipment/doBuy"), "e_id=101"));
    std::vector<std::string> floats = floatTexts();
    ASSERT_EQ(floats.size(), 1u);
    EXPECT_EQ(floats[0], "成功购买青铜剑");

    // The first reply carries the member but refuses the purchase with is_ok 0; the second reports
    // state 1 and has no member at all. Neither may announce a purchase.
    const char* replies[] = {"{\"state\":\"1\",\"equipment|dobuy\":{\"is_ok\":0}}", "{\"state\":\"1\"}"};
    for (const char* reply : replies) {
        const std::size_t before = floatTexts().size();
        world.game().reply("equipment/doBuy", devserver::GameReply::json(reply));
        list->onButtonClick(list->getItems()[1]->getButton());
        drain();
        // Not an equality: a text from an earlier purchase may disappear while draining, and only
        // an additional one would be wrong.
        EXPECT_LE(floatTexts().size(), before) << reply;
    }
    // The reply without its member: the titled box.
    std::vector<KvDialog*> open = openDialogs();
    // Counted after both replies, so one dialog in total also means that the plain refusal opened
    // none.
    ASSERT_EQ(open.size(), 1u);
    EXPECT_EQ(open[0]->getTitle(), "提示");
}

TEST_F(EquipSellPanelTest, TheTipListsStarsAndAddedAttributes) {
    auto starOf = [](int q, int lv) {
        StarInfo s;
        s.first = q;
        s.second = lv;
        return s;
    };
    auto attrOf = [](int id, int value) {
        AddAttr a;
        a.id = id;
        a.value = value;
        return a;
    };
    // Type 7: quality 2 up to level 3 (values 6, 8, 10), quality 3 up to 2 (12, 15).
    Equip* p =
        tipPiece(7601, 105, {starOf(2, 1), starOf(3, 2), starOf(4, 5)}, {attrOf(1, 30), attrOf(1, 12)});
    KvEquipWindows::Tip tip = KvEquipWindows::tips().call(KvEquipWindows::kWindow, p);
    auto* panel = dynamic_cast<EquipTipPanel*>(tip.panel);
    ASSERT_NE(panel, nullptr);
    // A star's value is the sum of its levels so far: quality 3 at level 2 gives 12 + 15 = 27 and
    // is full, while quality 2 at level 1 gives 6. Quality 4 has no values for this type, so it
    // adds 0 but still gets its line.
    const std::vector<std::string> stars = {"优秀星攻击 +6（1级）", "精良星攻击 +27（满级）",
                                            "史诗星攻击 +0（5级）"};
    EXPECT_EQ(panel->getStarLines(), stars);
    // Both entries share the limit of 30: the first reaches it and reads as full, the second shows
    // the limit it can still grow to.
    const std::vector<std::string> added = {"攻击 +30  （已满）", "攻击 +12  （上限30）"};
    EXPECT_EQ(panel->getAddLines(), added);
    // Each line takes 14, with another 14 between the two blocks: 209 - 42 - 14 - 28 = 125.
    EXPECT_EQ(panel->getRunningY(), 209 - 14 * 3 - 14 - 14 * 2);

    Equip* bare = tipPiece(7602, 105, {}, {});
    auto* empty =
        dynamic_cast<EquipTipPanel*>(KvEquipWindows::tips().call(KvEquipWindows::kWindow, bare).panel);
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(empty->getStarLines(), std::vector<std::string>{"暂无星级"});
    EXPECT_EQ(empty->getAddLines(), std::vector<std::string>{"暂无附加属性"});

    // Many lines run the column below zero; a byte would have wrapped to the top.
    std::vector<StarInfo> many(20, starOf(2, 1));
    auto* tall = dynamic_cast<EquipTipPanel*>(
        KvEquipWindows::tips().call(KvEquipWindows::kWindow, tipPiece(7603, 105, many, {})).panel);
    ASSERT_NE(tall, nullptr);
    // Twenty stars, the gap and the single placeholder line for no attributes give 209 - 280 - 14
    // - 14 = -99.
    EXPECT_EQ(tall->getRunningY(), 209 - 14 * 20 - 14 - 14);
    EXPECT_LT(tall->getRunningY(), 0);
}

TEST_F(EquipSellPanelTest, TipValueColoursFollowTheShareOfTheMaximum) {
    // Attribute 1's largest maximum is 40 (row 6); attribute 6's is 0.
    const struct {
        // The steps include their lower bounds: of 40, 10 is a quarter, 20 a half and 30 three
        // quarters, while entry 5 takes the full 40. A maximum of 0 gives the lowest entry, so
        // there is no share to divide out.
        int value;
        int attribute;
        int entry;
    } cases[] = {{40, 1, 5}, {39, 1, 4}, {30, 1, 4}, {20, 1, 3}, {10, 1, 2}, {9, 1, 1}, {5, 6, 1}};
    for (const auto& c : cases)
        EXPECT_EQ(EquipTipPanel::valueColorIndex(c.value, c.attribute), c.entry) << c.value;
}

} // namespace
