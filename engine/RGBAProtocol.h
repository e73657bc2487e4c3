// The colour and opacity interface of coloured nodes. The displayed colour and opacity are the
// node's own combined with its parent's when cascading is on; opacity-modifies-RGB tells a drawing
// node to premultiply its colour by its opacity.
#pragma once

#include "engine/Color.h"

#include <cstdint>

namespace eng {

class RGBAProtocol {
public:
    virtual ~RGBAProtocol() = default;

    virtual void setColor(const Color3B& color) = 0;
    virtual const Color3B& getColor() const = 0;
    virtual const Color3B& getDisplayedColor() const = 0;
    virtual void setOpacity(std::uint8_t opacity) = 0;
    virtual std::uint8_t getOpacity() const = 0;
    virtual std::uint8_t getDisplayedOpacity() const = 0;
    virtual void setOpacityModifyRGB(bool modify) = 0;
    virtual bool isOpacityModifyRGB() const = 0;

    virtual bool isCascadeColorEnabled() const = 0;
    virtual void setCascadeColorEnabled(bool enabled) = 0;
    virtual void updateDisplayedColor(const Color3B& parentColor) = 0;
    virtual bool isCascadeOpacityEnabled() const = 0;
    virtual void setCascadeOpacityEnabled(bool enabled) = 0;
    virtual void updateDisplayedOpacity(std::uint8_t parentOpacity) = 0;
};

} // namespace eng
