// The daily activity model: the daily errands (command 221) and spending points (304) through the
// real channel to the demo world on loopback, then the reply rules on crafted replies: a missing
// member shows the failure box and tells nobody, a failed request is ignored, absent errands read
// as zero, and the logout reset.
#include "model/UserActivityInfo.h"

#include "engine/Array.h"
#include "engine/AutoreleasePool.h"
#include "engine/Director.h"
#include "engine/Scene.h"
#include "frame/net/KvCommand.h"
#include "frame/net/KvHttpPost1.h"
#include "frame/net/PostInfo.h"
#include "model/CallbackUserActivityDelegate.h"
#include "model/DailyTaskListModel.h"
#include "model/SetFile.h"
#include "model/UserData.h"
#include "ui/KvDialog.h"

#include "DemoWorld.h"

#include <gtest/gtest.h>

#include "ModelTestEnv.h"

#include <chrono>
#include <functional>
#include <thread>
#include <vector>

using namespace Korvane;

namespace {

constexpr int kEveryday = commandId(KvCommand::ErrandGetEverydayErrand);
constexpr int kUse = commandId(KvCommand::ErrandUseActivity);

struct Listener : CallbackUserActivityDelegate {
    std::vector<bool> calls;
    void callbackUserActivity(bool ok) override { calls.push_back(ok); }
};

class UserActivityInfoTest : public ::testing::Test {
protected:
    void SetUp() override {
        ModelTestEnv::ensure();
        eng::Director::instance()->reset();
        eng::Director::instance()->runWithScene(eng::Scene::create());
        model->clearData();
        model->m_listener = &listener;
    }
    void TearDown() override {
        model->m_listener = nullptr;
        model->clearData();
        eng::Director::instance()->reset();
        eng::AutoreleasePool::instance().drain();
    }
    void deliver(int cmdId, const std::string& reply, int status = PostInfo::Success) {
        PostInfo* info = PostInfo::create();
        info->cmdId = cmdId;
        info->status = status;
        info->reply = reply;
        model->onHttpPostBack(info);
    }
    static bool runUntil(const std::function<bool()>& done) {
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (std::chrono::steady_clock::now() < deadline) {
            eng::Director::instance()->step(1.0f / 60);
            if (done()) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return done();
    }

    UserActivityInfo* model = UserActivityInfo::instance();
    Listener listener;
};

} // namespace

TEST_F(UserActivityInfoTest, DailyErrandsAndSpendingAgainstTheDemoWorld) {
    devserver::DemoWorld world;
    ASSERT_TRUE(world.start());
    SetFile::instance()->domin = world.host();
    // A logged-in role of the demo world: the session of a passport login, then the role login.
    ASSERT_TRUE(world.answer({"POST", "user/doPassportLogin", "", "act=demo&pwd=demo"}).has_value());
    UserData* user = UserData::instance();
    user->setSessId("S-1");
    user->setUid(101);
    ASSERT_TRUE(
        world.answer({"POST", "user/doLogin", "", "sess_id=S-1&account=demo&use_id=101"}).has_value());

    model->onPostgetEverydayErrand();
    ASSERT_TRUE(runUntil([&] { return !listener.calls.empty(); }));
    EXPECT_EQ(listener.calls, (std::vector<bool>{true}));
    EXPECT_EQ(model->getErrandCompleteNum(1), 2);
    EXPECT_EQ(model->getErrandCompleteNum(3), 1);
    EXPECT_TRUE(model->isHaveErrand(3));
    EXPECT_FALSE(model->isHaveErrand(2));
    EXPECT_EQ(model->getErrandCompleteNum(2), 0);
    EXPECT_EQ(user->getDailyActivity(), 300);
    EXPECT_EQ(model->getUseNum(), 0);

    for (int i = 0; i < 4; ++i) {
        model->onPostUseActivity(2);
        ASSERT_TRUE(runUntil([&] { return listener.calls.size() == static_cast<std::size_t>(i + 2); }));
    }
    EXPECT_EQ(model->getGettype(), 2);
    // Three spends of 100 fit the day's 300 points; the fourth is refused.
    EXPECT_EQ(listener.calls, (std::vector<bool>{true, true, true, true, false}));
    model->onPostgetEverydayErrand();
    ASSERT_TRUE(runUntil([&] { return listener.calls.size() == 6; }));
    EXPECT_EQ(model->getUseNum(), 300);
    runUntil([] { return KvHttpPost1::instance()->getChannelState() == KvHttpPost1::Idle; });
    world.stop();
    user->clearData();
}

TEST_F(UserActivityInfoTest, MissingMembersAndFailuresTellNobody) {
    const std::size_t dialogs = KvDialog::s_allDialogs.size();
    deliver(kEveryday, R"({"state":1})");
    deliver(kUse, R"({"state":1,"other":{}})");
    EXPECT_EQ(KvDialog::s_allDialogs.size(), dialogs + 2);
    deliver(kEveryday,
            R"({"state":1,"Errand|upEverydayErrandInfo":{"info":[{"e_id":5,"num":1}],"num":40,"use_num":2}})",
            PostInfo::ServerError);
    deliver(kUse, R"({"state":1,"errand|useactivity":{"is_ok":1}})", PostInfo::TransportError);
    EXPECT_TRUE(listener.calls.empty());
    EXPECT_EQ(model->errands(), nullptr);
}

TEST_F(UserActivityInfoTest, BrokenErrandListsReadAsEmptyAndTheResetForgetsThem) {
    deliver(kEveryday, R"({"state":1,"Errand|upEverydayErrandInfo":{"info":"none","num":12,"use_num":4}})");
    ASSERT_NE(model->errands(), nullptr);
    EXPECT_EQ(model->errands()->count(), 0u);
    EXPECT_EQ(model->getUseNum(), 4);
    EXPECT_EQ(UserData::instance()->getDailyActivity(), 12);
    deliver(kEveryday,
            R"({"state":1,"Errand|upEverydayErrandInfo":{"info":[{"e_id":8,"num":3},7,{"num":1}]}})");
    EXPECT_EQ(model->getErrandCompleteNum(8), 3);
    EXPECT_EQ(listener.calls, (std::vector<bool>{true, true}));
    model->clearData();
    EXPECT_EQ(model->errands(), nullptr);
    EXPECT_EQ(model->getUseNum(), 0);
    EXPECT_EQ(model->getErrandCompleteNum(8), 0);
    UserData::instance()->clearData();
}

// The daily task list has no request, no reply and no screen of its own: its one behaviour is the
// lookup, which answers the first record of an id and null for an id it does not hold.
TEST(DailyTaskListModelTest, TheLookupAnswersTheFirstRecordOfAnId) {
    DailyTaskListModel* model = DailyTaskListModel::instance();
    model->tasks = {{1, 7}, {2, 9}, {3, 7}};
    ASSERT_NE(model->getDailyTaskModel(7), nullptr);
    EXPECT_EQ(model->getDailyTaskModel(7)->kind, 1);
    EXPECT_EQ(model->getDailyTaskModel(9)->kind, 2);
    EXPECT_EQ(model->getDailyTaskModel(8), nullptr);
    model->tasks.clear();
    EXPECT_EQ(model->getDailyTaskModel(7), nullptr);
}
