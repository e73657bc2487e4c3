// The scene of the player's own home city: the map layer and the home menu over it. Created by the
// hub's loading screen on first use (construct, load, init) and released when the hub is entered
// again; each entry builds a new map layer, so the city is read from the server every time. Main
// thread only.
#pragma once

#include "home/KvHomeDelegate.h"
#include "ui/KvButtonDelegate.h"
#include "ui/KvScene.h"
#include "ui/KvSceneSingleton.h"

namespace Korvane {

class KvHomeLayer;
class KvHomeMenuLayer;
class KvSprite;

class KvHomeScene : public KvScene,
                    public KvButtonDelegate,
                    public KvHomeDelegate,
                    private KvSceneSingleton<KvHomeScene> {
public:
    using KvSceneSingleton<KvHomeScene>::scene;
    using KvSceneSingleton<KvHomeScene>::releasescene;
    using KvSceneSingleton<KvHomeScene>::IsMyRun;
    using KvSceneSingleton<KvHomeScene>::current;

    ~KvHomeScene() override;
    void load() {}
    void load(eng::Array* params) override { (void)params; }
    bool init() override;
    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExit() override;

    void onButtonClick(KvButton* button) override;
    void onHomeShowMenu(bool show) override;

    static void Goto(int code, int arg);
    KvSprite* getRoadLight();
    void exitHome();
    void showMarquee();
    void checkTask();

    // The map layer and the menu; the layer is null between an exit and the next entry.
    KvHomeLayer* getHomeLayer() const { return m_layer; }
    KvHomeMenuLayer* getMenu() const { return m_menu; }

private:
    friend class KvSceneSingleton<KvHomeScene>;
    KvHomeScene() = default;
    // A new map layer in own mode, handed the menu's bar and queue.
    void makeLayer();
    void dropLayer();

    KvHomeLayer* m_layer = nullptr;    // one reference, and a child while shown
    KvHomeMenuLayer* m_menu = nullptr; // child
    KvSprite* m_roadLight = nullptr;   // child, made on demand
};

} // namespace Korvane
