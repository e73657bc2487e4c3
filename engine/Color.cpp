/*
 * Defines the named colours and blend functions, and the conversion from float channels to bytes.
 */
#include "engine/Color.h"

#include <algorithm>
#include <cmath>

namespace eng {

const Color3B Color3B::WHITE(255, 255, 255);
const Color3B Color3B::BLACK(0, 0, 0);
const Color3B Color3B::RED(255, 0, 0);
const Color3B Color3B::GREEN(0, 255, 0);
const Color3B Color3B::BLUE(0, 0, 255);
const Color3B Color3B::YELLOW(255, 255, 0);
const Color3B Color3B::MAGENTA(255, 0, 255);
const Color3B Color3B::ORANGE(255, 127, 0);
const Color3B Color3B::GRAY(166, 166, 166);

namespace {
// Clamping comes first, so 1.2 gives 255 instead of wrapping in the cast. Rounding is to the
// nearest byte, with halves going up: 0.5 becomes 127.5 and then 128.
std::uint8_t toByte(float v) {
    return static_cast<std::uint8_t>(std::lround(std::min(1.0f, std::max(0.0f, v)) * 255.0f));
}
} // namespace

Color4B::Color4B(const Color4F& c) : r(toByte(c.r)), g(toByte(c.g)), b(toByte(c.b)), a(toByte(c.a)) {}

const BlendFunc BlendFunc::DISABLE(GL_ONE, GL_ZERO);
const BlendFunc BlendFunc::ALPHA_PREMULTIPLIED(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
const BlendFunc BlendFunc::ALPHA_NON_PREMULTIPLIED(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
const BlendFunc BlendFunc::ADDITIVE(GL_SRC_ALPHA, GL_ONE);

} // namespace eng
