// The friends model: each kind's query and waiting text against the demo world on loopback (names
// percent-encoded), then the reply rules on crafted replies: merges by uid, an empty list empties,
// the relation check's three answers, the card, a missing member (failure box, no callback) and a
// failed request (no callback).
#include "model/FriendInfoList.h"

#include "engine/Array.h"
#include "engine/AutoreleasePool.h"
#include "engine/Director.h"
#include "engine/Scene.h"
#include "frame/net/KvCommand.h"
#include "frame/net/KvHttpPost1.h"
#include "frame/net/PostInfo.h"
#include "model/FriendInfo.h"
#include "model/SetFile.h"
#include "model/UserData.h"
#include "ui/KvDialog.h"

#include "DemoWorld.h"

#include <gtest/gtest.h>

#include "ModelTestEnv.h"

#include <chrono>
#include <functional>
#include <thread>
#include <utility>
#include <vector>

using namespace Korvane;

namespace {

// Checks the friends model from two sides: one test sends requests over loopback and waits for the
// answers, the others hand finished replies straight to onHttpPostBack. Either way the model
// updates its lists, flag or card and reports to its listener, whose recorded pairs show which
// reports came and in what order. The model is a singleton, so the fixture clears it and attaches
// its own listener before a test and detaches it afterwards. The bool of a pair carries a result
// for adding and removing; for lists, card and relation check the tests expect false even when the
// reply was read.
struct Listener : CallbackFriendDelegate {
    std::vector<std::pair<relation, bool>> calls;
    void onRelation(relation kind, bool success) override { calls.emplace_back(kind, success); }
};

// Reduces a list to its uids in list order, so that content and order are compared at once. A null
// list gives an empty vector, because friendList() is null after clearData(). An empty result
// therefore does not tell a null list from an empty one.
std::vector<int> uids(const eng::Array* list) {
    std::vector<int> out;
    for (std::size_t i = 0; list && i < list->count(); ++i)
        out.push_back(static_cast<const FriendInfo*>(list->objectAtIndex(i))->uid);
    return out;
}

class FriendInfoListTest : public ::testing::Test {
protected:
    // The model and the director outlive a single test, so both are brought to a known state here.
    // The relation flag is set to false explicitly because the relation check test depends on its
    // starting value.
    void SetUp() override {
        ModelTestEnv::ensure();
        eng::Director::instance()->reset();
        eng::Director::instance()->runWithScene(eng::Scene::create());
        model->clearData();
        model->setISFriend(false);
        model->listener = &listener;
    }
    // The listener is a member of the fixture and dies with it, so the singleton must drop its
    // pointer first. The pool is drained last, after the model and the director have let go of
    // their objects.
    void TearDown() override {
        model->listener = nullptr;
        model->clearData();
        eng::Director::instance()->reset();
        eng::AutoreleasePool::instance().drain();
    }
    // Feeds the model a crafted reply through the same entry point that a finished request uses,
    // without network or waiting. The effect can be checked as soon as this returns. The status
    // defaults to success; another one stands for a request that failed, whatever the reply text
    // says.
    void deliver(KvCommand command, const std::string& reply, int status = PostInfo::Success) {
        PostInfo* info = PostInfo::create();
        info->cmdId = commandId(command);
        info->status = status;
        info->reply = reply;
        model->onHttpPostBack(info);
    }
    // Drives the director by hand in steps of a 60th of a second until the condition holds, for at
    // most about five seconds. The steady clock keeps changes of the system time from stretching
    // or cutting the wait, and the short sleep leaves time for other threads.
    static bool runUntil(const std::function<bool()>& done) {
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (std::chrono::steady_clock::now() < deadline) {
            eng::Director::instance()->step(1.0f / 60);
            if (done()) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        // One last look after the deadline, in case the condition came true during the final
        // sleep.
        return done();
    }

    FriendInfoList* model = FriendInfoList::instance();
    Listener listener;
};

// Each request waits for its own report before the next one goes out, so the order of the recorded
// calls is fixed. The number awaited is the running total: 1 after the first list, 6 after the
// last.
TEST_F(FriendInfoListTest, QueriesAndAnswersOfTheDemoWorld) {
    devserver::DemoWorld world;
    ASSERT_TRUE(world.start());
    SetFile::instance()->domin = world.host();
    // The two logins are put to the demo world directly and not through the model, so the listener
    // hears nothing of them and its count starts at zero.
    ASSERT_TRUE(world.answer({"POST", "user/doPassportLogin", "", "act=demo&pwd=demo"}).has_value());
    UserData* user = UserData::instance();
    // The session and user id match those in the login bodies around this line, so that the
    // model's own requests go out under the same login.
    user->setSessId("S-1");
    user->setUid(101);
    ASSERT_TRUE(
        world.answer({"POST", "user/doLogin", "", "sess_id=S-1&account=demo&use_id=101"}).has_value());

    model->getFriendList();
    // The director has not been stepped since the request, so the mark has to be set on asking and
    // not when the answer comes.
    EXPECT_TRUE(model->isFriendListRequested());
    ASSERT_TRUE(runUntil([&] { return listener.calls.size() == 1; }));
    EXPECT_EQ(uids(model->friendList()), (std::vector<int>{201}));
    EXPECT_TRUE(model->isFriend(201));
    EXPECT_FALSE(model->isFriend(111));

    // An id of -1 means the player is known by name only. The body checked below must then carry
    // the name and no id parameter at all.
    model->addFriend(-1, "Solo");
    ASSERT_TRUE(runUntil([&] { return listener.calls.size() == 2; }));
    model->addBlack(202, "Shu & co");
    ASSERT_TRUE(runUntil([&] { return listener.calls.size() == 3; }));
    model->getBlackList();
    ASSERT_TRUE(runUntil([&] { return listener.calls.size() == 4; }));
    model->getFriendInfo(201);
    ASSERT_TRUE(runUntil([&] { return listener.calls.size() == 5; }));
    model->getFriendList();
    ASSERT_TRUE(runUntil([&] { return listener.calls.size() == 6; }));

    EXPECT_EQ(listener.calls, (std::vector<std::pair<relation, bool>>{{relation::GetFriend, false},
                                                                      {relation::AddFriend, true},
                                                                      {relation::AddBlack, true},
                                                                      {relation::GetBlack, false},
                                                                      {relation::GetFriendInfo, false},
                                                                      {relation::GetFriend, false}}));
    EXPECT_EQ(uids(model->blackList()), (std::vector<int>{202}));
    // The player added as "Solo" turns up as uid 111 in the second answer and is appended behind
    // 201, which was already loaded.
    EXPECT_EQ(uids(model->friendList()), (std::vector<int>{201, 111}));
    EXPECT_EQ(model->getCard()->info->name, "Wei");
    EXPECT_EQ(model->getCard()->info->v_id, 2010);
    // Wei's card in the demo world: a union, third place, a stage.
    EXPECT_EQ(model->getCard()->ranking, 3);
    EXPECT_EQ(model->getCard()->union_name, "Tigers");
    EXPECT_EQ(model->getCard()->last_stage, 102);

    std::vector<devserver::GameRequest> sent = world.game().requests();
    // Returns the body of the first request on a route, or an empty string if there was none,
    // which makes the find checks below fail. The friend list is requested twice, and it is the
    // first of the two that is looked at.
    auto bodyOf = [&](const char* route) {
        for (const auto& r : sent)
            if (r.route == route) return r.body;
        return std::string();
    };
    EXPECT_NE(bodyOf("relation/getFriend").find("&c_p=1&p_n=50"), std::string::npos);
    EXPECT_NE(bodyOf("relation/getBlack").find("&c_p=1&p_n=10"), std::string::npos);
    EXPECT_NE(bodyOf("relation/getFriendInfo").find("&o_id=201"), std::string::npos);
    std::string add = bodyOf("relation/addFriend");
    EXPECT_NE(add.find("&name=Solo"), std::string::npos);
    EXPECT_EQ(add.find("&id="), std::string::npos);
    std::string black = bodyOf("relation/addBlack");
    // The space becomes %20 and the ampersand %26. A raw ampersand would end the name parameter
    // early and start another one.
    EXPECT_NE(black.find("&name=Shu%20%26%20co&id=202"), std::string::npos) << black;
    // Lets the channel finish its work before the server behind it stops, so no request is left
    // open when the next test starts.
    runUntil([] { return KvHttpPost1::instance()->getChannelState() == KvHttpPost1::Idle; });
    world.stop();
    // The user data is a singleton too; without this the session and uid set above would carry
    // over into later tests.
    user->clearData();
}

TEST_F(FriendInfoListTest, ListsMergeByUidAndAnEmptyListEmpties) {
    deliver(
        KvCommand::RelationGetFriend,
        R"({"state":1,"relation|getfriend":{"friend":[{"name":"Old7","uid":7},{"name":"Nine","uid":9}]}})");
    deliver(
        KvCommand::RelationGetFriend,
        R"({"state":1,"relation|getfriend":{"friend":[{"name":"Five","uid":5},{"name":"New7","uid":7}]}})");
    // The second reply brings 5 and 7. Since 7 is already known it keeps its place and its old
    // record, name included, and only 5 is appended, which gives 7, 9, 5.
    EXPECT_EQ(uids(model->friendList()), (std::vector<int>{7, 9, 5}));
    EXPECT_EQ(static_cast<FriendInfo*>(model->friendList()->objectAtIndex(0))->name, "Old7");
    // A broken list keeps what was loaded; an empty one empties.
    deliver(KvCommand::RelationGetFriend, R"({"state":1,"relation|getfriend":{}})");
    EXPECT_EQ(uids(model->friendList()).size(), 3u);
    deliver(KvCommand::RelationGetFriend, R"({"state":1,"relation|getfriend":{"friend":[]}})");
    EXPECT_TRUE(uids(model->friendList()).empty());
    deliver(KvCommand::RelationGetOFriend, R"({"state":1,"relation|getofriend":{"o_f":[{"uid":3}]}})");
    deliver(KvCommand::RelationGetBlack, R"({"state":1,"relation|getblack":{"black":[{"uid":4}]}})");
    EXPECT_EQ(uids(model->oFriendList()), (std::vector<int>{3}));
    EXPECT_TRUE(model->isBlack(4));
    // Six replies, six reports: the one without a list changes nothing but is still reported.
    EXPECT_EQ(listener.calls.size(), 6u);
    model->clearData();
    EXPECT_EQ(model->friendList(), nullptr);
    EXPECT_FALSE(model->isBlack(4));
}

// The cases form a sequence, so their order matters. 1 sets the flag and the first 2 must leave it
// true; 0 clears it and the second 2 must leave it false. A single 2 could not tell keeping the
// flag from setting it to a fixed value.
TEST_F(FriendInfoListTest, RelationCheckKeepsTheFlagOnAnUnknownAnswer) {
    const std::pair<const char*, bool> cases[] = {{"1", true}, {"2", true}, {"0", false}, {"2", false}};
    for (const auto& c : cases) {
        deliver(KvCommand::RelationCheckRelation,
                std::string(R"({"state":1,"relation|checkrelation":{"is_friend":)") + c.first + "}}");
        EXPECT_EQ(model->getISFriend(), c.second) << c.first;
    }
    EXPECT_EQ(listener.calls.back(), std::make_pair(relation::CheckRelation, false));
}

// Runs the same five replies through each of the four commands. An is_ok of 1 reports true, while
// 0 or no is_ok reports false. A reply without its member and a failed request report nothing,
// which leaves three calls per command.
TEST_F(FriendInfoListTest, AddAndRemoveReportIsOkAndBadRepliesTellNobody) {
    const std::pair<KvCommand, const char*> kinds[] = {{KvCommand::RelationAddBlack, "relation|addblack"},
                                                       {KvCommand::RelationAddFriend, "relation|addfriend"},
                                                       {KvCommand::RelationDelBlack, "relation|delblack"},
                                                       {KvCommand::RelationDelFriend, "relation|delfriend"}};
    const std::size_t dialogs = KvDialog::s_allDialogs.size();
    for (const auto& kind : kinds) {
        // Starts the count afresh for each command, so the indexes 0 to 2 below refer to this
        // command's replies.
        listener.calls.clear();
        std::string member = std::string("\"") + kind.second + "\"";
        deliver(kind.first, "{\"state\":1," + member + ":{\"is_ok\":1}}");
        deliver(kind.first, "{\"state\":1," + member + ":{\"is_ok\":0}}");
        deliver(kind.first, "{\"state\":1," + member + ":{}}");
        deliver(kind.first, R"({"state":1})");
        deliver(kind.first, "{\"state\":1," + member + ":{\"is_ok\":1}}", PostInfo::ServerError);
        ASSERT_EQ(listener.calls.size(), 3u) << kind.second;
        EXPECT_TRUE(listener.calls[0].second);
        EXPECT_FALSE(listener.calls[1].second);
        EXPECT_FALSE(listener.calls[2].second);
    }
    // One box per command, from the reply without its member. The failed request adds none here,
    // even though its text looks like a success.
    EXPECT_EQ(KvDialog::s_allDialogs.size(), dialogs + 4);
}

TEST_F(FriendInfoListTest, CardReadsItsMembersAndKeepsTheUid) {
    // The uid is set before the reply comes. The reply carries uid 9, yet 55 must remain, so the
    // card's uid comes from the caller's side and not from the answer.
    model->getCard()->info->uid = 55;
    deliver(
        KvCommand::RelationGetFriendInfo,
        R"({"state":1,"relation|getfriendinfo":{"union_name":"Tigers","country":2,"boom":40,"top_num":3,)"
        R"("prestige":10,"war_sorce":6,"ranking":7,"last_stage":8,"name":"Wei","officer":5,"v_id":2010,"uid":9}})");
    // The pointer is fetched once and read again after the second reply, so the model has to
    // refill the same card and not replace it.
    FriendInfoEx* card = model->getCard();
    EXPECT_EQ(card->union_name, "Tigers");
    EXPECT_EQ(card->country, 2);
    EXPECT_EQ(card->war_sorce, 6);
    EXPECT_EQ(card->last_stage, 8);
    EXPECT_EQ(card->info->name, "Wei");
    EXPECT_EQ(card->info->officer, 5);
    EXPECT_EQ(card->info->uid, 55);
    // A card without its members is the card of a player who has none of them: nothing of the
    // player looked up before stays on it.
    deliver(KvCommand::RelationGetFriendInfo, R"({"state":1,"relation|getfriendinfo":{}})");
    EXPECT_EQ(card->union_name, "");
    EXPECT_EQ(card->ranking, 0);
    EXPECT_EQ(card->country, 0);
    EXPECT_EQ(card->info->name, "");
    EXPECT_EQ(card->info->v_id, 0);
    EXPECT_EQ(card->info->uid, 55);
    EXPECT_EQ(listener.calls.size(), 2u);
}

} // namespace
