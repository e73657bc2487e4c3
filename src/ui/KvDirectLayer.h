// A window-sized layer that turns a horizontal swipe over it into one "left" or "right" notice:
// a finger that moves more than 20 points reports at once, otherwise the release reports by where
// it ended (a tap counts as left). It takes every touch over its area; the delegate is not owned
// and may be null. Main thread only.
#pragma once

#include "frame/KvTouchDelegate.h"
#include "ui/KvUILayer.h"

namespace Korvane {

class KvDirectLayerDelegate;

class KvDirectLayer : public KvUILayer, public KvTouchDelegate {
public:
    static constexpr float kSwipeDistance = 20;

    // Autoreleased; null when init fails.
    static KvDirectLayer* create();
    bool init() override;

    void onTouchDown(eng::Node* node, KvTouchEvent* event) override;
    void onTouchMove(eng::Node* node, KvTouchEvent* event) override;
    void onTouchUp(eng::Node* node, KvTouchEvent* event) override;
    void onTouchCancel(eng::Node* node) override;

    bool isTracking() const { return m_tracking; }

    KvDirectLayerDelegate* m_delegate = nullptr; // not owned

private:
    KvDirectLayer() = default;
    // dx is the start x minus the current x: positive when the finger went left.
    void report(float dx);

    bool m_tracking = false;
    eng::Point m_start;
};

} // namespace Korvane
