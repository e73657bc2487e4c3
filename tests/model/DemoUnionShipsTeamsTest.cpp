// The union, tribute sea, team campaign and consort models against the demo world: "demo" leads a
// union and "solo" is shown the union list; the escort page with other players' and NPC ships and
// the own ship's round; a team formed whose silent poll finds a new member, and the open team joined
// by its encoded id; the consorts courted until the flowers run out.
#include "model/BeautyModelList.h"
#include "model/ShipModelList.h"
#include "model/UnionModel.h"
#include "model/YangSanModelList.h"

#include "engine/AutoreleasePool.h"
#include "engine/Clock.h"
#include "engine/Director.h"
#include "engine/Scene.h"
#include "frame/net/KvHttpPost1.h"
#include "model/SetFile.h"
#include "model/UserData.h"

#include "DemoWorld.h"
#include "ModelTestEnv.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace Korvane {
namespace {

// Collects the callbacks of four delegates in one list, so a test can check the order across
// models. Where a callback carries a value, it becomes part of the word.
struct Calls : ShipModelListDelegate, YangSanModelListDelegate, BeautyModelListDelegate, UnionWindowDelegate {
    std::vector<std::string> names;
    void escortUserBack() override { names.push_back("escort"); }
    void callShipBack(int step) override { names.push_back("call" + std::to_string(step)); }
    void startEscortBack() override { names.push_back("start"); }
    void getRewardInfoBack() override { names.push_back("reward"); }
    void getShipRewardBack() override { names.push_back("shipReward"); }
    void createTeamBack() override { names.push_back("create"); }
    void addTeamBack() override { names.push_back("add"); }
    // For example kind 2 gives "data2+" when something changed and "data2=" when nothing did.
    void getDataInfoBack(int kind, bool changed) override {
        names.push_back("data" + std::to_string(kind) + (changed ? "+" : "="));
    }
    void getTeamListBack() override { names.push_back("list"); }
    void getBeautyListBack() override { names.push_back("consorts"); }
    void getDallianceListBack() override { names.push_back("log"); }
    void sendFlowerBack() override { names.push_back("flower"); }
    void getBeautyInfoBack() override { names.push_back("state"); }
    void openUnionHome() override { names.push_back("home"); }
    // The list arrives by value and the unions are owned by it, so they are gone when this
    // returns. Only their number is kept, such as "unions2".
    void openUnionList(std::vector<std::unique_ptr<Union>> unions) override {
        names.push_back("unions" + std::to_string(unions.size()));
    }
};

// Starts the world but logs nobody in, because the tests use different accounts and some switch
// between two. Each test calls logIn() before its first request.
class DemoUnionShipsTeamsTest : public ::testing::Test {
protected:
    DemoUnionShipsTeamsTest() { ModelTestEnv::ensure(); }
    void SetUp() override {
        eng::Clock::installTestClock(1000.0, ModelTestEnv::kMonday10h);
        eng::Director::instance()->reset();
        eng::Director::instance()->runWithScene(eng::Scene::create());
        ASSERT_TRUE(world.start());
        SetFile::instance()->domin = world.host();
        // The union window is installed globally instead of being passed with each call, so
        // TearDown() must take it out again before calls is destroyed.
        UnionModel::windows().install(&calls);
        ShipModelList::instance()->clearData();
    }
    void TearDown() override {
        // Runs while the listeners are still in place, so late replies reach a living object. Only
        // then are the pointers to calls withdrawn and the server stopped.
        drain();
        UnionModel::windows().install(nullptr);
        ShipModelList::instance()->destroy(&calls);
        ShipModelList::instance()->clearData();
        YangSanModelList::instance()->destroy(&calls);
        YangSanModelList::instance()->clearData();
        BeautyModelList::instance()->listener = nullptr;
        world.stop();
        SetFile::instance()->clearData();
        eng::Director::instance()->reset();
        eng::AutoreleasePool::instance().drain();
        eng::Clock::uninstallTestClock();
    }
    // Logs the account's first role in directly with the world.
    void logIn(const std::string& account, int uid) {
        devserver::GameRequest passport{"POST", "user/doPassportLogin", "", "act=" + account + "&pwd=demo"};
        ASSERT_TRUE(world.answer(passport).has_value());
        // Each login in a test gets its own session, S-1 and then S-2, so a second account does
        // not take over the first one's id.
        const std::string session = "S-" + std::to_string(++m_sessions);
        devserver::GameRequest login{"POST", "user/doLogin", "",
                                     "sess_id=" + session + "&account=" + account};
        // An ASSERT returns from the function it stands in, which is why logIn() has to return
        // void.
        ASSERT_TRUE(world.answer(login).has_value());
        UserData* user = UserData::instance();
        user->setSessId(session);
        // The uid is the caller's and is not read from the answer, so it must belong to the
        // account: 101 for "demo", 111 for "solo".
        user->setUid(uid);
        // Puts the player's server time on the same base as the demo ships, whose times are
        // counted from kNow. The test clock's own value plays no part in them.
        user->setServerTimeAtLogin(static_cast<int>(devserver::DemoShips::kNow));
    }
    // Steps frames until the channel is idle and nothing is queued, for at most five real seconds.
    // The step comes before the check so that a request posted just now is not mistaken for one
    // already finished.
    static bool drain() {
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        auto idle = [] {
            return KvHttpPost1::instance()->getChannelState() == KvHttpPost1::Idle &&
                   KvHttpPost1::instance()->getQueueLength() == 0;
        };
        while (std::chrono::steady_clock::now() < deadline) {
            eng::Director::instance()->step(1.0f / 60);
            if (idle()) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return idle();
    }

    devserver::DemoWorld world;
    Calls calls;
    int m_sessions = 0;
};

// The same openUnionBox() leads to two different windows: the home for a member and the list for a
// player without a union. The second login reuses the same models.
TEST_F(DemoUnionShipsTeamsTest, AMemberSeesTheUnionHomeAndAnotherPlayerTheList) {
    logIn("demo", 101);
    UnionModel::instance()->openUnionBox();
    ASSERT_TRUE(drain());
    EXPECT_EQ(UserData::instance()->getUnionId(), 31);
    EXPECT_EQ(UnionModel::instance()->name, "Red Cliff");
    EXPECT_EQ(UnionModel::instance()->logs.size(), 2u);
    logIn("solo", 111);
    UnionModel::instance()->openUnionBox();
    ASSERT_TRUE(drain());
    // logIn() sets only the session, uid and server time, so the union id is checked after the
    // second box has been answered and must no longer be 31.
    EXPECT_EQ(UserData::instance()->getUnionId(), 0);
    EXPECT_EQ(calls.names, (std::vector<std::string>{"home", "unions2"}));
}

// Follows one ship from the escort page through calling, starting and reward. The own ship is kept
// apart from ships(), so it is checked through ownShip().
TEST_F(DemoUnionShipsTeamsTest, TheEscortPageAndTheOwnShipsRound) {
    logIn("demo", 101);
    ShipModelList* ships = ShipModelList::instance();
    ships->escortUser(&calls);
    ASSERT_TRUE(drain());
    std::vector<int> ids;
    for (const ShipModel* ship : ships->ships())
        ids.push_back(ship->id);
    // Wei and Shu sail, 203 has arrived and the own ship is not at sea; the pirate ship sails now.
    EXPECT_EQ(ids, (std::vector<int>{201, 202, 91, 92}));
    // Entries 2 and 3 are ships 91 and 92: the first has not been placed yet, the second has.
    EXPECT_EQ(ships->ships()[2]->placed, 0);
    EXPECT_EQ(ships->ships()[3]->placed, 1);
    EXPECT_EQ(ships->ownShip().id, 101);
    EXPECT_EQ(ships->ownShip().typeId, 1);

    ships->callShip(&calls);
    ASSERT_TRUE(drain());
    // callShip() and this call together account for "call1" and "call2" in the list at the end,
    // and both must come before "start".
    ships->refreshPackEnd();
    ships->startEscort(&calls);
    ASSERT_TRUE(drain());
    // The end lies 150 * 60 = 9000 after kNow, which holds because logIn() set the server time to
    // kNow.
    EXPECT_EQ(ships->ownShip().endTime, devserver::DemoShips::kNow + 150 * 60);
    ships->getRewardInfo(&calls);
    // Posted right behind the reward query without a drain; the expected list still has "reward"
    // before "shipReward".
    ships->getShipReward(&calls);
    ASSERT_TRUE(drain());
    EXPECT_EQ(ships->lossReports().size(), 1u);
    // After the reward the own ship is back at type 1, the type it had before the round.
    EXPECT_EQ(ships->ownShip().typeId, 1);
    EXPECT_EQ(calls.names,
              (std::vector<std::string>{"escort", "call1", "call2", "start", "reward", "shipReward"}));
}

// One role forms a team and polls it, then a second role joins another team from the list the
// first one fetched.
TEST_F(DemoUnionShipsTeamsTest, AFormedTeamFindsANewMemberAndTheOpenTeamIsJoined) {
    logIn("demo", 101);
    YangSanModelList* teams = YangSanModelList::instance();
    teams->postgetTeamList(&calls, 1, 1, 8);
    teams->postcreateTeam(&calls, 1, 1);
    ASSERT_TRUE(drain());
    // The drain inside the loop lets each poll be answered before the next is sent. The first
    // finds nothing new and gives "data2=", the second finds the new member and gives "data2+".
    for (int i = 0; i < 2; ++i) {
        teams->postgetDataInfo(&calls, 1, 1, 8, 1, true);
        ASSERT_TRUE(drain());
    }
    EXPECT_EQ(teams->memberArmy(0).uid, 201);
    EXPECT_EQ(teams->ownArmy().extra, 1);
    logIn("solo", 111);
    // The list was fetched as "demo" and is still there after the switch to "solo". The size is
    // asserted because entry 1 is used next.
    ASSERT_EQ(teams->teams().size(), 2u);
    // Wu's full team comes first; Wei's is open.
    teams->postaddTeam(&calls, 1, teams->teams()[1].id.c_str());
    ASSERT_TRUE(drain());
    // The request carried the encoded id from the list, while t_id is the plain number, so this
    // checks that the right team was meant.
    EXPECT_EQ(teams->team().t_id, devserver::DemoTeams::kOpenTeam);
    EXPECT_EQ(teams->team().leader, 201);
    EXPECT_EQ(calls.names, (std::vector<std::string>{"list", "create", "data2=", "data2+", "add"}));
}

// Sends more flowers than the role has and checks that the surplus one is not reported, while the
// command after it still is.
TEST_F(DemoUnionShipsTeamsTest, ConsortsAreCourtedUntilTheFlowersRunOut) {
    logIn("demo", 101);
    BeautyModelList* consorts = BeautyModelList::instance();
    // The one fetch reports twice, as "consorts" and then as "log". The listener given here also
    // serves operatorBeauty(), which takes none, so TearDown() has to reset it.
    consorts->getSevData(&calls, 0);
    ASSERT_TRUE(drain());
    ASSERT_EQ(consorts->beautyInfos.size(), 2u);
    EXPECT_EQ(consorts->flowerPropsNum, 3);
    EXPECT_EQ(consorts->dalliances.size(), 1u);
    // Four flowers are sent but only three are in stock, so three "flower" words are expected and
    // the fourth attempt leaves none.
    for (int i = 0; i < 4; ++i)
        consorts->operatorBeauty(1, 314);
    // Queued behind the failed fourth flower; its "state" shows that the refusal does not hold up
    // the queue.
    consorts->operatorBeauty(1, 311);
    ASSERT_TRUE(drain());
    // Three flowers were accepted, so the count ends at 3 and not at 4.
    EXPECT_EQ(consorts->getKvBeautyInfoByBId(1)->flower_num, 3);
    EXPECT_EQ(consorts->getKvBeautyInfoByBId(1)->imp_lv, 2);
    EXPECT_EQ(calls.names,
              (std::vector<std::string>{"consorts", "log", "flower", "flower", "flower", "state"}));
}

} // namespace
} // namespace Korvane
