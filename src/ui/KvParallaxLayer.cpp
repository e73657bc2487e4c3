// The parallax pager; see KvParallaxLayer.h.
#include "ui/KvParallaxLayer.h"

#include "engine/FinishCreate.h"

namespace Korvane {

// Moves chosen children at their own share of the layer's movement by correcting their positions
// whenever the layer is moved. Adding a child records its position and ratio, setPosition works
// from those records, and removing the child drops its record.
KvParallaxLayer* KvParallaxLayer::create() {
    auto* layer = new KvParallaxLayer();
    return eng::finishCreate(layer, layer->init());
}

void KvParallaxLayer::addChild(eng::Node* child) {
    addChild(child, 0, eng::Point(1, 1));
}

void KvParallaxLayer::addChild(eng::Node* child, int z) {
    addChild(child, z, eng::Point(1, 1));
}

void KvParallaxLayer::addChild(eng::Node* child, int z, const eng::Point& ratio) {
    if (!child) return;
    // The child's position is recorded as its offset, so it should be set before the child is
    // added.
    KvXScrollLayer::addChild(child, z, child->getTag());
    if (ratio.x == 0 && ratio.y == 0) return;
    m_ratios[child] = RatioNodeInfo{child->getPosition(), ratio};
}

void KvParallaxLayer::removeChild(eng::Node* child, bool cleanup) {
    // The record goes first, since removal may destroy the child and setPosition would then use a
    // dead pointer.
    m_ratios.erase(child);
    KvXScrollLayer::removeChild(child, cleanup);
}

void KvParallaxLayer::removeAllChildrenWithCleanup(bool cleanup) {
    m_ratios.clear();
    KvXScrollLayer::removeAllChildrenWithCleanup(cleanup);
}

void KvParallaxLayer::setPosition(const eng::Point& position) {
    KvXScrollLayer::setPosition(position);
    float dx = position.x - m_origin.x;
    float dy = position.y - m_origin.y;
    for (auto& entry : m_ratios) {
        const RatioNodeInfo& info = entry.second;
        if (info.ratio.x == 1 && info.ratio.y == 1) continue;
        // The child already moves with the layer, so dx is subtracted and its own share added.
        // With dx -100, ratio 0.5 and offset 20 the child goes to 70 in the layer, a net movement
        // of -50.
        entry.first->setPosition(
            eng::Point(dx * info.ratio.x - dx + info.offset.x, dy * info.ratio.y - dy + info.offset.y));
    }
}

void KvParallaxLayer::setOffsetX(eng::Node* child, float x) {
    auto it = m_ratios.find(child);
    if (it == m_ratios.end()) return;
    it->second.offset.x = x;
    float layerX = getPositionX();
    // Places the child at once instead of waiting for the next move. With the layer at -100, ratio
    // 0.5 and x 40, it goes to 90.
    child->setPositionX(layerX * it->second.ratio.x - layerX + x);
}

float KvParallaxLayer::getOffsetX(eng::Node* child) const {
    auto it = m_ratios.find(child);
    // This is the recorded offset, not the child's current position.
    return it == m_ratios.end() ? 0 : it->second.offset.x;
}

} // namespace Korvane
