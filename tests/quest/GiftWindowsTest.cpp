// The login-gift window (rows by the model's states, texts and pictures by day, the claim and its
// reload against the stand-in, tips only for days with a gift) and the top-up window (first and
// second openings, tier states, the need line, a general's cell, at most eight tiers).
#include "RewardFixture.h"

#include "model/GeneralListModel.h"
#include "model/ReplyValue.h"
#include "model/StageAward.h"
#include "quest/KvLoginGiftInfo.h"
#include "quest/KvLoginGiftPanel.h"
#include "quest/KvTUBagItem.h"
#include "quest/KvTUBagItemList.h"
#include "quest/KvTUGoodItem.h"
#include "quest/KvTopUpPanel.h"
#include "quest/LoginGiftTip.h"
#include "ui/KvColorLabel.h"
#include "ui/KvShadowLabel.h"

#include "engine/LabelBMFont.h"

using namespace Korvane;

namespace {

class GiftWindowsTest : public KvRewardTest::RewardFixture {
protected:
    void SetUp() override {
        RewardFixture::SetUp();
        addFrame("conmon_box_1.png", 30, 20);
        addFrame("topup_reward_box.png", 42, 100);
        addFrame("com_op_talent.png", 40, 40);
    }
    // The login-gift lists and states as the model reads them from replies.
    void loginGiftsLoaded(const std::string& states) {
        LoginGiftInfoList* model = LoginGiftInfoList::instance();
        model->listener = nullptr;
        deliver(
            model, 201,
            R"({"state":1,"activity|getloginreward":{"info":[[[1,3,3001,2],[6,3,3002,4]],[[1,3,3003,7]]]}})");
        settle();
        deliver(model, 256, R"({"state":1,"spree|getspreeinfo":{"info":[)" + states + "]}}");
        server.clearRequests();
    }
    KvTopUpPanel* openTopUp() {
        auto* panel = new KvTopUpPanel();
        panel->autorelease();
        if (!panel->init()) return nullptr;
        // The first load leaves once the pop-in has played.
        panel->showInScene(true);
        return panel;
    }
    static const char* spree(const std::string& info) {
        static std::string body;
        body = R"({"state":1,"activity|getpayspree":{"info":[)" + info + "]}}";
        return body.c_str();
    }
};

} // namespace

TEST_F(GiftWindowsTest, LoginGiftRowsFollowTheModelsStates) {
    loginGiftsLoaded(R"({"uid":1,"type":2,"pos":1,"use_time":5},{"uid":1,"type":2,"pos":2,"use_time":0},)"
                     R"({"uid":1,"type":2,"pos":3,"use_time":-1})");
    KvLoginGiftPanel* panel = KvLoginGiftPanel::create();
    ASSERT_NE(panel, nullptr);
    panel->showInScene(false);
    ASSERT_EQ(panel->getRows().size(), 8u);
    KvLoginGiftInfo* day1 = panel->getRows()[0];
    EXPECT_EQ(day1->getTag(), 1);
    EXPECT_EQ(day1->getDayCaption()->runAt(1)->getString(), "1");
    EXPECT_EQ(day1->getStateLabel()->getString(), loginGift("logingift_5")) << "claimed";
    EXPECT_TRUE(day1->getStateLabel()->isVisible());
    EXPECT_FALSE(day1->getClaimButton()->isVisible());
    EXPECT_EQ(day1->getGiftLabel()->runAt(1)->getString(), "2");
    EXPECT_EQ(day1->getVipGiftLabel()->runAt(1)->getString(), "7");
    EXPECT_TRUE(panel->getRows()[1]->getClaimButton()->isVisible()) << "ready";
    EXPECT_FALSE(panel->getRows()[1]->getStateLabel()->isVisible());
    // A negative use time is not a state: not yet.
    EXPECT_FALSE(panel->getRows()[2]->getClaimButton()->isVisible());
    EXPECT_EQ(panel->getRows()[2]->getStateLabel()->getString(), loginGift("logingift_3"));
    EXPECT_EQ(panel->getRows()[4]->getGiftLabel()->runAt(0)->getString(), loginGift("logingift_7"));
    EXPECT_EQ(panel->getRows()[5]->getGiftLabel()->runAt(0)->getString(), loginGift("logingift_8"));
    EXPECT_EQ(panel->getRows()[5]->getGiftLabel()->runAt(1)->getString(), "4");
    EXPECT_EQ(panel->getRows()[5]->getVipGiftLabel()->runAt(1)->getString(), "0") << "no VIP gift that day";

    // A box with a gift opens its tip; one without a gift opens none.
    panel->onButtonClick(panel->getRows()[5]->getVipGiftBox());
    EXPECT_EQ(panel->getOpenedTip(), nullptr);
    panel->onButtonClick(panel->getRows()[5]->getGiftBox());
    ASSERT_NE(panel->getOpenedTip(), nullptr);
    EXPECT_EQ(panel->getOpenedTip()->getPropId(), 3002);
    EXPECT_EQ(panel->getOpenedTip()->getTitle()->getString(), "强化石");
    EXPECT_EQ(panel->getOpenedTip()->getDescription()->getString(), "        强化装备所需材料");
}

TEST_F(GiftWindowsTest, AClaimReloadsTheStatesAndARefusalKeepsThem) {
    loginGiftsLoaded(R"({"uid":1,"type":2,"pos":2,"use_time":0})");
    KvLoginGiftPanel* panel = KvLoginGiftPanel::create();
    ASSERT_NE(panel, nullptr);
    panel->showInScene(false);
    KvLoginGiftInfo* day2 = panel->getRows()[1];
    ASSERT_TRUE(day2->getClaimButton()->isVisible());

    answer("spree/useSpree", R"({"state":1,"spree|usespree":{"is_ok":1}})");
    answer("spree/getSpreeInfo",
           R"({"state":1,"spree|getspreeinfo":{"info":[{"uid":1,"type":2,"pos":2,"use_time":9}]}})");
    panel->onButtonClick(day2->getClaimButton());
    ASSERT_TRUE(runUntil([&] { return !day2->getClaimButton()->isVisible(); }));
    EXPECT_EQ(routes(), (std::vector<std::string>{"spree/useSpree", "spree/getSpreeInfo"}));
    EXPECT_NE(server.requests()[0].body.find("&type=2&pos=2"), std::string::npos);
    EXPECT_EQ(day2->getStateLabel()->getString(), loginGift("logingift_5"));
    EXPECT_EQ(lastDialogText(), loginGift("logingift_10"));

    // Refused: the other dialog, no reload.
    server.clearRequests();
    deliver(panel, 255, R"({"state":1,"spree|usespree":{"is_ok":0}})");
    settle();
    EXPECT_EQ(lastDialogText(), loginGift("logingift_11"));
    EXPECT_TRUE(routes().empty());
    // No member: the bad-data box.
    deliver(panel, 255, R"({"state":1})");
    EXPECT_EQ(lastDialogText(), common("CURLE_BADDATA"));

    // Closed, the window stops being the model's listener: a late state reply reaches nobody.
    panel->onButtonClick(panel->getCloseButton());
    eng::TestKit::step();
    EXPECT_EQ(LoginGiftInfoList::instance()->listener, nullptr);
}

TEST_F(GiftWindowsTest, TopUpLoadsTiersOnceAndShowsTheirStates) {
    UserData::instance()->setVipMoney(0);
    answer("activity/getPaySpree", spree(R"(["Big",300,0,0,3002,0,0,1258])"));
    answer("spree/getSpreeInfo",
           R"({"state":1,"spree|getspreeinfo":{"info":[{"type":4,"pos":0,"use_time":3}]}})");
    KvTopUpPanel* panel = openTopUp();
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(runUntil([&] { return panel->getItems()[2]->getInfo() != nullptr; }))
        << ::testing::PrintToString(routes());
    settle();
    EXPECT_EQ(routes(), (std::vector<std::string>{"activity/getPaySpree", "spree/getSpreeInfo"}));
    const std::vector<KvTUBagItem*>& items = panel->getItems();
    // VIP money 0: the new-player gift is claimable, the first-recharge gift needs 1.
    EXPECT_TRUE(items[0]->getClaimButton()->isVisible());
    EXPECT_FALSE(items[0]->getStateLabel()->isVisible());
    EXPECT_FALSE(items[1]->getClaimButton()->isVisible());
    EXPECT_EQ(items[1]->getStateLabel()->getString(), activity("activity_11"));
    EXPECT_EQ(items[2]->getStateLabel()->getString(), activity("activity_10")) << "taken";
    EXPECT_EQ(items[3]->getInfo(), nullptr);
    EXPECT_EQ(items[0]->getTitle()->getString(), "第" + common("china_num_1") + "档");

    // Tier 0 shown: its three rewards, no need line (need 0), its worth.
    EXPECT_EQ(panel->getUsedCells(), 3);
    EXPECT_FALSE(panel->getNeedLine()->isVisible());
    ASSERT_NE(panel->getValueLabel(), nullptr) << "topup.fnt is made with the sample assets";
    EXPECT_EQ(panel->getValueLabel()->getString(), "588");
    EXPECT_EQ(panel->getCell(0)->getNameLabel()->getString(), "铜钱");
    EXPECT_FALSE(panel->getCell(3)->isVisible());
    // The first-recharge gift: the need line reads 1.
    panel->onButtonClick(items[1]->getBoxButton());
    EXPECT_TRUE(panel->getNeedLine()->isVisible());
    EXPECT_EQ(panel->getNeedLine()->runAt(1)->getString(), "1元宝");
    EXPECT_EQ(panel->getNeedLine()->runAt(3)->getString(), "788元宝");
    EXPECT_EQ(panel->getStrip()->getGlow()->getParent(), items[1]);
    // A box without a tier resets the cells and keeps the need line.
    panel->onButtonClick(items[5]->getBoxButton());
    EXPECT_EQ(panel->getCell(0)->getNameLabel()->getString(), "");
    EXPECT_TRUE(panel->getNeedLine()->isVisible());

    // A claim reloads the states whatever the answer.
    server.clearRequests();
    answer("spree/useSpree", R"({"state":1,"spree|usespree":{"is_ok":0}})");
    answer("spree/getSpreeInfo", R"({"state":1,"spree|getspreeinfo":{"info":[]}})");
    panel->onButtonClick(items[0]->getClaimButton());
    ASSERT_TRUE(runUntil([&] { return server.requestCount() == 2; }));
    settle();
    EXPECT_NE(server.requests()[0].body.find("&type=1&pos=1"), std::string::npos);
    panel->onButtonClick(panel->getCloseButton());

    // Opened again: the tiers are kept, only their states are asked for.
    server.clearRequests();
    answer("spree/getSpreeInfo", R"({"state":1,"spree|getspreeinfo":{"info":[]}})");
    KvTopUpPanel* again = openTopUp();
    ASSERT_TRUE(runUntil([&] { return again->getItems()[0]->getInfo() != nullptr; }));
    EXPECT_EQ(routes(), std::vector<std::string>{"spree/getSpreeInfo"});
}

TEST_F(GiftWindowsTest, AGeneralTakesTheNextCellOnlyWhenOneIsFree) {
    // Six rewards and a general: seven cells. Seven rewards and a general: still seven.
    TopUp::instance()->updateInfo(replyObject(
        KvJsonParser::readJsonObject(spree(
            R"(["Six",10,0,0,3002,0,5,100],["Seven",20,0,0,3002,0,5,200],)"
            R"(["a",1,0,0,3001,0,0,1],["b",1,0,0,3001,0,0,1],["c",1,0,0,3001,0,0,1],["d",1,0,0,3001,0,0,1],)"
            R"(["e",1,0,0,3001,0,0,1])")),
        "activity|getpayspree"));
    std::vector<TopUpInfo>& tiers = const_cast<std::vector<TopUpInfo>&>(TopUp::instance()->packs());
    ASSERT_EQ(tiers.size(), 9u) << "nine tiers listed";
    StageAward line;
    line.name = "铜钱";
    line.type = 1;
    line.id = 5001;
    line.num = 1;
    tiers[2].rewards.assign(6, line);
    tiers[3].rewards.assign(7, line);
    KvTopUpPanel* panel = openTopUp();
    ASSERT_NE(panel, nullptr);
    deliver(panel, 256, R"({"state":1,"spree|getspreeinfo":{"info":[]}})");
    EXPECT_EQ(panel->getItems()[7]->getInfo()->name, "d") << "the first eight are shown";
    const bool generalKnown = GeneralListModel::instance()->getGeneralInfoById(5).id != 0;
    panel->onPageChanged(2);
    EXPECT_EQ(panel->getUsedCells(), 7);
    if (generalKnown) {
        EXPECT_TRUE(panel->getCell(6)->isVisible());
    }
    EXPECT_FLOAT_EQ(panel->getCellStrip()->getContentSize().width, 350);
    panel->onPageChanged(3);
    EXPECT_EQ(panel->getUsedCells(), 7);
    EXPECT_EQ(panel->getCell(6)->getNameLabel()->getString(), "铜钱") << "the seventh reward keeps its cell";
    settle();
}
