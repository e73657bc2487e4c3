// A node with colour and opacity. Cascading is off by default: a change of colour or opacity then
// touches this node only; when on, it is passed down to coloured children that cascade too.
#pragma once

#include "engine/Node.h"
#include "engine/RGBAProtocol.h"

namespace eng {

class NodeRGBA : public Node, public RGBAProtocol {
public:
    static NodeRGBA* create();

    bool init() override;

    void setColor(const Color3B& color) override;
    const Color3B& getColor() const override { return _realColor; }
    const Color3B& getDisplayedColor() const override { return _displayedColor; }
    void setOpacity(std::uint8_t opacity) override;
    std::uint8_t getOpacity() const override { return _realOpacity; }
    std::uint8_t getDisplayedOpacity() const override { return _displayedOpacity; }
    void setOpacityModifyRGB(bool modify) override { _opacityModifyRGB = modify; }
    bool isOpacityModifyRGB() const override { return _opacityModifyRGB; }

    bool isCascadeColorEnabled() const override { return _cascadeColor; }
    void setCascadeColorEnabled(bool enabled) override { _cascadeColor = enabled; }
    void updateDisplayedColor(const Color3B& parentColor) override;
    bool isCascadeOpacityEnabled() const override { return _cascadeOpacity; }
    void setCascadeOpacityEnabled(bool enabled) override { _cascadeOpacity = enabled; }
    void updateDisplayedOpacity(std::uint8_t parentOpacity) override;
    RGBAProtocol* rgbaProtocol() const override { return const_cast<NodeRGBA*>(this); }

    // The shared rules, for other coloured node classes.
    static void applyColor(Node* node, const Color3B& color, Color3B& real, Color3B& displayed, bool cascade);
    static void applyOpacity(Node* node, std::uint8_t opacity, std::uint8_t& real, std::uint8_t& displayed,
                             bool cascade);
    static void cascadeColor(Node* node, const Color3B& parentColor, const Color3B& real, Color3B& displayed,
                             bool cascade);
    static void cascadeOpacity(Node* node, std::uint8_t parentOpacity, std::uint8_t real,
                               std::uint8_t& displayed, bool cascade);

private:
    Color3B _realColor = Color3B::WHITE;
    Color3B _displayedColor = Color3B::WHITE;
    std::uint8_t _realOpacity = 255;
    std::uint8_t _displayedOpacity = 255;
    bool _opacityModifyRGB = false;
    bool _cascadeColor = false;
    bool _cascadeOpacity = false;
};

} // namespace eng
