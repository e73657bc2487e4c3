// The travelling trader against the demo world: the goods reader, both pages, buying, renewals by
// VIP level and "bnobuy", the countdown through zero on the test clock, and broken replies.
#include "ItemTestFixture.h"

#include "item/NowResInfo.h"
#include "item/TraderItem.h"
#include "item/TraderListNode.h"
#include "item/TraderPanel.h"

#include "engine/Clock.h"

#include <gtest/gtest.h>

using namespace Korvane;

namespace {

TEST(NowResInfoTest, ReadsBothAssortmentsAndSkipsBrokenGoods) {
    struct Case {
        const char* text;
        std::size_t coins, golds;
        int firstCoinPos, firstGoldPos;
    };
    // "&" parts coin goods from gold goods, "|" parts one good from the next, and ":" the five
    // fields position, item, count, price and bought. "1:5003:100:50:0" is thus position 1, item
    // 5003, 100 pieces at a price of 50, not yet bought. A 0 for a first position goes with an
    // empty list.
    const Case cases[] = {
        {"1:5003:100:50:0|3:3001:1:9:1&3:2001:1:20:0", 2, 1, 1, 1},
        // A short good and one with a non-number are skipped; the others keep their places.
        {"1:5003:100:50|x:1:1:1:0|3:3001:1:9:0&3:2001:1:20:0", 1, 1, 3, 1},
        {"1:5003:100:50:0", 1, 0, 1, 0},
        {"&3:2001:1:20:0", 0, 1, 0, 1},
        {"", 0, 0, 0, 0},
        {"&", 0, 0, 0, 0},
        {"1::1:1:0|1:2:3:99999999999:0&::::", 0, 0, 0, 0},
    };
    // In the last row the goods fail for different reasons: an empty field, a number too large for
    // an int, and five fields that are all empty. None of them may stop the reader or leave a
    // half-filled good.
    for (const Case& c : cases) {
        std::vector<NowResInfo> coin, gold;
        NowResInfo::readGoods(c.text, coin, gold);
        ASSERT_EQ(coin.size(), c.coins) << c.text;
        ASSERT_EQ(gold.size(), c.golds) << c.text;
        // The first good is looked at only when there is one, so the zeros in the table are never
        // compared.
        if (!coin.empty()) {
            EXPECT_EQ(coin[0].position, c.firstCoinPos) << c.text;
            EXPECT_EQ(coin[0].currency, NowResInfo::kCoin);
        }
        if (!gold.empty()) {
            EXPECT_EQ(gold[0].position, c.firstGoldPos) << c.text;
            EXPECT_EQ(gold[0].currency, NowResInfo::kGold);
        }
    }
    std::vector<NowResInfo> coin, gold;
    NowResInfo::readGoods("1:5003:100:50:1|3:3001:2:9:2&", coin, gold);
    ASSERT_EQ(coin.size(), 2u);
    EXPECT_TRUE(coin[0].bought);
    EXPECT_FALSE(coin[1].bought); // only 1 means bought
    EXPECT_EQ(coin[1].count, 2);
    EXPECT_EQ(coin[1].price, 9);
}

// Opens the trader's panel against the demo world. Tests press rows and buttons, answer the dialog
// that appears with tapDialogButton(), and read the requests the world received.
class TraderPanelTest : public KvItemTest::ItemTestFixture {
protected:
    void SetUp() override {
        ItemTestFixture::SetUp();
        addFrame("refresh_btn.png", 40, 20);
        addFrame("ui_point_green_15.png", 15, 15);
        addFrame("ui_point_gray_15.png", 15, 15);
        // A fixed server time makes the countdown predictable and puts a renewal at 1600000000
        // well into the past.
        UserData::instance()->setServerTimeAtLogin(1700000000);
    }

    TraderPanel* open() {
        auto* panel = new TraderPanel();
        if (!panel->init()) {
            delete panel;
            return nullptr;
        }
        // Only a panel whose init succeeded goes to the pool; the scene then keeps it alive. The
        // drain below lets the first goods arrive, so the lists are filled on return.
        panel->autorelease();
        panel->showInParent(m_scene, false);
        eng::TestKit::step();
        drain();
        return panel;
    }
    void answerWith(const std::string& route, const std::string& body) {
        // Each call replaces the handler whole, so only the latest route is canned and an earlier
        // one goes back to the demo world. Route and body are captured by value because the
        // handler outlives this call.
        world.game().setHandler([this, route, body](const devserver::GameRequest& request) {
            if (request.route == route) return devserver::GameReply::json(body);
            std::optional<devserver::GameReply> reply = world.answer(request);
            return reply ? *reply : devserver::GameReply::stateError("report_msg_4");
        });
    }
    void tapDialogButton(int index) {
        std::vector<KvDialog*> dialogs = openDialogs();
        // Exactly one dialog must be open, or it would be unclear which one is answered. A failed
        // check leaves this helper only, not the test.
        ASSERT_EQ(dialogs.size(), 1u);
        ASSERT_GT(dialogs[0]->getButtons().size(), static_cast<std::size_t>(index));
        tapOn(dialogs[0]->getButtons()[index]);
        drain();
        // The extra steps let the answered dialog go away, as the tests count open dialogs again
        // afterwards.
        eng::TestKit::step(30);
    }
    static std::string body(const devserver::GameRequest& r) { return "&" + r.body + "&"; }
};

TEST_F(TraderPanelTest, PagesHoldTheGoldAndCoinGoodsInRowsOfThree) {
    TraderPanel* panel = open();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(requestsTo("trader/getTrader").size(), 1u);
    const std::vector<TraderItem*>& gold = panel->getList(TraderPanel::kGoldPage)->getItems();
    const std::vector<TraderItem*>& coin = panel->getList(TraderPanel::kCoinPage)->getItems();
    ASSERT_EQ(gold.size(), 4u);
    ASSERT_EQ(coin.size(), 3u);
    EXPECT_EQ(gold[0]->getRes().currency, NowResInfo::kGold);
    EXPECT_EQ(coin[0]->getRes().currency, NowResInfo::kCoin);
    // Columns are 137 apart and rows 100. Good 1 sits in the second column, and good 3, the
    // fourth, wraps to x 0 one row down, at y -100.
    EXPECT_FLOAT_EQ(gold[1]->getPositionX(), 137);
    EXPECT_FLOAT_EQ(gold[3]->getPositionX(), 0);
    EXPECT_FLOAT_EQ(gold[3]->getPositionY(), -100);
    EXPECT_EQ(gold[0]->getPriceLabel()->getString(), "20元宝");
    EXPECT_EQ(coin[0]->getPriceLabel()->getString(), "800铜钱");
    // The pager's dots follow the page shown.
    panel->onScrollPageChanged(1);
    EXPECT_TRUE(panel->getDot(1)->isFrameDisplayed(frame("ui_point_green_15.png")));
    EXPECT_TRUE(panel->getDot(0)->isFrameDisplayed(frame("ui_point_gray_15.png")));
}

TEST_F(TraderPanelTest, BuyingAsksEvenWithNoBuyThenGreysTheGoodAndFloatsIt) {
    // The setting that skips the question for a paid renewal must not skip it for a purchase.
    SetFile::instance()->bnobuy = true;
    TraderPanel* panel = open();
    ASSERT_NE(panel, nullptr);
    // The coin page lies off the window until paged to: its rows are pressed through their delegate.
    TraderItem* first = panel->getList(TraderPanel::kCoinPage)->getItems()[0];
    first->onButtonClick(first->getButton());
    ASSERT_EQ(openDialogs().size(), 1u);
    EXPECT_EQ(openDialogs()[0]->getTag(), TraderItem::kCoinTag);
    EXPECT_EQ(openDialogs()[0]->getText(), "花费800铜钱购买此物品，确定吗？");
    EXPECT_TRUE(requestsTo("trader/buyTrader").empty());
    // Index 1 cancels and index 0 confirms, so the request appears only after the second round.
    tapDialogButton(1); // Cancel
    EXPECT_TRUE(requestsTo("trader/buyTrader").empty());
    first->onButtonClick(first->getButton());
    tapDialogButton(0);
    std::vector<devserver::GameRequest> sent = requestsTo("trader/buyTrader");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_NE(body(sent[0]).find("&pos=1&"), std::string::npos);
    EXPECT_NE(body(sent[0]).find("&type=1&"), std::string::npos);
    // The reply marks the good as bought in place: the same row is now disabled and its name grey,
    // without a new fetch.
    EXPECT_TRUE(first->getRes().bought);
    EXPECT_FALSE(first->getButton()->isEnable());
    EXPECT_EQ(first->getNameLabel()->getColor(), eng::Color3B(166, 166, 166));
    ASSERT_FALSE(floatTexts().empty());
    EXPECT_NE(floatTexts().back().find("× 2000"), std::string::npos);

    // The first gold good is position 1 too, told apart by its type.
    TraderItem* gold = panel->getList(TraderPanel::kGoldPage)->getItems()[0];
    tapOn(gold->getButton());
    EXPECT_EQ(openDialogs()[0]->getTag(), TraderItem::kGoldTag);
    tapDialogButton(0);
    sent = requestsTo("trader/buyTrader");
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_NE(body(sent[1]).find("&pos=1&"), std::string::npos);
    EXPECT_NE(body(sent[1]).find("&type=2&"), std::string::npos);

    // A refetch keeps what was bought greyed.
    panel->getTrader();
    drain();
    // The refetch fills the lists anew, so the row is looked up again instead of using the earlier
    // pointer.
    TraderItem* again = panel->getList(TraderPanel::kCoinPage)->getItems()[0];
    EXPECT_TRUE(again->getRes().bought);
    EXPECT_FALSE(again->getButton()->isEnable());
    // Calling the handler directly goes past the disabled button and shows that a bought good
    // refuses by itself.
    again->onButtonClick(again->getButton());
    EXPECT_TRUE(openDialogs().empty());
}

TEST_F(TraderPanelTest, RefreshButtonsFollowTheirVipLevelsAndOnlyGoldAsks) {
    struct Case {
        int vip;
        bool gold, coin;
    };
    // At level 0 only the coin page offers a renewal, at level 2 both do. Level 2 stays set after
    // the loop, so the gold button can be used below.
    for (const Case& c : {Case{0, false, true}, Case{2, true, true}}) {
        UserData::instance()->setVipLv(c.vip);
        TraderPanel* panel = open();
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(panel->getRefreshButton(TraderPanel::kGoldPage)->isVisible(), c.gold) << c.vip;
        EXPECT_EQ(panel->getRefreshButton(TraderPanel::kCoinPage)->isVisible(), c.coin) << c.vip;
        panel->removeFromParent();
        eng::TestKit::step();
    }
    TraderPanel* panel = open();
    ASSERT_NE(panel, nullptr);
    // Renewing the coin goods sends its request at once with type 1, while the gold renewal waits
    // for an answer before it sends type 2.
    panel->onButtonClick(panel->getRefreshButton(TraderPanel::kCoinPage));
    drain();
    EXPECT_TRUE(openDialogs().empty());
    ASSERT_EQ(requestsTo("trader/refreshTrader").size(), 1u);
    EXPECT_NE(body(requestsTo("trader/refreshTrader")[0]).find("&type=1&"), std::string::npos);

    panel->onButtonClick(panel->getRefreshButton(TraderPanel::kGoldPage));
    ASSERT_EQ(openDialogs().size(), 1u);
    EXPECT_EQ(openDialogs()[0]->getText(), "花费20元宝立即刷新元宝商品，确定吗？");
    tapDialogButton(0);
    ASSERT_EQ(requestsTo("trader/refreshTrader").size(), 2u);
    EXPECT_NE(body(requestsTo("trader/refreshTrader")[1]).find("&type=2&"), std::string::npos);

    // With the setting on, the same gold button sends without asking, which makes the third
    // request.
    SetFile::instance()->bnobuy = true;
    panel->onButtonClick(panel->getRefreshButton(TraderPanel::kGoldPage));
    drain();
    EXPECT_TRUE(openDialogs().empty());
    EXPECT_EQ(requestsTo("trader/refreshTrader").size(), 3u);
}

TEST_F(TraderPanelTest, CountdownRunsThroughZeroFetchesOnceAndEndsOnAPastRefetch) {
    TraderPanel* panel = open();
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->isCounting());
    EXPECT_EQ(panel->getRemaining(), devserver::DemoTrade::kRenewSeconds);
    // After one second five are left, so the countdown began at six. The six seconds that follow
    // carry it past zero.
    eng::TestKit::advance(1.0f);
    EXPECT_EQ(panel->getCountdown(0)->getString(), "00:00:05");
    EXPECT_EQ(panel->getCountdown(1)->getString(), "00:00:05");
    // The demo world's clock stands still, so the refetch names a renewal already past.
    eng::TestKit::advance(6.0f);
    drain();
    // One fetch came from opening and one from reaching zero. As the new renewal time is already
    // past, counting stops, and five more seconds bring no third request.
    EXPECT_EQ(requestsTo("trader/getTrader").size(), 2u);
    EXPECT_FALSE(panel->isCounting());
    EXPECT_EQ(panel->getCountdown(0)->getString(), "00:00:00");
    eng::TestKit::advance(5.0f);
    drain();
    EXPECT_EQ(requestsTo("trader/getTrader").size(), 2u);
}

TEST_F(TraderPanelTest, APastRenewalOnTheFirstFetchIsShownOnceAndFetchedAgain) {
    answerWith("trader/getTrader", "{\"state\":\"1\",\"trader|gettrader\":{\"user_trader\":{\"now_res\":"
                                   "\"1:5003:1:1:0&3:2001:1:1:0\",\"time\":\"1600000000\"}}}");
    TraderPanel* panel = open();
    ASSERT_NE(panel, nullptr);
    // The renewal lies 100000000 seconds back; the remaining time is held at 0 instead of going
    // negative.
    EXPECT_EQ(panel->getRemaining(), 0);
    // Just over a second is enough for one tick, which shows zero and fetches once more. The
    // second past answer ends the counting, so the panel does not keep asking.
    eng::TestKit::advance(1.05f);
    drain();
    EXPECT_EQ(panel->getCountdown(0)->getString(), "00:00:00");
    EXPECT_EQ(requestsTo("trader/getTrader").size(), 2u);
    EXPECT_FALSE(panel->isCounting());
}

TEST_F(TraderPanelTest, BrokenRepliesShowBadDataAndKeepThePages) {
    TraderPanel* panel = open();
    ASSERT_NE(panel, nullptr);
    answerWith("trader/refreshTrader", "{\"state\":\"1\"}");
    panel->refreshPress(1);
    drain();
    ASSERT_EQ(openDialogs().size(), 1u);
    EXPECT_EQ(openDialogs()[0]->getText(), "数据错误，请稍后再试");
    // A reply without its block leaves the goods already shown as they are.
    EXPECT_EQ(panel->getList(TraderPanel::kGoldPage)->getItems().size(), 4u);
    tapDialogButton(0);

    answerWith("trader/getTrader", "{\"state\":\"1\",\"trader|gettrader\":{\"user_trader\":{\"now_res\":"
                                   "\"garbage|1:2\",\"time\":\"99999999999\"}}}");
    panel->getTrader();
    drain();
    // Here the block is present but none of its goods can be read, so both pages are emptied
    // rather than kept. The time is too large for a 32-bit int and must not come out negative.
    EXPECT_TRUE(panel->getList(TraderPanel::kGoldPage)->getItems().empty());
    EXPECT_TRUE(panel->getList(TraderPanel::kCoinPage)->getItems().empty());
    EXPECT_GE(panel->getRemaining(), 0);

    answerWith("trader/buyTrader", "{\"state\":\"1\"}");
    // The pages are empty by now, so a row is made by hand with just the currency and position
    // that a purchase sends.
    TraderItem* row = TraderItem::create();
    ASSERT_NE(row, nullptr);
    NowResInfo good;
    good.currency = NowResInfo::kCoin;
    good.position = 1;
    row->setRes(good);
    m_scene->addChild(row);
    // Buys directly, without the question. A reply lacking its block must not mark the good as
    // bought, even though its state reports success.
    row->buyPress();
    drain();
    EXPECT_FALSE(row->getRes().bought);
    EXPECT_EQ(openDialogs().size(), 1u);
}

} // namespace
