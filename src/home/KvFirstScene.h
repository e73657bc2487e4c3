// The town hub: the root scene of the game, created on first use and alive for the whole run. It
// shows the town and main menu, opens the login panel and is the hub every feature scene returns
// to. Main thread only. For now: the scene start-up runs and the entries the reply envelope calls; the town,
// the menu and the navigation come with the hub's own screens.
#pragma once

#include "engine/Scene.h"

namespace Korvane {

class KvFirstScene : public eng::Scene {
public:
    // The singleton, built on first use (construct, load, init); nothing ever releases it.
    static KvFirstScene* scene();
    bool init() override;
    // Releases the feature-scene singletons and any pending loading screen.
    void onClearSence();
    // Shows the login panel over the town.
    void onLogin();
    // Replaces the scene base's loading step; does nothing.
    virtual void load() {}
    // Set when the session was lost away from the hub: entering the hub then shows the login panel.
    void setLoginPending(bool pending) { m_loginPending = pending; }
    bool isLoginPending() const { return m_loginPending; }
    void onEnter() override;

private:
    KvFirstScene() = default;
    ~KvFirstScene() override = default;

    bool m_loginPending = false;
};

} // namespace Korvane
