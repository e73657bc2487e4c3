// A scene fixture logged into the demo world on loopback (account "demo", role Liang), for the
// screens whose commands the demo world answers: elite stages and invasion.
#pragma once

#include "BattleTestKit.h"

#include "DemoWorld.h"

#include <cstdlib>
#include <string>

namespace BattleTestKit {

inline std::string memberOf(const std::string& body, const std::string& key) {
    const std::string mark = "\"" + key + "\":";
    std::size_t at = body.find(mark);
    if (at == std::string::npos) return std::string();
    at += mark.size();
    if (body[at] == '"') {
        std::size_t end = body.find('"', at + 1);
        return body.substr(at + 1, end - at - 1);
    }
    std::size_t end = body.find_first_of(",}", at);
    return body.substr(at, end - at);
}

// Logs the demo role in on the stand-in as the login chain would and gives the player its session;
// the role's uid.
inline int logInDemo(devserver::DemoWorld& world) {
    auto passport = world.answer({"POST", "user/doPassportLogin", "", "act=demo&pwd=demo"});
    const std::string session = memberOf(passport->body, "sess_id");
    auto role = world.answer({"POST", "user/doLogin", "", "sess_id=" + session + "&account=demo"});
    const int uid = std::atoi(memberOf(role->body, "uid").c_str());
    Korvane::UserData* user = Korvane::UserData::instance();
    user->setUid(uid);
    user->setSessId(session);
    user->setVerify("vf" + std::to_string(uid));
    return uid;
}

class WorldFixture : public SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        ASSERT_TRUE(world.start());
        Korvane::SetFile::instance()->domin = world.host();
        Korvane::SetFile::instance()->bnobuy = false;
        logInDemo(world);
    }
    void TearDown() override {
        closeBoxes();
        runUntil([] {
            closeBoxes();
            return channelIdle();
        });
        Korvane::KvHttpPost1::instance()->clearPostList();
        Korvane::SetFile::instance()->bnobuy = false;
        world.stop();
        runUntil([] { return Korvane::KvHttpConnection::runningTransfers() == 0; });
        SceneFixture::TearDown();
    }
    // The requests of that route the stand-in has seen so far, oldest first.
    std::vector<devserver::GameRequest> sent(const std::string& route) const {
        std::vector<devserver::GameRequest> found;
        for (const devserver::GameRequest& r : world.game().requests())
            if (r.route == route) found.push_back(r);
        return found;
    }

    mutable devserver::DemoWorld world;
};

} // namespace BattleTestKit
