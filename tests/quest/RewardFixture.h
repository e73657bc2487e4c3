// Shared set-up of the event and reward window tests: the widget fixture's clean engine and fixed text
// metric on a running scene, the packaged sample assets (configuration database, text tables), the
// common frames registered from code, and a game-server stand-in on loopback that the request channel
// talks to. Frames are stepped while a request is out.
#pragma once

#include "support/ChannelSettled.h"
#include "support/ScreenFixture.h"

#include "frame/KvJsonParser.h"
#include "frame/KvNodeHelper.h"
#include "frame/KvTextManage.h"
#include "frame/net/KvHttpPost1.h"
#include "frame/net/PostInfo.h"
#include "model/ActiveRewardModel.h"
#include "model/ActivityListModel.h"
#include "model/LoginGiftInfoList.h"
#include "model/SetFile.h"
#include "model/TopUp.h"
#include "model/UserActivityInfo.h"
#include "model/UserData.h"
#include "ui/KvButton.h"
#include "ui/KvDialog.h"
#include "ui/KvFloatMessage.h"

#include "engine/Director.h"
#include "engine/LabelTTF.h"

#include "GameServer.h"

#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

namespace KvRewardTest {

// A test queues replies with answer(), presses a button and calls settle(), then reads what was
// sent through routes() and lastBody() and what was shown through floatTexts() and
// lastDialogText(). deliver() and events() skip the network and hand a reply straight to a window
// or to the event list model. The models are singletons that outlast a test, so TearDown lets open
// requests finish first, then stops the server and empties the shared state.
class RewardFixture : public KvTest::ScreenFixture {
protected:
    void SetUp() override {
        ScreenFixture::SetUp();
        // Local time conversions in the tests and the code under test then give the same day on
        // every machine; tzset makes the C library pick up the changed variable.
        setenv("TZ", "UTC", 1);
        tzset();
        for (const char* name :
             {"com_dialog_close_up.png", "com_dialog_close_down.png", "com_dialog_close_disable.png"})
            addFrame(name, 30, 30);
        addFrame("com_dialog_body.png", 40, 40);
        addFrame("com_dialog_head.png", 40, 24);
        addFrame("com_tip_body.png", 40, 40);
        addFrame("com_box.png", 40, 40);
        for (int style : {2, 0x10002, 4, 0x10004, 5, 0x10005})
            addFrame(Korvane::KvButton::styleUpFrame(style), 60, 20);
        for (const char* name : {"com_tab_normal.png", "com_tab_choose.png", "com_tab_disable.png"})
            addFrame(name, 60, 24);
        // A fatal failure here leaves SetUp and skips the test body, but TearDown still runs.
        ASSERT_TRUE(server.start());
        Korvane::SetFile::instance()->domin = server.host();
        Korvane::UserData* user = Korvane::UserData::instance();
        user->setSessId("S-1");
        user->setUid(101);
    }
    void TearDown() override {
        // Must come first: replies still on their way need the server, the windows and the models
        // in place.
        settle();
        Korvane::KvHttpPost1::instance()->clearPostList();
        server.stop();
        // Loops over a copy, so a dialog that takes itself off s_allDialogs while being removed
        // cannot invalidate the iteration.
        for (Korvane::KvDialog* dialog : std::vector<Korvane::KvDialog*>(Korvane::KvDialog::s_allDialogs))
            dialog->removeFromParent();
        // Listeners are plain pointers to windows of this test. They are cut before the models are
        // cleared, so that clearing cannot call a window that is already gone.
        Korvane::ActiveRewardModel::instance()->listener = nullptr;
        Korvane::LoginGiftInfoList::instance()->listener = nullptr;
        Korvane::LoginGiftInfoList::instance()->clearData();
        Korvane::UserActivityInfo::instance()->m_listener = nullptr;
        Korvane::UserActivityInfo::instance()->clearData();
        Korvane::ActivityListModel::instance()->clearData();
        Korvane::TopUp::instance()->clearData();
        Korvane::UserData::instance()->clearData();
        ScreenFixture::TearDown();
    }

    // Steps frames (the network answers on its own threads) until done or five seconds passed.
    static bool runUntil(const std::function<bool()>& done) {
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (std::chrono::steady_clock::now() < deadline) {
            // The frame is stepped before the condition is tested, so at least one frame runs even
            // when it already holds.
            eng::TestKit::step();
            if (done()) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        // A last look after the deadline. Running out of time only returns false, and settle()
        // ignores that, so a stuck request shows up in the test's later expectations.
        return done();
    }
    static void settle() { runUntil(KvTestKit::channelSettled); }
    std::vector<std::string> routes() const {
        std::vector<std::string> out;
        for (const devserver::GameRequest& r : server.requests())
            out.push_back(r.route);
        return out;
    }
    // Empty when nothing has been sent yet, so a search in it fails instead of reading past an
    // empty list.
    std::string lastBody() const {
        const std::vector<devserver::GameRequest> seen = server.requests();
        return seen.empty() ? "" : seen.back().body;
    }
    // Call it before the press that sends the request. Broken JSON can be passed as well, since
    // the body is not checked here.
    void answer(const std::string& route, const std::string& body) {
        server.reply(route, devserver::GameReply::json(body));
    }
    // Runs the window's reply handler within the call, as a successful post, so no settle() is
    // needed before checking the result.
    static void deliver(Korvane::KvHttpPost1Delegate* to, int cmdId, const std::string& reply) {
        Korvane::PostInfo* info = Korvane::PostInfo::create();
        info->cmdId = cmdId;
        info->status = Korvane::PostInfo::Success;
        info->reply = reply;
        to->onHttpPostBack(info);
    }
    // Takes the entries without their brackets, separated by commas, as in {"a_id":8},{"a_id":20};
    // an empty string makes an empty list.
    static void events(const std::string& entries) {
        Korvane::ActivityListModel::instance()->updateActivity(Korvane::KvJsonParser::readJsonObject(
            (R"({"state":1,"main|getactivitylist":{"list":[)" + entries + "]}}").c_str()));
    }
    // Looks only at direct children of the running scene, in child order, so back() is the last
    // message among them; one without a label is skipped.
    static std::vector<std::string> floatTexts() {
        std::vector<std::string> out;
        for (eng::Node* child : eng::Director::instance()->getRunningScene()->getChildren())
            if (auto* message = dynamic_cast<Korvane::KvFloatMessage*>(child))
                if (message->getLabel()) out.push_back(message->getLabel()->getString());
        return out;
    }
    static std::string lastDialogText() {
        return Korvane::KvDialog::s_allDialogs.empty() ? ""
                                                       : Korvane::KvDialog::s_allDialogs.back()->getText();
    }
    static std::string activity(const char* key) {
        return Korvane::KvTextManage::instance()->get("activity_CN.json", key);
    }
    static std::string loginGift(const char* key) {
        return Korvane::KvTextManage::instance()->get("logingift_CN.json", key);
    }
    static std::string common(const char* key) { return Korvane::commonText(key); }
    // False for a null frame and for a null node or one that is not a sprite. The cast only serves
    // isFrameDisplayed, which takes a non-const pointer.
    static bool shows(const eng::SpriteFrame* frame, eng::Node* node) {
        auto* sprite = dynamic_cast<eng::Sprite*>(node);
        return sprite && frame && sprite->isFrameDisplayed(const_cast<eng::SpriteFrame*>(frame));
    }

    // googletest builds a new fixture object for each test, so each one gets its own server.
    devserver::GameServer server;
};

} // namespace KvRewardTest
