/*
 * Turns a node, the current transform and the view's scissor state into draw records, kept in
 * drawing order. makeCall hands back a separate record that joins the list only through record,
 * while recordFor appends first and fills in place, sparing a copy.
 */
#include "engine/DrawRecorder.h"

#include "engine/GLView.h"
#include "engine/Node.h"
#include "engine/RGBAProtocol.h"

namespace eng {

namespace {

void fillCall(DrawCall& call, const Node* node, const AffineTransform& transform) {
    call.node = node;
    const GLView* view = GLView::sharedOpenGLView();
    call.scissorOn = view->isScissorEnabled();
    if (call.scissorOn) call.scissorBox = view->getScissorRect();
    // No node, or a node without colour, leaves the record white and fully opaque.
    if (const RGBAProtocol* rgba = node ? node->rgbaProtocol() : nullptr) {
        call.color = rgba->getDisplayedColor();
        call.opacity = rgba->getDisplayedOpacity();
    }
    call.transform = transform;
}

} // namespace

DrawCall DrawRecorder::makeCall(const Node* node) const {
    DrawCall call;
    fillCall(call, node, _transform);
    return call;
}

DrawCall& DrawRecorder::recordFor(const Node* node) {
    // The reference returned holds only until the next append or clear, since growth may move the
    // records.
    DrawCall& call = _calls.emplace_back();
    fillCall(call, node, _transform);
    return call;
}

void DrawRecorder::clear() {
    _calls.clear();
}

void DrawRecorder::record(const DrawCall& call) {
    _calls.push_back(call);
}

void DrawRecorder::record(DrawCall&& call) {
    _calls.push_back(std::move(call));
}

std::vector<DrawCall> DrawRecorder::callsFor(const Node* node) const {
    std::vector<DrawCall> result;
    for (const DrawCall& call : _calls) {
        if (call.node == node) result.push_back(call);
    }
    return result;
}

} // namespace eng
