// Shared set-up of the trade window tests: the widget fixture's clean engine with the fixed text
// metric and a running scene, the packaged sample assets, the common frames the sample set lacks,
// and the demo world on loopback with the "demo" role logged in, so every request goes through the
// real channel. The wait for the worker thread is a bounded poll.
#pragma once

#include "support/ChannelSettled.h"
#include "support/ScreenFixture.h"

#include "frame/KvNodeHelper.h"
#include "frame/net/KvHttpPost1.h"
#include "model/SetFile.h"
#include "model/UserData.h"
#include "ui/KvButton.h"
#include "ui/KvColorLabel.h"
#include "ui/KvDialog.h"
#include "ui/KvFloatMessage.h"

#include "engine/Director.h"
#include "engine/LabelTTF.h"

#include "DemoWorld.h"

#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

namespace KvItemTest {

class ItemTestFixture : public KvTest::ScreenFixture {
protected:
    void SetUp() override {
        ScreenFixture::SetUp();
        for (const char* name :
             {"com_dialog_close_up.png", "com_dialog_close_down.png", "com_dialog_close_disable.png"})
            addFrame(name, 30, 30);
        addFrame("com_dialog_body.png", 40, 40);
        addFrame("com_dialog_head.png", 40, 24);
        addFrame("com_box.png", 40, 40);
        for (int style : {2, 4, 0x10002, 0x10004})
            addFrame(Korvane::KvButton::styleUpFrame(style), 60, 20);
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
        user->setVipLv(0);
    }

    void TearDown() override {
        drain();
        world.stop();
        Korvane::UserData::instance()->clearData();
        Korvane::SetFile::instance()->bnobuy = false;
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
    // The dialogs now open.
    static std::vector<Korvane::KvDialog*> openDialogs() {
        std::vector<Korvane::KvDialog*> open;
        for (Korvane::KvDialog* d : Korvane::KvDialog::s_allDialogs)
            if (d->getParent()) open.push_back(d);
        return open;
    }
    // The texts of the colour labels under node, depth first.
    static std::vector<std::string> colorTexts(eng::Node* node) {
        std::vector<std::string> texts;
        if (!node) return texts;
        if (auto* label = dynamic_cast<Korvane::KvColorLabel*>(node)) texts.push_back(label->getRealStr());
        for (eng::Node* child : node->getChildren()) {
            std::vector<std::string> more = colorTexts(child);
            texts.insert(texts.end(), more.begin(), more.end());
        }
        return texts;
    }
    // The texts of the floating messages in the running scene, each its labels' texts joined.
    static std::vector<std::string> floatTexts() {
        std::vector<std::string> texts;
        eng::Node* scene = eng::Director::instance()->getRunningScene();
        if (!scene) return texts;
        for (eng::Node* child : scene->getChildren())
            if (dynamic_cast<Korvane::KvFloatMessage*>(child)) texts.push_back(labelTexts(child));
        return texts;
    }
    static std::string labelTexts(eng::Node* node) {
        std::string text;
        if (auto* label = dynamic_cast<eng::LabelTTF*>(node)) text += label->getString();
        for (eng::Node* child : node->getChildren())
            text += labelTexts(child);
        return text;
    }
    // The requests the world received so far whose route is route.
    std::vector<devserver::GameRequest> requestsTo(const std::string& route) {
        std::vector<devserver::GameRequest> found;
        for (const devserver::GameRequest& r : world.game().requests())
            if (r.route == route) found.push_back(r);
        return found;
    }

    devserver::DemoWorld world;
};

} // namespace KvItemTest
