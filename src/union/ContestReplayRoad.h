// The road both contest scenes take between their panel and a replay, written once: building the
// panel (and, after a replay, reopening the bracket on the page that was left), the report's
// loading screen, the battle layer at its half point, the layer shown when it completes, and the
// panel rebuilt when the replay closes. The scene holds the state (contestPanel, fightLayer,
// returnPage) and says how it differs: the battle layer's mode (kFightMode) and whether a rebuilt
// panel pops in (kPopInOnReopen). Main thread only.
#pragma once

#include "frame/KvLoading.h"
#include "home/KvHubSeams.h"

#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Ref.h"

#include <cstdlib>

namespace Korvane {

template <class Scene, class Panel> class ContestReplayRoad {
public:
    static constexpr int kLoadingTag = 2;

    static void createBest(Scene& scene, bool reopen) {
        if (scene.contestPanel) return;
        auto* panel = new Panel();
        if (!panel->init()) {
            eng::logWarning("ContestReplayRoad", "the contest panel could not be built");
            panel->release();
            return;
        }
        panel->autorelease();
        panel->bestPanelDelegate = &scene;
        panel->fightPanelDelegate = &scene;
        scene.contestPanel = panel;
        panel->showInParent(&scene, !reopen || Scene::kPopInOnReopen);
        if (reopen) panel->openMatch(scene.returnPage, true);
    }

    // The report came: the panel goes (its bracket page kept) and the loading screen comes.
    static void reportBack(Scene& scene) {
        if (scene.contestPanel) {
            scene.returnPage = scene.contestPanel->page();
            scene.contestPanel->removeFromParentAndCleanup(true);
            scene.contestPanel = nullptr;
        }
        KvLoading* loading = KvLoading::creat();
        if (!loading) return;
        loading->setDelegate(&scene);
        loading->setTag(kLoadingTag);
        loading->setAutoLoad(0.02f, static_cast<unsigned char>(40 + lrand48() % 10), 100);
        loading->showInScene(false);
    }

    static void loadingHalf(Scene& scene) {
        if (scene.fightLayer) return;
        scene.fightLayer = KvHubSeams::fightLayers().call(KvHubSeams::kFightLayer, Scene::kFightMode, &scene);
    }

    static void loadingCompleted(Scene& scene) {
        if (scene.fightLayer) {
            if (!scene.fightLayer->getParent()) scene.addChild(scene.fightLayer);
            return;
        }
        // No replay could be built: without a panel the scene would be a dead end.
        eng::logWarning("ContestReplayRoad", "no battle layer for the report: back to the bracket");
        createBest(scene, true);
    }

    static void fightClose(Scene& scene) {
        eng::clearRef(scene.fightLayer);
        createBest(scene, true);
    }
};

} // namespace Korvane
