// The world map tests against the game stand-in on loopback: the widget fixture's engine with the
// packaged sample assets (the world tables among them), a scripted game server, a fixed server time
// and time zone, and helpers that answer the loading chain and step frames until the channel is idle.
#pragma once

#include "support/ChannelSettled.h"
#include "support/ScreenFixture.h"

#include "GameServer.h"
#include "frame/net/HttpTestWait.h"
#include "frame/net/KvHttpPost1.h"
#include "model/SetFile.h"
#include "model/UserData.h"
#include "ui/KvButton.h"
#include "ui/KvDialog.h"
#include "world/WorldConfig.h"
#include "world/WorldScene.h"

#include "engine/Director.h"
#include "engine/Scene.h"

#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

namespace KvWorldTest {

class WorldNetFixture : public KvTest::ScreenFixture {
protected:
    void SetUp() override {
        ScreenFixture::SetUp();
        setenv("TZ", "UTC", 1);
        tzset();
        for (const char* name :
             {"com_dialog_close_up.png", "com_dialog_close_down.png", "com_dialog_close_disable.png"})
            addFrame(name, 30, 30);
        addFrame("com_dialog_body.png", 40, 40);
        addFrame("com_dialog_head.png", 40, 24);
        addFrame("com_tip_body.png", 40, 40);
        for (int style : {2, 0x10002})
            addFrame(Korvane::KvButton::styleUpFrame(style), 60, 20);
        Korvane::WorldConfig::instance()->reload();
        ASSERT_TRUE(game.start());
        Korvane::SetFile::instance()->domin = game.host();
        Korvane::UserData::instance()->setUid(kUid);
        Korvane::UserData::instance()->setServerTimeAtLogin(kNow);
        // Frames the world's own sheets leave to the hub's.
        for (const char* name : {"add.png", "common_gold.png", "common_silvercoin.png", "com_op_talent.png"})
            addFrame(name, 20, 20);
        answerHud();
    }
    void TearDown() override {
        closeDialogs();
        eng::TestKit::runScene(eng::Scene::create());
        Korvane::WorldScene::releasescene();
        Korvane::KvHttpPost1::instance()->clearPostList();
        settle();
        Korvane::closeKeptConnections();
        game.stop();
        Korvane::UserData::instance()->clearData();
        Korvane::WorldScene::isAddCountry = false;
        Korvane::WorldScene::countryList.clear();
        ScreenFixture::TearDown();
    }

    void settle() {
        Korvane::pollUntil(KvTestKit::channelSettled, [] { eng::TestKit::step(); });
        eng::TestKit::step();
    }
    void answer(const std::string& route, const std::string& body) {
        game.reply(route, devserver::GameReply::json(body));
    }
    // The national war's routes ("country/..."), in order; the HUD's own requests (props, depot) left out.
    void always(const std::string& route, const std::string& body) {
        game.setDefaultReply(route, devserver::GameReply::json(body));
    }
    std::vector<std::string> routes() {
        std::vector<std::string> out;
        for (const std::string& route : allRoutes())
            if (route.rfind("country/", 0) == 0) out.push_back(route);
        return out;
    }
    std::vector<std::string> allRoutes() {
        std::vector<std::string> out;
        for (const devserver::GameRequest& r : game.requests())
            out.push_back(r.route);
        game.clearRequests();
        return out;
    }
    // The HUD's own requests at its start: the depot, the prop grids and the effects.
    void answerHud(const std::string& grids = "", const std::string& effects = "") {
        always("depot/getDepotResInfo", ok("\"depot|getdepotresinfo\":{\"info\":[{\"r_id\":5001,\"num\":8000}"
                                           ",{\"r_id\":5002,\"num\":120}]}"));
        always("props/getUserProps",
               ok("\"props|getuserprops\":{\"gridNum\":\"2\",\"propsIds\":\"" + grids + "\"}"));
        always("props/getPropsEffect", ok("\"props|getpropseffect\":{\"effectInfo\":\"" + effects + "\"}"));
    }
    static Korvane::KvDialog* shownDialog() {
        for (auto it = Korvane::KvDialog::s_allDialogs.rbegin(); it != Korvane::KvDialog::s_allDialogs.rend();
             ++it)
            if ((*it)->isShown() && !(*it)->isClosing()) return *it;
        return nullptr;
    }
    static void closeDialogs() {
        while (Korvane::KvDialog* dialog = shownDialog()) {
            dialog->onButtonIndex(
                dialog->getButtons().empty() ? -1 : static_cast<int>(dialog->getButtons().size()) - 1);
            eng::TestKit::step();
        }
    }
    static std::string ok(const std::string& members) { return "{\"state\":\"1\"," + members + "}"; }

    // The sample's owners: Wei (1) holds 1, 2, 4; Liang (2) 3, 6; Wu (3) 7, 8, 9; 5 is neutral.
    static std::string cityList(int country = 0, int nextTime = 0) {
        return ok("\"country|getcitylist\":{\"list\":[{\"c_id\":\"1\",\"country\":\"1\"},"
                  "{\"c_id\":\"2\",\"country\":\"1\"},{\"c_id\":\"3\",\"country\":\"2\"},"
                  "{\"c_id\":\"4\",\"country\":\"1\"},{\"c_id\":\"5\",\"country\":\"0\"},"
                  "{\"c_id\":\"6\",\"country\":\"2\"},{\"c_id\":\"7\",\"country\":\"3\"},"
                  "{\"c_id\":\"8\",\"country\":\"3\"},{\"c_id\":\"9\",\"country\":\"3\"}],"
                  "\"next_time\":\"" +
                  std::to_string(nextTime) + "\",\"country\":\"" + std::to_string(country) +
                  "\",\"send\":\"1\"}");
    }
    static std::string countries(int wei = 3, int liang = 2, int wu = 3) {
        auto one = [](int id, int n) {
            return "{\"country\":\"" + std::to_string(id) + "\",\"city_num\":\"" + std::to_string(n) +
                   "\",\"old_city_num\":\"" + std::to_string(n) +
                   "\",\"city_info\":\"1:1|2:1\",\"num\":\"40\"," + "\"live_num\":\"12\"}";
        };
        return ok("\"country|getcountry\":{\"list\":[" + one(1, wei) + "," + one(2, liang) + "," +
                  one(3, wu) + "]}");
    }
    static std::string baseInfo(int country) {
        return ok(
            "\"country|getbaseinfo\":{\"country\":\"" + std::to_string(country) +
            "\",\"action\":\"25\",\"feats\":\"300\",\"medal\":\"40\",\"use_num\":\"1\",\"shift_num\":\"2\","
            "\"shift_time\":\"0\",\"day_medal\":\"6\",\"post\":\"3\",\"post_num\":\"1\",\"win_num\":\"9\"}");
    }
    // The world map's loading chain answered once: the cities, the countries' counts, the base info.
    void answerChain(int country = 1, int wei = 3, int liang = 2, int wu = 3) {
        answer("country/getCityList", cityList());
        answer("country/getCountry", countries(wei, liang, wu));
        answer("country/getBaseInfo", baseInfo(country));
    }
    // Enters the world map with the chain answered, and runs it as the scene.
    Korvane::WorldScene* enter(int country = 1, int wei = 3, int liang = 2, int wu = 3) {
        answerChain(country, wei, liang, wu);
        Korvane::WorldScene* world = Korvane::WorldScene::scene();
        eng::Director::instance()->replaceScene(world);
        settle();
        settle();
        return world;
    }

    static constexpr int kUid = 77;
    // 2023-11-15 10:00:00 UTC.
    static constexpr int kNow = 1700042400;
    devserver::GameServer game;
};

} // namespace KvWorldTest
