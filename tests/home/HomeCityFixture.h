// The home city on the real scene and layer: the login road against the demo world when a test needs
// the server, the default city from "builds.txt" when it does not. Frames are stepped with the
// engine's step helper and test clock; waits for the stand-in's sockets are bounded polls.
#pragma once

#include "LoginRoadFixture.h"
#include "support/ChannelSettled.h"

#include "home/KvBuild.h"
#include "home/KvBuildCteQueue.h"
#include "home/KvBuildHuan.h"
#include "home/KvBuildTip.h"
#include "home/KvHomeLayer.h"
#include "home/KvHomeMenuLayer.h"
#include "home/KvHomeScene.h"
#include "model/KvHomeInfo.h"
#include "ui/KvButton.h"
#include "ui/KvMenuButton.h"
#include "ui/KvScrollLayer.h"
#include "ui/KvSprite.h"

#include <cstdlib>

namespace Korvane {

class HomeCityFixture : public LoginRoadFixture {
protected:
    void TearDown() override {
        KvHomeScene::releasescene();
        // A login leaves the city's people behind; the next test's default city has none.
        UserData::instance()->setCivy(0);
        UserData::instance()->setUseCivy(0);
        LoginRoadFixture::TearDown();
    }

    // The login chain against the demo world as "solo", ending with the session held.
    void logIn() {
        startLogin("solo");
        ASSERT_TRUE(runToHub());
        KvQrLoginPanel::freeInstance();
        world.game().clearRequests();
    }

    // The home city scene running, its map built (stage 7) and the channel at rest.
    KvHomeLayer* enterHome() {
        KvHomeScene* home = KvHomeScene::scene();
        if (!home) return nullptr;
        eng::TestKit::runScene(home);
        bool built = runUntil([] {
            KvHomeScene* h = KvHomeScene::current();
            return h && h->getHomeLayer() && h->getHomeLayer()->isLoaded() && channelIdle();
        });
        if (!built) return nullptr;
        return KvHomeScene::current()->getHomeLayer();
    }

    static bool channelIdle() { return KvTestKit::channelIdle(); }

    // Runs frames until the channel has answered everything queued.
    static bool settle() {
        return runUntil([] { return channelIdle(); });
    }

    static KvBuild* nodeOf(KvHomeLayer* layer, uint32_t serverId, int kind = 1) {
        return layer->getBuildByBid(serverId, kind);
    }

    static KvBuild* firstOfKind(KvHomeLayer* layer, int templateId) {
        for (KvBuild* node : layer->getBuilds())
            if (node->getBuildId()->id == templateId) return node;
        return nullptr;
    }

    // The screen point of a building's footprint centre.
    static eng::Point screenOf(KvHomeLayer* layer, const KvBuild* node) {
        return layer->getMapNode()->convertToWorldSpace(node->getBuildId()->getCenterPt());
    }

    static void tapAt(const eng::Point& p, int id = 0) {
        eng::TestKit::touchBegin(id, p);
        eng::TestKit::touchEnd(id, p);
    }

    std::vector<std::string> homeRoutes() {
        std::vector<std::string> out;
        for (const std::string& r : routes())
            if (r.rfind("village/", 0) == 0 || r.rfind("build/", 0) == 0 || r.rfind("process/", 0) == 0)
                out.push_back(r);
        return out;
    }

    static std::string homeText(const char* key) {
        return KvTextManage::instance()->getLinked("txt_home", key);
    }
};

} // namespace Korvane
