/*
 * Keeps a rectangle's corners and colour in step with the node's size and opacity, and records a
 * draw call for it when the background is switched on. The addChild overloads all end in the one
 * with z and tag, so in top-down mode a child's position is converted exactly once per add. A
 * later resize then shifts the children that are already placed.
 */
#include "ui/KvUILayer.h"

#include "engine/Director.h"
#include "engine/DrawRecorder.h"
#include "engine/FinishCreate.h"
#include "engine/GLProgram.h"
#include "engine/ShaderCache.h"

namespace Korvane {

KvUILayer* KvUILayer::create() {
    auto* layer = new KvUILayer();
    return eng::finishCreate(layer, layer->init());
}

KvUILayer::KvUILayer() : KvTouchResponder(this) {
    // Places the layer by its bottom-left corner whatever its anchor point is.
    ignoreAnchorPointForPosition(true);
    updateSquareColors();
    setIsTouchEnable(true);
}

bool KvUILayer::init() {
    if (!eng::NodeRGBA::init()) return false;
    setContentSize(eng::Director::instance()->getWinSize());
    setShaderProgram(eng::ShaderCache::instance()->programForKey(eng::kShaderPositionColor));
    return true;
}

void KvUILayer::setContentSize(const eng::Size& size) {
    if (m_topDown) {
        // Must be read before the base class stores the new size at the end. The larger of the
        // layer's and its parent's old height is the reference: growing from 100 to 150 without a
        // taller parent moves each child up by 50 and keeps its distance from the top.
        float current = getContentSize().height;
        eng::Node* parent = getParent();
        if (parent && parent->getContentSize().height > current) current = parent->getContentSize().height;
        float d = size.height - current;
        if (d != 0) {
            for (eng::Node* child : getChildren()) {
                if (!child) break;
                child->setPositionY(child->getPositionY() + d);
            }
        }
    }
    // Corners run bottom left, bottom right, top left, top right, and reach one unit beyond the
    // size on the right and top.
    m_squareVertices[0] = eng::Point(0, 0);
    m_squareVertices[1] = eng::Point(size.width + 1, 0);
    m_squareVertices[2] = eng::Point(0, size.height + 1);
    m_squareVertices[3] = eng::Point(size.width + 1, size.height + 1);
    eng::NodeRGBA::setContentSize(size);
}

void KvUILayer::addChild(eng::Node* child) {
    if (!child) return;
    addChild(child, 0, child->getTag());
}

void KvUILayer::addChild(eng::Node* child, int z) {
    if (!child) return;
    addChild(child, z, child->getTag());
}

void KvUILayer::addChild(eng::Node* child, int z, int tag) {
    if (!child) return;
    if (m_topDown) placeFromTop(child);
    eng::NodeRGBA::addChild(child, z, tag);
}

void KvUILayer::reorderChild(eng::Node* child, int z) {
    if (!child) return;
    if (m_topDown) placeFromTop(child);
    eng::NodeRGBA::reorderChild(child, z);
}

void KvUILayer::placeFromTop(eng::Node* child) {
    const eng::Point& p = child->getPosition();
    // In a layer 400 high, a child 50 high with y 10 ends up at 340, leaving 10 above it. The
    // child's size must be final before it is added, and its position is overwritten with the
    // converted one.
    child->setPosition(p.x, getContentSize().height - child->getContentSize().height - p.y);
}

void KvUILayer::setOpacity(std::uint8_t opacity) {
    eng::NodeRGBA::setOpacity(opacity);
    // The corner colours are a copy, so a new opacity has to be written into them.
    updateSquareColors();
}

void KvUILayer::updateSquareColors() {
    const eng::Color3B& color = getDisplayedColor();
    eng::Color4F c(color.r / 255.0f, color.g / 255.0f, color.b / 255.0f, getDisplayedOpacity() / 255.0f);
    for (eng::Color4F& corner : m_squareColors)
        corner = c;
}

void KvUILayer::draw() {
    if (!m_drawBackground) return;
    eng::DrawRecorder& recorder = eng::DrawRecorder::instance();
    eng::DrawCall call = recorder.makeCall(this);
    call.blend = eng::BlendFunc(m_blendSrc, m_blendDst);
    if (eng::GLProgram* program = getShaderProgram()) {
        // OpenGL sets uniforms on the program in use, so it must be made current first.
        program->use();
        program->setUniformsForBuiltins();
        call.programKey = program->getKeyForRecord();
    }
    recorder.record(call);
}

} // namespace Korvane
