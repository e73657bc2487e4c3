// The login road against the demo world in-process: a running scene with the login panel shown,
// the world's game and chat servers on loopback as the chosen zone, and a login delegate standing
// in for the hub. Frames are stepped by the Director; waits for the real sockets are bounded polls.
#pragma once

#include "frame/KvTextManage.h"
#include "frame/net/HttpTestWait.h"
#include "frame/net/KvHttpConnection.h"
#include "frame/net/KvHttpPost1.h"
#include "frame/net/KvNetMonitor.h"
#include "home/KvFirstScene.h"
#include "home/KvLoginDelegate.h"
#include "home/KvQrLoginPanel.h"
#include "home/UpdateLayer.h"
#include "model/SetFile.h"
#include "model/UserData.h"
#include "ui/KvDialog.h"

#include "DemoWorld.h"

#include "engine/Director.h"
#include "engine/LabelTTF.h"
#include "engine/Scene.h"
#include "engine/TestKit.h"
#include "support/AppKit.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

namespace Korvane {

struct HubStandIn : KvLoginDelegate {
    void onLoginSuc() override { ++logins; }
    int logins = 0;
};

class LoginRoadFixture : public ::testing::Test {
protected:
    void SetUp() override {
        KvTest::startApp();
        scene = eng::Scene::create();
        eng::TestKit::runScene(scene);
        SetFile::clearData();
        SetFile::instance()->clear();
        UserData::instance()->setUid(0);
        UserData::instance()->setSessId("");
        UserData::instance()->setLoginFinished(0);
        ASSERT_TRUE(world.start());
        UpdateLayer::setUpdateUrls(world.packageUrl(), world.versionUrl());
        settleChannel();
        showPanel();
    }

    void TearDown() override {
        closeBoxes();
        runUntil([] { return KvHttpPost1::instance()->getChannelState() == KvHttpPost1::Idle; }, 3000);
        KvHttpPost1::instance()->clearPostList();
        KvNetMonitor::sharedNetMonitor()->disConnect();
        KvQrLoginPanel::freeInstance();
        closeKeptConnections();
        world.stop();
        poll([] { return KvHttpConnection::runningTransfers() == 0; }, 5000);
        UpdateLayer::setUpdateUrls("", "");
        // A lost session leaves the hub running as the scene; the next test starts without it.
        KvFirstScene::reset();
        eng::TestKit::reset();
    }

    // A request another test left in flight ends (its server is gone) and the queue empties.
    static void settleChannel() {
        KvHttpPost1* channel = KvHttpPost1::instance();
        channel->clearPostList();
        closeBoxes();
        runUntil(
            [&] {
                closeBoxes();
                return channel->getChannelState() == KvHttpPost1::Idle &&
                       KvHttpConnection::runningTransfers() == 0;
            },
            5000);
        channel->clearPostList();
        channel->hide();
    }

    // As the hub shows it at start or after a logout: no role is logged in.
    void showPanel() {
        UserData::instance()->setLoginFinished(0);
        KvQrLoginPanel::freeInstance();
        panel = KvQrLoginPanel::instance();
        panel->setLoginDelegate(&hub);
        eng::Director::instance()->getRunningScene()->addChild(panel, 100);
        panel->setLoginBtn(true);
    }

    static bool poll(const std::function<bool()>& done, int timeoutMs) {
        auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
        while (std::chrono::steady_clock::now() < deadline) {
            if (done()) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return done();
    }

    static void frame() { eng::Director::instance()->step(1.0f / 60); }

    static bool runUntil(const std::function<bool()>& done, int timeoutMs = 8000) {
        return poll(
            [&] {
                frame();
                return done();
            },
            timeoutMs);
    }

    // The chain has come to rest: the hub was told, a box waits, or a panel of the road waits.
    void startLogin(const std::string& account, const std::string& password = "demo") {
        panel->severLoginOk("Demo Zone", "http://" + world.host(), account, password);
    }

    bool runToHub(int logins = 1) {
        return runUntil([&] { return hub.logins >= logins; });
    }

    // Runs until the chain stopped with the panel usable again.
    bool runToRest() {
        return runUntil([&] {
            return KvQrLoginPanel::current() && !KvQrLoginPanel::current()->isChainRunning() &&
                   KvHttpPost1::instance()->getQueueLength() == 0 && openBoxes().empty() == false;
        });
    }

    static std::vector<KvDialog*> openBoxes() {
        std::vector<KvDialog*> boxes;
        for (KvDialog* d : KvDialog::s_allDialogs)
            if (d->isShown() && d->getParent()) boxes.push_back(d);
        return boxes;
    }

    static void closeBoxes() {
        for (KvDialog* d : openBoxes())
            d->onButtonIndex(0);
    }

    // Every label text under the node.
    static void texts(eng::Node* node, std::vector<std::string>& out) {
        if (auto* label = dynamic_cast<eng::LabelTTF*>(node)) out.push_back(label->getString());
        for (eng::Node* child : node->getChildren())
            texts(child, out);
    }

    static bool boxShows(const std::string& text) {
        for (KvDialog* d : openBoxes()) {
            if (d->getText() == text) return true;
            std::vector<std::string> all;
            texts(d, all);
            for (const std::string& t : all)
                if (t == text) return true;
        }
        return false;
    }

    template <typename T> T* findInScene() const {
        for (eng::Node* child : scene->getChildren())
            if (auto* found = dynamic_cast<T*>(child)) return found;
        return nullptr;
    }

    // The routes of the game requests in arrival order, the update files left out.
    std::vector<std::string> routes() {
        std::vector<std::string> out;
        for (const devserver::GameRequest& r : world.game().requests())
            if (r.route.rfind("/res/", 0) != 0) out.push_back(r.route);
        return out;
    }

    std::vector<devserver::GameRequest> requestsTo(const std::string& route) {
        std::vector<devserver::GameRequest> out;
        for (const devserver::GameRequest& r : world.game().requests())
            if (r.route == route) out.push_back(r);
        return out;
    }

    static std::string report(const char* key) {
        return KvTextManage::instance()->getLinked("txt_report_msg", key);
    }
    static std::string common(const char* key) {
        return KvTextManage::instance()->get(KvTextManage::COMMON_TABLE, key);
    }

    devserver::DemoWorld world;
    eng::Scene* scene = nullptr;
    KvQrLoginPanel* panel = nullptr;
    HubStandIn hub;
};

} // namespace Korvane
