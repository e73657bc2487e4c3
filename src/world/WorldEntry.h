// The way from a country window to the world map: a loading screen whose half mark makes the world
// scene and whose end fades to it, closes the tutorial's first window and hands back to the window
// (which then closes, so nothing may follow that call). A window holds one as a member; destroying it
// stops the loading screen's reports.
#pragma once

#include "frame/KvLoadingDelegate.h"

#include <functional>

namespace Korvane {

class KvLoading;
class WorldScene;

class WorldEntry : public KvLoadingDelegate {
public:
    explicit WorldEntry(std::function<void()> done);
    ~WorldEntry() override;
    WorldEntry(const WorldEntry&) = delete;
    WorldEntry& operator=(const WorldEntry&) = delete;

    // Shows the loading screen; false, logged under tag, when none can be made. A second start while
    // one runs does nothing and gives true.
    bool start(const char* tag);
    KvLoading* getLoading() const { return m_loading; }

    void onLoadingHalf(KvLoading* loading) override;
    void onLoadingCompleted(KvLoading* loading) override;

private:
    std::function<void()> m_done;
    WorldScene* m_world = nullptr;  // the singleton, kept from the loading's half point
    KvLoading* m_loading = nullptr; // retained while it reports here
};

} // namespace Korvane
