// Nothing is drawn to a screen: the visit pass records one DrawCall for every draw a node makes, with
// the GL state in force (texture, blend, program, scissor), so tests can check clipping, shadows and
// highlights. The list holds the last frame's calls (cleared when a frame's visit begins; its room
// is kept for the next frame). A node's draw() records its call with `record(makeCall(this))` after
// filling in what it knows, or fills in the call that `recordFor(this)` has just appended.
// Main thread only.
#pragma once

#include "engine/Color.h"
#include "engine/Geometry.h"

#include <string>
#include <string_view>
#include <vector>

namespace eng {

class Node;

struct DrawCall {
    const Node* node = nullptr;
    unsigned textureId = 0; // 0: no texture
    BlendFunc blend;
    // The program's key; points at a text kept for the whole run.
    std::string_view programKey;
    bool scissorOn = false;
    Rect scissorBox; // design points; meaningful when scissorOn
    Color3B color = Color3B::WHITE;
    std::uint8_t opacity = 255;
    // Node space to world space at the time of the draw.
    AffineTransform transform;
};

class DrawRecorder {
public:
    // Asked by every node's visit and draw: inline, so the walk pays no call for it.
    static DrawRecorder& instance() {
        static DrawRecorder* recorder = new DrawRecorder();
        return *recorder;
    }

    // A call for the node with the current scissor state, transform and (for coloured nodes) the
    // displayed colour and opacity filled in.
    DrawCall makeCall(const Node* node) const;
    void record(const DrawCall& call);
    void record(DrawCall&& call);
    // Appends the call makeCall would make, in place, for the caller to complete.
    DrawCall& recordFor(const Node* node);
    const std::vector<DrawCall>& calls() const { return _calls; }
    void clear();
    // The calls made for one node in the last frame.
    std::vector<DrawCall> callsFor(const Node* node) const;

    // Kept by Node::visit: node space to world space of the node being drawn.
    const AffineTransform& currentTransform() const { return _transform; }
    void setCurrentTransform(const AffineTransform& transform) { _transform = transform; }

    // The box (world space, as the transforms above) that a clipping node lets through to its
    // descendants: the visit pass skips a child whose subtree lies wholly outside it. The clipping
    // node sets it while its children draw and puts the one before back after them.
    bool hasCullBox() const { return _cullOn; }
    const Rect& cullBox() const { return _cullBox; }
    void setCullBox(bool on, const Rect& box) {
        _cullOn = on;
        _cullBox = box;
    }

private:
    DrawRecorder() = default;

    std::vector<DrawCall> _calls;
    AffineTransform _transform;
    bool _cullOn = false;
    Rect _cullBox;
};

} // namespace eng
