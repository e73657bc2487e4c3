// The scene-graph node: geometry, children kept sorted by (z-order, order of arrival) at every
// moment, the enter/exit life cycle, transforms, and the hooks into the scheduler and the actions.
// A parent owns (retains) its children; removing one child costs the same however many there are.
// Main thread only.
#pragma once

#include "engine/Geometry.h"
#include "engine/LineAligned.h"
#include "engine/Ref.h"

#include <climits>
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace eng {

class Action;
class Camera;
class GLProgram;
class RGBAProtocol;
class Touch;

// A per-frame or interval callback on an engine object; see Node::schedule.
typedef void (Ref::*SEL_SCHEDULE)(float);

constexpr int kNodeTagInvalid = -1;
constexpr unsigned kRepeatForever = UINT_MAX - 1;

class Node : public Ref, public LineAligned {
public:
    static Node* create();

    Node() = default;
    ~Node() override;
    virtual bool init() { return true; }

    // Geometry.
    virtual void setPosition(const Point& position);
    void setPosition(float x, float y) { setPosition(Point(x, y)); }
    virtual const Point& getPosition() const { return _position; }
    void setPositionX(float x) { setPosition(Point(x, getPosition().y)); }
    void setPositionY(float y) { setPosition(Point(getPosition().x, y)); }
    float getPositionX() const { return getPosition().x; }
    float getPositionY() const { return getPosition().y; }
    virtual void setAnchorPoint(const Point& anchor);
    virtual const Point& getAnchorPoint() const { return _anchorPoint; }
    // The anchor point times the content size.
    const Point& getAnchorPointInPoints() const { return _anchorPointInPoints; }
    // When ignored, the position places the bottom-left corner instead of the anchor.
    virtual void ignoreAnchorPointForPosition(bool ignore);
    bool isIgnoreAnchorPointForPosition() const { return _ignoreAnchorPointForPosition; }
    virtual void setContentSize(const Size& size);
    virtual const Size& getContentSize() const { return _contentSize; }
    // Setting the scale sets both axes; reading it gives the x scale.
    virtual void setScale(float scale);
    virtual float getScale() const { return _scaleX; }
    virtual void setScaleX(float scaleX);
    virtual float getScaleX() const { return _scaleX; }
    virtual void setScaleY(float scaleY);
    virtual float getScaleY() const { return _scaleY; }
    // Degrees, clockwise.
    virtual void setRotation(float degrees);
    virtual float getRotation() const { return _rotation; }
    virtual void setVisible(bool visible) { _visible = visible; }
    virtual bool isVisible() const { return _visible; }
    // Moves the node among its siblings as reorderChild does.
    virtual void setZOrder(int z);
    int getZOrder() const { return _zOrder; }
    // Bounding box in the parent's space.
    Rect boundingBox() const;

    // Identity and data.
    void setTag(int tag) { _tag = tag; }
    int getTag() const { return _tag; }
    // Not owned.
    void setUserData(void* data) { _userData = data; }
    void* getUserData() const { return _userData; }
    // Retained.
    void setUserObject(Ref* object) { setRef(_userObject, object); }
    Ref* getUserObject() const { return _userObject; }
    unsigned long long getOrderOfArrival() const { return _orderOfArrival; }

    // Children, sorted by (z-order, order of arrival).
    // Uses the child's own z-order and tag.
    virtual void addChild(Node* child);
    // Uses the child's own tag.
    virtual void addChild(Node* child, int z);
    virtual void addChild(Node* child, int z, int tag);
    virtual Node* getChildByTag(int tag) const;
    virtual const std::vector<Node*>& getChildren() const;
    unsigned getChildrenCount() const { return static_cast<unsigned>(_children.size() - _childHoles); }
    Node* getParent() const { return _parent; }
    void removeFromParent() { removeFromParentAndCleanup(true); }
    virtual void removeFromParentAndCleanup(bool cleanup);
    virtual void removeChild(Node* child, bool cleanup = true);
    virtual void removeChildByTag(int tag, bool cleanup = true);
    void removeAllChildren() { removeAllChildrenWithCleanup(true); }
    virtual void removeAllChildrenWithCleanup(bool cleanup);
    // Gives the child a new z-order and a new order of arrival (last among its equals).
    virtual void reorderChild(Node* child, int z);

    // Life cycle. onExit pauses the node's actions and schedules; onEnter resumes them.
    bool isRunning() const { return _running; }
    virtual void onEnter();
    virtual void onEnterTransitionDidFinish();
    virtual void onExitTransitionDidStart();
    virtual void onExit();
    // Stops every action and schedule of this node and of its descendants.
    virtual void cleanup();

    // Actions.
    Action* runAction(Action* action);
    void stopAllActions();
    void stopAction(Action* action);
    void stopActionByTag(int tag);
    Action* getActionByTag(int tag) const;
    unsigned numberOfRunningActions() const;

    // Scheduling. A node that is not running schedules paused; onEnter resumes it.
    virtual void update(float dt) { (void)dt; }
    void scheduleUpdate() { scheduleUpdateWithPriority(0); }
    void scheduleUpdateWithPriority(int priority);
    void unscheduleUpdate();
    void schedule(SEL_SCHEDULE selector, float interval = 0, unsigned repeat = kRepeatForever,
                  float delay = 0);
    void scheduleOnce(SEL_SCHEDULE selector, float delay) { schedule(selector, 0, 0, delay); }
    void unschedule(SEL_SCHEDULE selector);
    bool isScheduled(SEL_SCHEDULE selector) const;
    // Member functions of subclasses: node->schedule(&MyNode::tick, 1.0f).
    template <typename T>
    void schedule(void (T::*selector)(float), float interval = 0, unsigned repeat = kRepeatForever,
                  float delay = 0) {
        schedule(static_cast<SEL_SCHEDULE>(selector), interval, repeat, delay);
    }
    template <typename T> void scheduleOnce(void (T::*selector)(float), float delay) {
        scheduleOnce(static_cast<SEL_SCHEDULE>(selector), delay);
    }
    template <typename T> void unschedule(void (T::*selector)(float)) {
        unschedule(static_cast<SEL_SCHEDULE>(selector));
    }
    template <typename T> bool isScheduled(void (T::*selector)(float)) const {
        return isScheduled(static_cast<SEL_SCHEDULE>(selector));
    }
    // A callback under a key, for code that is not a member function.
    void schedule(const std::function<void(float)>& callback, const std::string& key, float interval = 0,
                  unsigned repeat = kRepeatForever, float delay = 0);
    void unschedule(const std::string& key);
    void unscheduleAllSelectors();
    void pauseSchedulerAndActions();
    void resumeSchedulerAndActions();

    // Transforms. Node space has its origin at the node's bottom-left corner.
    virtual AffineTransform nodeToParentTransform() const;
    AffineTransform parentToNodeTransform() const { return nodeToParentTransform().inverted(); }
    AffineTransform nodeToWorldTransform() const;
    AffineTransform worldToNodeTransform() const { return nodeToWorldTransform().inverted(); }
    Point convertToNodeSpace(const Point& worldPoint) const;
    Point convertToWorldSpace(const Point& nodePoint) const;
    // The same, measured from the anchor point instead of the bottom-left corner.
    Point convertToNodeSpaceAR(const Point& worldPoint) const;
    Point convertToWorldSpaceAR(const Point& nodePoint) const;
    Point convertTouchToNodeSpace(const Touch* touch) const;
    Point convertTouchToNodeSpaceAR(const Touch* touch) const;

    // Drawing: visit draws the children below zero, then the node, then the rest. Under a clipping
    // node (see DrawRecorder::setCullBox) a child whose drawing lies wholly outside the box is skipped.
    virtual void visit();
    virtual void draw() {}
    // What the node and its descendants may cover, in the parent's space: the bounding box of every
    // content rectangle below and including this node. Kept until a transform, a size or the tree
    // below changes.
    const Rect& subtreeBoxInParent() const;

    // The shader program is not retained: the shader cache keeps its programs for the run.
    void setShaderProgram(GLProgram* program) { _shaderProgram = program; }
    GLProgram* getShaderProgram() const { return _shaderProgram; }
    // Made on first use; only the orbit-camera action moves it.
    Camera* getCamera();
    // The node's colour and opacity side, or null; looked up once (a node's type never changes), as
    // the draw and the fades ask for it every frame. The coloured engine nodes answer it directly,
    // so that the answer costs no read of the node.
    virtual RGBAProtocol* rgbaProtocol() const;

protected:
    // Called after any change of position, anchor, size, scale or rotation.
    void setTransformDirty() {
        _transformDirty = true;
        subtreeBoxChanged();
    }
    // Visits the children in order, with the node's own draw between the negative and the rest.
    void visitChildrenAndDraw();

private:
    void insertChild(Node* child, int z);
    void detachChild(Node* child, bool cleanup);
    void setParent(Node* parent) { _parent = parent; }
    // Drops the slots emptied by removals.
    void compactChildren() const;
    // The child's slot in the list, or the list's size when it is not there.
    std::size_t slotOf(const Node* child) const;
    // This node's box and its ancestors' are to be worked out again. A node whose box is stale has
    // stale ancestors, so the walk up stops at the first one already marked.
    void subtreeBoxChanged() {
        for (Node* node = this; node && !node->_boxDirty; node = node->_parent)
            node->_boxDirty = true;
    }
    bool whollyOutside(const Node* child, const Rect& localCull) const;

    // Sorted; a removed child leaves a null slot until the next read of the list (getChildren,
    // an insertion, a reorder or a visit), so removing children one by one stays linear. Beside
    // each slot the key it is sorted by, kept for an emptied slot too, so a child is found by a
    // binary search.
    struct ChildKey {
        int z = 0;
        unsigned long long order = 0;
    };
    static bool keyBefore(const ChildKey& a, const ChildKey& b) {
        return a.z != b.z ? a.z < b.z : a.order < b.order;
    }

    // What every frame reads and writes of a node (the walk, the transform, the moves) fills the
    // object's first cache line, straight after the reference count; a frame of many nodes is bound
    // by how many lines it touches. The children's list starts in it, so its begin and end tell a
    // leaf without a second line.
    bool _visible = true;
    mutable bool _transformDirty = true;
    mutable bool _boxDirty = true;
    bool _ignoreAnchorPointForPosition = false;
    Point _position;
    Point _anchorPointInPoints;
    float _scaleX = 1;
    float _scaleY = 1;
    float _rotation = 0;
    int _zOrder = 0;
    mutable std::vector<Node*> _children;

    mutable std::size_t _childHoles = 0;
    Node* _parent = nullptr;
    // Of a turned node only: an unturned one works its transform out from the first line instead.
    mutable AffineTransform _transform;
    mutable RGBAProtocol* _rgba = nullptr;
    mutable bool _rgbaKnown = false;
    bool _running = false;
    Point _anchorPoint;
    Size _contentSize;
    int _tag = kNodeTagInvalid;
    void* _userData = nullptr;
    Ref* _userObject = nullptr;
    unsigned long long _orderOfArrival = 0;
    mutable std::vector<ChildKey> _childKeys;
    mutable std::size_t _firstHole = 0; // meaningful while _childHoles > 0
    GLProgram* _shaderProgram = nullptr;
    Camera* _camera = nullptr;
    mutable Rect _boxInParent;
};

} // namespace eng
