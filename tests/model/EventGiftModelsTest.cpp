// The event and gift models and the action-point purchase on crafted replies, with the requests they
// send caught by the game server stand-in on loopback: event readings and visibility, reward counters
// and their info and use pairs, login gift look-ups, top-up pack order and dropped packs, the union
// gift answer, heartbeat fields and the purchase's four roads.
#include "frame/KvDatabase.h"
#include "frame/KvJsonParser.h"
#include "frame/net/KvCommand.h"
#include "frame/net/KvHttpPost1.h"
#include "frame/net/PostInfo.h"
#include "model/ARewardModelListDelegate.h"
#include "model/ActionInfo.h"
#include "model/ActiveRewardModel.h"
#include "model/ActivityInfo.h"
#include "model/ActivityListModel.h"
#include "model/CallbackLoginGiftDelegate.h"
#include "model/CallbackUserHeartDelegate.h"
#include "model/LeagueGiftInfo.h"
#include "model/LoginGiftInfoList.h"
#include "model/MailModelList.h"
#include "model/PayforAction.h"
#include "model/PostLeagueGiftDelegate.h"
#include "model/ReceiveGiftInfo.h"
#include "model/ServerNotice.h"
#include "model/SetFile.h"
#include "model/TopUp.h"
#include "model/UserData.h"
#include "ui/KvDialog.h"

#include "engine/AutoreleasePool.h"
#include "engine/Director.h"
#include "engine/Node.h"
#include "engine/Scene.h"

#include "DemoWorld.h"
#include "GameServer.h"

#include <gtest/gtest.h>

#include "ModelTestEnv.h"

#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

using namespace Korvane;

namespace {

struct Listeners : ARewardModelListDelegate,
                   CallbackLoginGiftDelegate,
                   CallbackUserHeartDelegate,
                   PostLeagueGiftDelegate {
    int rewards = 0;
    int loginGifts = 0;
    int hearts = 0;
    std::vector<bool> league;
    void loadARewardList() override { ++rewards; }
    void callbackLoginGift() override { ++loginGifts; }
    void onCallbackUserHeart() override { ++hearts; }
    void PostLeagueGift(bool waiting) override { league.push_back(waiting); }
};

class EventGiftModelsTest : public ::testing::Test {
protected:
    void SetUp() override {
        ModelTestEnv::ensure();
        eng::Director::instance()->reset();
        eng::Director::instance()->runWithScene(eng::Scene::create());
        ASSERT_TRUE(server.start());
        SetFile::instance()->domin = server.host();
        UserData::instance()->setSessId("S-1");
        UserData::instance()->setUid(101);
    }
    void TearDown() override {
        settle();
        KvHttpPost1::instance()->clearPostList();
        server.stop();
        ActiveRewardModel::instance()->listener = nullptr;
        LoginGiftInfoList::instance()->listener = nullptr;
        ReceiveGiftInfo::instance()->listener = nullptr;
        LeagueGiftInfo::instance()->listener = nullptr;
        LoginGiftInfoList::instance()->clearData();
        ActivityListModel::instance()->clearData();
        ActionInfo::instance()->clearData();
        ReceiveGiftInfo::instance()->clearData();
        SetFile::instance()->bnobuy = false;
        UserData::instance()->clearData();
        for (KvDialog* dialog : std::vector<KvDialog*>(KvDialog::s_allDialogs))
            dialog->removeFromParent();
        eng::Director::instance()->reset();
        eng::AutoreleasePool::instance().drain();
    }
    static void deliver(KvHttpPost1Delegate* model, int cmdId, const std::string& reply,
                        int status = PostInfo::Success) {
        PostInfo* info = PostInfo::create();
        info->cmdId = cmdId;
        info->status = status;
        info->reply = reply;
        model->onHttpPostBack(info);
    }
    static bool runUntil(const std::function<bool()>& done) {
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (std::chrono::steady_clock::now() < deadline) {
            eng::Director::instance()->step(1.0f / 60);
            if (done()) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return done();
    }
    static void settle() {
        runUntil([] {
            return KvHttpPost1::instance()->getChannelState() == KvHttpPost1::Idle &&
                   KvHttpPost1::instance()->getQueueLength() == 0;
        });
    }
    // The routes the server saw, in order.
    std::vector<std::string> routes() const {
        std::vector<std::string> out;
        for (const devserver::GameRequest& r : server.requests())
            out.push_back(r.route);
        return out;
    }
    static std::size_t dialogs() { return KvDialog::s_allDialogs.size(); }
    static std::string lastDialogText() {
        return KvDialog::s_allDialogs.empty() ? "" : KvDialog::s_allDialogs.back()->getText();
    }

    devserver::GameServer server;
    Listeners listeners;
};

std::string eventList(const std::string& entries) {
    return R"({"state":1,"main|getactivitylist":{"list":[)" + entries + "]}}";
}

} // namespace

TEST_F(EventGiftModelsTest, EventListReadingsAndTheButtonsTheyShow) {
    ActivityListModel* events = ActivityListModel::instance();
    eng::Dictionary* first = KvJsonParser::readJsonObject(
        eventList(R"({"a_id":20,"start_time":100,"end_time":200},{"a_id":8},{"a_id":20,"start_time":5})")
            .c_str());
    events->updateActivity(first);
    ASSERT_EQ(events->eventCount(), 3u);
    ASSERT_NE(events->getActivityInfo(20), nullptr);
    EXPECT_EQ(events->getActivityInfo(20)->startTime, 100);
    EXPECT_EQ(events->getActivityInfo(99), nullptr);
    EXPECT_TRUE(events->getPlaying(20, 100));
    EXPECT_TRUE(events->getPlaying(20, 199.5f));
    EXPECT_FALSE(events->getPlaying(20, 200));
    EXPECT_FALSE(events->getPlaying(20, 99));
    EXPECT_FALSE(events->getPlaying(99, 150));

    eng::Node* button = eng::Node::create();
    button->setVisible(false);
    EXPECT_TRUE(events->getHaveActive(20, button));
    EXPECT_TRUE(button->isVisible());
    // The type is taken modulo 256.
    EXPECT_TRUE(events->getHaveActive(256 + 8, nullptr));

    // A new list replaces every event: a type absent from it hides its button.
    events->updateActivity(KvJsonParser::readJsonObject(eventList(R"({"a_id":19})").c_str()));
    EXPECT_EQ(events->eventCount(), 1u);
    EXPECT_FALSE(events->getHaveActive(20, button));
    EXPECT_FALSE(button->isVisible());
    // A reply without the list member leaves the events alone.
    events->updateActivity(KvJsonParser::readJsonObject(R"({"state":1})"));
    EXPECT_EQ(events->eventCount(), 1u);
}

TEST_F(EventGiftModelsTest, RewardCountersAndTheirInfoAndUsePairs) {
    ActiveRewardModel* model = ActiveRewardModel::instance();
    model->listener = &listeners;
    deliver(model, 195, R"({"state":1,"activity|getaidltinfo":{"num":7,"use_num":2}})");
    EXPECT_EQ(model->getNum(), 7);
    EXPECT_EQ(model->getUseNum(), 2);
    EXPECT_EQ(listeners.rewards, 1);
    // The wrong member, a failed request and command 320 change nothing and call nobody.
    deliver(model, 197, R"({"state":1,"activity|getaidltinfo":{"num":9}})");
    deliver(model, 199, R"({"state":1,"activity|getgoldstudyltinfo":{"num":9}})", PostInfo::ServerError);
    deliver(model, 320, R"({"state":1,"activity|getonepayinfo":{"num":9}})");
    EXPECT_EQ(model->getNum(), 7);
    EXPECT_EQ(listeners.rewards, 1);

    // Use replies: is_ok 0 or no is_ok sends nothing; is_ok 1 sends the paired info command.
    deliver(model, 321, R"({"state":1,"activity|useonepaynum":{"is_ok":0}})");
    deliver(model, 214, R"({"state":1,"activity|usepaynum":{}})");
    settle();
    EXPECT_TRUE(routes().empty());
    deliver(model, 321, R"({"state":1,"activity|useonepaynum":{"is_ok":1}})");
    settle();
    deliver(model, 217, R"({"state":1,"activity|useusegoldnum":{"is_ok":1}})");
    settle();
    model->getSevData(199, 3);
    settle();
    const std::vector<devserver::GameRequest> seen = server.requests();
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[0].route, "activity/getOnePayInfo");
    EXPECT_EQ(seen[1].route, "activity/getUseGoldInfo");
    EXPECT_NE(seen[2].body.find("grade=3"), std::string::npos);
    EXPECT_EQ(seen[0].body.find("grade"), std::string::npos);
}

TEST_F(EventGiftModelsTest, LoginGiftsThenPackStatesAndTheirLookups) {
    LoginGiftInfoList* gifts = LoginGiftInfoList::instance();
    gifts->listener = &listeners;
    server.reply(
        "spree/getSpreeInfo",
        devserver::GameReply::json(
            R"({"state":1,"spree|getspreeinfo":{"info":[{"uid":1,"type":2,"pos":1,"use_time":0},)"
            R"({"uid":1,"type":1,"pos":2,"use_time":0},{"uid":1,"type":2,"pos":3,"use_time":-1},)"
            R"({"uid":1,"type":2,"pos":3,"use_time":50},{"uid":1,"type":2,"pos":4,"use_time":9}]}})"));
    // Kind 1 is longer than kind 0; a ragged entry is skipped.
    deliver(gifts, 201,
            R"({"state":1,"activity|getloginreward":{"info":[[[1,3,3001,2],[2,3,3002]],)"
            R"([[1,1,5001,100],[2,1,5002,5],[3,3,3003,1],[3,3,3001,9]]]}})");
    ASSERT_TRUE(runUntil([&] { return listeners.loginGifts == 1; }));
    EXPECT_EQ(routes(), (std::vector<std::string>{"spree/getSpreeInfo"}));
    EXPECT_EQ(gifts->loginGifts0()->count(), 1u);
    EXPECT_EQ(gifts->GetUId(1, false), 3001);
    EXPECT_EQ(gifts->GetUId(1, true), 5001);
    EXPECT_EQ(gifts->GetUId(2, false), 0);
    EXPECT_EQ(gifts->getGiftCount(3, 1), 1);
    EXPECT_EQ(gifts->getGiftCount(3, 0), 0);
    EXPECT_EQ(gifts->getGiftCount(1, 2), 0);
    // States: only type 2 is kept; negative use times are passed over.
    EXPECT_EQ(gifts->giftStates()->count(), 4u);
    EXPECT_EQ(gifts->getGiftState(1), 1);
    EXPECT_EQ(gifts->getGiftState(2), 2);
    EXPECT_EQ(gifts->getGiftState(3), 3);
    EXPECT_EQ(gifts->getGiftState(9), 2);

    // A reply without its member shows the failure box and tells nobody.
    const std::size_t before = dialogs();
    deliver(gifts, 256, R"({"state":1})");
    EXPECT_EQ(dialogs(), before + 1);
    EXPECT_EQ(listeners.loginGifts, 1);
    gifts->clearData();
    EXPECT_EQ(gifts->loginGifts0(), nullptr);
    EXPECT_EQ(gifts->getGiftState(1), 2);
}

TEST_F(EventGiftModelsTest, TopUpPacksKeepTheirOrderAndDropUnknownProps) {
    TopUp* topUp = TopUp::instance();
    EXPECT_EQ(topUp->getNewUserPropId(), 2001);
    EXPECT_EQ(topUp->getNewPayPropId(), 2002);
    topUp->updateInfo(KvJsonParser::readJsonObject(
        R"({"info":[["",100,3,0,3001,4,5,6],["Gone",200,0,0,999999,0,0,0],["Big",300,1,0,3002,0,0,0],["short",1]]})"));
    const std::vector<TopUpInfo>& packs = topUp->packs();
    ASSERT_EQ(packs.size(), 4u);
    EXPECT_EQ(packs[0].propId, 2001);
    EXPECT_EQ(packs[0].type, 1);
    EXPECT_EQ(packs[0].value, 588);
    EXPECT_EQ(packs[1].propId, 2002);
    EXPECT_EQ(packs[1].needTopUp, 1);
    EXPECT_EQ(packs[1].value3, 500);
    EXPECT_EQ(packs[1].value, 788);
    EXPECT_FALSE(packs[0].rewards.empty());
    for (const StageAward& award : packs[0].rewards)
        EXPECT_FALSE(award.name.empty());
    // The server's packs: the prop's name fills an empty one, the order is the index in the list.
    EXPECT_EQ(packs[2].name, "行军令");
    EXPECT_EQ(packs[2].order, 0);
    EXPECT_EQ(packs[2].type, 4);
    EXPECT_EQ(packs[2].needTopUp, 100);
    EXPECT_EQ(packs[2].value6, 4);
    EXPECT_EQ(packs[2].value, 6);
    EXPECT_EQ(packs[3].name, "Big");
    EXPECT_EQ(packs[3].order, 2);

    topUp->updateInfoGet(KvJsonParser::readJsonObject(
        R"({"info":[{"type":4,"pos":0,"use_time":0},{"type":4,"pos":2,"use_time":7},{"type":9,"pos":9,"use_time":3}]})"));
    EXPECT_FALSE(topUp->getTopUpInfo(4, 0)->received);
    EXPECT_TRUE(topUp->getTopUpInfo(4, 2)->received);
    EXPECT_EQ(topUp->getTopUpInfo(4, 1), nullptr);
    topUp->clearData();
    EXPECT_TRUE(topUp->packs().empty());

    // A long pack list asks the prop sheet once per prop, an unknown one included, and no more on
    // the next list.
    std::string many = R"({"info":[)";
    for (int i = 0; i < 3000; ++i)
        many += std::string(i ? "," : "") + "[\"p\",1,1,0," + (i % 3 ? "3001" : "999998") + ",0,0,0]";
    many += "]}";
    KvDatabase* db = KvDatabase::shareDataBase();
    const std::size_t before = db->statementsPrepared();
    topUp->updateInfo(KvJsonParser::readJsonObject(many.c_str()));
    EXPECT_EQ(topUp->packs().size(), 2u + 2000u);
    EXPECT_LE(db->statementsPrepared() - before, 2u + 8u); // the unknown prop and the rewards' rows
    const std::size_t afterFirst = db->statementsPrepared();
    topUp->updateInfo(KvJsonParser::readJsonObject(many.c_str()));
    EXPECT_EQ(db->statementsPrepared(), afterFirst);
    topUp->clearData();
}

TEST_F(EventGiftModelsTest, UnionGiftAnswers) {
    LeagueGiftInfo* league = LeagueGiftInfo::instance();
    league->listener = &listeners;
    deliver(league, 86, R"({"state":1,"union|getdayreward":{"is_have":1}})");
    EXPECT_TRUE(league->isHave());
    deliver(league, 86, R"({"state":1,"union|getdayreward":{"is_have":2}})");
    deliver(league, 86, "", PostInfo::ServerError);
    EXPECT_EQ(listeners.league, (std::vector<bool>{true, false, false}));
    const std::size_t before = dialogs();
    deliver(league, 86, R"({"state":1})");
    EXPECT_EQ(dialogs(), before + 1);
    EXPECT_EQ(listeners.league.size(), 3u);
}

TEST_F(EventGiftModelsTest, HeartbeatFieldsAndBrokenHeartbeats) {
    ReceiveGiftInfo* heart = ReceiveGiftInfo::instance();
    heart->listener = &listeners;
    deliver(
        heart, 254,
        R"({"state":1,"user|doheartbeat":{},"Mail|getNewMailNum":{"s_n":2,"u_n":3},)"
        R"("GiftBag|receiveGiftBagStatus":{"online_gift_bag_status":1,"gift_bag_id":4,"gift_bag_timer":1700000300}})");
    EXPECT_EQ(heart->getBagState(), 1);
    EXPECT_EQ(heart->getBagID(), 4);
    EXPECT_EQ(heart->getBagTime(), 1700000300);
    EXPECT_EQ(MailModelList::instance()->getSystemMailNum(), 2);
    EXPECT_EQ(MailModelList::instance()->getUserMailNum(), 3);
    EXPECT_EQ(listeners.hearts, 1);
    // Without the blocks the old values stay; without the heartbeat member nobody hears of it.
    deliver(heart, 254, R"({"state":1,"user|doheartbeat":{}})");
    EXPECT_EQ(heart->getBagID(), 4);
    EXPECT_EQ(listeners.hearts, 2);
    deliver(heart, 254, R"({"state":1,"GiftBag|receiveGiftBagStatus":{"gift_bag_id":9}})");
    deliver(heart, 254, R"({"state":1,"user|doheartbeat":{}})", PostInfo::TransportError);
    EXPECT_EQ(heart->getBagID(), 4);
    EXPECT_EQ(listeners.hearts, 2);
    heart->clearData();
    EXPECT_EQ(heart->getBagState(), 0);

    ServerNotice notice;
    notice.decode(KvJsonParser::readJsonObject(R"({"n_id":3,"title":"T","url":"u","stop_time":9})"));
    EXPECT_EQ(notice.n_id, 3);
    EXPECT_EQ(notice.title, "T");
    EXPECT_EQ(notice.content, "");
    EXPECT_EQ(notice.stop_time, 9);
}

TEST_F(EventGiftModelsTest, ActionPurchaseRoads) {
    PayforAction* pay = PayforAction::instance();
    UserData* user = UserData::instance();
    ActionInfo* state = ActionInfo::instance();

    // At the cap: the message and nothing sent.
    user->setAction(200);
    std::size_t before = dialogs();
    pay->isPayforActionOk(true);
    EXPECT_EQ(dialogs(), before + 1);
    EXPECT_EQ(KvDialog::s_allDialogs.back()->getTag(), PayforAction::kCapTag);
    settle();
    EXPECT_TRUE(routes().empty());

    // First load asks for the state (231) and then shows the price of purchase 3 of 10.
    user->setAction(20);
    server.reply("war/getBuyActionNeed",
                 devserver::GameReply::json(
                     R"({"state":1,"war|getbuyactionneed":{"gold":20,"use_num":3,"max_num":10}})"));
    server.reply("war/doBuyAction",
                 devserver::GameReply::json(R"({"state":1,"war|dobuyaction":{"action":45}})"));
    before = dialogs();
    pay->isPayforActionOk(true);
    ASSERT_TRUE(runUntil([&] { return dialogs() == before + 1; }));
    KvDialog* price = KvDialog::s_allDialogs.back();
    EXPECT_EQ(price->getTag(), PayforAction::kPriceTag);
    EXPECT_NE(price->getText().find("20"), std::string::npos);
    EXPECT_EQ(state->getUse_num(), 3);
    EXPECT_EQ(state->getMax_num(), 10);
    // Cancel sends nothing; Ok buys.
    pay->onDialogButtonClick(price, 1);
    settle();
    EXPECT_EQ(routes(), (std::vector<std::string>{"war/getBuyActionNeed"}));
    pay->onDialogButtonClick(price, 0);
    ASSERT_TRUE(runUntil([&] { return user->getAction() == 45; }));
    EXPECT_EQ(state->getAction(), 45);
    EXPECT_EQ(state->getUse_num(), 4);

    // Loaded: the next confirmation needs no request and shows the next price.
    before = dialogs();
    pay->isPayforActionOk(true);
    EXPECT_EQ(dialogs(), before + 1);
    EXPECT_NE(KvDialog::s_allDialogs.back()->getText().find("40"), std::string::npos);
    state->setUse_num(10);
    pay->isPaytoDialog();
    EXPECT_EQ(KvDialog::s_allDialogs.back()->getTag(), PayforAction::kNoneLeftTag);
    settle();
    EXPECT_EQ(server.requestCount(), 2u);

    // "bnobuy": bought at once, without loading or confirming.
    state->clearData();
    SetFile::instance()->bnobuy = true;
    server.reply("war/doBuyAction",
                 devserver::GameReply::json(R"({"state":1,"war|dobuyaction":{"action":50}})"));
    pay->isPayforActionOk(true);
    ASSERT_TRUE(runUntil([&] { return user->getAction() == 50; }));
    EXPECT_EQ(routes().back(), "war/doBuyAction");
    EXPECT_EQ(server.requestCount(), 3u);

    // A purchase reply without "action" is bad data: the box, the old points.
    before = dialogs();
    deliver(pay, 232, R"({"state":1,"war|dobuyaction":{}})");
    EXPECT_EQ(dialogs(), before + 1);
    EXPECT_EQ(lastDialogText(), KvDialog::s_allDialogs.back()->getText());
    EXPECT_EQ(user->getAction(), 50);
}

TEST_F(EventGiftModelsTest, TheDemoWorldAnswersHeartbeatLoginGiftsAndPurchases) {
    server.stop();
    devserver::DemoWorld world;
    ASSERT_TRUE(world.start());
    SetFile::instance()->domin = world.host();
    ASSERT_TRUE(world.answer({"POST", "user/doPassportLogin", "", "act=demo&pwd=demo"}).has_value());
    ASSERT_TRUE(
        world.answer({"POST", "user/doLogin", "", "sess_id=S-1&account=demo&use_id=101"}).has_value());

    ReceiveGiftInfo* heart = ReceiveGiftInfo::instance();
    heart->listener = &listeners;
    heart->ispostUserHeartbeat(true);
    ASSERT_TRUE(runUntil([&] { return listeners.hearts == 1; }));
    EXPECT_EQ(heart->getBagState(), 1);
    EXPECT_GT(heart->getBagTime(), 0);
    EXPECT_EQ(MailModelList::instance()->getSystemMailNum(), 1);

    LoginGiftInfoList* gifts = LoginGiftInfoList::instance();
    gifts->listener = &listeners;
    gifts->onPostgetLoginReward();
    ASSERT_TRUE(runUntil([&] { return listeners.loginGifts == 1; }));
    EXPECT_EQ(gifts->GetUId(1, false), 3001);
    EXPECT_EQ(gifts->getGiftState(1), 3);
    EXPECT_EQ(gifts->getGiftState(2), 1);

    LeagueGiftInfo::instance()->listener = &listeners;
    LeagueGiftInfo::instance()->onPostLeagueGift();
    ASSERT_TRUE(runUntil([&] { return !listeners.league.empty(); }));
    EXPECT_TRUE(listeners.league.back());

    UserData::instance()->setAction(150);
    const std::size_t before = dialogs();
    PayforAction::instance()->isPayforActionOk(true);
    ASSERT_TRUE(runUntil([&] { return dialogs() == before + 1; }));
    PayforAction::instance()->onDialogButtonClick(KvDialog::s_allDialogs.back(), 0);
    ASSERT_TRUE(runUntil([&] { return UserData::instance()->getAction() == 170; }));
    settle();
    world.stop();
}
