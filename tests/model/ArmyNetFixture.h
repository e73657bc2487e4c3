// Shared set-up of the army models' request tests: the real channel posting to a game-server
// stand-in on loopback with a logged-in session, frames stepped by the Director, and the army
// models emptied before and after. The wait for the worker thread is a bounded poll.
#pragma once

#include "engine/AutoreleasePool.h"
#include "engine/Clock.h"
#include "engine/Director.h"
#include "engine/Scene.h"
#include "frame/net/KvHttpPost1.h"
#include "model/CropModelList.h"
#include "model/SetFile.h"
#include "model/UserData.h"

#include "GameServer.h"
#include "ModelTestEnv.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>

class ArmyNetFixture : public ::testing::Test {
protected:
    // Members of the derived fixtures reach model singletons: the assets must be set first.
    ArmyNetFixture() { ModelTestEnv::ensure(); }
    void SetUp() override {
        ModelTestEnv::ensure();
        eng::Clock::installTestClock(1000.0, ModelTestEnv::kMonday10h);
        eng::Director::instance()->reset();
        eng::Director::instance()->runWithScene(eng::Scene::create());
        ASSERT_TRUE(server.start());
        Korvane::SetFile::instance()->domin = server.host();
        Korvane::UserData* user = Korvane::UserData::instance();
        user->setUid(7);
        user->setSessId("s1");
        user->setVerify("vf9");
        Korvane::CropModelList::instance()->clearData();
    }
    void TearDown() override {
        runUntil(
            [] { return Korvane::KvHttpPost1::instance()->getChannelState() == Korvane::KvHttpPost1::Idle; });
        server.stop();
        Korvane::CropModelList::instance()->clearData();
        Korvane::UserData::instance()->clearData();
        eng::Director::instance()->reset();
        eng::AutoreleasePool::instance().drain();
        eng::Clock::uninstallTestClock();
    }
    // Steps frames until done holds, for at most a few seconds of real time.
    static bool runUntil(const std::function<bool()>& done) {
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (std::chrono::steady_clock::now() < deadline) {
            eng::Director::instance()->step(1.0f / 60);
            if (done()) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return done();
    }
    // Steps until the channel has nothing queued or in flight.
    static bool drain() {
        return runUntil([] {
            Korvane::KvHttpPost1* channel = Korvane::KvHttpPost1::instance();
            return channel->getChannelState() == Korvane::KvHttpPost1::Idle && channel->getQueueLength() == 0;
        });
    }
    static devserver::GameReply json(const std::string& body) { return devserver::GameReply::json(body); }
    // The value of one pair of a request body, "" when absent.
    static std::string field(const devserver::GameRequest& request, const std::string& key) {
        const std::string body = "&" + request.body + "&";
        const std::size_t at = body.find("&" + key + "=");
        if (at == std::string::npos) return std::string();
        const std::size_t start = at + key.size() + 2;
        return body.substr(start, body.find('&', start) - start);
    }

    devserver::GameServer server;
};
