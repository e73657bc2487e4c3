// The steps every feature scene of these screens takes from a fight's report to its replay, written
// once: the loading screen (tag 2, from 40 plus a random 0 to 9), the battle layer made at its half
// point through the battle seam, and the layer shown when the loading completes. The scenes hold the
// layer (one reference) and their panel. Header-only, for the scenes alone; stateless; main thread
// only.
#pragma once

#include "frame/KvLoading.h"
#include "home/KvHubSeams.h"

#include "engine/Log.h"
#include "engine/Node.h"

#include <cstdlib>

namespace Korvane {

class KvFightDelegate;
class KvLoadingDelegate;

class ReplayRoad {
public:
    static constexpr int kLoadingTag = 2;

    static void showLoading(KvLoadingDelegate* delegate) {
        KvLoading* loading = KvLoading::creat();
        if (!loading) return;
        loading->setDelegate(delegate);
        loading->setTag(kLoadingTag);
        loading->setAutoLoad(0.02f, static_cast<unsigned char>(40 + lrand48() % 10), 100);
        loading->showInScene(false);
    }

    // The layer the scene holds, or else a new one of the mode (one reference for the scene); null
    // when no replay can be built.
    static eng::Node* layerAtHalf(eng::Node* held, int mode, KvFightDelegate* delegate) {
        if (held) return held;
        return KvHubSeams::fightLayers().call(KvHubSeams::kFightLayer, mode, delegate);
    }

    // Adds the layer to the scene; false without one, so that the scene rebuilds its panel instead of
    // staying a dead end.
    static bool showLayer(eng::Node* scene, eng::Node* layer) {
        if (!layer) {
            eng::logWarning("ReplayRoad", "no battle layer for the report: back to the panel");
            return false;
        }
        if (!layer->getParent()) scene->addChild(layer);
        return true;
    }
};

} // namespace Korvane
