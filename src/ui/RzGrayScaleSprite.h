// A sprite drawn in shades of grey by a program of its own (NTSC luminance weights, opaque
// output, vertex colour and opacity ignored). The double-size art rule does not apply to it.
// Main thread only.
#pragma once

#include "engine/Sprite.h"

#include <string>

namespace eng {
class GLProgram;
}

namespace Korvane {

class RzGrayScaleSprite : public eng::Sprite {
public:
    // Autoreleased; null when the picture cannot be loaded.
    static RzGrayScaleSprite* create(const char* path);

    ~RzGrayScaleSprite() override;
    using eng::Sprite::initWithTexture;
    bool initWithTexture(eng::Texture2D* texture, const eng::Rect& rect) override;
    void draw() override;

private:
    eng::GLProgram* m_greyProgram = nullptr; // retained
};

} // namespace Korvane
