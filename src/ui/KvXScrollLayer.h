// The horizontal scroll layer: a pager of equal-width pages (free, snapping or exact, one page per
// flick) or a free scroller with glide and spring-back, and the content layer of every vertical
// scroll view, which forwards its touches here. The offset is the layer's x in its parent; page p
// sits at -p x page width. Tuning values are plain fields the owner sets after creation; the
// delegate is not retained. Spring-back and page animations run under action tag 105.
// Main thread only.
#pragma once

#include "ui/KvScrollLayerDelegate.h"
#include "ui/KvUILayer.h"

#include "frame/KvTouchDelegate.h"

namespace Korvane {

class KvXScrollLayer : public KvUILayer, public KvTouchDelegate {
public:
    static constexpr int kAnimationTag = 105;
    // Release speeds above this (points per second) fling.
    static constexpr float kFlingSpeed = 350;
    static constexpr float kMaxFlingSpeed = 10000;
    // Exact paging moves at this many points per second.
    static constexpr float kPagingSpeed = 1100;
    // A finger farther than this from where its stroke began cancels the press under it.
    static constexpr float kCancelDistance = 20;

    static KvXScrollLayer* create();
    ~KvXScrollLayer() override;
    bool init() override;

    // The fixed count when set, else the content width in pages, rounded to the nearest.
    int getPageCount();
    // The nearest page to offset x, within [0, page count - 1].
    int getPageIndex(float x);
    int getPageIndex();
    // Reports the page first; the page is not clamped.
    void setPageIndex(int page, bool animated, float duration);
    // Clamped into the pages; moves at a steady speed.
    void exactPagingTo(int page);
    void scrollTo(float x, bool animated);
    void scrollToRight(bool animated);
    void didPageAnimate();

    void onTouchDown(eng::Node* node, KvTouchEvent* event) override;
    void onTouchMove(eng::Node* node, KvTouchEvent* event) override;
    void onTouchUp(eng::Node* node, KvTouchEvent* event) override;
    void onTouchCancel(eng::Node* node) override;

    // The glide.
    void update(float dt) override;

    int getCurrentPage() const { return m_currentPage; }
    bool isGliding() const { return m_inertiaRunning; }

    // Tuning.
    bool m_scrollEnabled = false;
    // Farthest the content may be pulled past an end; negative: no limit.
    int m_overscrollLimit = -1;
    // 0: the parent's width, taken when first needed.
    int m_pageWidth = 0;
    bool m_paging = false;
    bool m_exactPaging = false;
    // 0: derived from the content width.
    int m_pageCount = 0;
    KvScrollLayerDelegate* m_delegate = nullptr; // not owned

protected:
    KvXScrollLayer() = default;

    // The page width, the parent's width when none is set; 0 when neither is known.
    int pageWidth();
    float parentWidth() const;
    // The larger of the layer's and the parent's width.
    float effectiveWidth() const;
    bool checkPaging(float x);
    bool springBack(bool snap);
    void stopGlide();
    void runTagged(eng::Action* action);

    double m_gestureStartTime = 0;
    bool m_inertiaRunning = false;
    float m_flingVelocity = 0;
    eng::Point m_gestureStartPoint;
    int m_direction = 0;
    bool m_glideStarted = false;
    float m_glideSpeed = 0;
    signed char m_glideSign = 1;
    int m_currentPage = 0;
    int m_touchDownPage = 0;
};

} // namespace Korvane
