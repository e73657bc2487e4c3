// The world map's loading chain against the game stand-in: city list, countries and base info in
// order, unification at load with its end ahead and past, replies without their member, the
// no-country exits, and the data side of pushed captures (lists, counts, the unification countdown
// and the loss of the player's country).
#include "WorldNetFixture.h"

#include "frame/net/KvPushHandlers.h"
#include "frame/net/KvPushMessage.h"
#include "home/KvFirstScene.h"
#include "model/ReportSample.h"
#include "world/AddCountryPanel.h"
#include "world/ReunifyPanel.h"

#include <gtest/gtest.h>

namespace KvWorldTest {
namespace {

using Korvane::CountryInfo;
using Korvane::UserData;
using Korvane::WorldScene;

class WorldSceneChainTest : public WorldNetFixture {
protected:
    static void push(const std::string& text) {
        Korvane::KvPushMessage message;
        if (!message.parse(text.c_str())) return;
        Korvane::KvPushHandlers::registry().call(message.getType(), message);
    }
    // The hub's country-joining window, searched anywhere under the running scene.
    static Korvane::AddCountryPanel* joining(eng::Node* node = nullptr) {
        if (!node) node = eng::Director::instance()->getRunningScene();
        if (!node) return nullptr;
        if (auto* panel = dynamic_cast<Korvane::AddCountryPanel*>(node)) return panel;
        for (eng::Node* child : node->getChildren())
            if (Korvane::AddCountryPanel* found = joining(child)) return found;
        return nullptr;
    }
    // The hub, once entered, opens country joining with the list the world handed over. (The hub's
    // first entry resets the channel's host, so each case runs in a fixture of its own.)
    static void expectJoining() {
        eng::TestKit::step(30);
        Korvane::AddCountryPanel* panel = joining();
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(panel->getCountries().size(), 3u);
        EXPECT_FALSE(WorldScene::isAddCountry);
    }
    static int cities(WorldScene* world, int country) { return world->getCountryInfo(country).city_num; }
    static bool leftForHub() {
        eng::TestKit::step();
        return dynamic_cast<Korvane::KvFirstScene*>(eng::Director::instance()->getRunningScene()) != nullptr;
    }
};

TEST_F(WorldSceneChainTest, ChainRunsInOrderAndBooksTheBaseInfo) {
    WorldScene* world = enter(1);
    EXPECT_EQ(routes(),
              (std::vector<std::string>{"country/getCityList", "country/getCountry", "country/getBaseInfo"}));
    ASSERT_EQ(world->getCityList().size(), 9u);
    EXPECT_EQ(world->getCityCountry(7), 3);
    EXPECT_EQ(world->getCityCountry(42), 0);
    ASSERT_EQ(world->getCountryList().size(), 3u);
    EXPECT_EQ(world->getCountryInfo(2).live_num, 12);
    EXPECT_EQ(world->getCountryInfo(2).getOldCityNumByType(2), 1);
    EXPECT_EQ(world->getCountryInfo(2).getOldCityNumByType(5), 0);
    EXPECT_EQ(world->getCountryInfo(0).country, 0);
    EXPECT_EQ(world->selfCountryInfo().country, 1);
    UserData* user = UserData::instance();
    EXPECT_EQ(user->getCountry(), 1);
    EXPECT_EQ(user->getAction(), 25);
    EXPECT_EQ(user->getWfeats(), 300);
    EXPECT_EQ(user->getMedal(), 40);
    EXPECT_EQ(user->getDayMedal(), 6);
    EXPECT_EQ(user->getWinNum(), 9);
    EXPECT_FALSE(WorldScene::isAddCountry);
    EXPECT_EQ(world->getReunifyTime(), 0);
    EXPECT_EQ(world->getReunifyPanel(), nullptr);
    // Wei holds two capitals' worth of types: city 1 (type 1), 2 (type 2), 4 (type 3).
    EXPECT_EQ(world->getCityNumByType(1), 1);
    EXPECT_EQ(world->getCityNumByType(3), 1);
    // Three held at the start of the day and now, two allowed a day.
    EXPECT_EQ(world->restAttackCityNum(), 2);
    EXPECT_EQ(world->attackCityState(), 1);
    EXPECT_EQ(shownDialog(), nullptr);
}

TEST_F(WorldSceneChainTest, UnificationAtLoadPaintsEveryCityAndWaitsForItsEnd) {
    answer("country/getCityList", cityList(2, kNow + 3600));
    WorldScene* world = WorldScene::scene();
    eng::Director::instance()->replaceScene(world);
    settle();
    // The announcement asks for the unification's players.
    EXPECT_EQ(routes(), (std::vector<std::string>{"country/getCityList", "country/getHistory"}));
    ASSERT_EQ(world->getCityList().size(), 9u);
    for (const Korvane::CityListInfo& city : world->getCityList())
        EXPECT_EQ(city.country, 2) << "city " << city.c_id;
    EXPECT_EQ(world->getReunifyTime(), kNow + 3600);
    Korvane::ReunifyPanel* panel = world->getReunifyPanel();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->getTag(), 1);
    EXPECT_EQ(panel->getCountry(), 2);
    EXPECT_TRUE(panel->getSend());

    // At its end the city list is read again; this time the war goes on.
    answerChain();
    eng::TestKit::advance(3601);
    settle();
    settle();
    EXPECT_EQ(routes(),
              (std::vector<std::string>{"country/getCityList", "country/getCountry", "country/getBaseInfo"}));
    EXPECT_EQ(world->getReunifyTime(), 0);
    EXPECT_EQ(world->getReunifyPanel(), nullptr);
    EXPECT_EQ(world->getCityCountry(1), 1);
}

TEST_F(WorldSceneChainTest, UnificationPastItsEndUsesTheServersList) {
    answer("country/getCityList", cityList(2, kNow - 10));
    answer("country/getCountry", countries());
    answer("country/getBaseInfo", baseInfo(1));
    WorldScene* world = WorldScene::scene();
    settle();
    settle();
    EXPECT_EQ(routes(),
              (std::vector<std::string>{"country/getCityList", "country/getCountry", "country/getBaseInfo"}));
    EXPECT_EQ(world->getCityCountry(9), 3);
    EXPECT_EQ(world->getReunifyPanel(), nullptr);
}

TEST_F(WorldSceneChainTest, ReunifyPanelsButtonLeavesTheWorld) {
    answer("country/getCityList", cityList(3, kNow + 60));
    WorldScene* world = WorldScene::scene();
    eng::Director::instance()->replaceScene(world);
    settle();
    world->getCountryList();
    ASSERT_NE(world->getReunifyPanel(), nullptr);
    world->getReunifyPanel()->onButtonClick(world->getReunifyPanel()->getLeaveButton());
    EXPECT_TRUE(leftForHub());
    EXPECT_FALSE(WorldScene::isAddCountry);
}

TEST_F(WorldSceneChainTest, RepliesWithoutTheirMemberShowTheTipAndStopTheChain) {
    for (const char* route : {"country/getCityList", "country/getCountry", "country/getBaseInfo"}) {
        SCOPED_TRACE(route);
        const std::string r(route);
        const std::string bad = ok("\"other\":{}");
        answer("country/getCityList", r == "country/getCityList" ? bad : cityList());
        if (r != "country/getCityList")
            answer("country/getCountry", r == "country/getCountry" ? bad : countries());
        if (r == "country/getBaseInfo") answer("country/getBaseInfo", bad);
        WorldScene* world = WorldScene::scene();
        eng::Director::instance()->replaceScene(world);
        settle();
        settle();
        const std::vector<std::string> sent = routes();
        ASSERT_FALSE(sent.empty());
        EXPECT_EQ(sent.back(), r);
        ASSERT_NE(shownDialog(), nullptr);
        EXPECT_EQ(eng::Director::instance()->getRunningScene(), world);
        closeDialogs();
        // The map stays usable: asking again runs the chain.
        answerChain();
        world->refreshHandler();
        settle();
        settle();
        EXPECT_EQ(routes().size(), 3u);
        EXPECT_EQ(UserData::instance()->getCountry(), 1);
        eng::TestKit::runScene(eng::Scene::create());
        WorldScene::releasescene();
    }
}

TEST_F(WorldSceneChainTest, APlayerWithoutACountryGoesToJoining) {
    enter(0);
    EXPECT_TRUE(leftForHub());
    expectJoining();
}

TEST_F(WorldSceneChainTest, APlayerWhoseCountryVanishedFromTheListGoesToJoining) {
    enter(5);
    EXPECT_TRUE(leftForHub());
    expectJoining();
}

TEST_F(WorldSceneChainTest, PushedCapturesMoveTheOwnerAndTheCounts) {
    WorldScene* world = enter(1);
    push("4|5|1|x|0");
    EXPECT_EQ(world->getCityCountry(5), 1);
    EXPECT_EQ(cities(world, 1), 4);
    EXPECT_EQ(cities(world, 2), 2);
    // The own record keeps the base-info reply's counts.
    EXPECT_EQ(world->selfCountryInfo().city_num, 3);
    push("4|6|1|x|2");
    EXPECT_EQ(world->getCityCountry(6), 1);
    EXPECT_EQ(cities(world, 1), 5);
    EXPECT_EQ(cities(world, 2), 1);

    // Unknown cities, owners outside 0 to 3 and broken fields change nothing.
    for (const char* bad :
         {"4|42|1|x|2", "4|3|7|x|2", "4|3|1|x|9", "4|3|-1|x|2", "4|3|one|x|2", "4|3", "4"}) {
        push(bad);
        EXPECT_EQ(world->getCityCountry(3), 2) << bad;
        EXPECT_EQ(cities(world, 1), 5) << bad;
        EXPECT_EQ(cities(world, 2), 1) << bad;
    }
    EXPECT_EQ(world->getReunifyTime(), 0);
    EXPECT_FALSE(leftForHub());
}

TEST_F(WorldSceneChainTest, APushWhileTheWorldIsNotRunningIsDropped) {
    WorldScene* world = enter(1);
    eng::TestKit::runScene(eng::Scene::create());
    push("4|5|1|x|0");
    EXPECT_EQ(world->getCityCountry(5), 0);
    EXPECT_EQ(cities(world, 1), 3);
}

TEST_F(WorldSceneChainTest, TheLastCountryWithCitiesStartsTheCountdownWithoutARequest) {
    WorldScene* world = enter(1, 3, 1, 1);
    routes();
    push("4|3|1|x|2");
    EXPECT_EQ(world->getReunifyTime(), 0);
    // The frames that waited for the chain's replies moved the test clock on: the countdown starts
    // from the server time of the push itself.
    const int pushedAt = Korvane::UserData::instance()->getServerTime();
    push("4|7|1|x|3");
    // "24|8": a day on, at seven o'clock local time (UTC here), minutes and seconds kept.
    std::time_t expected = pushedAt + 24 * 3600;
    std::tm local{};
    gmtime_r(&expected, &local);
    local.tm_hour = 7;
    EXPECT_EQ(world->getReunifyTime(), static_cast<int>(timegm(&local)));
    ASSERT_NE(world->getReunifyPanel(), nullptr);
    EXPECT_EQ(world->getReunifyPanel()->getCountry(), 1);
    EXPECT_TRUE(routes().empty());
}

TEST_F(WorldSceneChainTest, LosingTheLastCityTestsTheUpdatedListNotTheStaleOwnRecord) {
    // Liang (2) is the player's; its own record from base info says two cities.
    WorldScene* world = enter(2, 3, 2, 3);
    ASSERT_EQ(world->selfCountryInfo().city_num, 2);
    push("4|3|1|x|2");
    EXPECT_FALSE(leftForHub());
    push("4|6|3|x|2");
    EXPECT_EQ(cities(world, 2), 0);
    EXPECT_EQ(WorldScene::countryList.size(), 3u);
    EXPECT_TRUE(leftForHub());
    eng::TestKit::step(30);
    EXPECT_NE(joining(), nullptr);
}

TEST_F(WorldSceneChainTest, TheMidnightResetRefreshesOnlyAnExistingWorld) {
    UserData::dailyResets().callAll();
    settle();
    EXPECT_EQ(WorldScene::current(), nullptr);
    EXPECT_TRUE(routes().empty());

    enter(1);
    routes();
    answerChain();
    UserData::dailyResets().callAll();
    settle();
    settle();
    EXPECT_EQ(routes().front(), "country/getCityList");
}

TEST_F(WorldSceneChainTest, AnAttackBooksMedalsAndActionAndSendsTheCityAndCorps) {
    WorldScene* world = enter(1);
    routes();
    const int action = UserData::instance()->getAction();
    answer("country/doWar",
           ReportSample::reply("country|dowar",
                               ReportSample::report(1, 1, 1, 1, "\"medal\":\"7\",\"atk_city\":\"2\"")));
    world->doWar(5, 101, true);
    settle();
    const std::vector<devserver::GameRequest> sent = game.requests();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].route, "country/doWar");
    EXPECT_NE(sent[0].body.find("&id=5&c_id=101"), std::string::npos);
    EXPECT_EQ(UserData::instance()->getMedal(), 47);
    EXPECT_EQ(UserData::instance()->getDayMedal(), 13);
    EXPECT_EQ(UserData::instance()->getAction(), action - 1);
}

} // namespace
} // namespace KvWorldTest
