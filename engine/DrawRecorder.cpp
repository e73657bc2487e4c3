#include "engine/DrawRecorder.h"

#include "engine/GLView.h"
#include "engine/Node.h"
#include "engine/RGBAProtocol.h"

namespace eng {

DrawRecorder& DrawRecorder::instance() {
    static DrawRecorder* recorder = new DrawRecorder();
    return *recorder;
}

DrawCall DrawRecorder::makeCall(const Node* node) const {
    DrawCall call;
    call.node = node;
    GLView* view = GLView::sharedOpenGLView();
    call.scissorOn = view->isScissorEnabled();
    if (call.scissorOn) call.scissorBox = view->getScissorRect();
    if (const RGBAProtocol* rgba = dynamic_cast<const RGBAProtocol*>(node)) {
        call.color = rgba->getDisplayedColor();
        call.opacity = rgba->getDisplayedOpacity();
    }
    call.transform = _transform;
    return call;
}

void DrawRecorder::record(const DrawCall& call) {
    _calls.push_back(call);
}

std::vector<DrawCall> DrawRecorder::callsFor(const Node* node) const {
    std::vector<DrawCall> result;
    for (const DrawCall& call : _calls) {
        if (call.node == node) result.push_back(call);
    }
    return result;
}

} // namespace eng
