// The outlined label; see KvStrokeLabel.h.
#include "ui/KvStrokeLabel.h"

#include "engine/FinishCreate.h"

namespace Korvane {

KvStrokeLabel* KvStrokeLabel::create(const char* text, const char* font, float size,
                                     const eng::Color3B& textColor, const eng::Color3B& lineColor,
                                     float width) {
    KvStrokeLabel* label = new KvStrokeLabel();
    return eng::finishCreate(label, label->init(text, font, size, textColor, lineColor, width));
}

bool KvStrokeLabel::init(const char* text, const char* font, float size, const eng::Color3B& textColor,
                         const eng::Color3B& lineColor, float width) {
    // setString reads these three, so they are set before the text.
    m_lineWidth = width;
    m_textColor = textColor;
    m_lineColor = lineColor;
    if (!initWithString(text ? text : "", font ? font : "Arial", size)) return false;
    // The label's own text is the left part of the outline and takes the line colour; the base
    // setter is named because setColor here recolours the text copy.
    eng::LabelTTF::setColor(m_lineColor);
    return true;
}

void KvStrokeLabel::setString(const std::string& text) {
    // The base goes first, since the positions below use the size of the new text.
    eng::LabelTTF::setString(text);
    for (int i = 0; i < 4; ++i) {
        if (m_copies[i]) {
            m_copies[i]->setString(text);
            continue;
        }
        // Copies 0 to 2 are outline and copy 3, added last to lie on top, is the visible text; all
        // four are made once and reused.
        m_copies[i] = eng::LabelTTF::create(text, getFontName(), getFontSize());
        addChild(m_copies[i]);
        m_copies[i]->setColor(i < 3 ? m_lineColor : m_textColor);
    }
    const eng::Size& size = getContentSize();
    float x = size.width * 0.5f;
    float y = size.height * 0.5f;
    float d = m_lineWidth;
    // The text sits at x + d, with the label's own drawing at x to its left. For a 100 by 30 label
    // and a width of 2 the copies go to (54, 15), (52, 17), (52, 13) and (52, 15).
    m_copies[0]->setPosition(eng::Point(x + 2 * d, y));
    m_copies[1]->setPosition(eng::Point(x + d, y + d));
    m_copies[2]->setPosition(eng::Point(x + d, y - d));
    m_copies[3]->setPosition(eng::Point(x + d, y));
}

void KvStrokeLabel::setColor(const eng::Color3B& color) {
    m_textColor = color;
    if (m_copies[3]) m_copies[3]->setColor(color);
}

void KvStrokeLabel::setlineColor(const eng::Color3B& color) {
    m_lineColor = color;
    // The label itself is the fourth outline part, besides copies 0 to 2.
    eng::LabelTTF::setColor(color);
    for (int i = 0; i < 3; ++i)
        if (m_copies[i]) m_copies[i]->setColor(color);
}

void KvStrokeLabel::setlineHorAlignment(eng::TextHAlignment alignment) {
    for (eng::LabelTTF* copy : m_copies)
        if (copy) copy->setHorizontalAlignment(alignment);
}

} // namespace Korvane
