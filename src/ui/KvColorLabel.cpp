// The colour label; see KvColorLabel.h.
#include "ui/KvColorLabel.h"

#include "engine/FinishCreate.h"

#include <cstdio>

namespace Korvane {

// Supplies the colour label's concrete parts and its appending calls. The shorter appendString
// overloads fill in what the caller left out from the last run's colour, font and size, and end in
// the base's appendRun, which calls back newRun and, for a new line, newLine. appendStringAutoWrap
// goes through the base's appendMarkup instead. colorToC pads each component with zeros, so 7
// becomes "007".
std::array<std::string, 3> colorToC(const eng::Color3B& color) {
    std::array<std::string, 3> out;
    const unsigned values[3] = {color.r, color.g, color.b};
    for (int i = 0; i < 3; ++i) {
        char buf[8];
        std::snprintf(buf, sizeof buf, "%03u", values[i]);
        out[std::size_t(i)] = buf;
    }
    return out;
}

KvColorLabel* KvColorLabel::label() {
    KvColorLabel* label = new KvColorLabel();
    return eng::finishCreate(label, label->init());
}

KvColorLabel* KvColorLabel::create(const char* text, const eng::Color3B& color, const char* font, int size) {
    KvColorLabel* label = KvColorLabel::label();
    label->appendString(text, color, font, size);
    return label;
}

KvColorLabelLine* KvColorLabel::newLine(float spacing) const {
    return KvColorLabelLine::create(spacing);
}

eng::LabelTTF* KvColorLabel::newRun(const char* text, const std::string& font, int size) const {
    return eng::LabelTTF::create(text ? text : "", font, float(size));
}

eng::LabelTTF* KvColorLabel::appendString(const char* text, const eng::Color3B& color, const char* font,
                                          int size) {
    return appendRun(text, color, font, size);
}

eng::LabelTTF* KvColorLabel::appendString(const char* text, const eng::Color3B& color, int size) {
    return appendString(text, color, m_fontName.c_str(), size);
}

eng::LabelTTF* KvColorLabel::appendString(const char* text, const eng::Color3B& color) {
    return appendString(text, color, m_fontName.c_str(), m_fontSize);
}

eng::LabelTTF* KvColorLabel::appendString(const char* text) {
    // After mark-up, m_color is the colour of its final run, not the default colour passed with
    // it.
    return appendString(text, m_color, m_fontName.c_str(), m_fontSize);
}

void KvColorLabel::appendStringAutoWrap(const char* text, int wideChars, float spacing,
                                        const eng::Color3B& color, int size) {
    // A show width of 200 gives 200 units and wideChars is ignored; with no show width, 10 wide
    // characters give 30.
    int budget = m_showSize.width != 0 ? int(m_showSize.width) : wideChars * 3;
    // Replaces the stored text instead of adding to it; appendString leaves it alone.
    setRealStr(appendMarkup(text, budget, spacing, color, size));
}

} // namespace Korvane
