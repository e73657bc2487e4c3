// The mask layer.
#include "ui/KvMaskLayer.h"

#include "engine/Director.h"

namespace Korvane {

KvMaskLayer::KvMaskLayer() : KvTouchResponder(this) {
    setIsTouchEnable(true);
}

KvMaskLayer* KvMaskLayer::create() {
    auto* layer = new KvMaskLayer();
    eng::Size win = eng::Director::instance()->getWinSize();
    if (!layer->initWithColor(eng::Color4B(0, 0, 0, kOpacity), win.width, win.height)) {
        layer->release();
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

} // namespace Korvane
