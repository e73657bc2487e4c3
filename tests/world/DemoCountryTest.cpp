// The world map against the demo world's national war: the chain answered from the demo's cities,
// and a capture there changing the owner the scene shows once its push arrives.
#include "WorldNetFixture.h"

#include "DemoCountry.h"
#include "DemoWorld.h"
#include "frame/net/KvPushHandlers.h"
#include "frame/net/KvPushMessage.h"
#include "world/AddCountryPanel.h"
#include "world/CountryPostPanel.h"
#include "world/CountryPostTip.h"
#include "world/SelectCountryPanel.h"

#include "engine/LabelTTF.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace KvWorldTest {
namespace {

class DemoCountryTest : public WorldNetFixture {
protected:
    void SetUp() override {
        WorldNetFixture::SetUp();
        game.setHandler([this](const devserver::GameRequest& request) -> std::optional<devserver::GameReply> {
            // The body is parsed into a form first, and each request is answered for the same
            // user, kUid. A route the demo does not know gives an empty result in place of an
            // invented reply.
            if (auto reply = demo.answer(request.route, devserver::DemoWorld::formOf(request.body), kUid,
                                         "Player", chat))
                return reply;
            return std::nullopt;
        });
        // Captures push through this server and the raw clients connect to its port, so a failed
        // start ends the test here.
        ASSERT_TRUE(chat.start());
    }
    void TearDown() override {
        // Stopped before the base fixture is torn down, so no chat client is served while the rest
        // goes away.
        chat.stop();
        WorldNetFixture::TearDown();
    }
    // Enters the world without queued answers, since the demo supplies them. The scene asks for
    // its data in a chain of three requests, and two settles let it run to the end.
    Korvane::WorldScene* enterDemo() {
        Korvane::WorldScene* world = Korvane::WorldScene::scene();
        eng::Director::instance()->replaceScene(world);
        settle();
        settle();
        return world;
    }

    devserver::DemoCountry demo;
    devserver::ChatServer chat;
};

TEST_F(DemoCountryTest, ChainLoadsTheDemosCitiesAndCountries) {
    Korvane::WorldScene* world = enterDemo();
    // The order matters as well as the set: cities, then countries, then the player's own data.
    EXPECT_EQ(routes(),
              (std::vector<std::string>{"country/getCityList", "country/getCountry", "country/getBaseInfo"}));
    EXPECT_EQ(world->getCityList().size(), 9u);
    EXPECT_EQ(world->getCityCountry(9), 3);
    EXPECT_EQ(world->getCountryInfo(3).city_num, 3);
    EXPECT_EQ(world->getCountryInfo(3).getOldCityNumByType(1), 1);
    EXPECT_EQ(world->selfCountryInfo().country, 1);
    // Starting value for the action points. Attacks and purchases in the other tests count from
    // this 20.
    EXPECT_EQ(Korvane::UserData::instance()->getAction(), 20);
}

TEST_F(DemoCountryTest, ACaptureChangesTheOwnerAndItsPushMovesTheScene) {
    Korvane::WorldScene* world = enterDemo();
    // Refused captures return false: the demo has nine cities, so there is no city 42, and there
    // is no country 4.
    EXPECT_FALSE(demo.capture(42, 1, chat));
    EXPECT_FALSE(demo.capture(5, 4, chat));
    ASSERT_TRUE(demo.capture(5, 1, chat));
    EXPECT_EQ(demo.owner(5), 1);
    // City 5 was neutral, so Wei gains one, from 3 to 4, and no other country loses one.
    EXPECT_EQ(demo.cityCount(1), 4);
    // The text the chat stand-in pushes, as the monitor hands it on.
    Korvane::KvPushMessage message;
    // The text starts with the type, 4, followed by city 5 and its new owner, 1.
    ASSERT_TRUE(message.parse("4|5|1|0|0"));
    // Handed to the registry directly, so the scene's reaction is tested without waiting for the
    // network.
    Korvane::KvPushHandlers::registry().call(message.getType(), message);
    EXPECT_EQ(world->getCityCountry(5), 1);
    EXPECT_EQ(world->getCountryInfo(1).city_num, 4);

    // A reload agrees with the pushed state.
    world->refreshHandler();
    settle();
    settle();
    EXPECT_EQ(world->getCountryInfo(1).city_num, 4);
    // The old count keeps the value from before the capture, while the current one has moved on to
    // 4.
    EXPECT_EQ(world->getCountryInfo(1).old_city_num, 3);
}

TEST_F(DemoCountryTest, AttacksBeatTheDefendersFirstAndThenTakeTheCity) {
    enterDemo();
    using Form = std::map<std::string, std::string>;
    // The result is used without a check for an empty one, so only routes the demo answers may be
    // passed in.
    auto ask = [this](const std::string& route, const Form& form) {
        return demo.answer(route, form, kUid, "Player", chat)->body;
    };
    // City 5 is guarded by a computer corps with id 101, while the defender of city 8 is a user
    // with a uid.
    EXPECT_NE(ask("country/doGetWarId", {{"id", "5"}}).find("\"npc\":\"1\",\"war_info\":[101]"),
              std::string::npos);
    EXPECT_NE(ask("country/doGetWarId", {{"id", "8"}}).find("\"uid\":\"501\""), std::string::npos);
    EXPECT_NE(ask("country/getCityHp", {{"id", "5"}}).find("\"hp\":\"1500\""), std::string::npos);
    // The corps of the pass is beaten: the city stays neutral.
    std::string report = ask("country/doWar", {{"id", "5"}, {"c_id", "101"}});
    // Beating the defenders and taking the city are separate attacks: atk_city is 0 while the
    // corps still had to be beaten, although the attack itself was won.
    EXPECT_NE(report.find("\"atk_city\":\"0\""), std::string::npos);
    EXPECT_TRUE(demo.corpsOf(5).empty());
    EXPECT_EQ(demo.owner(5), 0);
    // Undefended now, it falls to the next attack.
    report = ask("country/doWar", {{"id", "5"}, {"c_id", "0"}});
    EXPECT_NE(report.find("\"atk_city\":\"1\""), std::string::npos);
    EXPECT_EQ(demo.owner(5), 1);
    // Now the player's own, like city 4.
    EXPECT_NE(ask("country/doWar", {{"id", "5"}}).find("\"state\":\"0\""), std::string::npos);
    EXPECT_NE(ask("country/doWar", {{"id", "4"}}).find("\"state\":\"0\""), std::string::npos);
    // Two attacks were fought and two were refused. The points went from 20 to 18, so a refused
    // attack costs nothing.
    EXPECT_NE(ask("country/getBaseInfo", {}).find("\"action\":\"18\""), std::string::npos);
}

TEST_F(DemoCountryTest, TheMapsAttackTakesTheDemosCityAndLeavesForTheReplay) {
    Korvane::WorldScene* world = enterDemo();
    // Goes through the scene, so the request, the reply and the scene's reaction all run. One
    // attack is enough here, where the guarded city 5 needs two.
    world->doWar(7, 0, false);
    settle();
    EXPECT_EQ(demo.owner(7), 1);
    // The map layer is gone because the scene gives it up when it leaves for the replay.
    EXPECT_EQ(world->getMapLayer(), nullptr);
    EXPECT_EQ(Korvane::UserData::instance()->getMedal(), 18);
}

// The requests build on one another: the bought grid adds a third entry, the effect is listed only
// after a prop was used, and the refreshed list still has three entries. Reordering them would
// change the expected texts.
TEST_F(DemoCountryTest, PropsAreDrawnBoughtUsedAndTheirEffectsListed) {
    using Form = std::map<std::string, std::string>;
    auto ask = [this](const std::string& route, const Form& form) {
        return demo.answer(route, form, kUid, "Player", chat)->body;
    };
    EXPECT_NE(ask("props/getUserProps", {}).find("\"propsIds\":\"3:0|1:0\""), std::string::npos);
    EXPECT_NE(ask("props/buyGrid", {}).find("\"props_ids\":\"3:0|1:0|1:0\""), std::string::npos);
    EXPECT_NE(ask("props/useProps", {{"num", "1"}, {"id", "0"}, {"c_id", "0"}}).find("\"is_ok\":\"1\""),
              std::string::npos);
    EXPECT_NE(ask("props/useProps", {{"num", "1"}}).find("\"state\":\"0\""), std::string::npos);
    EXPECT_NE(ask("props/useProps", {{"num", "9"}}).find("\"state\":\"0\""), std::string::npos);
    EXPECT_NE(ask("props/getPropsEffect", {}).find("remain_times"), std::string::npos);
    EXPECT_NE(ask("props/refreshProps", {}).find("\"props_ids\":\"2:0|3:0|1:0\""), std::string::npos);
    // Buying raises the action points by ten, from the starting 20 to 30.
    EXPECT_NE(ask("country/doBuyAction", {}).find("\"action\":\"30\""), std::string::npos);
    EXPECT_NE(ask("country/addCityHp", {{"id", "2"}}).find("\"is_ok\":\"1\""), std::string::npos);
    // The same city cannot be repaired twice in a row. The refusal comes as is_ok 0, not as the
    // state 0 that the refused props give.
    EXPECT_NE(ask("country/addCityHp", {{"id", "2"}}).find("\"is_ok\":\"0\""), std::string::npos);
}

// A bare chat client on loopback; logs in when asked (frame 4: user id, then the key).
class RawChatClient {
public:
    // Port and address must be in network byte order. When the connection fails the descriptor is
    // set back to -1, which login() and received() check, so the test fails on a result and not on
    // a bad descriptor.
    explicit RawChatClient(int port) {
        m_fd = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_port = htons(static_cast<uint16_t>(port));
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        if (::connect(m_fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0) {
            ::close(m_fd);
            m_fd = -1;
        }
    }
    // The client owns its descriptor and closes it here, so an object must not be copied: both
    // copies would close the same one.
    ~RawChatClient() {
        if (m_fd >= 0) ::close(m_fd);
    }
    // True only when a single send took the whole frame. MSG_NOSIGNAL turns a connection closed by
    // the other side into an error, where SIGPIPE would end the test process. It does not wait for
    // the server to handle the login.
    bool login(int uid) {
        std::vector<unsigned char> payload;
        devserver::ChatServer::putInt(payload, uid);
        devserver::ChatServer::putText(payload, "ck");
        const std::vector<unsigned char> bytes = devserver::ChatServer::frame(4, payload);
        return m_fd >= 0 &&
               ::send(m_fd, bytes.data(), bytes.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(bytes.size());
    }
    // Everything that arrives within the wait.
    std::string received(int waitMs) {
        std::string out;
        pollfd p{m_fd, POLLIN, 0};
        // The first wait lasts up to waitMs. Once something has come, only 50 ms more are allowed
        // for the next piece, so a silent client costs the full wait and a busy one ends soon
        // after its last data.
        while (m_fd >= 0 && ::poll(&p, 1, waitMs) > 0) {
            char buffer[512];
            const ssize_t n = ::recv(m_fd, buffer, sizeof buffer, 0);
            // 0 means that the other side closed the connection and a negative value an error.
            // Both end the reading, and what came before is kept.
            if (n <= 0) break;
            // The bytes are kept raw, frame headers included, so the tests search the result for a
            // text and do not compare it whole.
            out.append(buffer, static_cast<std::size_t>(n));
            waitMs = 50;
        }
        return out;
    }

private:
    int m_fd = -1;
};

TEST_F(DemoCountryTest, ACapturePushesTypeFourToEveryLoggedInClientOnly) {
    RawChatClient first(chat.port()), second(chat.port()), stranger(chat.port());
    // All three must be connected before the capture. Otherwise the stranger's silence could just
    // mean that it had not arrived yet.
    ASSERT_TRUE(chat.waitForOpenClients(3, 2000));
    ASSERT_TRUE(first.login(1));
    ASSERT_TRUE(second.login(2));
    // A sent login is not yet a handled one. Waiting for two frames of type 4 makes sure the
    // server has seen both before the push goes out.
    ASSERT_TRUE(chat.waitForFrames(4, 2, 2000));
    // Drains whatever the logins brought, so that the later reads see only what the captures
    // cause.
    first.received(100);
    second.received(100);
    ASSERT_TRUE(demo.capture(7, 2, chat));
    EXPECT_NE(first.received(1000).find("4|7|2|0|3"), std::string::npos);
    EXPECT_NE(second.received(1000).find("4|7|2|0|3"), std::string::npos);
    // The stranger is connected but never logged in. A short wait is enough, as the others have
    // already received the push.
    EXPECT_EQ(stranger.received(100).find("4|7|2"), std::string::npos);
    // Taking a city its owner already holds pushes nothing.
    ASSERT_TRUE(demo.capture(7, 2, chat));
    // The repeated capture still returns true. The check for emptiness works because the reads
    // above have taken everything from the first push.
    EXPECT_TRUE(first.received(100).empty());
}

TEST_F(DemoCountryTest, ARoleWithoutACountryIsSentToJoining) {
    // Must come before entering, since the scene learns the country from the chain's reply.
    demo.setCountry(kUid, 0);
    enterDemo();
    EXPECT_EQ(Korvane::UserData::instance()->getCountry(), 0);
    eng::TestKit::step();
    // The list is static and so survives the scene that loaded it. The joining window is filled
    // from it.
    EXPECT_EQ(Korvane::WorldScene::countryList.size(), 3u);
}

// The demo's joining: the role without a country gets the one holding the fewest cities (Liang),
// and only once the roulette has stopped on it.
TEST_F(DemoCountryTest, TheDemoAssignsARoleWithoutACountryTheWeakestOne) {
    for (const char* name : {"wars_join_addup.png", "wars_join_adddown.png", "wars_join_adddisable.png",
                             "wars_join_backup.png", "wars_join_backdown.png"})
        addFrame(name, 40, 40);
    demo.setCountry(kUid, 0);
    auto* panel = new Korvane::AddCountryPanel();
    // The list given to the panel only decides which buttons light up and where the roulette can
    // stop. The demo picks the country from its own cities, so Liang has to be lit for the
    // roulette to reach it.
    ASSERT_TRUE(panel->init({{1, 4, 4, {}, 0, 0}, {2, 2, 2, {}, 0, 0}, {3, 3, 3, {}, 0, 0}}));
    panel->autorelease();
    panel->showInParent(m_scene, false);
    panel->onButtonClick(panel->getJoinButton());
    settle();
    EXPECT_TRUE(panel->isRolling());
    EXPECT_EQ(Korvane::UserData::instance()->getCountry(), 0);
    // Liang is entry 1 of {1, 2, 3}. Step 41 gives 41 mod 3 = 2 and step 42 gives 0, so the
    // roulette runs on to step 43, the last one possible with three countries.
    for (int frame = 0; frame < 60 * 20 && !panel->isStopped(); ++frame)
        eng::TestKit::step();
    EXPECT_EQ(Korvane::UserData::instance()->getCountry(), 2);
    // The client and the demo must agree: the one was set by the roulette's stop, the other when
    // the request was answered.
    EXPECT_EQ(demo.countryOf(kUid), 2);
    // A second request is refused: the role has its country now.
    std::optional<devserver::GameReply> again = demo.answer("country/addCountry", {}, kUid, "Player", chat);
    ASSERT_TRUE(again.has_value());
    // Country 0 is the refusal that the panel answers by turning its join button on again.
    EXPECT_NE(again->body.find("\"country\":\"0\""), std::string::npos);
}

TEST_F(DemoCountryTest, TheDemosChangeIsFreeThenBlockedForADay) {
    for (const char* name :
         {"wars_join_addup.png", "wars_join_adddown.png", "wars_join_adddisable.png", "wars_join_backup.png",
          "wars_join_backdown.png", "wars_join_yang.png", "wars_join_liang.png", "wars_join_yue.png"})
        addFrame(name, 40, 40);
    // Gives an empty text when there is no reply, so the searches below fail as checks and nothing
    // empty is read.
    auto shiftTime = [this] {
        std::optional<devserver::GameReply> reply =
            demo.answer("country/getShiftInfo", {}, kUid, "Player", chat);
        return reply ? reply->body : std::string();
    };
    // With a fixed clock the end of the block can be compared to the second.
    demo.setNow(kNow);
    Korvane::UserData::instance()->setCountry(1);
    // 0 means that no block is running and the change is open.
    EXPECT_NE(shiftTime().find("\"shift_time\":\"0\""), std::string::npos);
    auto* panel = new Korvane::SelectCountryPanel();
    ASSERT_TRUE(panel->init());
    panel->autorelease();
    panel->showInParent(m_scene, false);
    settle();
    // Country 1 is the role's own: Liang is the first to choose.
    EXPECT_EQ(panel->getSelectIndex(), 1);
    panel->onButtonClick(panel->getConfirmButton());
    settle();
    // The loading screen shows that the panel took the change as accepted.
    EXPECT_NE(panel->getLoading(), nullptr);
    EXPECT_EQ(demo.countryOf(kUid), 2);
    EXPECT_EQ(demo.shiftsOf(kUid), 2);
    // The block ends 24 * 3600 = 86400 seconds after the fixed time at which the change was made.
    EXPECT_NE(shiftTime().find("\"shift_time\":\"" + std::to_string(kNow + 24 * 3600) + "\""),
              std::string::npos);
    // Asked of the demo directly, past the panel, to show that the demo itself enforces the block.
    // The refusal leaves the role in country 2.
    std::optional<devserver::GameReply> blocked =
        demo.answer("props/shiftCountry", {{"id", "3"}}, kUid, "Player", chat);
    ASSERT_TRUE(blocked.has_value());
    EXPECT_NE(blocked->body.find("\"is_ok\":\"0\""), std::string::npos);
    EXPECT_EQ(demo.countryOf(kUid), 2);
}

TEST_F(DemoCountryTest, TheDemosPostsAndTheirHoldersByUid) {
    Korvane::UserData::instance()->reloadSheets();
    for (const char* stem : {"yang", "yue", "beam"})
        for (const char* state : {"_small.png", "_big.png", "_diable.png"})
            addFrame(std::string("wars_") + stem + state, 30, 30);
    // Set before the panel is built, as the panel opens on the player's country when that country
    // has holders.
    Korvane::UserData::instance()->setCountry(3);
    auto* panel = new Korvane::CountryPostPanel();
    ASSERT_TRUE(panel->init());
    panel->autorelease();
    panel->showInParent(m_scene, false);
    settle();
    EXPECT_EQ(panel->getCountry(), 3);
    EXPECT_EQ(panel->getNameLabel(4)->getString(), "Gan Ning");
    // Each country has at least one holder in the demo, so no tab is disabled.
    for (int tab = 0; tab < 3; ++tab)
        EXPECT_TRUE(panel->getTab(tab)->isEnable());
    panel->onButtonClick(panel->getPostButton(2));
    settle();
    ASSERT_NE(panel->getTip(), nullptr);
    // Value 2 of the tip is the war score.
    EXPECT_EQ(panel->getTip()->getValue(2)->getString(), "220");
    // Liang's only holder sits on post 1.
    panel->onButtonClick(panel->getTab(2));
    // Tab 2 is country 2, as Liang comes last among the tabs. The change of tab also closes the
    // open tip.
    EXPECT_EQ(panel->getCountry(), 2);
    EXPECT_EQ(panel->getNameLabel(1)->getString(), "Zhao Yun");
    EXPECT_EQ(panel->getTip(), nullptr);
}

// Uses the whole demo world without a scene. The two logins must come first and in this order,
// since the later requests identify the role by the session id alone.
TEST(DemoWorldCountryTest, TheSoloRoleHasNoCountryUntilItJoins) {
    devserver::DemoWorld world;
    ASSERT_TRUE(world.answer({"POST", "user/doPassportLogin", "", "act=solo&pwd=demo"}).has_value());
    ASSERT_TRUE(world.answer({"POST", "user/doLogin", "", "sess_id=S-1&account=solo"}).has_value());
    auto ask = [&world](const char* route) {
        std::optional<devserver::GameReply> reply = world.answer({"POST", route, "", "sess_id=S-1"});
        return reply ? reply->body : std::string();
    };
    EXPECT_NE(ask("country/getBaseInfo").find("\"country\":\"0\""), std::string::npos);
    EXPECT_NE(ask("country/addCountry").find("\"country\":\"2\""), std::string::npos);
    EXPECT_NE(ask("country/getBaseInfo").find("\"country\":\"2\""), std::string::npos);
    // The same request that gave country 2 is now refused with 0, because the role has joined. The
    // order of these four requests is what the test checks.
    EXPECT_NE(ask("country/addCountry").find("\"country\":\"0\""), std::string::npos);
}

} // namespace
} // namespace KvWorldTest
