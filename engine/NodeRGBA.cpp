/*
 * Keeps two values each for colour and opacity: the real one that was set and the displayed one
 * after the parent's tint. A setter stores both; with cascading on it then goes through the
 * virtual updateDisplayed call, which multiplies the real value by the parent's displayed one and
 * passes the result on to the children. The static helpers take the fields by reference, so
 * another node class can apply the same rules to its own storage.
 */
#include "engine/NodeRGBA.h"

namespace eng {

NodeRGBA* NodeRGBA::create() {
    NodeRGBA* node = new NodeRGBA();
    node->init();
    node->autorelease();
    return node;
}

bool NodeRGBA::init() {
    _realColor = _displayedColor = Color3B::WHITE;
    _realOpacity = _displayedOpacity = 255;
    return Node::init();
}

void NodeRGBA::setColor(const Color3B& color) {
    applyColor(this, color, _realColor, _displayedColor, _cascadeColor);
}

void NodeRGBA::setOpacity(std::uint8_t opacity) {
    applyOpacity(this, opacity, _realOpacity, _displayedOpacity, _cascadeOpacity);
}

void NodeRGBA::updateDisplayedColor(const Color3B& parentColor) {
    cascadeColor(this, parentColor, _realColor, _displayedColor, _cascadeColor);
}

void NodeRGBA::updateDisplayedOpacity(std::uint8_t parentOpacity) {
    cascadeOpacity(this, parentOpacity, _realOpacity, _displayedOpacity, _cascadeOpacity);
}

void NodeRGBA::applyColor(Node* node, const Color3B& color, Color3B& real, Color3B& displayed, bool cascade) {
    real = displayed = color;
    if (!cascade) return;
    // White is the neutral factor: without a coloured, cascading parent the multiplication leaves
    // the colour as set.
    Color3B parentColor = Color3B::WHITE;
    RGBAProtocol* parent = node->getParent() ? node->getParent()->rgbaProtocol() : nullptr;
    if (parent && parent->isCascadeColorEnabled()) parentColor = parent->getDisplayedColor();
    node->rgbaProtocol()->updateDisplayedColor(parentColor);
}

void NodeRGBA::applyOpacity(Node* node, std::uint8_t opacity, std::uint8_t& real, std::uint8_t& displayed,
                            bool cascade) {
    real = displayed = opacity;
    if (!cascade) return;
    std::uint8_t parentOpacity = 255;
    RGBAProtocol* parent = node->getParent() ? node->getParent()->rgbaProtocol() : nullptr;
    if (parent && parent->isCascadeOpacityEnabled()) parentOpacity = parent->getDisplayedOpacity();
    node->rgbaProtocol()->updateDisplayedOpacity(parentOpacity);
}

void NodeRGBA::cascadeColor(Node* node, const Color3B& parentColor, const Color3B& real, Color3B& displayed,
                            bool cascade) {
    // The product is formed in int, so it cannot overflow, and the division truncates: 200 under a
    // parent of 128 gives 25600 / 255 = 100. Starting from real rather than displayed keeps
    // repeated updates from darkening the node further.
    displayed.r = static_cast<std::uint8_t>(real.r * parentColor.r / 255);
    displayed.g = static_cast<std::uint8_t>(real.g * parentColor.g / 255);
    displayed.b = static_cast<std::uint8_t>(real.b * parentColor.b / 255);
    // The flag gates only the step to the children; this node has already taken its parent's tint.
    if (!cascade) return;
    for (Node* child : node->getChildren()) {
        if (RGBAProtocol* rgba = child->rgbaProtocol()) rgba->updateDisplayedColor(displayed);
    }
}

void NodeRGBA::cascadeOpacity(Node* node, std::uint8_t parentOpacity, std::uint8_t real,
                              std::uint8_t& displayed, bool cascade) {
    displayed = static_cast<std::uint8_t>(real * parentOpacity / 255);
    if (!cascade) return;
    for (Node* child : node->getChildren()) {
        if (RGBAProtocol* rgba = child->rgbaProtocol()) rgba->updateDisplayedOpacity(displayed);
    }
}

} // namespace eng
