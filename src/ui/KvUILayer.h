// The base layer of every panel, scroll view and overlay: a coloured node that is also a touch
// responder of the game's router, enabled from construction, so it takes every touch over its
// rectangle and nothing behind it receives one. Positioned by its bottom-left corner. In top-down
// mode positions of children are measured from the top edge. Main thread only.
#pragma once

#include "frame/KvTouchResponder.h"

#include "engine/Color.h"
#include "engine/NodeRGBA.h"

namespace Korvane {

class KvUILayer : public eng::NodeRGBA, public KvTouchResponder {
public:
    static KvUILayer* create();

    KvUILayer();
    // Window size, the position-colour program.
    bool init() override;
    void setContentSize(const eng::Size& size) override;
    // At z-order 0 whatever the child's own z-order.
    void addChild(eng::Node* child) override;
    void addChild(eng::Node* child, int z) override;
    void addChild(eng::Node* child, int z, int tag) override;
    void reorderChild(eng::Node* child, int z) override;
    void setOpacity(std::uint8_t opacity) override;
    void draw() override;

    // Set only by scroll views, on themselves and their inner layer.
    bool m_topDown = false;
    bool m_spare = false;
    // When set, draw fills the rectangle with the layer's colour.
    bool m_drawBackground = false;
    eng::Point m_squareVertices[4];
    unsigned m_blendSrc = 1;   // GL_ONE
    unsigned m_blendDst = 771; // GL_ONE_MINUS_SRC_ALPHA
    eng::Color4F m_squareColors[4];

private:
    void updateSquareColors();
    // y measured from the top edge turned into y from the bottom.
    void placeFromTop(eng::Node* child);
};

} // namespace Korvane
