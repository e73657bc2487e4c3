#include "ui/KvClipLayer.h"

#include "engine/DrawRecorder.h"
#include "engine/FinishCreate.h"
#include "engine/GLView.h"

namespace Korvane {

KvClipLayer* KvClipLayer::create() {
    auto* layer = new KvClipLayer();
    return eng::finishCreate(layer, layer->init());
}

void KvClipLayer::visit() {
    if (!isVisible()) return;
    eng::GLView* view = eng::GLView::sharedOpenGLView();
    eng::DrawRecorder& recorder = eng::DrawRecorder::instance();
    const bool outerOn = view->isScissorEnabled();
    const eng::Rect outerBox = view->getScissorRect();
    const bool outerCullOn = recorder.hasCullBox();
    const eng::Rect outerCullBox = recorder.cullBox();

    const eng::Size& size = getContentSize();
    const eng::Point& anchor = getAnchorPoint();
    view->setScissorEnabled(true);
    // What lies wholly outside the box cannot show: the walk skips it, which keeps a long list's
    // frame to the rows in view. A box left as it was keeps the culling in force as it was too.
    if (preVisitWithClippingRect(eng::Rect(-size.width * anchor.x, -size.height * anchor.y,
                                           size.width * getScaleX(), size.height * getScaleY())))
        recorder.setCullBox(true, view->getScissorRect());
    KvUILayer::visit();

    // Switching the test off here would leave an enclosing clip layer's remaining children
    // unclipped; restore what was in force instead.
    view->setScissorInPoints(outerBox.origin.x, outerBox.origin.y, outerBox.size.width, outerBox.size.height);
    view->setScissorEnabled(outerOn);
    recorder.setCullBox(outerCullOn, outerCullBox);
}

bool KvClipLayer::preVisitWithClippingRect(const eng::Rect& rect) {
    eng::Point origin = convertToWorldSpaceAR(rect.origin);
    eng::Point far = convertToWorldSpaceAR(rect.origin + eng::Point(rect.size.width, rect.size.height));
    if (far.x < origin.x || far.y < origin.y) return false;
    eng::GLView::sharedOpenGLView()->setScissorInPoints(origin.x, origin.y, far.x - origin.x,
                                                        far.y - origin.y);
    return true;
}

} // namespace Korvane
