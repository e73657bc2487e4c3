// Shared set-up of the union window tests against the game-server stand-in: the union fixture's
// engine and sample assets, the real channel posting to a scripted server on loopback with a
// logged-in player (101, the owner of union 31), the test clock at the demo's time and the union
// sheet loaded. The wait for the worker thread is a bounded poll.
#pragma once

#include "UnionTestFixture.h"
#include "support/ChannelSettled.h"

#include "frame/KvRCManager.h"
#include "frame/net/KvHttpPost1.h"
#include "model/SetFile.h"
#include "model/UnionModel.h"
#include "model/UserData.h"
#include "ui/KvDialog.h"
#include "ui/KvMessageTip.h"

#include "engine/Clock.h"
#include "engine/LabelTTF.h"

#include "GameServer.h"

#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

namespace KvUnionTest {

class UnionScreensFixture : public UnionTestFixture {
protected:
    static constexpr long long kNow = 1700000000;

    void SetUp() override {
        UnionTestFixture::SetUp();
        eng::Clock::installTestClock(1000.0, kNow);
        for (int style : {4, 0x10004})
            addFrame(Korvane::KvButton::styleUpFrame(style), 60, 20);
        Korvane::KvRCManager::cacheResource(this, "union.png", "union.plist", nullptr);
        ASSERT_TRUE(server.start());
        Korvane::SetFile::instance()->domin = server.host();
        Korvane::UserData* user = Korvane::UserData::instance();
        user->setUid(101);
        user->setSessId("s1");
        user->setVerify("vf9");
        user->setUnionId(31);
        user->setOffer(3);
        Korvane::UnionModel* model = Korvane::UnionModel::instance();
        model->listener = nullptr;
        model->id = 31;
        model->name = "Red Cliff";
        model->simple_name = "R";
        model->desc = "Hold the river";
        model->owner_uid = 101;
        model->owner_name = "Liang";
        model->lv = 3;
        model->honor = 1000;
        model->vip_lv = 1;
        model->vip_exp = 100;
        model->member_num = 7;
        model->member_max = 30;
        model->country = 0;
    }
    void TearDown() override {
        drain();
        server.stop();
        Korvane::KvHttpPost1::instance()->clearPostList();
        Korvane::UnionModel::instance()->listener = nullptr;
        Korvane::UserData::instance()->clearData();
        Korvane::KvRCManager::releaseResources(this, false);
        eng::Clock::uninstallTestClock();
        UnionTestFixture::TearDown();
    }
    static bool runUntil(const std::function<bool()>& done) {
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (std::chrono::steady_clock::now() < deadline) {
            eng::TestKit::step();
            if (done()) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return done();
    }
    static bool drain() { return runUntil(KvTestKit::channelSettled); }
    static devserver::GameReply json(const std::string& body) { return devserver::GameReply::json(body); }
    void reply(const std::string& route, const std::string& members) {
        server.reply(route, json("{\"state\":\"1\"" + (members.empty() ? "" : "," + members) + "}"));
    }
    // The routes asked for so far, in order.
    std::vector<std::string> routes() const {
        std::vector<std::string> out;
        for (const devserver::GameRequest& request : server.requests())
            out.push_back(request.route);
        return out;
    }
    // The last request's value of a body key, "" when absent (still percent-encoded).
    std::string lastField(const std::string& key) const {
        std::vector<devserver::GameRequest> all = server.requests();
        if (all.empty()) return std::string();
        const std::string body = "&" + all.back().body + "&";
        const std::size_t at = body.find("&" + key + "=");
        if (at == std::string::npos) return std::string();
        const std::size_t start = at + key.size() + 2;
        return body.substr(start, body.find('&', start) - start);
    }
    // The text of the message box shown last, "" without one.
    static std::string lastDialogText() {
        if (Korvane::KvDialog::s_allDialogs.empty()) return std::string();
        Korvane::KvDialog* dialog = Korvane::KvDialog::s_allDialogs.back();
        return allText(dialog);
    }
    static std::string toastText() {
        Korvane::KvMessageTip* tip = Korvane::KvMessageTip::sharedTip();
        return tip && tip->getLabel() && tip->getParent() ? tip->getLabel()->getString() : std::string();
    }
    // Every label's text under a node, joined by '|'.
    static std::string allText(eng::Node* node) {
        std::string out;
        if (!node) return out;
        if (auto* label = dynamic_cast<eng::LabelTTF*>(node)) out += label->getString() + "|";
        for (eng::Node* child : node->getChildren())
            out += allText(child);
        return out;
    }
    template <class Window> Window* find() const {
        for (eng::Node* child : m_scene->getChildren())
            if (auto* window = dynamic_cast<Window*>(child)) return window;
        return nullptr;
    }
    template <class Window> Window* open() {
        auto* window = new Window();
        if (!window->init()) {
            window->release();
            return nullptr;
        }
        window->autorelease();
        window->showInScene(false);
        return window;
    }

    devserver::GameServer server;
};

} // namespace KvUnionTest
