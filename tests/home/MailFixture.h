// The town hub against the demo world in-process, with the demo account's role logged in by hand
// (no login road): the main menu opens the mail window through the channel on loopback. Frames are
// stepped by the test kit; waits for the real sockets are bounded polls.
#pragma once

#include "frame/KvTextManage.h"
#include "frame/net/KvHttpPost1.h"
#include "home/KvFirstMenuLayer.h"
#include "home/KvFirstScene.h"
#include "home/KvMailPanel.h"
#include "home/KvMailTab.h"
#include "home/KvQrLoginPanel.h"
#include "home/UnionMailPanel.h"
#include "model/MailModelList.h"
#include "model/SetFile.h"
#include "model/UserData.h"
#include "ui/KvColorLabel.h"
#include "ui/KvDialog.h"
#include "ui/KvMessageTip.h"

#include "DemoWorld.h"
#include "engine/Director.h"
#include "engine/LabelTTF.h"
#include "engine/Scene.h"
#include "engine/TestKit.h"
#include "support/AppKit.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <functional>
#include <string>
#include <thread>
#include <vector>

namespace Korvane {

// Starts the app, shows the hub scene and points the client at a server owned by the fixture, with
// session and role ids set to match the two logins sent to it. Tests then call a handler, let
// settle() run frames until the post channel is quiet, and read the result from the boxes, the
// toast or the server's request log. The singletons outlive a test, so TearDown empties them in an
// order that lets requests finish before the server stops.
class MailFixture : public ::testing::Test {
protected:
    void SetUp() override {
        // Pins local time to UTC so that time-dependent results agree on any machine; tzset makes
        // the C library reread the variable.
        setenv("TZ", "UTC", 1);
        tzset();
        KvTest::startApp();
        hub = KvFirstScene::scene();
        eng::TestKit::runScene(hub);
        menu = hub->getMenu();
        ASSERT_NE(menu, nullptr);
        // The hub shows its login panel at start; here the role is logged in by hand.
        if (KvQrLoginPanel* login = KvQrLoginPanel::current()) login->removeFromParent();
        KvQrLoginPanel::freeInstance();
        menu->setVisible(true);
        KvHttpPost1::instance()->clearPostList();
        // A fatal failure here skips the test body, but gtest still runs TearDown.
        ASSERT_TRUE(world.start());
        SetFile::instance()->domin = world.host();
        ASSERT_TRUE(world.answer({"POST", "user/doPassportLogin", "", "act=demo&pwd=demo"}).has_value());
        // This login carries session S-1 and role 101; the same two values go into UserData below,
        // so the client's later requests match the server's session.
        ASSERT_TRUE(
            world.answer({"POST", "user/doLogin", "", "sess_id=S-1&account=demo&use_id=101"}).has_value());
        UserData::instance()->setSessId("S-1");
        UserData::instance()->setUid(101);
        // As the heartbeat of the demo world leaves them: one system and two player mails unread.
        MailModelList::instance()->setMailNum(1, 2);
    }
    void TearDown() override {
        // Pending requests end while the server is still up. Closing boxes runs their button
        // handlers, which may queue more, so the list is cleared after that.
        settle();
        closeBoxes();
        KvHttpPost1::instance()->clearPostList();
        world.stop();
        UserData::instance()->clearData();
        MailModelList::instance()->clearData();
        // A listener left by one test could otherwise be called during the next, after what it
        // refers to is gone.
        MailModelList::instance()->outcomeListener = nullptr;
        KvFirstScene::reset();
        eng::TestKit::reset();
    }

    static void settle() {
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        // Both conditions count: the queue can be empty while the last request is still under way.
        // After five seconds the loop gives up silently, leaving the caller's checks to fail.
        while (std::chrono::steady_clock::now() < deadline &&
               (KvHttpPost1::instance()->getChannelState() != KvHttpPost1::Idle ||
                KvHttpPost1::instance()->getQueueLength() != 0)) {
            eng::TestKit::step();
            std::this_thread::yield();
        }
        eng::TestKit::step();
    }
    // Looks at direct children only and returns the first match, or null.
    template <typename Window> static Window* windowIn(eng::Node* parent) {
        for (eng::Node* child : parent->getChildren())
            if (auto* window = dynamic_cast<Window*>(child)) return window;
        return nullptr;
    }
    KvMailPanel* openMail() {
        menu->onButtonClick(menu->getRoundButton(0));
        settle();
        // Thirty more frames after the replies give the window time to finish appearing.
        eng::TestKit::step(30);
        return windowIn<KvMailPanel>(menu);
    }
    // The routes the world was asked since the last call, "mail/" and "union/" ones only.
    std::vector<std::string> newRoutes() {
        std::vector<std::string> out;
        const std::vector<devserver::GameRequest> all = world.game().requests();
        // With m_seen at 3 and five logged requests, entries 3 and 4 are examined and m_seen
        // becomes 5. The heartbeat route passes the filter too.
        for (std::size_t i = m_seen; i < all.size(); ++i)
            if (all[i].route.rfind("mail/", 0) == 0 || all[i].route.rfind("union/", 0) == 0 ||
                all[i].route == "user/doHeartbeat")
                out.push_back(all[i].route);
        m_seen = all.size();
        return out;
    }
    std::string lastBody() {
        const std::vector<devserver::GameRequest> all = world.game().requests();
        return all.empty() ? std::string() : all.back().body;
    }
    static void tapNode(eng::Node* node) {
        const eng::Size size = node->getContentSize();
        eng::TestKit::tap(node->convertToWorldSpace(eng::Point(size.width / 2, size.height / 2)));
    }
    static std::string text(const KvColorLabel* label) {
        std::string out;
        for (unsigned i = 0; label && i < label->runCount(); ++i)
            out += label->runAt(static_cast<int>(i))->getString();
        return out;
    }
    // A box that is fading out no longer counts as open, even while it is still listed.
    static std::vector<KvDialog*> openBoxes() {
        std::vector<KvDialog*> boxes;
        for (KvDialog* d : KvDialog::s_allDialogs)
            if (d->isShown() && d->getParent() && !d->isClosing()) boxes.push_back(d);
        return boxes;
    }
    static std::string topBox() {
        std::vector<KvDialog*> boxes = openBoxes();
        return boxes.empty() ? std::string() : boxes.back()->getText();
    }
    // openBoxes() returns its own vector, so handlers that change the dialog list do not disturb
    // this loop.
    static void closeBoxes() {
        for (KvDialog* d : openBoxes())
            d->onButtonIndex(0);
        eng::TestKit::step();
    }
    // Empty when the tip is off screen, so the text of an earlier toast is not reported.
    static std::string toast() {
        KvMessageTip* tip = KvMessageTip::sharedTip();
        return tip && tip->getParent() && tip->getLabel() ? tip->getLabel()->getString() : std::string();
    }
    static const char* mailText(const char* key) {
        return KvTextManage::instance()->get("mail_CN.json", key);
    }
    static const char* unionText(const char* key) {
        return KvTextManage::instance()->get("union_CN.json", key);
    }

    devserver::DemoWorld world;
    // Plain pointers, valid until TearDown resets the scene.
    KvFirstScene* hub = nullptr;
    KvFirstMenuLayer* menu = nullptr;
    std::size_t m_seen = 0;
};

} // namespace Korvane
