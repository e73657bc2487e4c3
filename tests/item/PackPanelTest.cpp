// The bag window against the demo world: the item rules, the tabs over every prop type and a piece,
// the capacity, rows, the menu's placement and its dialogs, the sale and use, the country-change
// road blocked and free, broken replies and a menu gone while its dialog is open.
#include "ItemTestFixture.h"

#include "home/KvHubSeams.h"
#include "item/PackDescNode.h"
#include "item/PackItem.h"
#include "item/PackListNode.h"
#include "item/PackMenu.h"
#include "item/PackPanel.h"
#include "item/PackSellNode.h"
#include "item/PackUseNode.h"
#include "item/RspGetShiftInfo.h"
#include "model/Equip.h"
#include "model/Formula.h"
#include "model/PackList.h"
#include "model/Prop.h"
#include "ui/KvMessageTip.h"
#include "ui/KvScrollLayer.h"

#include "frame/KvJsonParser.h"

#include "engine/AutoreleasePool.h"

#include <gtest/gtest.h>

using namespace Korvane;

namespace {

// Makes a prop in memory with no bag slot behind it. The id follows the type, so type 2 gives
// 3002, while text and price are fixed so that the text and value checks have known answers.
Prop propOfType(int type) {
    Prop prop;
    prop.info.id = 3000 + type;
    prop.info.type = type;
    prop.info.desc = "desc";
    prop.info.price = 7;
    return prop;
}

TEST(PackItemRulesTest, TheActionTableDecidesUseAndSell) {
    struct Case {
        int type;
        bool use, sell;
    };
    // Types 2, 4 and 5 may be used and sold, 1 and 3 may be sold only, and 6 and 0 allow neither.
    // Being sellable is therefore not simply what remains when an item cannot be used, and a type
    // change has to keep the two answers apart.
    const Case cases[] = {{1, false, true}, {2, true, true},   {3, false, true}, {4, true, true},
                          {5, true, true},  {6, false, false}, {0, false, false}};
    for (const Case& c : cases) {
        Prop prop = propOfType(c.type);
        // The streamed type names the failing row, since EXPECT lets the loop carry on.
        EXPECT_EQ(PackItem::canUse(&prop), c.use) << c.type;
        EXPECT_EQ(PackItem::canSell(&prop), c.sell) << c.type;
    }
    // A piece of equipment goes through the same four functions as a prop, but its text comes from
    // intro and its value from sell_price. It can be sold though never used from the bag.
    EquipInfo row;
    row.intro = "intro";
    row.sell_price = 240;
    Equip piece(row);
    EXPECT_FALSE(PackItem::canUse(&piece));
    EXPECT_TRUE(PackItem::canSell(&piece));
    EXPECT_EQ(PackItem::itemText(&piece), "intro");
    EXPECT_EQ(PackItem::coinValue(&piece), 240);
    Prop prop = propOfType(2);
    EXPECT_EQ(PackItem::itemText(&prop), "desc");
    EXPECT_EQ(PackItem::coinValue(&prop), 7);
    // No item at all answers false to both questions, so a lookup that found nothing can be passed
    // straight in.
    EXPECT_FALSE(PackItem::canUse(nullptr));
    EXPECT_FALSE(PackItem::canSell(nullptr));
}

TEST(PackItemRulesTest, TextsAreCutAfterSeventeenCharacters) {
    // The limit counts characters, not bytes. In UTF-8 each of these takes three bytes, 51 in all,
    // so a cut at byte 17 would fall inside the sixth character.
    const std::string seventeen = "一二三四五六七八九十一二三四五六七";
    EXPECT_EQ(PackItem::cutText(seventeen, 17), seventeen);
    // The dots come on top of the limit: eighteen characters become seventeen plus "...", twenty
    // in all. Exactly seventeen stay untouched, as the check before this shows.
    EXPECT_EQ(PackItem::cutText(seventeen + "八", 17), seventeen + "...");
    EXPECT_EQ(PackItem::cutText("abcdefghijklmnopqr", 17), "abcdefghijklmnopq...");
    EXPECT_EQ(PackItem::cutText("", 17), "");
}

TEST(RspGetShiftInfoTest, ReadsBothNumbersAndZeroForWhatIsMissing) {
    // The numbers arrive as quoted strings, so decoding has to convert them. Below, text that is
    // no number, a missing field and a null block all end as 0 rather than as an error.
    eng::Dictionary* block = KvJsonParser::readJsonObject("{\"shift_num\":\"3\",\"shift_time\":\"12\"}");
    RspGetShiftInfo info = RspGetShiftInfo::decode(block);
    EXPECT_EQ(info.shift_num, 3);
    EXPECT_EQ(info.shift_time, 12);
    info = RspGetShiftInfo::decode(KvJsonParser::readJsonObject("{\"shift_num\":\"x\"}"));
    EXPECT_EQ(info.shift_num, 0);
    EXPECT_EQ(info.shift_time, 0);
    info = RspGetShiftInfo::decode(nullptr);
    EXPECT_EQ(info.shift_num, 0);
    eng::AutoreleasePool::instance().drain(); // no frame runs here to let the parsed replies go
}

// A bag entry as the bag block sends it.
std::string slot(int pos, int type, int itemId, int num, int piece = 0) {
    // The entry's id is 500 plus its slot, so slot 3 carries 503 and a mix-up of id and position
    // would show. The type given here is the kind of entry, 3 for a prop and 2 for a piece, not
    // the prop's own type that decides its tab. For a piece, content carries its number; props
    // leave it at 0.
    const std::string p = std::to_string(pos);
    return "{\"id\":\"" + std::to_string(500 + pos) + "\",\"pos\":\"" + p + "\",\"item_id\":\"" +
           std::to_string(itemId) + "\",\"item_type\":\"" + std::to_string(type) + "\",\"item_num\":\"" +
           std::to_string(num) + "\",\"content\":\"" + std::to_string(piece) +
           "\",\"is_bind\":\"0\",\"is_system\":\"0\",\"is_over\":\"1\",\"end_time\":\"0\"}";
}

// Runs a real panel against the demo world. A test first sets up the bag or a canned reply, then
// calls open(), presses buttons through their delegates, and drains before it looks at requests or
// dialogs. What the tests change in shared singletons is put back in TearDown.
class PackPanelTest : public KvItemTest::ItemTestFixture {
protected:
    void SetUp() override {
        ItemTestFixture::SetUp();
        for (const char* name : {"com_tab_normal.png", "com_tab_choose.png", "com_tab_disable.png"})
            addFrame(name, 60, 24);
        for (const char* name : {"add.png", "cut.png", "totop.png", "tobottom.png"})
            addFrame(name, 24, 24);
        addFrame("bag_check.png", 420, 43);
        UserData::instance()->setServerTimeAtLogin(1700000000);
        // Opening the country screen is replaced by a counter, so a test can tell how often the
        // menu asked for it without building that window.
        KvHubSeams::sceneWindows().install(KvHubSeams::kChangeCountry, [this] { ++m_countryWindows; });
    }
    void TearDown() override {
        // The installed handler captures this fixture, so it has to be taken out before the
        // fixture is destroyed.
        KvHubSeams::sceneWindows().remove(KvHubSeams::kChangeCountry);
        // UserData is shared by the whole test program. Without this, a test that joined country 2
        // would let the next one past the check for having no country.
        UserData::instance()->setCountry(0);
        KvMessageTip::reset();
        ItemTestFixture::TearDown();
        // The bag is a singleton too, so it is emptied to keep one test's slots out of the next.
        PackList::instance()->clearData();
    }

    PackPanel* open() {
        // The panel belongs to nobody until init succeeds, hence the plain delete on failure.
        // After autorelease the scene keeps it alive, and the caller gets a pointer it must not
        // release.
        auto* panel = new PackPanel();
        if (!panel->init()) {
            delete panel;
            return nullptr;
        }
        panel->autorelease();
        panel->showInParent(m_scene, false);
        // The step and the drain let the opening requests go out and their replies come in, so the
        // rows are already built on return. A canned bag must therefore be set before open() is
        // called.
        eng::TestKit::step();
        drain();
        return panel;
    }
    // The bag the world sends: size slots holding the entries given.
    void bagOf(int size, const std::vector<std::string>& entries) {
        // Entries are joined with commas, with none before the first. An empty vector gives an
        // empty info array, which is still valid JSON.
        std::string info;
        for (const std::string& e : entries)
            info += (info.empty() ? "" : ",") + e;
        // One reply carries both the capacity and the entries, under two separate keys. The size
        // is not checked against the number of entries, so the caller has to keep them consistent.
        answerWith("package/getPackageInfo",
                   "{\"state\":\"1\",\"package|getpackageinfo\":{\"pos_num\":\"" + std::to_string(size) +
                       "\"},\"Package|upPackageItem\":{\"is_new\":\"1\",\"info\":[" + info +
                       "],\"del\":[]}}");
    }
    void answerWith(const std::string& route, const std::string& body) {
        // Replies are kept by route, so several routes can be canned at once and a second body for
        // the same route replaces the first. The bag set by bagOf() thus stays in force when a
        // test cans another route later.
        m_canned[route] = body;
        world.game().setHandler([this](const devserver::GameRequest& request) {
            auto canned = m_canned.find(request.route);
            if (canned != m_canned.end()) return devserver::GameReply::json(canned->second);
            // Routes without a canned body go to the demo world, and one it does not answer
            // becomes a state error instead of leaving the request without a reply.
            std::optional<devserver::GameReply> reply = world.answer(request);
            return reply ? *reply : devserver::GameReply::stateError("report_msg_4");
        });
    }
    // Slots are returned in row order, so comparing the result checks the sorting as well as which
    // items are listed.
    static std::vector<int> positions(PackPanel* panel) {
        std::vector<int> out;
        for (PackItem* row : panel->getList()->getItems())
            out.push_back(row->getPos());
        return out;
    }
    // Calls the delegate directly instead of sending a touch, so it also reaches rows that lie
    // outside the visible part of the list. It does not look at whether the button is enabled. A
    // failed ASSERT leaves only this helper; the calling test goes on.
    static void press(KvButton* button) {
        ASSERT_NE(button, nullptr);
        ASSERT_TRUE(button->m_delegate);
        button->m_delegate->onButtonClick(button);
        eng::TestKit::step();
    }
    // Gives an empty string when there is no tip or it is not attached to a parent, so an old tip
    // that has left the screen does not count as shown.
    static std::string toast() {
        KvMessageTip* tip = KvMessageTip::sharedTip();
        return tip && tip->getParent() && tip->getLabel() ? tip->getLabel()->getString() : std::string();
    }
    // Wrapping the body in "&" lets a search for "&pos=1&" match the first and last fields too,
    // while pos=12 does not match.
    static std::string body(const devserver::GameRequest& r) { return "&" + r.body + "&"; }

    // Reply bodies by route, read by the handler when a request arrives.
    std::map<std::string, std::string> m_canned;
    int m_countryWindows = 0;
};

TEST_F(PackPanelTest, TabsListTheirKindInSlotOrderAndTheCapacityCountsTheWholeBag) {
    // Eight entries with slot 5 left out, so a row's index and its slot number differ and
    // positions() shows which one is used.
    bagOf(10, {slot(1, 3, 3005, 3), slot(2, 3, 2001, 1), slot(3, 3, 3007, 1), slot(4, 2, 102, 1, 9001),
               slot(6, 3, 3006, 2), slot(7, 3, 3002, 4), slot(8, 3, 3001, 5), slot(9, 3, 9999, 1)});
    PackPanel* panel = open();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(requestsTo("equipment/getItemsInfo").size(), 1u);
    EXPECT_EQ(requestsTo("package/getPackageInfo").size(), 1u);
    EXPECT_EQ(panel->getSelectedTab(), 0);
    // Types 2 to 5; the type 6 prop and the unknown one show on no tab.
    EXPECT_EQ(positions(panel), (std::vector<int>{1, 6, 7, 8}));
    // The tabs show 4, 1 and 1 entries. The two that no tab shows, in slots 3 and 9, still take up
    // space, which makes 8.
    EXPECT_EQ(panel->getCapacityLabel()->getString(), "8 / 10");
    EXPECT_EQ(panel->getTab(0)->getUpFrameName(), "com_tab_choose.png");

    tapOn(panel->getTab(1));
    EXPECT_EQ(panel->getSelectedTab(), 1);
    EXPECT_EQ(positions(panel), (std::vector<int>{2}));
    EXPECT_EQ(panel->getTab(0)->getUpFrameName(), "com_tab_normal.png");
    EXPECT_EQ(panel->getTab(1)->getUpFrameName(), "com_tab_choose.png");
    // This switch goes through the panel's own handler rather than a touch, and the capacity must
    // stay the same after it.
    panel->onButtonClick(panel->getTab(2));
    EXPECT_EQ(positions(panel), (std::vector<int>{4}));
    EXPECT_EQ(panel->getCapacityLabel()->getString(), "8 / 10");
}

TEST_F(PackPanelTest, AnEmptyTabShowsNoRowsAndTheBagStillCounts) {
    bagOf(6, {slot(1, 3, 3001, 5), slot(2, 3, 3002, 1)});
    PackPanel* panel = open();
    ASSERT_NE(panel, nullptr);
    // Both props in this bag belong on the first tab, so the tab for pieces has nothing to list.
    panel->onButtonClick(panel->getTab(2));
    EXPECT_TRUE(panel->getList()->getItems().empty());
    EXPECT_EQ(panel->getCapacityLabel()->getString(), "2 / 6");
}

TEST_F(PackPanelTest, RowsShowNameCutTextValueAndCountFromTheTopDown) {
    // The demo bag: 3001 x5, 3003 x2, a piece, the beginner's pack, a worn piece, 3002 x8, 3004 x6.
    PackPanel* panel = open();
    ASSERT_NE(panel, nullptr);
    const std::vector<PackItem*>& rows = panel->getList()->getItems();
    // Of the seven demo entries only the four props 3001, 3003, 3002 and 3004 belong here; the
    // pack and the two pieces do not. The ASSERT guards the indexing below.
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[0]->getNameLabel()->getString(), "行军令");
    EXPECT_EQ(rows[0]->getTextLabel()->getString(), "恢复5点行动力");
    EXPECT_EQ(rows[0]->getValueLabel()->getString(), "20");
    ASSERT_NE(rows[0]->getCountLabel(), nullptr);
    EXPECT_EQ(rows[0]->getCountLabel()->getString(), "5");
    // The y axis points up, so an earlier row has the larger y and the difference is positive.
    EXPECT_FLOAT_EQ(rows[0]->getPositionY() - rows[1]->getPositionY(), PackListNode::kRowStep);
    panel->onButtonClick(panel->getTab(2));
    // The demo bag's two pieces: the loose one, then the one a general wears in the next slot.
    ASSERT_EQ(panel->getList()->getItems().size(), 2u);
    PackItem* piece = panel->getList()->getItems()[0];
    EXPECT_EQ(piece->getValueLabel()->getString(), "240");
    // A piece has no count label at all, so code that touches the label must check for null.
    EXPECT_EQ(piece->getCountLabel(), nullptr);
}

TEST_F(PackPanelTest, ChoosingARowPlacesTheMenuWhichScrollingHides) {
    std::vector<std::string> entries;
    // Odd slots hold 3001, which can be used, and even slots 3002, which can only be sold. Row 0
    // is slot 1 and row 7 is slot 8, so the two rows pressed below differ in their use button.
    for (int pos = 1; pos <= 8; ++pos)
        entries.push_back(slot(pos, 3, pos % 2 ? 3001 : 3002, 2));
    bagOf(20, entries);
    PackPanel* panel = open();
    ASSERT_NE(panel, nullptr);
    PackListNode* list = panel->getList();
    ASSERT_EQ(list->getItems().size(), 8u);
    PackMenu* menu = list->getMenu();
    EXPECT_FALSE(menu->isVisible());

    press(list->getItems()[0]->getButton());
    EXPECT_TRUE(menu->isVisible());
    EXPECT_EQ(list->getSelectedIndex(), 0);
    EXPECT_TRUE(list->getSelectionFrame()->isVisible());
    // There is one selection frame, moved under the chosen row as its child, so it scrolls along
    // with that row.
    EXPECT_EQ(list->getSelectionFrame()->getParent(), list->getItems()[0]);
    EXPECT_TRUE(menu->getUseButton()->isEnable()); // type 2
    const eng::Point first = menu->getPosition();
    const float width = eng::Director::instance()->getWinSize().width;
    // The place is worked out from the window's width: a window 480 wide would give (480 - 48) / 2
    // + 80 = 296.
    EXPECT_FLOAT_EQ(first.x, (width - 48) / 2 + 80);
    // The same row again leaves the menu where it is.
    menu->setPosition(first.x, first.y + 3);
    press(list->getItems()[0]->getButton());
    EXPECT_FLOAT_EQ(menu->getPositionY(), first.y + 3);

    // The bottom row's menu stays at the lowest place allowed.
    press(list->getItems()[7]->getButton());
    EXPECT_EQ(list->getSelectedIndex(), 7);
    EXPECT_FLOAT_EQ(menu->getPositionY(), PackListNode::kLowestMenuY);
    EXPECT_FALSE(menu->getUseButton()->isEnable()); // type 3
    EXPECT_TRUE(menu->getSellButton()->isEnable());

    // Scrolling away from the top drops the choice along with the menu, as a menu left standing
    // would no longer line up with its row. The arrow shows while the offset is not zero and goes
    // again at 0.
    list->onScrollY(-20);
    EXPECT_FALSE(menu->isVisible());
    EXPECT_FALSE(list->getSelectionFrame()->isVisible());
    EXPECT_EQ(list->getSelectedItem(), nullptr);
    EXPECT_TRUE(list->getArrow()->isVisible());
    list->onScrollY(0);
    EXPECT_FALSE(list->getArrow()->isVisible());
}

TEST_F(PackPanelTest, TheSellPickerStaysWithinOneAndTheCountAndSellsWhatItShows) {
    PackPanel* panel = open();
    ASSERT_NE(panel, nullptr);
    PackListNode* list = panel->getList();
    press(list->getItems()[0]->getButton()); // 3001 x5 in slot 1
    PackMenu* menu = list->getMenu();
    press(menu->getSellButton());
    // Opening the sale hides the menu and clears the list's selection. From here on the sale
    // cannot rely on the selected row, yet it must still send slot 1.
    EXPECT_FALSE(menu->isVisible());
    EXPECT_EQ(list->getSelectedItem(), nullptr);
    PackSellNode* node = menu->getSellNode();
    ASSERT_NE(node, nullptr);
    ASSERT_NE(menu->getSellDialog(), nullptr);
    EXPECT_EQ(node->getTitle()->getString(), "出售行军令");
    // The picker starts at the full count of 5, so the next press on add has nowhere to go.
    EXPECT_EQ(node->getShownCount(), 5);
    press(node->getAddButton());
    EXPECT_EQ(node->getShownCount(), 5);
    // Two cuts take 5 to 3. Bottom then jumps to 1, where another cut changes nothing, and top
    // returns to 5.
    press(node->getCutButton());
    press(node->getCutButton());
    EXPECT_EQ(node->getShownCount(), 3);
    press(node->getBottomButton());
    press(node->getCutButton());
    EXPECT_EQ(node->getShownCount(), 1);
    press(node->getTopButton());
    EXPECT_EQ(node->getShownCount(), 5);
    // One step down from 5 makes 4, a number that is neither end of the range, so the request
    // shows that the displayed count is what gets sent.
    press(node->getCutButton());
    press(node->getOkButton());
    drain();
    std::vector<devserver::GameRequest> sent = requestsTo("package/doSellItem");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_NE(body(sent[0]).find("&pos=1&"), std::string::npos);
    EXPECT_NE(body(sent[0]).find("&num=4&"), std::string::npos);
    EXPECT_EQ(menu->getSellDialog(), nullptr);
    // The bag's notice rebuilt the list with what is left.
    ASSERT_FALSE(list->getItems().empty());
    EXPECT_EQ(list->getItems()[0]->getNameLabel()->getString(), "行军令");
    // Four of five were sold, which leaves one in slot 1. A single item shows no count, hence the
    // null label in the next check.
    EXPECT_EQ(PackList::instance()->getItemByPos(1)->num(), 1);
    EXPECT_EQ(list->getItems()[0]->getCountLabel(), nullptr);
}

TEST_F(PackPanelTest, ASingleItemPicksOnlyOneAndCancelSendsNothing) {
    bagOf(5, {slot(1, 3, 3002, 1)});
    PackPanel* panel = open();
    ASSERT_NE(panel, nullptr);
    PackMenu* menu = panel->getList()->getMenu();
    press(panel->getList()->getItems()[0]->getButton());
    press(menu->getSellButton());
    PackSellNode* node = menu->getSellNode();
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(node->getShownCount(), 1);
    // With one item the lowest and highest counts coincide, so neither add nor top may move the
    // number.
    press(node->getAddButton());
    press(node->getTopButton());
    EXPECT_EQ(node->getShownCount(), 1);
    press(node->getCancelButton());
    // Draining after the cancel gives a wrongly sent request the chance to arrive before the check
    // that there is none.
    drain();
    EXPECT_TRUE(requestsTo("package/doSellItem").empty());
    EXPECT_EQ(menu->getSellDialog(), nullptr);
    EXPECT_EQ(menu->getSellNode(), nullptr);
}

TEST_F(PackPanelTest, TheDescriptionLeadsToUseWhichSendsTheCountShown) {
    PackPanel* panel = open();
    ASSERT_NE(panel, nullptr);
    PackMenu* menu = panel->getList()->getMenu();
    press(panel->getList()->getItems()[0]->getButton());
    press(menu->getDescButton());
    PackDescNode* desc = menu->getDescNode();
    ASSERT_NE(desc, nullptr);
    // The description is indented by eight spaces and is the item's full text, not the shortened
    // one for rows.
    EXPECT_EQ(desc->getTextLabel()->getString(), "        恢复5点行动力");
    EXPECT_EQ(desc->getValueLabel()->getString(), "20银币");
    EXPECT_TRUE(desc->getUseButton()->isEnable());
    EXPECT_TRUE(desc->getSellButton()->isEnable());
    // Use closes the description before the use picker opens, so the two dialogs do not stand on
    // top of each other.
    press(desc->getUseButton());
    EXPECT_EQ(menu->getDescDialog(), nullptr);
    PackUseNode* use = menu->getUseNode();
    ASSERT_NE(use, nullptr);
    EXPECT_EQ(use->getTitle()->getString(), "使用行军令");
    // Going to the bottom first makes the result independent of the picker's starting number: 1,
    // then add gives 2, which must be the num sent.
    press(use->getBottomButton());
    press(use->getAddButton());
    press(use->getOkButton());
    drain();
    std::vector<devserver::GameRequest> sent = requestsTo("package/doUse");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_NE(body(sent[0]).find("&pos=1&"), std::string::npos);
    EXPECT_NE(body(sent[0]).find("&num=2&"), std::string::npos);
    // The menu still knows which item was used after the reply has come and the dialog has closed.
    EXPECT_EQ(menu->getUsedItemId(), 3001);
    EXPECT_EQ(menu->getUseDialog(), nullptr);
}

TEST_F(PackPanelTest, TheCountryPropWithoutACountryOnlyToasts) {
    bagOf(5, {slot(1, 3, 3901, 1)});
    PackPanel* panel = open();
    ASSERT_NE(panel, nullptr);
    PackMenu* menu = panel->getList()->getMenu();
    press(panel->getList()->getItems()[0]->getButton());
    press(menu->getUseButton());
    // The missing country is noticed only on OK, after the picker has opened. The prop stays in
    // the bag, and the server is asked for neither the change state nor the use.
    press(menu->getUseNode()->getOkButton());
    drain();
    EXPECT_EQ(toast(), "您还没有加入国家");
    EXPECT_TRUE(requestsTo("country/getShiftInfo").empty());
    EXPECT_TRUE(requestsTo("package/doUse").empty());
}

TEST_F(PackPanelTest, TheCountryPropAsksTheChangeStateThenConfirmsAndOpensTheCountryScreen) {
    UserData::instance()->setCountry(2);
    bagOf(5, {slot(1, 3, 3901, 1)});
    PackPanel* panel = open();
    ASSERT_NE(panel, nullptr);
    PackMenu* menu = panel->getList()->getMenu();
    // Hands the menu its slot directly, without choosing a row in the list first.
    menu->setRes(PackList::instance()->getGridByPos(1));
    press(menu->getUseButton());
    press(menu->getUseNode()->getOkButton());
    drain();
    // OK on this prop asks for the change state in place of using it, so the prop is not spent
    // before the player has confirmed.
    EXPECT_EQ(requestsTo("country/getShiftInfo").size(), 1u);
    EXPECT_TRUE(requestsTo("package/doUse").empty());
    KvDialog* confirm = menu->getShiftDialog();
    ASSERT_NE(confirm, nullptr);
    EXPECT_EQ(confirm->getTag(), PackMenu::kShiftTag);
    const std::vector<std::string> texts = colorTexts(confirm);
    ASSERT_FALSE(texts.empty());
    // The number shown is one more than the changes already made, while the cost is worked out
    // from the count so far: one earlier change gives "第2次" and country_shift_cost(1).
    const std::string expected = "这将是您第2次更换国家，使用迁国令需花费" +
                                 std::to_string(Formula::country_shift_cost(1)) + "元宝，更换后勋章保留50%。";
    EXPECT_EQ(texts[0], expected);
    EXPECT_NE(labelTexts(confirm).find("更换国家后勋章只保留50%"), std::string::npos);
    // Cancel opens nothing.
    menu->onDialogButtonClick(confirm, 1);
    EXPECT_EQ(m_countryWindows, 0);
    // Index 0 is the confirm button. Both answers go straight to the menu's handler, so the same
    // dialog can be answered twice and the counter shows that only this one opens the screen.
    menu->onDialogButtonClick(confirm, 0);
    EXPECT_EQ(m_countryWindows, 1);
}

// The server's change count is any int: the next change's number is counted past its top, not
// wrapped to a negative one.
TEST_F(PackPanelTest, TheNextChangeOfTheTopCountIsCountedPastIt) {
    UserData::instance()->setCountry(2);
    PackPanel* panel = open();
    ASSERT_NE(panel, nullptr);
    PackMenu* menu = panel->getList()->getMenu();
    // An end time of "0" lies in the past, so the cool-down does not block and the confirmation
    // appears. Adding 1 to 2147483647 does not fit in a 32-bit int, so the sum needs a wider type.
    answerWith(
        "country/getShiftInfo",
        "{\"state\":\"1\",\"country|getshiftinfo\":{\"shift_num\":\"2147483647\",\"shift_time\":\"0\"}}");
    menu->initGetShiftInfo();
    drain();
    KvDialog* confirm = menu->getShiftDialog();
    ASSERT_NE(confirm, nullptr);
    const std::vector<std::string> texts = colorTexts(confirm);
    ASSERT_FALSE(texts.empty());
    EXPECT_NE(texts[0].find("第2147483648次"), std::string::npos) << texts[0];
}

TEST_F(PackPanelTest, TheCountryPropDuringTheCoolDownToastsAndABrokenReplyShowsBadData) {
    UserData::instance()->setCountry(2);
    PackPanel* panel = open();
    ASSERT_NE(panel, nullptr);
    PackMenu* menu = panel->getList()->getMenu();
    // Ending exactly now still blocks.
    const int now = UserData::instance()->getServerTime();
    answerWith("country/getShiftInfo", "{\"state\":\"1\",\"country|getshiftinfo\":{\"shift_num\":\"0\","
                                       "\"shift_time\":\"" +
                                           std::to_string(now) + "\"}}");
    menu->initGetShiftInfo();
    drain();
    EXPECT_EQ(toast(), "更换国家冷却中，请稍后再试");
    EXPECT_EQ(menu->getShiftDialog(), nullptr);
    EXPECT_TRUE(openDialogs().empty());

    // The state reports success but the block is absent. Success alone must not lead to the
    // confirmation, so this ends in the bad-data dialog.
    answerWith("country/getShiftInfo", "{\"state\":\"1\"}");
    menu->initGetShiftInfo();
    drain();
    ASSERT_EQ(openDialogs().size(), 1u);
    EXPECT_EQ(openDialogs()[0]->getText(), "数据错误，请稍后再试");
    EXPECT_EQ(menu->getShiftDialog(), nullptr);
    // The dialog is answered and given a second to go away. Otherwise the next count of open
    // dialogs would include this one.
    openDialogs()[0]->onButtonIndex(0);
    eng::TestKit::advance(1.0f);

    // A block without its numbers offers no change either.
    answerWith("country/getShiftInfo", "{\"state\":\"1\",\"country|getshiftinfo\":{\"shift_num\":\"1\"}}");
    // The end time is missing here. Decoding alone would turn it into 0, which reads as a
    // cool-down long over, so the gap must be caught before the value is trusted.
    menu->initGetShiftInfo();
    drain();
    ASSERT_EQ(openDialogs().size(), 1u);
    EXPECT_EQ(openDialogs()[0]->getText(), "数据错误，请稍后再试");
    EXPECT_EQ(menu->getShiftDialog(), nullptr);
    EXPECT_EQ(m_countryWindows, 0);
}

TEST_F(PackPanelTest, AMenuGoneWhileItsDialogIsOpenLeavesTheDialogHarmless) {
    PackPanel* panel = open();
    ASSERT_NE(panel, nullptr);
    PackMenu* menu = panel->getList()->getMenu();
    press(panel->getList()->getItems()[0]->getButton());
    press(menu->getSellButton());
    PackSellNode* node = menu->getSellNode();
    ASSERT_NE(node, nullptr);
    KvDialog* dialog = menu->getSellDialog();
    // The two retains keep the dialog and its node alive past the panel, so they can still be
    // pressed afterwards. The releases at the end balance them.
    dialog->retain();
    node->retain();
    panel->removeFromParentAndCleanup(true);
    eng::TestKit::step(2);
    // The node points back to its menu, and that pointer must be cleared when the menu goes, or
    // the OK below would call into a destroyed object.
    EXPECT_EQ(node->m_listener, nullptr);
    node->onButtonClick(node->getOkButton());
    // An index that belongs to no button must be harmless as well once the menu is gone.
    dialog->onButtonIndex(-1);
    drain();
    EXPECT_TRUE(requestsTo("package/doSellItem").empty());
    node->release();
    dialog->release();
}

TEST_F(PackPanelTest, RowsKeepPositionsSoAnEmptiedBagLeavesThemBlank) {
    PackPanel* panel = open();
    ASSERT_NE(panel, nullptr);
    PackMenu* menu = panel->getList()->getMenu();
    press(panel->getList()->getItems()[0]->getButton());
    // The panel is taken off the bag's listeners first. Otherwise clearing the bag would rebuild
    // the list, and there would be no rows left pointing at emptied slots.
    PackList::instance()->listeners.removeAll(panel);
    PackList::instance()->clearData();
    // The menu finds no item in its slot any more and opens nothing.
    press(menu->getSellButton());
    EXPECT_EQ(menu->getSellDialog(), nullptr);
    press(menu->getDescButton());
    EXPECT_EQ(menu->getDescDialog(), nullptr);
    // Showing the list again refreshes the existing rows without recounting them: four remain, and
    // their slots now yield no item, so the names are blank.
    panel->getList()->show();
    ASSERT_EQ(panel->getList()->getItems().size(), 4u);
    EXPECT_EQ(panel->getList()->getItems()[0]->getNameLabel()->getString(), "");
}

} // namespace
