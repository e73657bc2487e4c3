// The four vertices a sprite draws, interleaved as GL takes them: 3 floats of position, 4 bytes of
// colour, 2 floats of texture coordinates (24 bytes a vertex). Values only.
#pragma once

#include "engine/Color.h"

namespace eng {

struct QuadVertex {
    float x = 0, y = 0, z = 0;
    Color4B color = Color4B(255, 255, 255, 255);
    float u = 0, v = 0;
};

struct Quad {
    QuadVertex tl, bl, tr, br;
};

static_assert(sizeof(QuadVertex) == 24, "vertices are interleaved as the shaders read them");

} // namespace eng
