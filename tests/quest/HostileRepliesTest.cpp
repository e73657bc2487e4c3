// The quest folder's windows fed hostile replies of their own commands: each window opens headless,
// then every command's well-formed reply (the demo world's answer, or the one the window's own tests
// use) is mutated (members removed, wrong types, extreme numbers, huge arrays and lists) and handed
// to the command's reply handler (the window or the model it asks through), the first variants
// through the real channel to the stand-in on loopback. Nothing may crash, hang a handler for a
// second, or leave the window out of the tree; afterwards the well-formed reply still works.
#include "RewardFixture.h"

#include "model/Errand.h"
#include "model/GuideConfig.h"
#include "model/LoginGiftInfoList.h"
#include "model/MainErrandModel.h"
#include "model/OfficerTaskListModel.h"
#include "model/UserActivityInfo.h"
#include "quest/ActiveRewardPanel.h"
#include "quest/ActivityPanel.h"
#include "quest/KvActivePanel.h"
#include "quest/KvCheckinsPanel.h"
#include "quest/KvLoginGiftPanel.h"
#include "quest/KvTopUpPanel.h"
#include "quest/MainTaskPanel.h"
#include "quest/OfficerPanel.h"
#include "quest/OfficerTaskPanel.h"
#include "support/HostileReplyRun.h"

#include "DemoWorld.h"

#include <optional>
#include <string>

using namespace Korvane;

namespace {

using KvTestKit::HostileCommand;
using KvTestKit::HostileReplyRun;
using KvTestKit::HostileWindow;

// The query must start with "&", because feed() joins it straight onto the session fields. With an
// empty sample the well-formed reply comes from the demo world; a command whose answer needs fixed
// contents passes its own body.
HostileCommand posted(int cmdId, std::string query = "", std::string sample = "") {
    return HostileCommand::posted(cmdId, std::move(query), std::move(sample));
}

// The officer quests of command 3: 1003 done and complete, 1004 open.
const char* const kOfficerQuests =
    R"({"state":1,"Errand|upCurErrandInfo":{"info":[)"
    R"({"id":31,"e_id":1003,"e_type":2,"status":1,"completion_status":[[1,2]]},)"
    R"({"id":32,"e_id":1004,"e_type":2,"status":0,"completion_status":[[0,0]]}],"del":[]}})";
// Main quests carry e_type 1 where the officer quests above carry 2. The id 12 has to match the
// "&id=12" that command 218 sends for the main quest window.
const char* const kMainQuest =
    R"({"state":1,"Errand|upCurErrandInfo":{"info":[)"
    R"({"id":12,"e_id":2,"e_type":1,"status":1,"completion_status":[[1,1]]}],"del":[]}})";

// Signs the demo world in and fills the user data so that each window has something to show, then
// runs tables of windows through feed(). The window openers and handler pickers are static, so
// lambdas that capture nothing can call them.
class QuestHostileRepliesTest : public KvRewardTest::RewardFixture {
protected:
    void SetUp() override {
        RewardFixture::SetUp();
        addFrame("com_op_talent.png", 40, 40);
        addFrame("com_op_talent_small.png", 30, 30);
        addFrame("active_boxbg.png", 40, 40);
        addFrame("topup_reward_box.png", 42, 100);
        addFrame("conmon_box_1.png", 30, 20);
        for (const char* name : {"ui_point_gray.png", "ui_point_orange.png", "vip_bg_0.png", "vip_bg_1.png",
                                 "mail_Icon_Panel.png", "sign_button.png", "sign_button_invalid.png",
                                 "sign_arrow_button.png", "sale_add.png"})
            addFrame(name, 30, 30);
        // The demo world is asked directly here, without the channel. The passport login comes
        // before the game login, and session S-1 and user 101 are the ones feed() sends with every
        // request. A failed assertion ends SetUp, and the test body is then skipped.
        ASSERT_TRUE(demo.answer({"POST", "user/doPassportLogin", "", "act=demo&pwd=demo"}).has_value());
        ASSERT_TRUE(
            demo.answer({"POST", "user/doLogin", "", "sess_id=S-1&account=demo&use_id=101"}).has_value());
        UserData* user = UserData::instance();
        user->reloadSheets();
        user->setOffer(2);
        user->setBoom(2500);
        user->setWage(true);
        user->setSignInDate({});
        // The pieces join into one argument, so the comma at the end of each piece is what
        // separates the event objects; the last one has none.
        events(R"({"a_id":8,"name":"Login","content":"Gift","value":"3:3001:1|1:5001:800"},)"
               R"({"a_id":20,"content":"Spend","value":"x:100:x:1:5001:5000|x:200:x:3:3101:1"},)"
               R"({"a_id":31,"content":"Elite","value":"5:x:3:3001:1"},)"
               R"({"a_id":39,"content":"One","value":"x:100:3:3001:1|x:500:3:3002:2"},)"
               R"({"a_id":5,"content":"Weekend","value":"3:3003:1"})");
    }
    // The quest models are singletons that outlive the fixture, so quests left by a mutated reply
    // would show up in the next test unless cleared. The fixture's own teardown comes last, the
    // reverse of SetUp.
    void TearDown() override {
        HostileReplyRun::closeBoxes();
        OfficerTaskListModel::instance()->clearData();
        Errand::instance()->clearData();
        RewardFixture::TearDown();
    }

    // Runs one window through all its commands. The callback supplies the well-formed body for a
    // route: "&type=2&pos=2" is asked as "sess_id=S-1&use_id=101&type=2&pos=2".
    void feed(const HostileWindow& window) {
        HostileReplyRun run(server, [this](const std::string& route, const std::string& query) {
            std::optional<devserver::GameReply> reply =
                demo.answer({"POST", route, "", "sess_id=S-1&use_id=101" + query});
            // A request the demo world has no answer for gives an empty body instead of reading an
            // empty optional.
            return reply ? reply->body : std::string();
        });
        run.run(window);
    }

    // Finishes opening a panel made with new; ok is the result of its init(), which has already
    // run when this is entered. A null result means that the window could not be opened.
    template <class P> static eng::Node* inScene(P* panel, bool ok) {
        if (!panel) return nullptr;
        // The reference from new is given up before ok is checked, so a panel whose init() failed
        // is still released.
        panel->autorelease();
        if (!ok) return nullptr;
        panel->showInScene(false);
        // Lets the replies to the panel's own opening requests arrive first, so they don't mix
        // with the hostile ones.
        settle();
        return panel;
    }
    // For commands the window answers itself. The cast goes from the node to its delegate side and
    // gives null for a node that is no delegate.
    static KvHttpPost1Delegate* self(eng::Node* node) { return dynamic_cast<KvHttpPost1Delegate*>(node); }
    // For commands whose replies go to a model: the window is ignored and the same delegate
    // returned each time. Only the pointer is kept, so the delegate must outlive the run, as the
    // singletons passed here do.
    static std::function<KvHttpPost1Delegate*(eng::Node*)> model(KvHttpPost1Delegate* delegate) {
        return [delegate](eng::Node*) { return delegate; };
    }

    devserver::DemoWorld demo;
};

// The event list handles its replies itself, while the reward and daily activity windows are fed
// through the models they ask.
TEST_F(QuestHostileRepliesTest, TheEventWindowsAndTheirRewards) {
    auto rewards = [](int type) {
        // The type is captured by value because this inner function runs after the outer call has
        // returned.
        return [type]() -> eng::Node* {
            auto* panel = new ActiveRewardPanel();
            // Set ahead of init(), so the panel is built for the right kind of reward.
            panel->setRewardType(type);
            return inScene(panel, panel->init());
        };
    };
    const HostileWindow windows[] = {
        HostileWindow::held("events",
                            [] {
                                auto* panel = new ActivityPanel();
                                return inScene(panel, panel->init());
                            },
                            self, {posted(194, ""), posted(319, "&code=KORVANE2026&session_id=u7")}),
        HostileWindow::held("gold-spent rewards", rewards(1), model(ActiveRewardModel::instance()),
                            {posted(207, ""), posted(217, "")}),
        HostileWindow::held("count rewards", rewards(10), model(ActiveRewardModel::instance()),
                            {posted(197, ""), posted(210, "")}),
        HostileWindow::held("single-payment rewards", rewards(3), model(ActiveRewardModel::instance()),
                            {posted(320, "", R"({"state":1,"activity|getonepayinfo":{"use_num":"2:1"}})"),
                             posted(321, "&grade=2", R"({"state":1,"activity|useonepaynum":{"is_ok":1}})")}),
        HostileWindow::held("daily activity",
                            [] {
                                // Set inside the opener, so the value is in place each time the
                                // window is opened.
                                UserData::instance()->setDailyActivity(60);
                                auto* panel = new KvActivePanel();
                                return inScene(panel, panel->init());
                            },
                            model(UserActivityInfo::instance()), {posted(221, ""), posted(304, "")}),
    };
    for (const HostileWindow& window : windows)
        feed(window);
}

// The login gift window is listed twice because its replies have two receivers: command 255 goes
// to the window, 201 and 256 to the gift list model. The top-up window takes 256 itself.
TEST_F(QuestHostileRepliesTest, TheGiftWindows) {
    // The declared return type lets the panel pointer, null included, convert to a node. Nothing
    // is settled here, unlike in inScene().
    auto loginGifts = []() -> eng::Node* {
        KvLoginGiftPanel* panel = KvLoginGiftPanel::create();
        if (panel) panel->showInScene(false);
        return panel;
    };
    const HostileWindow windows[] = {
        HostileWindow::held("login gifts", loginGifts, self, {posted(255, "&type=2&pos=2")}),
        HostileWindow::held("login gift lists", loginGifts, model(LoginGiftInfoList::instance()),
                            {posted(201, ""), posted(256, "")}),
        HostileWindow::held("top-up rewards",
                            [] {
                                auto* panel = new KvTopUpPanel();
                                return inScene(panel, panel->init());
                            },
                            self, {posted(204, ""), posted(256, ""), posted(255, "&type=1&pos=1")}),
        HostileWindow::held("sign-in",
                            [] {
                                KvCheckinsPanel* panel = KvCheckinsPanel::create();
                                // Both returns are cast because a lambda without a declared return
                                // type needs the same type from every return; a bare nullptr and a
                                // panel pointer would not compile together.
                                if (!panel) return static_cast<eng::Node*>(nullptr);
                                panel->showInScene(false);
                                return static_cast<eng::Node*>(panel);
                            },
                            self, {posted(226, "")}),
    };
    for (const HostileWindow& window : windows)
        feed(window);
}

// Claiming a quest closes the main quest dialog, so a reply may rightly end it; the quest dialogs
// are therefore run with OnAnyReply, while the officer rank window has to stay.
TEST_F(QuestHostileRepliesTest, TheQuestAndOfficerWindows) {
    const HostileWindow windows[] = {
        HostileWindow::held(
            "main quest",
            [this] {
                // Must be set before the dialog is shown, since opening it asks for the quests.
                // After settle() the dialog holds quest 12, the one command 218 names.
                answer("errand/getCurErrand", kMainQuest);
                MainTaskPanel* panel = MainTaskPanel::create();
                if (!panel) return static_cast<eng::Node*>(nullptr);
                panel->showInScene(false);
                settle();
                return static_cast<eng::Node*>(panel);
            },
            self, {posted(3, "", kMainQuest), posted(218, "&id=12")}, KvTestKit::HostileEnd::OnAnyReply),
        HostileWindow::held(
            "officer rank",
            [this] {
                // Loads both officer quests on opening; record 31, quest 1003, is the one command
                // 218 then names.
                answer("errand/getCurErrand", kOfficerQuests);
                auto* panel = new OfficerPanel();
                return inScene(panel, panel->init());
            },
            self,
            {posted(3, "", kOfficerQuests), posted(218, "&id=31"), posted(103, ""), posted(226, ""),
             posted(106, "", R"({"state":1,"signin|getgiftbag":{"is_ok":1,"reward":[[1,5001,100]]}})"),
             posted(108, "",
                    R"({"state":1,"signin|getsignininfo":{"sign_in_date":[1,2,5],"monthly_supply_number":4,)"
                    R"("used_supply_number":1,"sign_in_id":7}})")}),
        HostileWindow::held(
            "officer quest",
            [] {
                // This dialog is built from the guide's entry for quest 1003, not from a reply, so
                // no quest answer is set up first.
                OfficerTaskPanel* panel =
                    OfficerTaskPanel::create(GuideConfig::instance()->getMainErrandInfo(1003));
                if (!panel) return static_cast<eng::Node*>(nullptr);
                panel->showInScene(false);
                return static_cast<eng::Node*>(panel);
            },
            self, {posted(218, "&id=31")}, KvTestKit::HostileEnd::OnAnyReply),
    };
    for (const HostileWindow& window : windows)
        feed(window);
}

} // namespace
