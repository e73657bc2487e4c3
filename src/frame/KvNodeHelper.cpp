/*
 * Works out where nodes lie relative to their ancestors, tests points against nodes and shapes,
 * and moves, centres, scales and fades nodes in the tree. The position helpers walk the parent
 * chain adding up corner positions; scale and rotation do not enter the sums. The touch tests and
 * centre helpers build on those sums, and showing a panel combines re-parenting with centring.
 * Nothing is stored between calls, and a null node is tolerated throughout.
 */
#include "frame/KvNodeHelper.h"

#include "ui/KvAnimationPlayer.h"

#include "engine/Director.h"
#include "engine/Node.h"
#include "engine/RGBAProtocol.h"
#include "engine/Scene.h"
#include "engine/Touch.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>

namespace Korvane {

namespace {

// Position less anchor offset, the offset skipped for nodes positioned by their corner.
eng::Point originOf(const eng::Node* node) {
    // A node at (100, 50) with an anchor offset of (20, 10) has its corner at (80, 40).
    eng::Point p = node->getPosition();
    if (!node->isIgnoreAnchorPointForPosition()) p -= node->getAnchorPointInPoints();
    return p;
}

} // namespace

// The point is in the space of the node's parent, so the sum starts with the parent's corner and
// not the node's own. With that corner at (80, 40) under no further ancestor, point (10, 10) gives
// (90, 50); without keepAnchor, a node anchor offset of (5, 5) makes it (85, 45).
eng::Point KvNodeHelper::childNodeInParentPosition(eng::Node* node, const eng::Point& point, bool keepAnchor,
                                                   eng::Node* stopAt) {
    if (!node) return point;
    eng::Point p = point;
    eng::Node* ancestor = node->getParent();
    if (ancestor) {
        p += originOf(ancestor);
        for (ancestor = ancestor->getParent(); ancestor && ancestor != stopAt;
             ancestor = ancestor->getParent())
            p += originOf(ancestor);
    }
    if (!keepAnchor && !node->isIgnoreAnchorPointForPosition()) p -= node->getAnchorPointInPoints();
    return p;
}

eng::Point KvNodeHelper::getPositionInScreen(eng::Node* node, bool keepAnchor) {
    if (!node) return eng::Point();
    return childNodeInParentPosition(node, node->getPosition(), keepAnchor, nullptr);
}

eng::Point KvNodeHelper::getCenterPositionInScreen(eng::Node* node) {
    if (!node) return eng::Point();
    const eng::Size& size = node->getContentSize();
    // Starts from the corner (keepAnchor false), so half the size reaches the middle whatever the
    // anchor is.
    return getPositionInScreen(node, false) + eng::Point(size.width / 2, size.height / 2);
}

eng::Point KvNodeHelper::screenPositionToNodePosition(eng::Node* node, const eng::Point& point) {
    eng::Point sum;
    // Begins with the node itself, so the result is measured from the node's own corner: with
    // corners summing to (80, 40), screen point (100, 50) becomes (20, 10).
    for (eng::Node* cur = node; cur; cur = cur->getParent())
        sum += originOf(cur);
    return point - sum;
}

bool KvNodeHelper::touchInNode(eng::Node* node, const eng::Point& point) {
    if (!node) return false;
    // No ancestor is added, so the point must be in the parent's space; the overload taking a
    // touch works in screen space.
    return eng::Rect(originOf(node), node->getContentSize()).containsPoint(point);
}

bool KvNodeHelper::touchInNode(eng::Node* node, eng::Touch* touch, eng::Size minSize) {
    if (!node || !touch) return false;
    eng::Rect rect(getPositionInScreen(node, false), node->getContentSize());
    // Grows a small node's touch area evenly about its centre: width 20 with a minimum of 44 moves
    // the left edge 12 to the left.
    if (rect.size.width < minSize.width) {
        rect.origin.x -= (minSize.width - rect.size.width) / 2;
        rect.size.width = minSize.width;
    }
    if (rect.size.height < minSize.height) {
        rect.origin.y -= (minSize.height - rect.size.height) / 2;
        rect.size.height = minSize.height;
    }
    return rect.containsPoint(touch->getLocation());
}

bool KvNodeHelper::pointInPoly(const eng::Point* vertices, unsigned count, eng::Point p) {
    if (!vertices || count == 0) return false;
    bool inside = false;
    // j trails i by one and starts at the last vertex, so the closing edge is tested too.
    for (unsigned i = 0, j = count - 1; i < count; j = i++) {
        const eng::Point& vi = vertices[i];
        const eng::Point& vj = vertices[j];
        // Each edge crossed to the right of p flips the answer, an odd count meaning inside. The y
        // test must come first: it rejects level edges, which would divide by zero. In the square
        // (0,0) to (4,4), p (1,2) crosses only the edge at x = 4, so it is inside.
        if ((vi.y > p.y) != (vj.y > p.y) && p.x < vi.x + (vj.x - vi.x) * (p.y - vi.y) / (vj.y - vi.y))
            inside = !inside;
    }
    return inside;
}

bool KvNodeHelper::pointInLine(eng::Point a, eng::Point b, eng::Point p) {
    const float eps = 1e-6f;
    if (a.x == b.x) {
        float low = std::fmin(a.y, b.y), high = std::fmax(a.y, b.y);
        return a.x - eps < p.x && p.x < a.x + eps && low < p.y && p.y < high;
    }
    // Limits the endless line to the stretch between a and b. From here dx is not zero, so the
    // length divided by below is not either.
    if (p.x < std::fmin(a.x, b.x) || p.x > std::fmax(a.x, b.x)) return false;
    // Distance from p to the line through a and b.
    float dx = b.x - a.x, dy = b.y - a.y;
    // Cross product over length: for a (0,0), b (4,0) and p (2,1) it is 4 / 4 = 1, so p is off the
    // line.
    float distance = std::fabs(dy * (p.x - a.x) - dx * (p.y - a.y)) / std::sqrt(dx * dx + dy * dy);
    return distance < eps;
}

void KvNodeHelper::nodeChangeParent(eng::Node* node, eng::Node* newParent, int z) {
    if (!node || !newParent || node == newParent) return;
    // -10 is a marker for keeping the present z order, so it cannot be asked for as an order
    // itself.
    if (z == -10) z = node->getZOrder();
    // The old parent may hold the only reference; without this one the removal could destroy the
    // node before it is added again.
    node->retain();
    if (node->getParent()) node->removeFromParentAndCleanup(false);
    newParent->addChild(node, z);
    node->release();
}

void KvNodeHelper::nodeSetOpacity(eng::Node* node, unsigned char opacity) {
    if (!node) return;
    // A node without the protocol is passed over, but its children are still visited. Every level
    // gets the same value, replacing what it had.
    if (auto* rgba = dynamic_cast<eng::RGBAProtocol*>(node)) rgba->setOpacity(opacity);
    for (eng::Node* child : node->getChildren())
        nodeSetOpacity(child, opacity);
}

// Overwrites the node's anchor. The position is in the parent's space, so it centres the node only
// while it is that parent's child.
void KvNodeHelper::setPostionToCenter(eng::Node* node, eng::Node* parent) {
    if (!node || !parent) return;
    node->ignoreAnchorPointForPosition(false);
    node->setAnchorPoint(eng::Point(0.5f, 0.5f));
    const eng::Size& size = parent->getContentSize();
    node->setPosition(size.width / 2, size.height / 2);
}

// Follows child tags: "3>12" takes the child tagged 3, then its child tagged 12. An empty path
// gives the node itself, and a missing child gives null.
eng::Node* KvNodeHelper::findChildByPath(eng::Node* node, const char* path) {
    if (!node || !path) return nullptr;
    eng::Node* cur = node;
    const char* p = path;
    while (cur && *p) {
        const char* end = std::strchr(p, '>');
        std::size_t length = end ? std::size_t(end - p) : std::strlen(p);
        // Nine characters at most keep atoi within int range. An empty step, as in "3>>4", fails,
        // while a single trailing '>' is accepted.
        if (length == 0 || length > 9) return nullptr;
        std::string part(p, length);
        cur = cur->getChildByTag(std::atoi(part.c_str()));
        p += length;
        if (*p == '>') ++p;
    }
    return cur;
}

void KvNodeHelper::scaleToSize(eng::Node* node, eng::Size size) {
    if (!node) return;
    const eng::Size& content = node->getContentSize();
    // An axis without size keeps its scale, avoiding a division by zero.
    if (content.width > 0) node->setScaleX(size.width / content.width);
    if (content.height > 0) node->setScaleY(size.height / content.height);
}

bool KvNodeHelper::nodeIsVisible(eng::Node* node) {
    eng::Scene* running = eng::Director::instance()->getRunningScene();
    bool throughScene = false;
    for (eng::Node* cur = node; cur; cur = cur->getParent()) {
        if (!cur->isVisible()) return false;
        // Visible flags alone are not enough: a detached tree never meets the running scene and so
        // counts as not visible.
        if (cur == running) throughScene = true;
    }
    return node && throughScene;
}

// Tests the given position, not the node's current one. Bits add up: in a window 480 wide with
// margin 10, a node 500 wide with its corner at x = -5 sets 1 (-5 < 10) and 2 (495 > 470), giving
// 3 if it fits vertically.
unsigned KvNodeHelper::nodeIsOutScreen(eng::Node* node, eng::Point position, eng::Size margin) {
    if (!node) return 0;
    eng::Point origin = position;
    if (!node->isIgnoreAnchorPointForPosition()) origin -= node->getAnchorPointInPoints();
    const eng::Size& size = node->getContentSize();
    eng::Size win = eng::Director::instance()->getWinSize();
    unsigned sides = 0;
    if (origin.x < margin.width) sides |= 1;
    if (origin.x + size.width > win.width - margin.width) sides |= 2;
    if (origin.y + size.height > win.height - margin.height) sides |= 4;
    if (origin.y < margin.height) sides |= 8;
    return sides;
}

eng::Point KvNodeHelper::getPositionInSomeParent(eng::Node* node, eng::Node* ancestor, bool keepAnchor) {
    if (!node) return eng::Point();
    eng::Point p = node->getPosition();
    // The ancestor's own position is left out, so the result is in its space; if it is null or not
    // met, the walk runs to the root.
    for (eng::Node* cur = node->getParent(); cur && cur != ancestor; cur = cur->getParent())
        p += cur->getPosition() - cur->getAnchorPointInPoints();
    if (!keepAnchor) p -= node->getAnchorPointInPoints();
    return p;
}

eng::Point KvNodeHelper::getCenterPositionInParent(eng::Node* node) {
    if (!node) return eng::Point();
    const eng::Size& size = node->getContentSize();
    return originOf(node) + eng::Point(size.width / 2, size.height / 2);
}

void KvNodeHelper::showPanelInScene(eng::Node* node) {
    eng::Scene* running = eng::Director::instance()->getRunningScene();
    if (!node || !running) return;
    if (node->getParent()) {
        // A node that already has a parent must leave it first, which nodeChangeParent does while
        // keeping the node alive.
        nodeChangeParent(node, running, 10000);
    } else {
        running->addChild(node, 10000);
    }
    setPostionToCenter(node, running);
    KvAnimationPlayer::sharedAnimationPlayer()->dialogShow(node);
}

} // namespace Korvane
