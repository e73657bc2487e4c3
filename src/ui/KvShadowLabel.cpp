// The shadowed label; see KvShadowLabel.h.
#include "ui/KvShadowLabel.h"

#include "engine/FinishCreate.h"

namespace Korvane {

// Draws a label as two passes over the same quad: first the shadow, with the quad shifted and the
// colour and opacity swapped, then the text on top. The shadow pass works on the label's own
// state, so draw saves that state and restores it before the second pass.
KvShadowLabel* KvShadowLabel::create(const char* text, const char* font, float size) {
    KvShadowLabel* label = new KvShadowLabel();
    return eng::finishCreate(label, label->initWithString(text ? text : "", font ? font : "Arial", size));
}

KvShadowLabel* KvShadowLabel::create(const char* text, const eng::Size& dimensions,
                                     eng::TextHAlignment alignment, const char* font, float size) {
    KvShadowLabel* label = new KvShadowLabel();
    return eng::finishCreate(label, label->initWithString(text ? text : "", font ? font : "Arial", size,
                                                          dimensions, alignment, eng::TextVAlignment::Top));
}

void KvShadowLabel::shiftQuad(float dx, float dy) {
    for (eng::QuadVertex* v : {&quad().tl, &quad().bl, &quad().tr, &quad().br}) {
        v->x += dx;
        v->y += dy;
    }
}

void KvShadowLabel::draw() {
    if (m_shadowOn) {
        shiftQuad(m_shadowOffset.x, m_shadowOffset.y);
        eng::Color3B color = getColor();
        std::uint8_t opacity = getOpacity();
        // Scaled by the label's own opacity so both fade together: a label at 51 of 255 draws its
        // shadow at a fifth of m_shadowOpacity.
        setOpacity(static_cast<std::uint8_t>(m_shadowOpacity * (opacity / 255.0f)));
        setColor(m_shadowColor);
        eng::LabelTTF::draw();
        setOpacity(opacity);
        setColor(color);
        // Without this the text would be drawn at the shadow's place and drift further with each
        // draw.
        shiftQuad(-m_shadowOffset.x, -m_shadowOffset.y);
    }
    eng::LabelTTF::draw();
}

} // namespace Korvane
