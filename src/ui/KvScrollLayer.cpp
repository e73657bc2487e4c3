// The vertical scroll view; see KvScrollLayer.h.
#include "ui/KvScrollLayer.h"

#include "ui/KvClipLayer.h"
#include "ui/KvXScrollLayer.h"

#include "frame/KvNodeHelper.h"
#include "frame/KvTouchEvent.h"
#include "frame/KvTouchHandler.h"

#include "engine/EaseOut.h"
#include "engine/EaseSineOut.h"
#include "engine/FinishCreate.h"
#include "engine/MoveTo.h"
#include "engine/Sequence.h"

#include <algorithm>
#include <cmath>

namespace Korvane {

namespace {

// Scrolls by moving this layer within its parent, between lowestOffset() and 0, while the content
// sits in an inner layer that is handed every touch first. onTouchMove sets the offset and
// remembers where and when the current direction began. onTouchUp turns that into a speed and
// schedules update, which glides until the speed is used up and then lets checkPoistionForOut
// spring back. Scrolls asked for by code stop the glide and go through moveTo. initWithFrameSize
// has to succeed first, as it sets the frame size and creates the inner layer.
constexpr float kScrollTime = 0.3f;

} // namespace

KvScrollLayer::KvScrollLayer() {
    setPosition(0, 0);
}

KvScrollLayer::~KvScrollLayer() = default;

bool KvScrollLayer::init() {
    return false;
}

bool KvScrollLayer::initWithFrameSize(const eng::Size& size) {
    if (!KvUILayer::init()) return false;
    KvUILayer::setContentSize(size);
    m_glideStarted = false;
    m_inertiaRunning = false;
    m_inertiaAllowed = true;
    m_frameSize = size;
    setIsTouchEnable(true);
    setTouchDelegate(this);
    m_topDown = true;
    KvXScrollLayer* inner = KvXScrollLayer::create();
    if (!inner) return false;
    inner->m_topDown = true;
    inner->setAnchorPoint(eng::Point(0, 0));
    inner->setContentSize(size);
    // Its touches come through this layer.
    inner->setIsTouchEnable(false);
    KvUILayer::addChild(inner, 0, 0);
    // Set only after the base class has attached the inner layer: from here on this class's own
    // addChild sends nodes into it.
    m_inner = inner;
    return true;
}

KvScrollLayer* KvScrollLayer::freshInClip(KvClipLayer* clip, KvScrollLayer* old, KvScrollYDelegate* listener,
                                          int rows, float rowHeight) {
    if (old) old->removeFromParentAndCleanup(true);
    if (!clip) return nullptr;
    auto* scroll = new KvScrollLayer();
    scroll = eng::finishCreate(scroll, scroll->initWithFrameSize(clip->getContentSize()));
    if (!scroll) return nullptr;
    if (KvXScrollLayer* inner = scroll->getInnerLayer()) inner->m_paging = false;
    scroll->m_delegate = listener;
    clip->addChild(scroll);
    // Has to follow addChild, because the parent's height is the lower bound when shrinking. In a
    // clip 400 high, 3 rows of 50 keep the height at 400, while 20 rows of 50 raise it to 1000.
    scroll->setContentSize(eng::Size(clip->getContentSize().width, rowHeight * static_cast<float>(rows)));
    return scroll;
}

void KvScrollLayer::addChild(eng::Node* node) {
    if (!node) return;
    addChild(node, node->getZOrder(), node->getTag());
}

void KvScrollLayer::addChild(eng::Node* node, int z) {
    (void)z;
    if (!node) return;
    addChild(node, node->getZOrder(), node->getTag());
}

void KvScrollLayer::addChild(eng::Node* node, int z, int tag) {
    if (!node) return;
    if (m_inner)
        m_inner->addChild(node, z, tag);
    else
        KvUILayer::addChild(node, z, tag);
}

const std::vector<eng::Node*>& KvScrollLayer::getChildren() const {
    return m_inner ? m_inner->getChildren() : KvUILayer::getChildren();
}

void KvScrollLayer::setContentSize(const eng::Size& size) {
    if (!m_inner) {
        KvUILayer::setContentSize(size);
        return;
    }
    const eng::Size& current = getContentSize();
    float height = current.height;
    // With a present height of 1000 and a parent of 400, asking for 1200 gives 1200, 600 gives 600
    // and 150 gives 400, so short content still fills the parent.
    if (size.height > current.height)
        height = size.height;
    else if (getParent())
        height = std::max(size.height, getParent()->getContentSize().height);
    // The inner layer first, while this layer still has its old height: its children keep their
    // places measured from the top.
    m_inner->setContentSize(eng::Size(std::max(size.width, m_inner->getContentSize().width), height));
    // The inner layer fills this one from its bottom edge: it is not moved as a top-down child.
    m_topDown = false;
    // This layer keeps its width; a larger width goes to the inner layer alone.
    KvUILayer::setContentSize(eng::Size(current.width, height));
    m_topDown = true;
    m_inner->setPositionY(0);
}

float KvScrollLayer::lowestOffset() const {
    // For a frame of 400 and content of 1000 this is -600, where the content's top edge meets the
    // frame's top.
    return m_frameSize.height - getContentSize().height;
}

void KvScrollLayer::setOffset(float y) {
    setPosition(getPositionX(), y);
    if (m_delegate) m_delegate->onScrollY(y);
}

void KvScrollLayer::stopGlide() {
    unscheduleUpdate();
    m_inertiaRunning = false;
    // Makes the next glide take its starting speed from m_flingVelocity again.
    m_glideStarted = false;
    m_glideSpeed = 0;
}

void KvScrollLayer::moveTo(float y, bool animated, eng::FiniteTimeAction* callback, float reported) {
    stopAllActions();
    // The cap at 0 is applied last, so it wins if the content is shorter than the frame and
    // lowestOffset() is positive.
    y = std::min(std::max(y, lowestOffset()), 0.0f);
    if (animated) {
        eng::FiniteTimeAction* move =
            eng::EaseOut::create(eng::MoveTo::create(kScrollTime, eng::Point(getPositionX(), y)), 3);
        runAction(callback ? eng::Sequence::createWithTwoActions(move, callback) : move);
        return;
    }
    setPosition(getPositionX(), y);
    if (m_delegate) m_delegate->onScrollY(reported);
}

void KvScrollLayer::scrollTo(const eng::Point& point, bool animated, eng::FiniteTimeAction* callback) {
    if (!getParent()) return;
    // A glide left running would overwrite the new position on the next update.
    stopGlide();
    if (m_inner) m_inner->scrollTo(point.x, animated);
    moveTo(point.y, animated, callback, point.y);
}

void KvScrollLayer::scrollTo(eng::Node* node, bool animated, bool centre, eng::FiniteTimeAction* callback) {
    if (!node) return;
    const eng::Point at = KvNodeHelper::childNodeInParentPosition(node, node->getPosition(), true, this);
    const eng::Size& size = node->getContentSize();
    const eng::Point& anchor = node->getAnchorPoint();
    // For a node 50 high with anchor y 0, found at y 700 in a frame of 400, this gives -350, with
    // its top edge at the frame's top, or -525 when centred.
    float y = -at.y + size.height * anchor.y * 0.5f +
              (centre ? m_frameSize.height * 0.5f - size.height * 0.5f : m_frameSize.height - size.height);
    y = std::min(std::max(y, lowestOffset()), 0.0f);
    float x = m_inner ? m_inner->getPositionX() : 0;
    // x stays at the inner layer's present place unless that layer may scroll; then the node is
    // centred sideways whatever centre says.
    if (m_inner && m_inner->m_scrollEnabled)
        x = -at.x + size.width * anchor.x * 0.5f + (m_frameSize.width * 0.5f - size.width * 0.5f);
    scrollTo(eng::Point(x, y), animated, callback);
}

void KvScrollLayer::scrollCenter(const eng::Point& point, bool animated, eng::FiniteTimeAction* callback) {
    if (!getParent()) return;
    stopGlide();
    if (m_inner) m_inner->scrollTo(-point.x + m_frameSize.width * 0.5f, animated);
    moveTo(-point.y, animated, callback, point.y);
}

void KvScrollLayer::scrollToTop() {
    if (!getParent()) return;
    const float y = getParent()->getContentSize().height - getContentSize().height;
    if (m_delegate) m_delegate->onScrollY(y);
    scrollTo(eng::Point(0, y), false, nullptr);
}

eng::Point KvScrollLayer::getPositionEx() const {
    return eng::Point(m_inner ? m_inner->getPositionX() : 0, getPositionY());
}

void KvScrollLayer::onTouchDown(eng::Node* node, KvTouchEvent* event) {
    if (m_inner) m_inner->onTouchDown(node, event);
    // A new touch catches a view that is gliding or, with the tagged action stopped below,
    // springing back.
    stopGlide();
    KvTouchHandler* router = KvTouchHandler::sharedHandler();
    router->setCursor(this);
    stopActionByTag(kSpringBackTag);
    m_gestureStartTime = event ? event->getTime() : 0;
    // 0 means no move yet: the first move then starts a new stretch, and a release without a move
    // does not glide.
    m_direction = 0;
}

void KvScrollLayer::onTouchMove(eng::Node* node, KvTouchEvent* event) {
    if (m_inner) m_inner->onTouchMove(node, event);
    if (!event) return;
    const eng::Point& location = event->getLocation();
    float dy = location.y - event->getPreviousLocation().y;
    const signed char direction = dy > 0 ? 1 : -1;
    // A change of direction restarts the measurement from the previous point, so the release speed
    // covers only the last stretch and not the whole drag.
    if (direction != m_direction) {
        m_direction = direction;
        m_gestureStartTime = event->getTime();
        m_gestureStartPoint = event->getPreviousLocation();
    }
    if (std::fabs(location.x - m_gestureStartPoint.x) > kCancelDistance ||
        std::fabs(location.y - m_gestureStartPoint.y) > kCancelDistance)
        KvTouchHandler::sharedHandler()->cancelBeforeTouch();
    const float offset = getPositionY();
    const float lowest = lowestOffset();
    // Only movement away from the content is halved: past an end, a 10 point pull outwards moves
    // 5, while a pull back moves the full 10.
    if ((offset > 0 && dy > 0) || (offset < lowest && dy < 0)) dy /= 2;
    float y = offset + dy;
    const float limit = m_overscrollLimit.y;
    // With a limit of 50, a frame of 400 and content of 1000, the offset is held between -650 and
    // 50.
    if (limit >= 0) y = std::min(std::max(y, m_frameSize.height - (limit + getContentSize().height)), limit);
    setOffset(y);
}

void KvScrollLayer::onTouchUp(eng::Node* node, KvTouchEvent* event) {
    if (m_inner) m_inner->onTouchUp(node, event);
    if (!getParent()) return;
    const float limit = m_overscrollLimit.y;
    if (limit >= 0) {
        const float offset = getPositionY();
        const float lowest = getParent()->getContentSize().height - (getContentSize().height + limit);
        if (offset > limit) {
            setPositionY(limit);
            return;
        }
        if (offset < lowest) {
            setPositionY(lowest);
            return;
        }
    }
    // The end check comes first, so a view pulled past an end springs back and does not glide as
    // well.
    if (checkPoistionForOut() || m_direction == 0 || !event) return;
    // The floor of 0.01 s prevents a division by zero and an extreme speed after a very short
    // stretch. 60 points in 0.1 s give 600 and glide; 30 points give 300 and do not.
    const double dt = std::max(0.01, event->getTime() - m_gestureStartTime);
    m_flingVelocity = float((event->getLocation().y - m_gestureStartPoint.y) / dt);
    if (std::fabs(m_flingVelocity) > kFlingSpeed) {
        m_inertiaRunning = true;
        scheduleUpdate();
    }
    m_direction = 0;
}

void KvScrollLayer::onTouchCancel(eng::Node* node) {
    if (m_inner) m_inner->onTouchCancel(node);
    stopGlide();
    checkPoistionForOut();
}

bool KvScrollLayer::checkPoistionForOut() {
    if (!getParent()) return false;
    const float offset = getPositionY();
    const float lowest = lowestOffset();
    float target = offset;
    if (offset > 0)
        target = 0;
    else if (offset < lowest)
        target = lowest;
    // The delegate hears the final offset before the spring starts, and also when nothing has to
    // move.
    if (m_delegate) m_delegate->onScrollY(target);
    // target is a plain copy of offset unless an end was passed, so the exact float comparison is
    // reliable.
    if (target == offset) return false;
    eng::Action* spring =
        eng::EaseSineOut::create(eng::MoveTo::create(kScrollTime, eng::Point(getPositionX(), target)));
    spring->setTag(kSpringBackTag);
    runAction(spring);
    return true;
}

void KvScrollLayer::update(float dt) {
    if (!m_inertiaRunning || !m_inertiaAllowed) {
        m_glideStarted = false;
        return;
    }
    if (!m_glideStarted) {
        m_glideSpeed = m_flingVelocity;
        m_glideSign = m_flingVelocity > 0 ? 1 : -1;
        m_glideStarted = true;
    }
    const float step = m_glideSpeed * dt;
    const float offset = getPositionY();
    const float lowest = lowestOffset();
    const bool outwards = (offset > 0 && step > 0) || (offset < lowest && step < 0);
    // The loss is a fixed share of the release speed, so the speed falls in a straight line.
    // Released at 600, it loses 30 per sixtieth of a second and stops after about 20 such steps,
    // some 105 points on; moving outwards past an end it loses 300 per step.
    const float decay = std::fabs(m_flingVelocity) * (outwards ? 0.5f : 0.05f);
    // dt * 60 makes the loss follow elapsed time and not the frame count; the sign pulls the speed
    // towards 0 in both directions.
    m_glideSpeed -= decay * float(m_glideSign) * (dt * 60);
    float y = offset + step;
    bool hitLimit = false;
    const float limit = m_overscrollLimit.y;
    if (limit >= 0) {
        const float low = m_frameSize.height - (limit + getContentSize().height);
        if (y > limit || y < low) {
            y = std::min(std::max(y, low), limit);
            hitLimit = true;
        }
    }
    setOffset(y);
    // The starting sign tells when the speed has reached or crossed 0. The glide may end past an
    // end, hence the check after stopping.
    if ((m_glideSign > 0 ? m_glideSpeed <= 0 : m_glideSpeed >= 0) || hitLimit) {
        stopGlide();
        checkPoistionForOut();
    }
}

} // namespace Korvane
