// A layer filled with one colour and opacity; its draw records one untextured call with its blend
// function (source alpha, one minus source alpha unless changed).
#pragma once

#include "engine/Color.h"
#include "engine/Layer.h"
#include "engine/RGBAProtocol.h"

namespace eng {

// Keeps colour and opacity twice: the real values, which getColor and getOpacity return, and the
// displayed ones, which the updateDisplayed calls work out with the parent's. Both cascade flags
// start off. Size and anchor stay with the base node, so a resize goes through setContentSize.
class LayerColor : public Layer, public RGBAProtocol {
public:
    static LayerColor* create();
    static LayerColor* create(const Color4B& color);
    static LayerColor* create(const Color4B& color, float width, float height);

    bool init() override;
    virtual bool initWithColor(const Color4B& color, float width, float height);
    bool initWithColor(const Color4B& color);

    // Keeps the other side as it is: 480 by 320 becomes 100 by 320 after changeWidth(100). Going
    // through setContentSize also renews the anchor offset in points.
    void changeWidth(float width) { setContentSize(Size(width, getContentSize().height)); }
    void changeHeight(float height) { setContentSize(Size(getContentSize().width, height)); }
    void setBlendFunc(const BlendFunc& blend) { _blend = blend; }
    const BlendFunc& getBlendFunc() const { return _blend; }

    void setColor(const Color3B& color) override;
    const Color3B& getColor() const override { return _realColor; }
    const Color3B& getDisplayedColor() const override { return _displayedColor; }
    void setOpacity(std::uint8_t opacity) override;
    std::uint8_t getOpacity() const override { return _realOpacity; }
    std::uint8_t getDisplayedOpacity() const override { return _displayedOpacity; }
    void setOpacityModifyRGB(bool modify) override { _opacityModifyRGB = modify; }
    bool isOpacityModifyRGB() const override { return _opacityModifyRGB; }
    bool isCascadeColorEnabled() const override { return _cascadeColor; }
    // Stores the flag only; no displayed value is worked out again here.
    void setCascadeColorEnabled(bool enabled) override { _cascadeColor = enabled; }
    void updateDisplayedColor(const Color3B& parentColor) override;
    bool isCascadeOpacityEnabled() const override { return _cascadeOpacity; }
    void setCascadeOpacityEnabled(bool enabled) override { _cascadeOpacity = enabled; }
    void updateDisplayedOpacity(std::uint8_t parentOpacity) override;
    // Answers without Node's dynamic_cast and its cached result. The const_cast is needed because
    // a const method hands out a pointer that can change the layer.
    RGBAProtocol* rgbaProtocol() const override { return const_cast<LayerColor*>(this); }

    void draw() override;

private:
    BlendFunc _blend = BlendFunc::ALPHA_NON_PREMULTIPLIED;
    Color3B _realColor = Color3B::WHITE;
    Color3B _displayedColor = Color3B::WHITE;
    std::uint8_t _realOpacity = 255;
    std::uint8_t _displayedOpacity = 255;
    bool _opacityModifyRGB = false;
    bool _cascadeColor = false;
    bool _cascadeOpacity = false;
};

} // namespace eng
