// Start-up and the application lifecycle: the screen geometry, the first scene, a second native
// initialisation, pause and resume with and without a logged-in player, and the settings store's
// pending write made at the pause.
#include "app/KvApplication.h"

#include "frame/KvRCManager.h"
#include "frame/net/KvHttpPost1.h"
#include "frame/net/KvNetConnection.h"
#include "frame/net/KvNetMonitor.h"
#include "frame/net/NetTestSupport.h"
#include "frame/net/PostInfo.h"
#include "home/KvFirstScene.h"
#include "model/KvChatList.h"
#include "model/UserData.h"

#include "engine/AudioEngine.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/GLView.h"
#include "engine/TestKit.h"
#include "engine/UserDefault.h"

#include "ChatServer.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

using Korvane::KvApplication;

namespace {

// Every test launches the application itself through nativeInit, because the frame size passed in
// is part of what a launch decides. The application, the player record, the HTTP channel and the
// engine objects are process-wide instances, so the fixture resets them on both sides of a test;
// without that, a login flag or a queued post would carry over into the next one.
class KvApplicationTest : public ::testing::Test {
protected:
    void SetUp() override {
        eng::TestKit::reset();
        // As the platform starts: no GL view yet.
        eng::Director::instance()->reset();
        eng::GLView::sharedOpenGLView()->reset();
        // Two entries that no launch here should leave behind: the later check for exactly
        // "iphone" then proves that the launch replaces the list instead of appending to it.
        eng::FileUtils::instance()->setSearchPaths({"ipad", "other"});
        // The base sheet's owner outlives the engine reset: every launch of this process counts it.
        Korvane::KvRCManager::releaseBaseUIResource();
    }
    void TearDown() override {
        Korvane::UserData::instance()->setUid(0);
        // The resume test without a login sets only the user id and relies on this flag still
        // being 0.
        Korvane::UserData::instance()->setLoginFinished(0);
        Korvane::KvHttpPost1::instance()->clearPostList();
        Korvane::KvHttpPost1::instance()->hide();
        eng::TestKit::reset();
    }

    // Reduces the engine's call log to its verbs in call order. Tests compare the whole list, so
    // an extra, missing or swapped call fails.
    std::vector<std::string> audioVerbs() {
        std::vector<std::string> verbs;
        for (const auto& call : eng::AudioEngine::instance()->calls())
            verbs.push_back(call.verb);
        return verbs;
    }
};

} // namespace

TEST_F(KvApplicationTest, LaunchFixesTheScreenAndRunsTheHub) {
    EXPECT_EQ(KvApplication::designSize.width, 480);
    EXPECT_EQ(KvApplication::designSize.height, 320);
    EXPECT_EQ(KvApplication::resourceSize.height, 320);

    KvApplication::nativeInit(1280, 720);
    eng::Director* director = eng::Director::instance();
    eng::GLView* view = eng::GLView::sharedOpenGLView();
    ASSERT_NE(KvApplication::sharedApplication(), nullptr);
    EXPECT_EQ(director->getOpenGLView(), view);
    EXPECT_EQ(view->getFrameSize().width, 1280);
    EXPECT_EQ(view->getFrameSize().height, 720);
    EXPECT_DOUBLE_EQ(director->getAnimationInterval(), 1.0 / 60);
    EXPECT_EQ(director->getContentScaleFactor(), 2.0f);
    EXPECT_EQ(view->getDesignResolutionSize().width, 480);
    EXPECT_EQ(view->getDesignResolutionSize().height, 320);
    // The frame and the design area differ in shape: 1280/480 is about 2.67 while 720/320 is 2.25,
    // so the policy matters here.
    EXPECT_EQ(view->getResolutionPolicy(), eng::ResolutionPolicy::ExactFit);
    EXPECT_EQ(director->getWinSize().width, 480);
    EXPECT_EQ(eng::FileUtils::instance()->getSearchPaths(), std::vector<std::string>{"iphone"});
    EXPECT_EQ(director->getRunningScene(), Korvane::KvFirstScene::scene());
    Korvane::KvRCManager* base = Korvane::KvRCManager::getManager(Korvane::KvRCManager::baseOwner());
    ASSERT_NE(base, nullptr);
    EXPECT_EQ(base->getPlists(), std::vector<std::string>{"common.plist"});

    // The surface recreated: the view is there, so nothing changes.
    KvApplication* app = KvApplication::sharedApplication();
    // A marker path: a launch that ran its set-up again would overwrite it with "iphone".
    eng::FileUtils::instance()->setSearchPaths({"kept"});
    KvApplication::nativeInit(640, 480);
    EXPECT_EQ(KvApplication::sharedApplication(), app);
    EXPECT_EQ(view->getFrameSize().width, 1280);
    EXPECT_EQ(director->getRunningScene(), Korvane::KvFirstScene::scene());
    EXPECT_EQ(eng::FileUtils::instance()->getSearchPaths(), std::vector<std::string>{"kept"});
    // Still one sheet: a second load of the base resources would show up as a longer list.
    EXPECT_EQ(Korvane::KvRCManager::getManager(Korvane::KvRCManager::baseOwner())->getPlists().size(), 1u);
}

TEST_F(KvApplicationTest, ResumeBeforeLoginOnlyResumesEngineAndSound) {
    KvApplication::nativeInit(960, 640);
    KvApplication* app = KvApplication::sharedApplication();
    // Drops whatever the launch logged, so the list compared below holds the pause's calls alone.
    eng::AudioEngine::instance()->clearCalls();

    app->applicationDidEnterBackground();
    EXPECT_TRUE(eng::Director::instance()->isPaused());
    EXPECT_EQ(audioVerbs(), (std::vector<std::string>{"pauseMusic", "pauseAllEffects"}));

    eng::AudioEngine::instance()->clearCalls();
    // The queue is compared with its length at this moment, so posts left by the launch do not
    // matter.
    unsigned queued = Korvane::KvHttpPost1::instance()->getQueueLength();
    Korvane::UserData::instance()->setUid(42); // a user id, but the login chain has not finished
    app->applicationWillEnterForeground();
    EXPECT_FALSE(eng::Director::instance()->isPaused());
    EXPECT_EQ(audioVerbs(), (std::vector<std::string>{"resumeMusic", "resumeAllEffects"}));
    EXPECT_EQ(Korvane::KvHttpPost1::instance()->getQueueLength(), queued);
}

TEST_F(KvApplicationTest, ResumeInGameFetchesThePlayerStateAndTheChatConfiguration) {
    KvApplication::nativeInit(960, 640);
    Korvane::UserData::instance()->setUid(42);
    Korvane::UserData::instance()->setLoginFinished(1);
    // Taken before the pause, so the two extra posts expected below cover pause and resume
    // together.
    unsigned queued = Korvane::KvHttpPost1::instance()->getQueueLength();
    KvApplication::sharedApplication()->applicationDidEnterBackground();
    KvApplication::sharedApplication()->applicationWillEnterForeground();
    // The chat channel is not logged in: no close, but the configuration is fetched all the same.
    EXPECT_EQ(Korvane::KvHttpPost1::instance()->getQueueLength(), queued + 2);
    Korvane::PostInfo* current = Korvane::KvHttpPost1::instance()->getCurrent();
    ASSERT_NE(current, nullptr);
    EXPECT_EQ(current->cmdId, 2);
}

TEST_F(KvApplicationTest, ResumeWithTheChatLoggedInClosesTheLinkBeforeFetchingAgain) {
    // Started before the configuration is built, since the reply below has to carry the port this
    // server listens on.
    devserver::ChatServer server;
    ASSERT_TRUE(server.start());
    KvApplication::nativeInit(960, 640);
    Korvane::UserData::instance()->setUid(42);
    Korvane::UserData::instance()->setLoginFinished(1);
    Korvane::KvNetMonitor* monitor = Korvane::KvNetMonitor::sharedNetMonitor();
    Korvane::KvNetConnection* connection = Korvane::KvNetConnection::sharedConnection();
    Korvane::PostInfo* config = Korvane::PostInfo::create();
    config->cmdId = 257;
    config->status = Korvane::PostInfo::Success;
    config->reply =
        "{\"state\":\"1\",\"chat|getchatconfig\":{\"info\":{\"key\":\"k1\",\"server\":\"127.0.0.1\","
        "\"port\":\"" +
        std::to_string(server.port()) + "\"}}}";
    // Hands the finished post straight to the monitor, as if the channel had just answered it; no
    // HTTP request is needed to point the chat at the local server.
    monitor->onHttpPostBack(config);
    // The login needs an exchange with the server, so frames are pumped until the monitor reports
    // it. Without this wait the resume would take the path of a chat that is not logged in.
    ASSERT_TRUE(Korvane::nettest::pumpUntil(connection, [&] { return monitor->NetGetUserIsLogin(); }));
    ASSERT_TRUE(connection->isReady());

    // Read only after the chat login, which keeps any post made on the way out of the count.
    unsigned queued = Korvane::KvHttpPost1::instance()->getQueueLength();
    KvApplication::sharedApplication()->applicationDidEnterBackground();
    KvApplication::sharedApplication()->applicationWillEnterForeground();
    EXPECT_FALSE(connection->isReady());
    EXPECT_EQ(Korvane::KvHttpPost1::instance()->getQueueLength(), queued + 2);

    // The monitor and the connection outlive this test but the server is a local, so the client
    // side is taken down and given a frame before the server stops.
    monitor->disConnect();
    connection->disconnectInitiative();
    Korvane::nettest::frame();
    server.stop();
}

TEST_F(KvApplicationTest, PausingWritesTheChatLinesTheSettingsStoreHasNotWrittenYet) {
    KvApplication::nativeInit(960, 640);
    Korvane::UserData::instance()->setUid(42);
    eng::UserDefault* store = eng::UserDefault::instance();
    // Starts from a store with nothing pending, so the pending write asserted below is due to the
    // chat line.
    ASSERT_TRUE(store->flush()); // the store's next background write is a second away
    Korvane::tagPKT_CHAT_ACK line;
    line.sender = 7;
    const std::string text = "said just before the pause";
    std::memcpy(line.text, text.data(), text.size());
    // The copy above brings no terminating zero; the length, 26 here, tells how much of the buffer
    // is text.
    line.length = static_cast<unsigned short>(text.size());
    Korvane::KvChatList* chat = Korvane::KvChatList::instance();
    chat->addChatWhitAPK(line);
    // Without this check the test could pass with nothing to write at the pause.
    ASSERT_TRUE(store->hasPendingWrite());
    const unsigned before = store->getWriteCount();

    KvApplication::sharedApplication()->applicationDidEnterBackground();
    EXPECT_FALSE(store->hasPendingWrite());
    // Exactly one write: the pause itself must make it, as no frame runs in between.
    EXPECT_EQ(store->getWriteCount(), before + 1);
    // A paused app may be killed: the next run reads the line back from the file.
    store->purge();
    chat->clearList();
    std::vector<Korvane::KvChat> world = chat->getChatList(1);
    ASSERT_EQ(world.size(), 1u);
    EXPECT_EQ(world[0].text, text);

    eng::TestKit::reset();
    // The chat list is a shared instance that TearDown does not empty, so the line is removed
    // here.
    chat->clearList();
}
