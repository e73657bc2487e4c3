/*
 * Builds a layer with a solid fill, recolours it and records its draw. Each factory ends in the
 * initWithColor that takes a size, which sets up the base layer, the colour fields and the size.
 * Later colour and opacity changes go through NodeRGBA, which is handed this layer's own fields.
 */
#include "engine/LayerColor.h"

#include "engine/Director.h"
#include "engine/DrawRecorder.h"
#include "engine/NodeRGBA.h"

namespace eng {

LayerColor* LayerColor::create() {
    LayerColor* layer = new LayerColor();
    layer->init();
    layer->autorelease();
    return layer;
}

LayerColor* LayerColor::create(const Color4B& color) {
    LayerColor* layer = new LayerColor();
    layer->initWithColor(color);
    layer->autorelease();
    return layer;
}

LayerColor* LayerColor::create(const Color4B& color, float width, float height) {
    LayerColor* layer = new LayerColor();
    layer->initWithColor(color, width, height);
    layer->autorelease();
    return layer;
}

bool LayerColor::init() {
    return initWithColor(Color4B(0, 0, 0, 0));
}

bool LayerColor::initWithColor(const Color4B& color) {
    Size win = Director::instance()->getWinSize();
    return initWithColor(color, win.width, win.height);
}

bool LayerColor::initWithColor(const Color4B& color, float width, float height) {
    // Called with its class name, because the virtual init comes back to this method and would
    // recurse without end. The window size it sets is replaced below.
    if (!Layer::init()) return false;
    // Real and displayed values start equal; Color4B(255, 0, 0, 128) gives red at opacity 128.
    _realColor = _displayedColor = Color3B(color.r, color.g, color.b);
    _realOpacity = _displayedOpacity = color.a;
    setContentSize(Size(width, height));
    return true;
}

void LayerColor::setColor(const Color3B& color) {
    NodeRGBA::applyColor(this, color, _realColor, _displayedColor, _cascadeColor);
}

void LayerColor::setOpacity(std::uint8_t opacity) {
    NodeRGBA::applyOpacity(this, opacity, _realOpacity, _displayedOpacity, _cascadeOpacity);
}

void LayerColor::updateDisplayedColor(const Color3B& parentColor) {
    NodeRGBA::cascadeColor(this, parentColor, _realColor, _displayedColor, _cascadeColor);
}

void LayerColor::updateDisplayedOpacity(std::uint8_t parentOpacity) {
    NodeRGBA::cascadeOpacity(this, parentOpacity, _realOpacity, _displayedOpacity, _cascadeOpacity);
}

void LayerColor::draw() {
    DrawCall& call = DrawRecorder::instance().recordFor(this);
    call.blend = _blend;
    call.programKey = "ShaderPositionColor";
}

} // namespace eng
