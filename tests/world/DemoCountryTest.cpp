// The world map against the demo world's national war: the chain answered from the demo's cities,
// and a capture there changing the owner the scene shows once its push arrives.
#include "WorldNetFixture.h"

#include "DemoCountry.h"
#include "DemoWorld.h"
#include "frame/net/KvPushHandlers.h"
#include "frame/net/KvPushMessage.h"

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
            if (auto reply = demo.answer(request.route, devserver::DemoWorld::formOf(request.body), kUid,
                                         "Player", chat))
                return reply;
            return std::nullopt;
        });
        ASSERT_TRUE(chat.start());
    }
    void TearDown() override {
        chat.stop();
        WorldNetFixture::TearDown();
    }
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
    EXPECT_EQ(routes(),
              (std::vector<std::string>{"country/getCityList", "country/getCountry", "country/getBaseInfo"}));
    EXPECT_EQ(world->getCityList().size(), 9u);
    EXPECT_EQ(world->getCityCountry(9), 3);
    EXPECT_EQ(world->getCountryInfo(3).city_num, 3);
    EXPECT_EQ(world->getCountryInfo(3).getOldCityNumByType(1), 1);
    EXPECT_EQ(world->selfCountryInfo().country, 1);
    EXPECT_EQ(Korvane::UserData::instance()->getAction(), 20);
}

TEST_F(DemoCountryTest, ACaptureChangesTheOwnerAndItsPushMovesTheScene) {
    Korvane::WorldScene* world = enterDemo();
    EXPECT_FALSE(demo.capture(42, 1, chat));
    EXPECT_FALSE(demo.capture(5, 4, chat));
    ASSERT_TRUE(demo.capture(5, 1, chat));
    EXPECT_EQ(demo.owner(5), 1);
    EXPECT_EQ(demo.cityCount(1), 4);
    // The text the chat stand-in pushes, as the monitor hands it on.
    Korvane::KvPushMessage message;
    ASSERT_TRUE(message.parse("4|5|1|0|0"));
    Korvane::KvPushHandlers::registry().call(message.getType(), message);
    EXPECT_EQ(world->getCityCountry(5), 1);
    EXPECT_EQ(world->getCountryInfo(1).city_num, 4);

    // A reload agrees with the pushed state.
    world->refreshHandler();
    settle();
    settle();
    EXPECT_EQ(world->getCountryInfo(1).city_num, 4);
    EXPECT_EQ(world->getCountryInfo(1).old_city_num, 3);
}

TEST_F(DemoCountryTest, AttacksBeatTheDefendersFirstAndThenTakeTheCity) {
    enterDemo();
    using Form = std::map<std::string, std::string>;
    auto ask = [this](const std::string& route, const Form& form) {
        return demo.answer(route, form, kUid, "Player", chat)->body;
    };
    EXPECT_NE(ask("country/doGetWarId", {{"id", "5"}}).find("\"npc\":\"1\",\"war_info\":[101]"),
              std::string::npos);
    EXPECT_NE(ask("country/doGetWarId", {{"id", "8"}}).find("\"uid\":\"501\""), std::string::npos);
    EXPECT_NE(ask("country/getCityHp", {{"id", "5"}}).find("\"hp\":\"1500\""), std::string::npos);
    // The corps of the pass is beaten: the city stays neutral.
    std::string report = ask("country/doWar", {{"id", "5"}, {"c_id", "101"}});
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
    EXPECT_NE(ask("country/getBaseInfo", {}).find("\"action\":\"18\""), std::string::npos);
}

TEST_F(DemoCountryTest, TheMapsAttackTakesTheDemosCityAndLeavesForTheReplay) {
    Korvane::WorldScene* world = enterDemo();
    world->doWar(7, 0, false);
    settle();
    EXPECT_EQ(demo.owner(7), 1);
    EXPECT_EQ(world->getMapLayer(), nullptr);
    EXPECT_EQ(Korvane::UserData::instance()->getMedal(), 18);
}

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
    EXPECT_NE(ask("country/doBuyAction", {}).find("\"action\":\"30\""), std::string::npos);
    EXPECT_NE(ask("country/addCityHp", {{"id", "2"}}).find("\"is_ok\":\"1\""), std::string::npos);
    EXPECT_NE(ask("country/addCityHp", {{"id", "2"}}).find("\"is_ok\":\"0\""), std::string::npos);
}

// A bare chat client on loopback; logs in when asked (frame 4: user id, then the key).
class RawChatClient {
public:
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
    ~RawChatClient() {
        if (m_fd >= 0) ::close(m_fd);
    }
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
        while (m_fd >= 0 && ::poll(&p, 1, waitMs) > 0) {
            char buffer[512];
            const ssize_t n = ::recv(m_fd, buffer, sizeof buffer, 0);
            if (n <= 0) break;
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
    ASSERT_TRUE(chat.waitForOpenClients(3, 2000));
    ASSERT_TRUE(first.login(1));
    ASSERT_TRUE(second.login(2));
    ASSERT_TRUE(chat.waitForFrames(4, 2, 2000));
    first.received(100);
    second.received(100);
    ASSERT_TRUE(demo.capture(7, 2, chat));
    EXPECT_NE(first.received(1000).find("4|7|2|0|3"), std::string::npos);
    EXPECT_NE(second.received(1000).find("4|7|2|0|3"), std::string::npos);
    EXPECT_EQ(stranger.received(100).find("4|7|2"), std::string::npos);
    // Taking a city its owner already holds pushes nothing.
    ASSERT_TRUE(demo.capture(7, 2, chat));
    EXPECT_TRUE(first.received(100).empty());
}

TEST_F(DemoCountryTest, ARoleWithoutACountryIsSentToJoining) {
    demo.setCountry(kUid, 0);
    enterDemo();
    EXPECT_EQ(Korvane::UserData::instance()->getCountry(), 0);
    eng::TestKit::step();
    EXPECT_EQ(Korvane::WorldScene::countryList.size(), 3u);
}

} // namespace
} // namespace KvWorldTest
