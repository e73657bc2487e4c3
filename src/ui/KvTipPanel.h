// The one shared full-screen layer that holds the tip being shown and catches every touch: a touch
// outside the tip closes it. Created on first use and never destroyed; it is either detached (no
// tip) or in the running scene with one borrowed tip. Main thread only.
#pragma once

#include "frame/KvTouchDelegate.h"
#include "ui/KvUILayer.h"

namespace Korvane {

class KvTip;

class KvTipPanel : public KvUILayer, public KvTouchDelegate {
public:
    // Null until a tip was first shown.
    static KvTipPanel* sharedPanel();
    static void tipShowInScene(KvTip* tip);
    static void tipHideInScene();

    // While another tip is shown the new one is not added.
    void showInScene(KvTip* tip);
    void hideInScene();
    KvTip* getShownTip() const { return m_tip; }

    void onTouchDown(eng::Node* node, KvTouchEvent* event) override;
    // Leaving the stage (hidden, or its scene replaced) closes the shown tip.
    void onExit() override;

private:
    KvTipPanel() = default;
    void detachTip();

    KvTip* m_tip = nullptr; // not owned
};

} // namespace Korvane
