// Colour values (3 and 4 bytes, 4 floats) and the blend function the draw pass records. Values only.
#pragma once

#include <cstdint>

namespace eng {

// The blend factors the game uses, with their usual numeric values.
constexpr unsigned GL_ZERO = 0;
constexpr unsigned GL_ONE = 1;
constexpr unsigned GL_SRC_COLOR = 0x0300;
constexpr unsigned GL_ONE_MINUS_SRC_COLOR = 0x0301;
constexpr unsigned GL_SRC_ALPHA = 0x0302;
constexpr unsigned GL_ONE_MINUS_SRC_ALPHA = 0x0303;
constexpr unsigned GL_DST_ALPHA = 0x0304;
constexpr unsigned GL_ONE_MINUS_DST_ALPHA = 0x0305;
constexpr unsigned GL_DST_COLOR = 0x0306;
constexpr unsigned GL_ONE_MINUS_DST_COLOR = 0x0307;

struct Color4B;
// Color4B's constructor names this type before it is complete, so its body is in Color.cpp.
struct Color4F;

struct Color3B {
    std::uint8_t r = 0, g = 0, b = 0;

    constexpr Color3B() = default;
    constexpr Color3B(std::uint8_t pr, std::uint8_t pg, std::uint8_t pb) : r(pr), g(pg), b(pb) {}

    bool operator==(const Color3B& o) const { return r == o.r && g == o.g && b == o.b; }
    bool operator!=(const Color3B& o) const { return !(*this == o); }

    // A class cannot hold complete objects of its own type while being defined, so these are only
    // declared here.
    static const Color3B WHITE, BLACK, RED, GREEN, BLUE, YELLOW, MAGENTA, ORANGE, GRAY;
};

// The default is transparent black: alpha starts at 0, not 255.
struct Color4B {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;

    constexpr Color4B() = default;
    constexpr Color4B(std::uint8_t pr, std::uint8_t pg, std::uint8_t pb, std::uint8_t pa)
        : r(pr), g(pg), b(pb), a(pa) {}
    constexpr Color4B(const Color3B& c, std::uint8_t pa) : r(c.r), g(c.g), b(c.b), a(pa) {}
    // Explicit because the conversion loses precision and clamps channels to the range 0 to 1.
    explicit Color4B(const Color4F& c);

    bool operator==(const Color4B& o) const { return r == o.r && g == o.g && b == o.b && a == o.a; }
    bool operator!=(const Color4B& o) const { return !(*this == o); }
};

// Channels normally run from 0 to 1, but nothing here enforces it; clamping happens on conversion
// to Color4B.
struct Color4F {
    float r = 0, g = 0, b = 0, a = 0;

    constexpr Color4F() = default;
    constexpr Color4F(float pr, float pg, float pb, float pa) : r(pr), g(pg), b(pb), a(pa) {}
    // Alpha is a byte here, unlike in the constructor above: 255 is opaque, while 1 gives only
    // 1/255.
    Color4F(const Color3B& c, std::uint8_t pa)
        : r(c.r / 255.f), g(c.g / 255.f), b(c.b / 255.f), a(pa / 255.f) {}
    // Converting the result back to Color4B gives the same bytes, since that rounds to the
    // nearest.
    explicit Color4F(const Color4B& c) : r(c.r / 255.f), g(c.g / 255.f), b(c.b / 255.f), a(c.a / 255.f) {}

    // Exact float comparison, so channels reached by different arithmetic may differ in the last
    // bit and compare unequal.
    bool operator==(const Color4F& o) const { return r == o.r && g == o.g && b == o.b && a == o.a; }
    bool operator!=(const Color4F& o) const { return !(*this == o); }
};

struct BlendFunc {
    unsigned src = GL_ONE;
    unsigned dst = GL_ONE_MINUS_SRC_ALPHA;

    constexpr BlendFunc() = default;
    constexpr BlendFunc(unsigned s, unsigned d) : src(s), dst(d) {}

    bool operator==(const BlendFunc& o) const { return src == o.src && dst == o.dst; }
    bool operator!=(const BlendFunc& o) const { return !(*this == o); }

    static const BlendFunc DISABLE;                 // one, zero
    static const BlendFunc ALPHA_PREMULTIPLIED;     // one, one minus source alpha
    static const BlendFunc ALPHA_NON_PREMULTIPLIED; // source alpha, one minus source alpha
    static const BlendFunc ADDITIVE;                // source alpha, one
};

} // namespace eng
