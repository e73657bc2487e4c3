// The base of every feature window: a window-sized layer that takes every touch over the window,
// pops in at z-order 10000 over the running scene or a given parent, closes through its close
// button and tells an optional delegate (not retained) when it has opened and when it closes.
// A panel is owned by its parent. Main thread only.
#pragma once

#include "frame/KvSeamSlot.h"
#include "ui/KvButtonDelegate.h"
#include "ui/KvDialogPanelWatcher.h"
#include "ui/KvUILayer.h"

namespace eng {
class Node;
struct Point;
} // namespace eng

namespace Korvane {

class KvButton;
class KvDialogPanelDelegate;

class KvDialogPanel : public KvUILayer, public KvButtonDelegate {
public:
    static constexpr int kPanelZOrder = 10000;

    KvDialogPanel() = default;
    ~KvDialogPanel() override;
    bool init() override;

    // The one watcher told of each panel's destruction.
    static KvSeamSlot<KvDialogPanelWatcher>& watcher();

    // Runs at the end of the pop-in: the delegate hears of the opening.
    virtual void afterShowCall();
    void onButtonClick(KvButton* button) override;
    // The delegate is told first, then the panel leaves its parent with clean-up.
    virtual void onClose();
    // The pop-in, ending in afterShowCall.
    virtual void show();
    // Without animation afterShowCall never runs: no dimming and no open notice.
    virtual void showInParent(eng::Node* parent, bool animated);
    virtual void showInScene(bool animated);

    // A window-sized cover takes the touches of the panel's widgets; the close button stays above it.
    void setDisabled(bool disabled);

    KvButton* getCloseButton() const { return m_closeButton; }
    KvUILayer* getDisablingCover() const { return m_cover; }

    KvDialogPanelDelegate* m_panelDelegate = nullptr; // not owned

protected:
    // Builds the close button from its pictures (click sound, scaled while pressed, reporting to this
    // panel) with its top right corner at topRight of parent, at kPanelZOrder; null when a picture
    // is missing.
    KvButton* addCloseButton(const char* up, const char* down, const char* disabled, eng::Node* parent,
                             const eng::Point& topRight);

    KvButton* m_closeButton = nullptr; // a descendant

private:
    KvUILayer* m_cover = nullptr; // child
};

} // namespace Korvane
