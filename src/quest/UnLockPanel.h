// The full-screen announcement of opened features (kind 1: a finished main quest's feature ids,
// each shown by the picture "<id>.png" when it exists) or building categories (kind 2): an unlock
// animation, one icon per item flying out from the centre, and a tap once all have arrived closes
// it, telling its delegate (not retained) its kind. Owned by its parent; main thread only.
#pragma once

#include "frame/KvTouchDelegate.h"
#include "ui/KvDialogPanel.h"

#include "engine/Geometry.h"

#include <vector>

namespace eng {
class LayerColor;
}

namespace Korvane {

class KvCartoon;
class UnLockPanelDelegate;

class UnLockPanel : public KvDialogPanel, public KvTouchDelegate {
public:
    // The main animation's frame that starts the follow-up.
    static constexpr int kFollowFrame = 9;

    // Where icon i of n lands in a window w x h: alternately right and left of the centre.
    static std::vector<eng::Point> iconTargets(std::size_t n, float w, float h);
    // How long icon i flies; the icons are all in after flyTime(n).
    static float flyTime(std::size_t i) { return (static_cast<float>(i) + 0.5f) / 10; }

    UnLockPanel() = default;
    ~UnLockPanel() override;
    using KvDialogPanel::init;
    bool init(const std::vector<int>& ids, int kind);
    // Into the running scene at z-order 10000, centred.
    using KvDialogPanel::showInScene;
    void showInScene();
    // Tells the delegate and leaves the parent.
    void onClose() override;
    void onTouchUp(eng::Node* node, KvTouchEvent* event) override;

    void animStopCall();
    void showStopCall();
    void closePanel();

    int getKind() const { return m_kind; }
    const std::vector<int>& getIds() const { return m_ids; }
    // The items announced (kind 1: those with a picture), in list order.
    std::size_t pictureCount() const { return m_icons.size(); }
    const std::vector<eng::Node*>& getIcons() const { return m_icons; }
    bool isAnimationDone() const { return m_animDone; }
    bool isIconsShown() const { return m_iconsShown; }
    bool isClosing() const { return m_closing; }

    UnLockPanelDelegate* m_unlockDelegate = nullptr; // not owned

private:
    void showUnLock();

    std::vector<int> m_ids;
    int m_kind = 1;
    eng::LayerColor* m_dim = nullptr; // child
    KvCartoon* m_main = nullptr;      // child of the dim layer, may be null
    KvCartoon* m_follow = nullptr;    // child of the dim layer, may be null
    std::vector<eng::Node*> m_icons;  // children of the dim layer
    bool m_animDone = false;
    bool m_iconsShown = false;
    bool m_closing = false;
};

} // namespace Korvane
