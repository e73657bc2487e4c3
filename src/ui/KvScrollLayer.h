// The vertical scroll view: dragged up and down, released fast it glides and slows to a stop,
// pulled past an end it follows the finger at half speed and springs back. Its content lives in
// an inner pager layer that can also scroll sideways. The offset is the layer's own y in its
// parent: 0 shows the bottom end, frame height - content height the top end. The delegate (not
// retained) hears every offset. Made with new, the constructor and initWithFrameSize, then
// autoreleased. Main thread only.
#pragma once

#include "ui/KvScrollYDelegate.h"
#include "ui/KvUILayer.h"

#include "frame/KvTouchDelegate.h"

namespace eng {
class FiniteTimeAction;
}

namespace Korvane {

class KvClipLayer;
class KvXScrollLayer;

class KvScrollLayer : public KvUILayer, public KvTouchDelegate {
public:
    static constexpr int kSpringBackTag = 105;
    // Release speeds above this (points per second) glide.
    static constexpr float kFlingSpeed = 350;
    static constexpr float kCancelDistance = 20;

    KvScrollLayer();
    ~KvScrollLayer() override;
    // A scroll layer needs its frame size: initWithFrameSize.
    bool init() override;
    bool initWithFrameSize(const eng::Size& size);
    // A list's scroll layer: replaces old (may be null) with a new one of the clip's size, without
    // paging, reporting to listener, its content rows x rowHeight high; null when it cannot be built.
    static KvScrollLayer* freshInClip(KvClipLayer* clip, KvScrollLayer* old, KvScrollYDelegate* listener,
                                      int rows, float rowHeight);

    // Every child goes to the inner layer.
    void addChild(eng::Node* node) override;
    void addChild(eng::Node* node, int z) override;
    void addChild(eng::Node* node, int z, int tag) override;
    // The inner layer's children.
    const std::vector<eng::Node*>& getChildren() const override;
    // Grows freely; shrinks only down to the parent's height, and not at all without a parent.
    void setContentSize(const eng::Size& size) override;

    // The callback action (may be null) runs after an animated scroll only.
    void scrollTo(const eng::Point& point, bool animated, eng::FiniteTimeAction* callback);
    void scrollTo(eng::Node* node, bool animated, bool centre, eng::FiniteTimeAction* callback);
    void scrollCenter(const eng::Point& point, bool animated, eng::FiniteTimeAction* callback);
    void scrollToTop();
    // (inner layer's x, own y).
    eng::Point getPositionEx() const;

    void onTouchDown(eng::Node* node, KvTouchEvent* event) override;
    void onTouchMove(eng::Node* node, KvTouchEvent* event) override;
    void onTouchUp(eng::Node* node, KvTouchEvent* event) override;
    void onTouchCancel(eng::Node* node) override;

    // The glide.
    void update(float dt) override;
    // Springs back when past an end; false when nothing had to move.
    bool checkPoistionForOut();

    KvXScrollLayer* getInnerLayer() const { return m_inner; }
    const eng::Size& getFrameSize() const { return m_frameSize; }
    bool isGliding() const { return m_inertiaRunning; }

    // When false the view never glides.
    bool m_inertiaAllowed = false;
    // Farthest the content may be pulled past an end (y used); negative: no limit.
    eng::Point m_overscrollLimit = eng::Point(-1, -1);
    KvScrollYDelegate* m_delegate = nullptr; // not owned

private:
    void stopGlide();
    // The lowest offset: the top end of the content shown.
    float lowestOffset() const;
    // Moves to offset y, animated (then the callback) or at once (then the delegate hears `reported`).
    void moveTo(float y, bool animated, eng::FiniteTimeAction* callback, float reported);
    void setOffset(float y);

    double m_gestureStartTime = 0;
    bool m_inertiaRunning = false;
    float m_flingVelocity = 0;
    eng::Point m_gestureStartPoint;
    signed char m_direction = 0;
    eng::Size m_frameSize;
    bool m_glideStarted = false;
    float m_glideSpeed = 0;
    signed char m_glideSign = 1;
    KvXScrollLayer* m_inner = nullptr; // child
};

} // namespace Korvane
