/*
 * Takes a window to the world map in steps driven by the loading screen's reports: start() shows
 * the screen, the half report obtains the scene, and the completed report fades to it and runs the
 * stored callback. m_loading is both the retained reference and the sign that a run is in
 * progress.
 */
#include "world/WorldEntry.h"

#include "frame/KvLoading.h"
#include "model/Errand.h"
#include "world/WorldScene.h"

#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Ref.h"
#include "engine/TransitionFade.h"

#include <cstdlib>
#include <utility>

namespace Korvane {

namespace {
constexpr float kFadeTime = 0.3f;
} // namespace

WorldEntry::WorldEntry(std::function<void()> done) : m_done(std::move(done)) {}

WorldEntry::~WorldEntry() {
    if (m_loading) {
        // Another object may have become the delegate since start(), and its registration must not
        // be wiped.
        if (m_loading->getDelegate() == this) m_loading->setDelegate(nullptr);
        eng::clearRef(m_loading);
    }
}

bool WorldEntry::start(const char* tag) {
    if (m_loading) return true;
    KvLoading* loading = KvLoading::creat();
    if (!loading) {
        eng::logWarning(tag, "no loading screen: the world map stays closed");
        return false;
    }
    eng::setRef(m_loading, loading);
    loading->setDelegate(this);
    // lrand48() is never negative, so the second argument lies between 40 and 49 and fits an
    // unsigned char.
    loading->setAutoLoad(0.02f, static_cast<unsigned char>(40 + lrand48() % 10), 100);
    loading->showInScene(false);
    return true;
}

void WorldEntry::onLoadingHalf(KvLoading*) {
    if (!m_world) m_world = WorldScene::scene();
}

void WorldEntry::onLoadingCompleted(KvLoading* loading) {
    if (loading && loading == m_loading) {
        loading->setDelegate(nullptr);
        eng::clearRef(m_loading);
    }
    // The pointer kept from the half report is compared with the current scene before use, so a
    // world scene replaced in the meantime is not shown. Without a scene the fade is skipped, but
    // the callback below still runs.
    if (m_world && WorldScene::current() == m_world) {
        if (eng::TransitionFade* fade =
                eng::TransitionFade::create(kFadeTime, m_world, eng::Color3B::WHITE)) {
            eng::Director::instance()->replaceScene(fade);
            Errand::instance()->closeFirstOpenPanel();
        }
    }
    if (m_done) m_done();
}

} // namespace Korvane
