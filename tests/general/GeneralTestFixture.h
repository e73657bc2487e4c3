// Shared set-up of the generals window tests: the widget fixture's clean engine with the fixed text
// metric and a running scene, the packaged sample assets, the common frames that the sample set lacks,
// and the demo world on loopback with the "demo" role logged in, so every request goes through the
// real channel. The player state starts as the demo role's (officer 1, VIP 0, prestige 10, village 3);
// the generals and resource models start empty. The wait for the worker thread is a bounded poll.
#pragma once

#include "support/ChannelSettled.h"
#include "support/ScreenFixture.h"

#include "frame/KvJsonParser.h"
#include "frame/KvNodeHelper.h"
#include "frame/KvRCManager.h"
#include "frame/net/KvHttpPost1.h"
#include "model/GeneralDataModel.h"
#include "model/GeneralListModel.h"
#include "model/ResourceListModel.h"
#include "model/SetFile.h"
#include "model/UserData.h"
#include "ui/KvButton.h"
#include "ui/KvDialog.h"

#include "engine/Director.h"
#include "engine/GLView.h"

#include "DemoWorld.h"

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace KvGeneralTest {

class GeneralTestFixture : public KvTest::ScreenFixture {
protected:
    void SetUp() override {
        ScreenFixture::SetUp();
        for (const char* name :
             {"com_dialog_close_up.png", "com_dialog_close_down.png", "com_dialog_close_disable.png",
              "com_back.png", "com_op_talent_small.png", "common_check.png", "ui_grid_sel.png",
              "common_selected.png", "common_unselected.png", "com_develop_box.png", "com_develop_right.png",
              "ui_arrow_one.png"})
            addFrame(name, 30, 30);
        for (const char* name : {"com_tab_normal.png", "com_tab_choose.png", "com_tab_disable.png"})
            addFrame(name, 60, 24);
        addFrame("com_dialog_body.png", 40, 40);
        addFrame("com_dialog_head.png", 40, 24);
        addFrame("com_box.png", 40, 40);
        for (int style : {2, 4, 0x10002, 0x10004})
            addFrame(Korvane::KvButton::styleUpFrame(style), 60, 20);

        // The generals window holds its sheet while any of its pages or panels is open.
        Korvane::KvRCManager::cacheResource(this, "general_ui.pvr.ccz", "general_ui.plist", nullptr);
        ASSERT_TRUE(world.start());
        devserver::GameRequest passport{"POST", "user/doPassportLogin", "", "act=demo&pwd=demo"};
        ASSERT_TRUE(world.answer(passport).has_value());
        devserver::GameRequest login{"POST", "user/doLogin", "", "sess_id=S-1&account=demo"};
        ASSERT_TRUE(world.answer(login).has_value());
        Korvane::SetFile::instance()->domin = world.host();
        Korvane::SetFile::instance()->bnobuy = false;
        Korvane::UserData* user = Korvane::UserData::instance();
        user->setSessId("S-1");
        user->setUid(101);
        user->setOffer(1);
        user->setVipLv(0);
        user->setPrestige(10);
        user->setLv(3);
        Korvane::GeneralListModel::instance()->clearData();
        Korvane::ResourceListModel::instance()->clearData();
    }

    void TearDown() override {
        drain();
        Korvane::GeneralDataModel::instance()->delegate = nullptr;
        world.stop();
        Korvane::GeneralListModel::instance()->clearData();
        Korvane::GeneralListModel::instance()->listeners.clear();
        Korvane::ResourceListModel::instance()->listeners.clear();
        Korvane::UserData::instance()->clearData();
        Korvane::KvRCManager::releaseResources(this, false);
        ScreenFixture::TearDown();
    }

    // Steps frames until done holds, for at most a few seconds of real time.
    static bool runUntil(const std::function<bool()>& done) {
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (std::chrono::steady_clock::now() < deadline) {
            eng::TestKit::step();
            if (done()) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return done();
    }
    // Steps until the channel has nothing queued or in flight.
    static bool drain() { return runUntil(KvTestKit::channelSettled); }
    // Whether a node and all its ancestors are visible.
    static bool shown(eng::Node* node) {
        for (eng::Node* n = node; n; n = n->getParent())
            if (!n->isVisible()) return false;
        return node != nullptr;
    }
    // The message boxes now open, by their text.
    static std::vector<std::string> dialogTexts() {
        std::vector<std::string> texts;
        for (Korvane::KvDialog* d : Korvane::KvDialog::s_allDialogs)
            if (d->getParent()) texts.push_back(d->getText());
        return texts;
    }
    // The demo role's roster through command 26: the model counts as loaded from then on, so a page
    // asks for nothing more and a scripted roster stays.
    static void loadRoster() {
        Korvane::GeneralListModel::instance()->getGenerals();
        drain();
    }
    // Fills the generals model from the entries of a roster block, as a reply would.
    static void roster(const std::string& entries, bool whole = true) {
        const std::string reply = "{\"General|upGenerals\":{\"is_new\":" + std::string(whole ? "1" : "0") +
                                  ",\"info\":[" + entries + "]}}";
        Korvane::GeneralListModel::instance()->updateGenerals(
            Korvane::KvJsonParser::readJsonObject(reply.c_str()));
    }
    // One roster entry.
    static std::string general(int id, int lv, const std::string& extra = "") {
        return "{\"g_id\":" + std::to_string(id) + ",\"lv\":" + std::to_string(lv) + extra + "}";
    }
    // The requests the world received so far whose route is route.
    std::vector<devserver::GameRequest> requestsTo(const std::string& route) {
        std::vector<devserver::GameRequest> found;
        for (const devserver::GameRequest& r : world.game().requests())
            if (r.route == route) found.push_back(r);
        return found;
    }
    // The value of one pair of a request body, "" when absent.
    static std::string field(const devserver::GameRequest& request, const std::string& key) {
        const std::string body = "&" + request.body + "&";
        const std::size_t at = body.find("&" + key + "=");
        if (at == std::string::npos) return std::string();
        const std::size_t start = at + key.size() + 2;
        return body.substr(start, body.find('&', start) - start);
    }
    // Sets the design width (the height stays 320), as a wider phone would.
    static void useWidth(float width) {
        eng::Director::instance()->getOpenGLView()->setDesignResolutionSize(width, 320,
                                                                            eng::ResolutionPolicy::ExactFit);
    }

    devserver::DemoWorld world;
};

} // namespace KvGeneralTest
