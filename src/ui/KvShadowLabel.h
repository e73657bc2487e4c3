// A TTF label that draws its text a second time, shifted and in a shadow colour, beneath itself: the
// title of buttons and panels. The shadow fields are plain values that owners set after creation.
// Main thread only.
#pragma once

#include "engine/Color.h"
#include "engine/Geometry.h"
#include "engine/LabelTTF.h"
#include "engine/TextAlignment.h"

#include <cstdint>

namespace Korvane {

class KvShadowLabel : public eng::LabelTTF {
public:
    // Autoreleased; a null text is empty.
    static KvShadowLabel* create(const char* text, const char* font, float size);
    static KvShadowLabel* create(const char* text, const eng::Size& dimensions, eng::TextHAlignment alignment,
                                 const char* font, float size);

    void draw() override;

    // Scaled by the label's own opacity when drawn.
    std::uint8_t m_shadowOpacity = 255;
    eng::Point m_shadowOffset = eng::Point(1, -1);
    eng::Color3B m_shadowColor = eng::Color3B::BLACK;
    bool m_shadowOn = true;

private:
    void shiftQuad(float dx, float dy);
};

} // namespace Korvane
