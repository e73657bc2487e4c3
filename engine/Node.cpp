/*
 * Keeps a tree of nodes, walks it to draw and passes life-cycle calls down it. The child list and
 * its sort keys are parallel arrays that change together; a removal may leave a null slot, which
 * is squeezed out before the next insertion, reorder or draw. Setters mark the transform and the
 * boxes stale, and these are worked out again when asked for. Drawing sets the recorder's
 * transform for each node and puts it back afterwards. Actions and schedules are kept by the
 * director's managers, which the node calls with itself as the target.
 */
#include "engine/Node.h"

#include "engine/RGBAProtocol.h"

#include "engine/Action.h"
#include "engine/ActionManager.h"
#include "engine/Camera.h"
#include "engine/Director.h"
#include "engine/DrawRecorder.h"
#include "engine/Scheduler.h"
#include "engine/Touch.h"

#include <algorithm>
#include <cassert>
#include <cmath>

namespace eng {

namespace {

// One counter serves all nodes and starts at 1, so no two insertions share a number and siblings
// with equal z never tie. It has no lock.
unsigned long long nextOrderOfArrival() {
    static unsigned long long counter = 0;
    return ++counter;
}

Scheduler& scheduler() {
    return *Director::instance()->getScheduler();
}
ActionManager& actions() {
    return *Director::instance()->getActionManager();
}

} // namespace

Node* Node::create() {
    Node* node = new Node();
    node->init();
    node->autorelease();
    return node;
}

Node::~Node() {
    // A node that dies while registered must not leave dangling callbacks behind.
    scheduler().unscheduleAllForTarget(this);
    actions().removeAllActionsFromTarget(this);
    std::vector<Node*> children;
    children.swap(_children);
    _childKeys.clear();
    _childHoles = 0;
    for (Node* child : children) {
        if (!child) continue;
        // A child retained elsewhere outlives this node and must not keep a pointer to it.
        child->setParent(nullptr);
        child->release();
    }
    clearRef(_userObject);
    delete _camera;
}

void Node::setPosition(const Point& position) {
    if (_position == position) return;
    _position = position;
    setTransformDirty();
}

void Node::setAnchorPoint(const Point& anchor) {
    if (_anchorPoint == anchor) return;
    _anchorPoint = anchor;
    // Kept as a product for the transforms: a 200 by 100 node with anchor (0.5, 0.5) stores (100,
    // 50). setContentSize renews it too.
    _anchorPointInPoints = Point(_contentSize.width * anchor.x, _contentSize.height * anchor.y);
    setTransformDirty();
}

void Node::ignoreAnchorPointForPosition(bool ignore) {
    if (_ignoreAnchorPointForPosition == ignore) return;
    _ignoreAnchorPointForPosition = ignore;
    setTransformDirty();
}

void Node::setContentSize(const Size& size) {
    if (_contentSize == size) return;
    _contentSize = size;
    _anchorPointInPoints = Point(size.width * _anchorPoint.x, size.height * _anchorPoint.y);
    setTransformDirty();
}

void Node::setScale(float scale) {
    _scaleX = scale;
    _scaleY = scale;
    setTransformDirty();
}

void Node::setScaleX(float scaleX) {
    _scaleX = scaleX;
    setTransformDirty();
}

void Node::setScaleY(float scaleY) {
    _scaleY = scaleY;
    setTransformDirty();
}

void Node::setRotation(float degrees) {
    _rotation = degrees;
    setTransformDirty();
}

void Node::setZOrder(int z) {
    if (_parent) {
        // The parent's sort keys hold a copy of z, so writing the field alone would leave the list
        // unsorted and the child impossible to find.
        _parent->reorderChild(this, z);
    } else {
        _zOrder = z;
    }
}

Rect Node::boundingBox() const {
    return nodeToParentTransform().apply(Rect(0, 0, _contentSize.width, _contentSize.height));
}

void Node::insertChild(Node* child, int z) {
    // An insertion shifts slots, which would leave _firstHole pointing at the wrong one.
    if (_childHoles) compactChildren();
    child->_zOrder = z;
    child->_orderOfArrival = nextOrderOfArrival();
    const ChildKey key{z, child->_orderOfArrival};
    // The new order is the highest so far, so the child lands after its equals: among z 0, 0, 5 a
    // new 0 takes slot 2.
    auto at = std::upper_bound(_childKeys.begin(), _childKeys.end(), key, keyBefore);
    const auto slot = at - _childKeys.begin();
    _childKeys.insert(at, key);
    _children.insert(_children.begin() + slot, child);
    subtreeBoxChanged();
}

std::size_t Node::slotOf(const Node* child) const {
    const ChildKey key{child->_zOrder, child->_orderOfArrival};
    auto at = std::lower_bound(_childKeys.begin(), _childKeys.end(), key, keyBefore);
    const auto slot = static_cast<std::size_t>(at - _childKeys.begin());
    // The pointer is compared because the key may find another child, or nothing, once the list
    // has been handed over.
    return slot < _children.size() && _children[slot] == child ? slot : _children.size();
}

// Slides the children after the first hole down, with their keys, keeping their order: A, null, B,
// C with _firstHole 1 becomes A, B, C. Call it only with holes present, as _firstHole means
// nothing otherwise.
void Node::compactChildren() const {
    std::size_t kept = _firstHole;
    for (std::size_t i = _firstHole; i < _children.size(); ++i) {
        if (Node* child = _children[i]) {
            _childKeys[kept] = _childKeys[i];
            _children[kept++] = child;
        }
    }
    _children.resize(kept);
    _childKeys.resize(kept);
    _childHoles = 0;
}

const std::vector<Node*>& Node::getChildren() const {
    if (_childHoles) compactChildren();
    return _children;
}

void Node::addChild(Node* child) {
    if (!child) return;
    addChild(child, child->_zOrder, child->_tag);
}

void Node::addChild(Node* child, int z) {
    if (!child) return;
    addChild(child, z, child->_tag);
}

void Node::addChild(Node* child, int z, int tag) {
    if (!child || child == this) return;
    assert(!child->_parent && "the child already has a parent");
    // Where asserts are compiled out, a child that already has a parent is left where it is.
    if (child->_parent) return;
    child->retain();
    child->_tag = tag;
    child->setParent(this);
    insertChild(child, z);
    // The child is entered only once it is in the list with its parent set, so its callbacks can
    // use the tree. Under a node that is not running it waits for this node's onEnter.
    if (_running) {
        child->onEnter();
        child->onEnterTransitionDidFinish();
    }
}

Node* Node::getChildByTag(int tag) const {
    for (Node* child : getChildren()) {
        if (child->getTag() == tag) return child;
    }
    return nullptr;
}

void Node::removeFromParentAndCleanup(bool cleanup) {
    if (_parent) _parent->removeChild(this, cleanup);
}

void Node::detachChild(Node* child, bool cleanup) {
    // The exit calls and the cleanup come before the parent is cleared, so they can still reach
    // it.
    if (_running) {
        child->onExitTransitionDidStart();
        child->onExit();
    }
    if (cleanup) child->cleanup();
    child->setParent(nullptr);
    // A parent going away, or removing all its children, has already handed its list over for
    // release: a child still pointing at it is released there, not twice.
    const std::size_t slot = slotOf(child);
    if (slot == _children.size()) return;
    if (slot + 1 == _children.size()) {
        _children.pop_back();
        _childKeys.pop_back();
    } else {
        // Later slots stay put, so the removal shifts nothing. _firstHole keeps the lowest hole:
        // emptying slot 2 and then 1 leaves it at 1.
        _children[slot] = nullptr;
        if (_childHoles == 0 || slot < _firstHole) _firstHole = slot;
        ++_childHoles;
    }
    subtreeBoxChanged();
    child->release();
}

void Node::removeChild(Node* child, bool cleanup) {
    if (!child || child->_parent != this) return;
    detachChild(child, cleanup);
}

void Node::removeChildByTag(int tag, bool cleanup) {
    if (Node* child = getChildByTag(tag)) removeChild(child, cleanup);
}

void Node::removeAllChildrenWithCleanup(bool cleanup) {
    // The list is taken whole, so the children leave in one pass instead of one erase each; what
    // the life-cycle calls add meanwhile stays.
    std::vector<Node*> children;
    children.swap(_children);
    _childKeys.clear();
    _childHoles = 0;
    subtreeBoxChanged();
    for (Node* child : children) {
        if (!child) continue;
        // An earlier child's callback may have removed this one already. detachChild then made the
        // calls that were due but found no slot and did not release, so the release below is still
        // owed.
        if (child->_parent == this) {
            if (_running) {
                child->onExitTransitionDidStart();
                child->onExit();
            }
            if (cleanup) child->cleanup();
            child->setParent(nullptr);
        }
        child->release();
    }
}

// Takes the child out and inserts it again without life-cycle calls or a release; the reference
// held by the parent carries over. Even an unchanged z moves it: A, B at 0 become B, A after
// reordering A to 0.
void Node::reorderChild(Node* child, int z) {
    if (!child || child->_parent != this) return;
    if (_childHoles) compactChildren();
    const std::size_t slot = slotOf(child);
    if (slot == _children.size()) return;
    _children.erase(_children.begin() + static_cast<std::ptrdiff_t>(slot));
    _childKeys.erase(_childKeys.begin() + static_cast<std::ptrdiff_t>(slot));
    insertChild(child, z);
}

namespace {
// Life-cycle calls may add or remove children; walk a retained copy.
template <typename F> void forEachChild(const std::vector<Node*>& children, F call) {
    std::vector<Node*> copy;
    copy.reserve(children.size());
    for (Node* child : children) {
        if (!child) continue;
        child->retain();
        copy.push_back(child);
    }
    // A child removed by an earlier call is still alive here through its extra reference; the
    // enter and exit callers skip it by checking its parent.
    for (Node* child : copy)
        call(child);
    for (Node* child : copy)
        child->release();
}
} // namespace

// Children enter first, then this node's own actions and schedules resume, and only then does it
// count as running. onExit goes the other way round.
void Node::onEnter() {
    forEachChild(_children, [this](Node* child) {
        if (child->_parent == this) child->onEnter();
    });
    resumeSchedulerAndActions();
    _running = true;
}

void Node::onEnterTransitionDidFinish() {
    forEachChild(_children, [this](Node* child) {
        if (child->_parent == this) child->onEnterTransitionDidFinish();
    });
}

void Node::onExitTransitionDidStart() {
    forEachChild(_children, [this](Node* child) {
        if (child->_parent == this) child->onExitTransitionDidStart();
    });
}

void Node::onExit() {
    pauseSchedulerAndActions();
    _running = false;
    forEachChild(_children, [this](Node* child) {
        if (child->_parent == this) child->onExit();
    });
}

void Node::cleanup() {
    stopAllActions();
    unscheduleAllSelectors();
    forEachChild(_children, [](Node* child) { child->cleanup(); });
}

Action* Node::runAction(Action* action) {
    if (!action) return nullptr;
    // The last argument is the paused flag: started on a node that is not running, the action
    // waits for onEnter.
    actions().addAction(action, this, !_running);
    return action;
}

void Node::stopAllActions() {
    actions().removeAllActionsFromTarget(this);
}
void Node::stopAction(Action* action) {
    actions().removeAction(action);
}
void Node::stopActionByTag(int tag) {
    actions().removeActionByTag(tag, this);
}
Action* Node::getActionByTag(int tag) const {
    return actions().getActionByTag(tag, this);
}
unsigned Node::numberOfRunningActions() const {
    return actions().numberOfRunningActionsInTarget(this);
}

void Node::scheduleUpdateWithPriority(int priority) {
    scheduler().scheduleUpdateForTarget(this, priority, !_running);
}
void Node::unscheduleUpdate() {
    scheduler().unscheduleUpdateForTarget(this);
}

void Node::schedule(SEL_SCHEDULE selector, float interval, unsigned repeat, float delay) {
    scheduler().scheduleSelector(selector, this, interval, repeat, delay, !_running);
}

void Node::unschedule(SEL_SCHEDULE selector) {
    scheduler().unscheduleSelector(selector, this);
}
bool Node::isScheduled(SEL_SCHEDULE selector) const {
    return scheduler().isScheduled(selector, this);
}

void Node::schedule(const std::function<void(float)>& callback, const std::string& key, float interval,
                    unsigned repeat, float delay) {
    scheduler().schedule(callback, static_cast<const Ref*>(this), key, interval, repeat, delay, !_running);
}

void Node::unschedule(const std::string& key) {
    scheduler().unschedule(key, static_cast<const Ref*>(this));
}
void Node::unscheduleAllSelectors() {
    scheduler().unscheduleAllForTarget(static_cast<const Ref*>(this));
}

void Node::pauseSchedulerAndActions() {
    scheduler().pauseTarget(static_cast<const Ref*>(this));
    actions().pauseTarget(this);
}

void Node::resumeSchedulerAndActions() {
    scheduler().resumeTarget(static_cast<const Ref*>(this));
    actions().resumeTarget(this);
}

AffineTransform Node::nodeToParentTransform() const {
    float x = _position.x;
    float y = _position.y;
    // Adding the anchor offset cancels the one subtracted below, so at scale 1 without rotation
    // the position is the bottom-left corner.
    if (_ignoreAnchorPointForPosition) {
        x += _anchorPointInPoints.x;
        y += _anchorPointInPoints.y;
    }
    // At position (100, 50), scale 2 and anchor offset (10, 10) the origin lands at (80, 30).
    if (_rotation == 0) {
        // Most nodes never turn: scale and place, from the node's first line. Nothing is cached,
        // as the write would touch a second line of every node that moves, every frame.
        return AffineTransform(_scaleX, 0, 0, _scaleY, x - _scaleX * _anchorPointInPoints.x,
                               y - _scaleY * _anchorPointInPoints.y);
    }
    // The branch above leaves the flag set, so a node turned again after standing at 0 never gets
    // an old matrix.
    if (!_transformDirty) return _transform;
    float c = 1, s = 0;
    {
        // Rotation is clockwise while sine and cosine count anticlockwise, hence the minus: 90
        // degrees gives c 0 and s -1, and the x axis points down.
        float radians = -degreesToRadians(_rotation);
        c = std::cos(radians);
        s = std::sin(radians);
    }
    AffineTransform t(c * _scaleX, s * _scaleX, -s * _scaleY, c * _scaleY, x, y);
    if (_anchorPointInPoints != Point::ZERO) {
        // Shifts the origin so that the anchor, after scaling and turning, falls on (x, y).
        t.tx += t.a * -_anchorPointInPoints.x + t.c * -_anchorPointInPoints.y;
        t.ty += t.b * -_anchorPointInPoints.x + t.d * -_anchorPointInPoints.y;
    }
    _transform = t;
    _transformDirty = false;
    return _transform;
}

AffineTransform Node::nodeToWorldTransform() const {
    AffineTransform t = nodeToParentTransform();
    for (const Node* p = _parent; p; p = p->_parent)
        t = t.concat(p->nodeToParentTransform());
    return t;
}

Point Node::convertToNodeSpace(const Point& worldPoint) const {
    return worldToNodeTransform().apply(worldPoint);
}
Point Node::convertToWorldSpace(const Point& nodePoint) const {
    return nodeToWorldTransform().apply(nodePoint);
}
Point Node::convertToNodeSpaceAR(const Point& worldPoint) const {
    return convertToNodeSpace(worldPoint) - _anchorPointInPoints;
}
Point Node::convertToWorldSpaceAR(const Point& nodePoint) const {
    return convertToWorldSpace(nodePoint + _anchorPointInPoints);
}
Point Node::convertTouchToNodeSpace(const Touch* touch) const {
    return touch ? convertToNodeSpace(touch->getLocation()) : Point();
}
Point Node::convertTouchToNodeSpaceAR(const Touch* touch) const {
    return touch ? convertToNodeSpaceAR(touch->getLocation()) : Point();
}

void Node::visit() {
    // Hides the whole subtree, not this node alone.
    if (!_visible) return;
    visitChildrenAndDraw();
}

namespace {

// The cull box in the space of a node drawn with `toWorld`; false when that cannot be worked out
// (a flattened transform), in which case nothing is skipped.
bool cullBoxInNodeSpace(const AffineTransform& toWorld, const Rect& box, Rect& out) {
    const float det = toWorld.a * toWorld.d - toWorld.b * toWorld.c;
    // Written as a negated test so that a NaN determinant is refused too. A scale of 0 on one axis
    // gives 0, and then no child is skipped.
    if (!(std::fabs(det) > 1e-12f)) return false;
    out = toWorld.inverted().apply(box);
    return std::isfinite(out.origin.x) && std::isfinite(out.origin.y) && std::isfinite(out.size.width) &&
           std::isfinite(out.size.height);
}

// Siblings are scattered over the heap and each costs a wait for memory when the walk reaches it:
// asking for one a few places ahead, and nearer for the colour side that its draw reads, lets those
// waits overlap. Hints only (a null slot is fine).
void prefetchAhead(const std::vector<Node*>& children, std::size_t i) {
    constexpr std::size_t kFar = 16;
    constexpr std::size_t kNear = 8;
    if (i + kFar < children.size()) {
        // The walk reads a node's first line.
        __builtin_prefetch(children[i + kFar]);
    }
    if (i + kNear < children.size()) {
        // Asking for the protocol is a virtual call that reads the node, whose first line was
        // normally requested eight steps earlier; a null slot has to be tested here.
        if (const Node* near = children[i + kNear]) __builtin_prefetch(near->rgbaProtocol());
    }
}

} // namespace

bool Node::whollyOutside(const Node* child, const Rect& localCull) const {
    // Strictly outside only: a child touching the edge is still visited.
    const Rect& box = child->subtreeBoxInParent();
    return box.getMaxX() < localCull.getMinX() || box.getMinX() > localCull.getMaxX() ||
           box.getMaxY() < localCull.getMinY() || box.getMinY() > localCull.getMaxY();
}

void Node::visitChildrenAndDraw() {
    DrawRecorder& recorder = DrawRecorder::instance();
    const AffineTransform saved = recorder.currentTransform();
    const AffineTransform toWorld = nodeToParentTransform().concat(saved);
    recorder.setCurrentTransform(toWorld);
    if (_children.empty()) {
        // A leaf, most of a big scene: its draw alone.
        draw();
        recorder.setCurrentTransform(saved);
        return;
    }
    if (_childHoles) compactChildren();
    const std::vector<Node*>& children = _children;
    Rect cull;
    // The box is brought into this node's space once, since the children's boxes are kept in it
    // too.
    const bool culling =
        !children.empty() && recorder.hasCullBox() && cullBoxInNodeSpace(toWorld, recorder.cullBox(), cull);
    // A child's visit may change the list: it is read afresh at every step.
    std::size_t i = 0;
    for (; i < children.size(); ++i) {
        Node* child = children[i];
        prefetchAhead(children, i);
        if (!child) continue;
        // The index stays on this child and the second loop goes on from it: with z -1, 0, 3 the
        // node draws after the first child.
        if (child->_zOrder >= 0) break;
        if (culling && whollyOutside(child, cull)) continue;
        child->visit();
    }
    draw();
    for (; i < children.size(); ++i) {
        Node* child = children[i];
        prefetchAhead(children, i);
        if (!child || (culling && whollyOutside(child, cull))) continue;
        child->visit();
    }
    recorder.setCurrentTransform(saved);
}

const Rect& Node::subtreeBoxInParent() const {
    if (!_boxDirty) return _boxInParent;
    float minX = std::min(0.0f, _contentSize.width);
    float maxX = std::max(0.0f, _contentSize.width);
    float minY = std::min(0.0f, _contentSize.height);
    float maxY = std::max(0.0f, _contentSize.height);
    // Hidden children count as well, so setVisible need not mark the box. Null slots are passed
    // over without compacting.
    for (const Node* child : _children) {
        if (!child) continue;
        const Rect& box = child->subtreeBoxInParent();
        minX = std::min(minX, box.getMinX());
        maxX = std::max(maxX, box.getMaxX());
        minY = std::min(minY, box.getMinY());
        maxY = std::max(maxY, box.getMaxY());
    }
    _boxInParent = nodeToParentTransform().apply(Rect(minX, minY, maxX - minX, maxY - minY));
    // Cleared after the children's boxes are done, so no stale child is left below a clean node,
    // which subtreeBoxChanged relies on.
    _boxDirty = false;
    return _boxInParent;
}

RGBAProtocol* Node::rgbaProtocol() const {
    if (!_rgbaKnown) {
        // A separate flag lets a null answer be remembered too.
        _rgba = dynamic_cast<RGBAProtocol*>(const_cast<Node*>(this));
        _rgbaKnown = true;
    }
    return _rgba;
}

Camera* Node::getCamera() {
    // The node owns the camera and deletes it in its destructor; callers only borrow it.
    if (!_camera) _camera = new Camera();
    return _camera;
}

} // namespace eng
