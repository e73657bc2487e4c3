// A running scene, the game-server stand-in as the chosen zone, a logged-in role, and a delegate that
// records what the channel hands back. Frames are stepped by the Director; waits for the real
// worker thread are bounded polls.
#pragma once

#include "frame/KvTextManage.h"
#include "frame/net/KvHttpConnection.h"
#include "frame/net/KvHttpPost1.h"
#include "frame/net/KvHttpPost1Delegate.h"
#include "frame/net/PostInfo.h"
#include "model/SetFile.h"
#include "model/UserData.h"
#include "ui/KvDialog.h"

#include "GameServer.h"
#include "HttpTestWait.h"
#include "NetTestEnv.h"
#include "OverlayTestSupport.h"

#include "engine/Clock.h"
#include "engine/Director.h"
#include "engine/Scene.h"
#include "engine/TestKit.h"
#include "support/SampleAssets.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

namespace Korvane {

// Sets up what the channel tests stand on and turns callbacks into records they can check later.
// SetUp starts the server, names it as the zone, logs in and empties the channel's queue; a test
// then posts and steps frames with runUntil until the delegate's list has grown. TearDown lets the
// channel come to rest before it stops the server and resets the engine. The recorded userData
// stays the bare pointer the test passed in.
struct Delivered {
    int cmdId = 0;
    int status = 0;
    std::string reply;
    std::string message;
    void* userData = nullptr;
    // Requests the server had seen when this one was handed back.
    std::size_t serverCount = 0;
};

class RecordingDelegate : public KvHttpPost1Delegate {
public:
    explicit RecordingDelegate(const devserver::GameServer* server = nullptr) : m_server(server) {}
    void onHttpPostBack(PostInfo* info) override {
        Delivered d;
        d.cmdId = info->cmdId;
        d.status = info->status;
        d.reply = info->reply;
        d.message = info->message;
        d.userData = info->userData;
        // Read at the moment of the callback, which lets a test prove that the next request had
        // not left yet. Without a server the count is 0.
        d.serverCount = m_server ? m_server->requestCount() : 0;
        delivered.push_back(d);
        // The record is stored first, so a callback that posts a follow-up already finds this
        // reply in delivered.
        if (onBack) onBack(info);
    }
    void onSevListBack(bool ok, const char* text) override { sevList.emplace_back(ok, text ? text : ""); }

    std::vector<Delivered> delivered;
    std::vector<std::pair<bool, std::string>> sevList;
    std::function<void(PostInfo*)> onBack;

private:
    const devserver::GameServer* m_server = nullptr;
};

class HttpPostFixture : public ::testing::Test {
protected:
    void SetUp() override {
        freshOverlayScene();
        ASSERT_TRUE(server.start());
        SetFile::instance()->domin = server.host();
        logIn();
        channel = KvHttpPost1::instance();
        // The channel is shared through instance(), so requests left in its queue by an earlier
        // test would leak into this one.
        channel->clearPostList();
        channel->setSevListUrl(server.serverListUrl());
    }

    void TearDown() override {
        closeBoxes();
        runUntil([&] { return channel->getChannelState() == KvHttpPost1::Idle; });
        channel->clearPostList();
        closeKeptConnections();
        server.stop();
        // Waits without stepping frames until no transfer is running; the engine is reset only
        // after that.
        pollUntil([] { return KvHttpConnection::runningTransfers() == 0; });
        eng::TestKit::reset();
    }

    // The request tests expect these values in the bodies, as sess_id=s1&u=7&vf=vf9.
    void logIn() {
        UserData::instance()->setUid(7);
        UserData::instance()->setSessId("s1");
        UserData::instance()->setVerify("vf9");
    }

    static std::string text(const char* key) {
        return KvTextManage::instance()->get(KvTextManage::COMMON_TABLE, key);
    }

    void frame() { eng::Director::instance()->step(1.0f / 60); }

    bool runUntil(const std::function<bool()>& done, int timeoutMs = 5000) {
        return pollUntil(
            done, [&] { frame(); }, timeoutMs);
    }

    // The failure boxes in the running scene, oldest first.
    static std::vector<KvDialog*> openBoxes() {
        std::vector<KvDialog*> boxes;
        for (KvDialog* d : KvDialog::s_allDialogs)
            if (d->isShown() && d->getParent()) boxes.push_back(d);
        // A separate list, so closeBoxes does not walk s_allDialogs while the buttons it presses
        // may change it.
        return boxes;
    }

    static void closeBoxes() {
        for (KvDialog* d : openBoxes())
            d->onButtonIndex(0);
    }

    // Shortens postToUrl for the usual case, with a fixed wait text and the overlay shown. Here
    // userData comes last, there it is the fourth argument.
    void post(KvHttpPost1Delegate* delegate, int cmdId, const char* query = nullptr,
              bool errorsToDelegate = true, bool hideWhenDone = true, void* userData = nullptr) {
        channel->postToUrl(delegate, cmdId, query, userData, "wait", true, errorsToDelegate, hideWhenDone);
    }

    devserver::GameServer server;
    KvHttpPost1* channel = nullptr;
};

} // namespace Korvane
