// The pager; see KvXScrollLayer.h.
#include "ui/KvXScrollLayer.h"

#include "frame/KvTouchEvent.h"
#include "frame/KvTouchHandler.h"

#include "engine/CallFunc.h"
#include "engine/EaseOut.h"
#include "engine/EaseSineOut.h"
#include "engine/FinishCreate.h"
#include "engine/MoveTo.h"
#include "engine/Sequence.h"

#include <algorithm>
#include <cmath>

namespace Korvane {

KvXScrollLayer* KvXScrollLayer::create() {
    auto* layer = new KvXScrollLayer();
    return eng::finishCreate(layer, layer->init());
}

KvXScrollLayer::~KvXScrollLayer() = default;

// The layer is its own touch delegate. Moves are ignored until m_scrollEnabled is set here.
bool KvXScrollLayer::init() {
    if (!KvUILayer::init()) return false;
    m_glideStarted = false;
    m_inertiaRunning = false;
    setIsTouchEnable(true);
    setTouchDelegate(this);
    m_scrollEnabled = true;
    return true;
}

float KvXScrollLayer::parentWidth() const {
    return getParent() ? getParent()->getContentSize().width : 0;
}

// Content narrower than the parent counts as being as wide as the parent, so its free scroll range
// shrinks to nothing and it rests at 0.
float KvXScrollLayer::effectiveWidth() const {
    return std::max(getContentSize().width, parentWidth());
}

// The parent's width is cut to whole points and kept in m_pageWidth, so a later resize of the
// parent does not change the page width. While the parent's width is still 0, the next call tries
// again.
int KvXScrollLayer::pageWidth() {
    if (m_pageWidth <= 0 && getParent()) m_pageWidth = int(parentWidth());
    return std::max(m_pageWidth, 0);
}

int KvXScrollLayer::getPageCount() {
    if (m_pageCount > 0) return m_pageCount;
    int pw = pageWidth();
    // Without a page width the content cannot be cut into pages: it is all one page.
    if (pw <= 0) return 1;
    // With pages of 320, a width of 850 leaves 210 over, more than half a page, and gives 3 pages.
    // A width of 800 leaves exactly half and gives 2. Content under half a page gives 0, so
    // callers must cope with a count of 0.
    int w = int(getContentSize().width);
    return w / pw + ((w % pw) * 2 > pw ? 1 : 0);
}

int KvXScrollLayer::getPageIndex(float x) {
    int pw = pageWidth();
    if (pw <= 0) return 0;
    int count = getPageCount();
    // Offsets run negative to the right, so the sign is turned first. With pages of 320 and x =
    // -500, the offset 500 is page 1 with 180 over, which rounds up to page 2.
    int offset = int(-x);
    int n = offset / pw;
    if (n >= count) n = count - 1;
    if ((offset % pw) * 2 > pw) ++n;
    // Rounding up past the last page (or an offset left of the first) names no page.
    return std::max(0, std::min(n, count - 1));
}

int KvXScrollLayer::getPageIndex() {
    return getPageIndex(getPositionX());
}

// The old tagged action is stopped first, so two moves never compete for the position. The tag
// also lets a new touch stop this move without touching other actions.
void KvXScrollLayer::runTagged(eng::Action* action) {
    stopActionByTag(kAnimationTag);
    action->setTag(kAnimationTag);
    runAction(action);
}

void KvXScrollLayer::stopGlide() {
    unscheduleUpdate();
    m_inertiaRunning = false;
    m_glideStarted = false;
    m_glideSpeed = 0;
}

// Ends every action and any glide before moving. The animated way reports its end through
// didPageAnimate and sends no onXScroll of its own, while the immediate way sends one onXScroll
// with the final offset.
void KvXScrollLayer::setPageIndex(int page, bool animated, float duration) {
    if (m_delegate) m_delegate->onScrollPageChanged(page);
    stopAllActions();
    stopGlide();
    float target = -float(page) * float(pageWidth());
    if (animated) {
        runTagged(eng::Sequence::createWithTwoActions(
            eng::EaseOut::create(eng::MoveTo::create(duration, eng::Point(target, getPositionY())), 3),
            eng::CallFunc::create(this, &KvXScrollLayer::didPageAnimate)));
        return;
    }
    setPositionX(target);
    if (m_delegate) m_delegate->onXScroll(this, target);
}

void KvXScrollLayer::exactPagingTo(int page) {
    // Page p ends at -p times the page width: page 2 of 320 points ends at -640. The clamp's outer
    // max keeps page 0 even when the page count is 0.
    page = std::max(0, std::min(page, getPageCount() - 1));
    float target = -float(page) * float(pageWidth());
    // The time follows from the distance: from -100 to -320 is 220 points, which takes 0.2 s at
    // 1100 points per second.
    float duration = std::fabs(getPositionX() - target) / kPagingSpeed;
    eng::FiniteTimeAction* move =
        eng::EaseSineOut::create(eng::MoveTo::create(duration, eng::Point(target, getPositionY())));
    // The end is reported through didPageAnimate only when the target differs from the page
    // nearest the present offset. Settling on that nearest page ends without it, though the page
    // change below is reported either way.
    if (page != getPageIndex())
        runTagged(eng::Sequence::createWithTwoActions(
            move, eng::CallFunc::create(this, &KvXScrollLayer::didPageAnimate)));
    else
        runTagged(move);
    if (m_delegate) m_delegate->onScrollPageChanged(page);
}

void KvXScrollLayer::scrollTo(float x, bool animated) {
    stopAllActions();
    stopGlide();
    // Every caller scrolls a layer inside a parent; without one there is no range to scroll in.
    if (!getParent()) return;
    // With content of 800 in a parent of 320 the lowest offset is -480, so scrollToRight asks for
    // -800 and gets -480. Taking the minimum with 0 last keeps content narrower than its parent at
    // 0.
    x = std::min(std::max(x, parentWidth() - getContentSize().width), 0.0f);
    if (animated) {
        runTagged(eng::EaseOut::create(eng::MoveTo::create(0.3f, eng::Point(x, getPositionY())), 3));
        return;
    }
    setPositionX(x);
    if (m_delegate) m_delegate->onXScroll(this, x);
}

void KvXScrollLayer::scrollToRight(bool animated) {
    scrollTo(-getContentSize().width, animated);
}

void KvXScrollLayer::didPageAnimate() {
    if (m_delegate) m_delegate->onScrollDidPageAniamte();
}

// Returns true only when the page differs from m_currentPage, so the delegate hears each change
// once, however often this is called. The offset is clamped first, so that pulling past an end
// does not count as a new page.
bool KvXScrollLayer::checkPaging(float x) {
    if (!m_paging) return false;
    int pw = pageWidth();
    if (pw <= 0) return false;
    int xi = int(x);
    xi = std::min(std::max(xi, int(parentWidth() - getContentSize().width)), 0);
    int page = std::abs(xi) / pw + (std::abs(xi % pw) * 2 > pw ? 1 : 0);
    if (page == m_currentPage) return false;
    m_currentPage = page;
    if (m_delegate) m_delegate->onScrollPageChanged(page);
    return true;
}

// Returns true when a move was started, which tells onTouchUp to start no fling. Without a parent
// it also returns true, as there is nothing to settle in. With `snap` false only an offset outside
// the range is corrected.
bool KvXScrollLayer::springBack(bool snap) {
    if (!getParent()) return true;
    float x = getPositionX();
    bool paged = m_paging || m_exactPaging;
    int count = std::max(getPageCount(), 1);
    // Paged content ends where its last page starts: 3 pages of 320 give -640. Free content ends
    // where its right edge meets the parent's.
    float lowest = paged ? float(pageWidth()) * float(1 - count) : parentWidth() - effectiveWidth();
    float target = x;
    if (x > 0)
        target = 0;
    else if (x < lowest)
        target = lowest;
    else if (snap && m_paging)
        target = std::max(-float(pageWidth()) * float(std::min(getPageIndex(x), count - 1)), lowest);
    if (target == x) return false;
    runTagged(eng::EaseSineOut::create(eng::MoveTo::create(0.3f, eng::Point(target, getPositionY()))));
    return true;
}

// A finger put down catches the content where it is, ending both a glide and a running page move.
void KvXScrollLayer::onTouchDown(eng::Node* node, KvTouchEvent* event) {
    (void)node;
    stopGlide();
    stopActionByTag(kAnimationTag);
    m_inertiaRunning = false;
    m_direction = 0;
    m_glideSpeed = 0;
    m_glideStarted = false;
    m_gestureStartTime = event ? event->getTime() : 0;
    // The flick on release counts from this page, not from the page the drag has reached by then,
    // so one flick moves one page at most.
    if (m_exactPaging) m_touchDownPage = getPageIndex();
}

void KvXScrollLayer::onTouchMove(eng::Node* node, KvTouchEvent* event) {
    (void)node;
    if (!event || !m_scrollEnabled || !getParent()) return;
    const eng::Point& location = event->getLocation();
    float dx = location.x - event->getPreviousLocation().x;
    int direction = dx > 0 ? 1 : -1;
    // A change of direction starts a new stroke with its own time and start point, so the release
    // speed measures only the last stroke and not the way back and forth.
    if (direction != m_direction) {
        m_direction = direction;
        m_gestureStartTime = event->getTime();
        m_gestureStartPoint = event->getPreviousLocation();
    }
    if (std::fabs(m_gestureStartPoint.x - location.x) > kCancelDistance)
        KvTouchHandler::sharedHandler()->cancelBeforeTouch();
    float x = getPositionX();
    float width = effectiveWidth();
    float parent = parentWidth();
    // Past either end the content follows at half the finger's travel.
    if ((x > 0 && dx > 0) || (x < parent - width && dx < 0)) dx /= 2;
    float nx = x + dx;
    if (m_overscrollLimit >= 0) {
        float limit = float(m_overscrollLimit);
        // With a parent of 320, a width of 800 and a limit of 50, x stays within -530 and 50.
        nx = std::min(std::max(nx, parent - (limit + width)), limit);
    }
    setPosition(eng::Point(nx, getPositionY()));
    if (m_delegate) m_delegate->onXScroll(this, nx);
    if (m_paging || m_exactPaging) checkPaging(nx);
}

void KvXScrollLayer::onTouchUp(eng::Node* node, KvTouchEvent* event) {
    (void)node;
    // Content pulled past an end goes back first, whatever the release speed.
    if (springBack(false)) {
        if (m_paging || m_exactPaging) {
            int page = getPageIndex();
            if (page < getPageCount() && m_delegate) m_delegate->onScrollPageChanged(page);
        }
        return;
    }
    if (m_direction != 0 && event) {
        // The floor of 0.01 s keeps the division valid when the stroke began and ended at the same
        // time. A stroke of 100 points left in 0.2 s gives -500, which is beyond 350 in size and
        // so flings.
        double dt = std::max(0.01, event->getTime() - m_gestureStartTime);
        float velocity = float((event->getLocation().x - m_gestureStartPoint.x) / dt);
        if (velocity > kMaxFlingSpeed) velocity = kMaxFlingSpeed;
        m_flingVelocity = velocity;
        if (std::fabs(velocity) > kFlingSpeed) {
            if (m_exactPaging) {
                // A flick right goes back a page, a flick left forward one.
                exactPagingTo(m_touchDownPage - m_direction);
            } else {
                // Only marks the glide as running. The first update takes over m_flingVelocity.
                m_inertiaRunning = true;
                scheduleUpdate();
            }
        } else if (m_exactPaging) {
            exactPagingTo(getPageIndex());
        } else if (m_paging) {
            springBack(true);
        }
        m_direction = 0;
        return;
    }
    // Reached when the finger never moved, for instance after it stopped a page move halfway: the
    // content still has to settle on a page.
    if (m_exactPaging)
        exactPagingTo(getPageIndex());
    else if (m_paging)
        springBack(true);
}

void KvXScrollLayer::onTouchCancel(eng::Node* node) {
    (void)node;
    stopGlide();
    springBack(true);
}

void KvXScrollLayer::update(float dt) {
    if (!m_inertiaRunning || !m_scrollEnabled || !getParent()) {
        // Clearing this makes a glide that was held up, for instance by m_scrollEnabled, start
        // again from the full release speed.
        m_glideStarted = false;
        return;
    }
    if (!m_glideStarted) {
        m_glideSpeed = m_flingVelocity;
        m_glideSign = m_flingVelocity > 0 ? 1 : -1;
        m_glideStarted = true;
    }
    float step = m_glideSpeed * dt;
    float x = getPositionX();
    float width = effectiveWidth();
    float parent = parentWidth();
    bool outwards = (x > 0 && step > 0) || (x < parent - width && step < 0);
    // The loss is a fixed share of the release speed, not of the present speed, so the glide slows
    // evenly. Released at 600, it loses 30 per sixtieth of a second and stops after about 20 of
    // them. Past an end it loses 300.
    float decay = std::fabs(m_flingVelocity) * (outwards ? 0.5f : 0.05f);
    m_glideSpeed -= decay * float(m_glideSign) * (dt * 60);
    float nx = x + step;
    bool ended = false;
    if (m_overscrollLimit >= 0) {
        float limit = float(m_overscrollLimit);
        if (nx > limit) {
            nx = limit;
            ended = true;
        } else if (nx < parent - (limit + width)) {
            nx = parent - (limit + width);
            ended = true;
        }
    }
    int pw = pageWidth();
    // checkPaging comes before the speed tests because it also reports the page change, which must
    // happen even when the glide goes on. The test of pw before it keeps the modulo from dividing
    // by 0.
    if (m_paging && pw > 0 && checkPaging(nx) && std::fabs(m_glideSpeed) < std::fabs(step) &&
        float(int(nx) % pw) < step) {
        nx = -float(getPageIndex(nx)) * float(pw);
        ended = true;
    }
    setPosition(eng::Point(nx, getPositionY()));
    if (m_delegate) m_delegate->onXScroll(this, nx);
    // The glide is over once the speed reaches zero or changes sign, since the decay would
    // otherwise drive the content backwards.
    if ((m_glideSign > 0 ? m_glideSpeed <= 0 : m_glideSpeed >= 0) || ended) {
        // The glide must stop before the spring-back starts, or update and the move would both set
        // the position.
        stopGlide();
        springBack(true);
    }
}

} // namespace Korvane
