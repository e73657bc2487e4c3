// The base of the heads-up menus of the town hub, the home city and the world map: a window-sized
// layer with a back button in the top-right corner that returns to the town hub and a menu
// button in the bottom-right corner. Every touch that begins on it first lets the menu button
// close on a touch elsewhere. Owned by its scene; main thread only.
#pragma once

#include "ui/KvButtonDelegate.h"
#include "ui/KvDialogDelegate.h"
#include "ui/KvMenuButtonDelegate.h"

#include "engine/Layer.h"

#include <functional>

namespace Korvane {

class KvButton;
class KvMenuButton;

class KvMenuLayer : public eng::Layer,
                    public KvButtonDelegate,
                    public KvDialogDelegate,
                    public KvMenuButtonDelegate {
public:
    // A new layer at every call: autoreleased and initialised; null when init fails.
    static KvMenuLayer* instance();
    // What the back button does: close the tutorial and return to the town hub. Filled by the
    // hub's seams; without it the button logs once and does nothing. Null takes it away.
    static void setBackToHub(std::function<void()> back);
    // What the back button does, for a scene that leaves without its heads-up menu at hand.
    static void pressBack();

    KvMenuLayer() = default;
    bool init() override;

    void onBeginExpand(bool opening) override { (void)opening; }
    void onAfterExpand(bool opened) override { (void)opened; }
    void onButtonClick(KvButton* button) override;
    void touchesBegan(const std::vector<eng::Touch*>& touches, eng::Event* event) override;

    KvMenuButton* getMenuButton() const { return m_menuButton; }
    KvButton* getBackButton() const { return m_backButton; }

protected:
    KvMenuButton* m_menuButton = nullptr; // child
    int m_spare = 0;
    KvButton* m_backButton = nullptr; // child, may be null without its picture
};

} // namespace Korvane
