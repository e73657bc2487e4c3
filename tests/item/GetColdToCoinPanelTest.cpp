// The gold-to-coin window against the demo world: the offer and the buttons' enabling, the VIP
// batch, confirmations and the "bnobuy" switch, the batch preview, the gains and broken replies.
#include "ItemTestFixture.h"

#include "item/GetColdToCoinPanel.h"
#include "model/Formula.h"

#include "engine/AutoreleasePool.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace Korvane;

namespace {

// Drives the gold-to-coin window from its opening request to a confirmed exchange and reads the
// outcome from labels, buttons, dialogs, floating messages and UserData. A tap goes through the
// real channel to the world's handler, and the reply comes back into UserData and the panel.
// open() returns a window whose offer has already been handled, so a test that needs another VIP
// level or a canned offer sets it beforehand. The confirmation switch bnobuy counts at the tap and
// can still change after opening.
class GetColdToCoinPanelTest : public KvItemTest::ItemTestFixture {
protected:
    void SetUp() override {
        ItemTestFixture::SetUp();
        for (const char* name : {"devote_button_up.png", "devote_button_down.png",
                                 "devote_button_invalid.png", "devote_button_batch_up.png",
                                 "devote_button_batch_down.png", "devote_button_batch_invalid.png"})
            addFrame(name, 80, 30);
    }

    // Null means init failed. Otherwise the scene holds the panel and the channel has settled, so
    // the offer's reply, good or broken, has been dealt with.
    GetColdToCoinPanel* open() {
        auto* panel = new GetColdToCoinPanel();
        if (!panel->init()) {
            delete panel;
            return nullptr;
        }
        panel->autorelease();
        panel->showInParent(m_scene, false);
        eng::TestKit::step();
        drain();
        return panel;
    }
    // Answers the route with body instead of the demo world.
    void answerWith(const std::string& route, const std::string& body) {
        // The handler answers requests after this call returns, so it copies route and body.
        // Routes other than the chosen one still reach the demo world, and one it cannot answer
        // gets a state error rather than no reply.
        world.game().setHandler([this, route, body](const devserver::GameRequest& request) {
            if (request.route == route) return devserver::GameReply::json(body);
            std::optional<devserver::GameReply> reply = world.answer(request);
            return reply ? *reply : devserver::GameReply::stateError("report_msg_4");
        });
    }
    static bool has(const std::vector<std::string>& texts, const std::string& text) {
        return std::find(texts.begin(), texts.end(), text) != texts.end();
    }
    // Presses Ok on the one open dialog.
    void okOnDialog() {
        std::vector<KvDialog*> dialogs = openDialogs();
        // A failed ASSERT here leaves only this helper; the calling test goes on.
        ASSERT_EQ(dialogs.size(), 1u);
        ASSERT_FALSE(dialogs[0]->getButtons().empty());
        tapOn(dialogs[0]->getButtons()[0]);
        drain();
        // The box fades out before it leaves.
        eng::TestKit::step(30);
    }
};

TEST_F(GetColdToCoinPanelTest, OfferFillsTheLabelsAndThePlayerStateAndEnablesTheSingleButton) {
    GetColdToCoinPanel* panel = open();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(requestsTo("depot/getGoldToCoin").size(), 1u);
    EXPECT_EQ(panel->getBatchSize(), 10);
    EXPECT_EQ(UserData::instance()->getGetNum(), 0);
    EXPECT_EQ(UserData::instance()->getMaxNum(), devserver::DemoTrade::kDailyMax);
    // The label does not exist until an offer has been read, so a null here would crash the next
    // line.
    ASSERT_NE(panel->getRemainLabel(), nullptr);
    EXPECT_EQ(panel->getRemainLabel()->getRealStr(), "今日剩余兑换次数：30");
    EXPECT_EQ(panel->getOfferLabel()->getRealStr(), "花费0元宝可兑换1000银币和2繁荣度");
    EXPECT_TRUE(panel->getSingleButton()->isEnable());
    // VIP 0 has no batch: the button stays hidden and the hint names the level that grants it.
    EXPECT_FALSE(panel->getBatchButton()->isVisible());
    EXPECT_EQ(panel->getVipHint()->getRealStr(), "VIP2起可以批量兑换");
    // Alone, the single button stands in the middle; with the batch button shown it moves 50 to
    // the left.
    EXPECT_FLOAT_EQ(panel->getSingleButton()->getPositionX(),
                    panel->getContent()->getContentSize().width / 2);
}

TEST_F(GetColdToCoinPanelTest, BatchButtonFollowsTheVipRowAndTheExchangesLeft) {
    struct Case {
        int vip;
        std::string offer; // get_num, max_num
        bool batchShown, singleOn, batchOn;
    };
    // With 25 of 30 used, 5 are left: enough for one exchange, too few for a batch of 10. With 30
    // of 30 both buttons go off. The VIP 1 row's batchOn is not checked, because its batch button
    // is hidden.
    const Case cases[] = {
        {2, "\"get_num\":\"0\",\"max_num\":\"30\"", true, true, true},
        {2, "\"get_num\":\"25\",\"max_num\":\"30\"", true, true, false},
        {2, "\"get_num\":\"30\",\"max_num\":\"30\"", true, false, false},
        {1, "\"get_num\":\"0\",\"max_num\":\"30\"", false, true, true},
    };
    for (const Case& c : cases) {
        // Level and reply must both be in place before open(), which sends the request and waits
        // for its answer.
        UserData::instance()->setVipLv(c.vip);
        answerWith("depot/getGoldToCoin",
                   "{\"state\":\"1\",\"depot|getgoldtocoin\":{\"need_gold\":\"4\",\"can_get_coin\":\"900\","
                   "\"can_get_boom\":\"3\"," +
                       c.offer + "}}");
        GetColdToCoinPanel* panel = open();
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(panel->getBatchButton()->isVisible(), c.batchShown) << c.vip << c.offer;
        EXPECT_EQ(panel->getSingleButton()->isEnable(), c.singleOn) << c.offer;
        if (c.batchShown) {
            EXPECT_EQ(panel->getBatchButton()->isEnable(), c.batchOn) << c.offer;
            const float centre = panel->getContent()->getContentSize().width / 2;
            EXPECT_FLOAT_EQ(panel->getSingleButton()->getPositionX(), centre - 50);
            EXPECT_FLOAT_EQ(panel->getBatchButton()->getPositionX(), centre + 50);
            EXPECT_EQ(panel->getVipHint()->getRealStr(), "您的VIP等级可以批量兑换");
        }
        panel->removeFromParent();
        eng::TestKit::step();
    }
}

TEST_F(GetColdToCoinPanelTest, SingleExchangeAsksFirstThenRaisesProsperityAndFloatsTheGain) {
    UserData::instance()->setBoom(5);
    GetColdToCoinPanel* panel = open();
    ASSERT_NE(panel, nullptr);
    tapOn(panel->getSingleButton());
    ASSERT_EQ(openDialogs().size(), 1u);
    EXPECT_EQ(openDialogs()[0]->getTag(), GetColdToCoinPanel::kSingleTag);
    EXPECT_TRUE(has(colorTexts(openDialogs()[0]), "花费0元宝兑换银币，确定吗？"));
    EXPECT_TRUE(requestsTo("depot/doGoldToCoin").empty());
    okOnDialog();
    std::vector<devserver::GameRequest> sent = requestsTo("depot/doGoldToCoin");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_NE(sent[0].body.find("batch=0"), std::string::npos);
    EXPECT_EQ(UserData::instance()->getBoom(), 7);
    EXPECT_EQ(UserData::instance()->getGetNum(), 1);
    EXPECT_TRUE(has(floatTexts(), "获得1000银币，2繁荣度"));
    // One exchange used leaves 30 - 1 = 29, and the offer now quotes the second exchange's price,
    // 2 instead of 0.
    EXPECT_EQ(panel->getRemainLabel()->getRealStr(), "今日剩余兑换次数：29");
    EXPECT_EQ(panel->getOfferLabel()->getRealStr(), "花费2元宝可兑换1000银币和2繁荣度");
}

TEST_F(GetColdToCoinPanelTest, CancelSendsNothingAndNoBuySkipsTheQuestion) {
    UserData::instance()->setVipLv(2);
    GetColdToCoinPanel* panel = open();
    ASSERT_NE(panel, nullptr);
    tapOn(panel->getSingleButton());
    std::vector<KvDialog*> dialogs = openDialogs();
    ASSERT_EQ(dialogs.size(), 1u);
    ASSERT_GE(dialogs[0]->getButtons().size(), 2u);
    tapOn(dialogs[0]->getButtons()[1]);
    drain();
    eng::TestKit::step(30);
    EXPECT_TRUE(requestsTo("depot/doGoldToCoin").empty());
    EXPECT_TRUE(openDialogs().empty());

    // Switched on only now: the first half needs the dialog to appear. The base tear-down switches
    // it off again.
    SetFile::instance()->bnobuy = true;
    tapOn(panel->getBatchButton());
    drain();
    EXPECT_TRUE(openDialogs().empty());
    std::vector<devserver::GameRequest> sent = requestsTo("depot/doGoldToCoin");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_NE(sent[0].body.find("batch=1"), std::string::npos);
    // A batch multiplies the gains by the configured batch size.
    EXPECT_TRUE(has(floatTexts(), "获得10000银币，20繁荣度"));
    // One batch request counts as ten exchanges: 0 + 10.
    EXPECT_EQ(UserData::instance()->getGetNum(), 10);
}

TEST_F(GetColdToCoinPanelTest, BatchPreviewAlwaysPricesTenExchangesFromTheCurrentCount) {
    UserData::instance()->setVipLv(2);
    GetColdToCoinPanel* panel = open();
    ASSERT_NE(panel, nullptr);
    int expected = 0;
    // The count holds exchanges already made, so from 0 the next ten are numbers 1 to 10.
    for (int i = 1; i <= 10; ++i)
        expected += Formula::gold_levy_use(i);
    EXPECT_EQ(panel->getBatchNeedGold(), expected);
    // 45 is beyond the daily 30, yet the preview still sums ten prices, numbers 46 to 55. It reads
    // the count at the call, without a new offer.
    UserData::instance()->setGetNum(45);
    expected = 0;
    for (int i = 46; i <= 55; ++i)
        expected += Formula::gold_levy_use(i);
    EXPECT_EQ(panel->getBatchNeedGold(), expected);
    // Restores the count the demo world holds, so the question, the preview and the purchase start
    // from the same exchange.
    UserData::instance()->setGetNum(0);
    tapOn(panel->getBatchButton());
    ASSERT_EQ(openDialogs().size(), 1u);
    EXPECT_EQ(openDialogs()[0]->getTag(), GetColdToCoinPanel::kBatchTag);
    EXPECT_TRUE(has(colorTexts(openDialogs()[0]),
                    "花费" + std::to_string(panel->getBatchNeedGold()) + "元宝批量兑换，确定吗？"));
    okOnDialog();
    std::vector<devserver::GameRequest> sent = requestsTo("depot/doGoldToCoin");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_NE(sent[0].body.find("batch=1"), std::string::npos);
}

TEST_F(GetColdToCoinPanelTest, ReplyWithoutItsMemberShowsBadDataAndLeavesTheWindowAsItWas) {
    answerWith("depot/getGoldToCoin", "{\"state\":\"1\"}");
    GetColdToCoinPanel* panel = open();
    ASSERT_NE(panel, nullptr);
    std::vector<KvDialog*> dialogs = openDialogs();
    ASSERT_EQ(dialogs.size(), 1u);
    EXPECT_EQ(dialogs[0]->getText(), "数据错误，请稍后再试");
    EXPECT_EQ(panel->getRemainLabel(), nullptr);
    EXPECT_FALSE(panel->getSingleButton()->isEnable());
    okOnDialog();

    // A refused exchange is the channel's to show; the offer stays.
    world.game().setHandler([this](const devserver::GameRequest& r) {
        std::optional<devserver::GameReply> reply = world.answer(r);
        return reply ? *reply : devserver::GameReply::stateError("report_msg_4");
    });
    // Asks again on the same window, which must recover from the broken first reply: the label
    // appears and the button can be tapped.
    panel->initGetGoldToCoinCommand();
    drain();
    ASSERT_NE(panel->getRemainLabel(), nullptr);
    // Here the member is present but is a string instead of an object, so count and label must
    // keep the offer's values.
    answerWith("depot/doGoldToCoin", "{\"state\":\"1\",\"depot|dogoldtocoin\":\"not an object\"}");
    SetFile::instance()->bnobuy = true;
    tapOn(panel->getSingleButton());
    drain();
    EXPECT_EQ(panel->getRemainLabel()->getRealStr(), "今日剩余兑换次数：30");
    EXPECT_EQ(UserData::instance()->getGetNum(), 0);
}

TEST_F(GetColdToCoinPanelTest, ReplyAfterTheWindowClosedGoesNowhere) {
    // -1 is a marker: a handled offer would replace it with the demo's 30.
    UserData::instance()->setMaxNum(-1);
    auto* panel = new GetColdToCoinPanel();
    ASSERT_TRUE(panel->init());
    panel->autorelease();
    panel->showInParent(m_scene, false);
    // Closed while its offer is in flight: once the window is gone the channel forgets it, nothing is
    // shown or written. The pool lets it go before the first frame can poll the reply.
    panel->removeFromParent();
    // This drains the release pool and frees the panel; the next line's drain() is the fixture's
    // and steps frames until the channel settles.
    eng::AutoreleasePool::instance().drain();
    drain();
    EXPECT_EQ(UserData::instance()->getMaxNum(), -1);
    EXPECT_TRUE(openDialogs().empty());
}

} // namespace
