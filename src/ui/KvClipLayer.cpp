#include "ui/KvClipLayer.h"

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
    const bool outerOn = view->isScissorEnabled();
    const eng::Rect outerBox = view->getScissorRect();

    const eng::Size& size = getContentSize();
    const eng::Point& anchor = getAnchorPoint();
    view->setScissorEnabled(true);
    preVisitWithClippingRect(eng::Rect(-size.width * anchor.x, -size.height * anchor.y,
                                       size.width * getScaleX(), size.height * getScaleY()));
    KvUILayer::visit();

    // Switching the test off here would leave an enclosing clip layer's remaining children
    // unclipped; restore what was in force instead.
    view->setScissorInPoints(outerBox.origin.x, outerBox.origin.y, outerBox.size.width, outerBox.size.height);
    view->setScissorEnabled(outerOn);
}

void KvClipLayer::preVisitWithClippingRect(const eng::Rect& rect) {
    eng::Point origin = convertToWorldSpaceAR(rect.origin);
    eng::Point far = convertToWorldSpaceAR(rect.origin + eng::Point(rect.size.width, rect.size.height));
    if (far.x < origin.x || far.y < origin.y) return;
    eng::GLView::sharedOpenGLView()->setScissorInPoints(origin.x, origin.y, far.x - origin.x,
                                                        far.y - origin.y);
}

} // namespace Korvane
