// A TTF label outlined without a special font: four copies of its text as children, three in the
// outline colour and the last in the text colour, placed so that the label's own glyphs and the
// outline copies surround the text copy at the outline width. Main thread only.
#pragma once

#include "engine/Color.h"
#include "engine/LabelTTF.h"
#include "engine/TextAlignment.h"

namespace Korvane {

class KvStrokeLabel : public eng::LabelTTF {
public:
    // Autoreleased; a null text is empty.
    static KvStrokeLabel* create(const char* text, const char* font, float size,
                                 const eng::Color3B& textColor, const eng::Color3B& lineColor, float width);
    using eng::LabelTTF::init;
    bool init(const char* text, const char* font, float size, const eng::Color3B& textColor,
              const eng::Color3B& lineColor, float width);

    void setString(const std::string& text) override;
    // The text copy only; the outline stays.
    void setColor(const eng::Color3B& color) override;
    // The label itself and the three outline copies.
    void setlineColor(const eng::Color3B& color);
    void setlineHorAlignment(eng::TextHAlignment alignment);

    // Three outline copies, then the text copy; empty before the first text.
    eng::LabelTTF* m_copies[4] = {nullptr, nullptr, nullptr, nullptr};
    float m_lineWidth = 0;
    eng::Color3B m_lineColor = eng::Color3B::BLACK;
    eng::Color3B m_textColor = eng::Color3B::WHITE;
};

} // namespace Korvane
