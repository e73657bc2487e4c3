// Geometry helpers over engine nodes: positions up and down the parent chain, hit tests against
// rectangles, polygons and segments, moving a node to another parent, opacity through a subtree,
// centring. Positions are summed, not transformed: nodes on the way are neither scaled nor rotated,
// as the game's layouts keep them. Coordinates are design points. Main thread only.
#pragma once

#include "engine/Geometry.h"

namespace eng {
class Node;
class Touch;
} // namespace eng

namespace Korvane {

class KvNodeHelper {
public:
    // The point (in node's parent space) in the space of stopAt (null: the scene); the parent is
    // always added. Unless keepAnchor, node's own anchor offset is taken off: node's origin there.
    static eng::Point childNodeInParentPosition(eng::Node* node, const eng::Point& point, bool keepAnchor,
                                                eng::Node* stopAt);
    // Node's origin (bottom-left corner) in scene coordinates.
    static eng::Point getPositionInScreen(eng::Node* node, bool keepAnchor);
    static eng::Point getCenterPositionInScreen(eng::Node* node);
    // A scene point in node's own coordinates.
    static eng::Point screenPositionToNodePosition(eng::Node* node, const eng::Point& point);
    // The point is in node's parent space.
    static bool touchInNode(eng::Node* node, const eng::Point& point);
    // The node's screen rectangle widened and heightened to at least minSize about its centre.
    static bool touchInNode(eng::Node* node, eng::Touch* touch, eng::Size minSize);
    // Even-odd crossing test.
    static bool pointInPoly(const eng::Point* vertices, unsigned count, eng::Point p);
    // Whether p lies on the segment from a to b (the end points of a vertical segment excluded).
    static bool pointInLine(eng::Point a, eng::Point b, eng::Point p);
    // Keeps node alive and its actions running; z -10 keeps its z-order.
    static void nodeChangeParent(eng::Node* node, eng::Node* newParent, int z);
    static void nodeSetOpacity(eng::Node* node, unsigned char opacity);
    static void setPostionToCenter(eng::Node* node, eng::Node* parent);

    // Child tags separated by ">"; null when a step is missing or longer than 9 characters.
    static eng::Node* findChildByPath(eng::Node* node, const char* path);
    static void scaleToSize(eng::Node* node, eng::Size size);
    // Node and all its ancestors visible, and the chain passes through the running scene.
    static bool nodeIsVisible(eng::Node* node);
    // Sides where node placed at position leaves the window with the margin: 1 left, 2 right,
    // 4 top, 8 bottom.
    static unsigned nodeIsOutScreen(eng::Node* node, eng::Point position, eng::Size margin);
    static eng::Point getPositionInSomeParent(eng::Node* node, eng::Node* ancestor, bool keepAnchor);
    static eng::Point getCenterPositionInParent(eng::Node* node);
    // Adds node to the running scene at z-order 10000, centred, with the dialog pop-in.
    static void showPanelInScene(eng::Node* node);
};

} // namespace Korvane
