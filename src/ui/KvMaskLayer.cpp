// The mask layer.
#include "ui/KvMaskLayer.h"

#include "engine/Director.h"
#include "engine/FinishCreate.h"

namespace Korvane {

// Darkens the window with a black layer at opacity 120 of 255 and switches its touch handling on
// in the constructor, before create sizes it.
KvMaskLayer::KvMaskLayer() : KvTouchResponder(this) {
    setIsTouchEnable(true);
}

KvMaskLayer* KvMaskLayer::create() {
    eng::Size win = eng::Director::instance()->getWinSize();
    auto* layer = new KvMaskLayer();
    return eng::finishCreate(layer,
                             layer->initWithColor(eng::Color4B(0, 0, 0, kOpacity), win.width, win.height));
}

} // namespace Korvane
