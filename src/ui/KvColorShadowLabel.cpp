// The shadowed colour label; see KvColorShadowLabel.h.
#include "ui/KvColorShadowLabel.h"

#include "engine/FinishCreate.h"
#include "ui/KvColorShadowLabelLine.h"

namespace Korvane {

// Builds a colour label whose runs are shadowed labels, by supplying the base class with its own
// kinds of line and run. The appendString overloads fill in missing arguments from the remembered
// defaults and end in the base's appendRun, which calls back into newRun. Wrapped text takes the
// base's appendMarkup instead.
KvColorShadowLabel* KvColorShadowLabel::label() {
    KvColorShadowLabel* label = new KvColorShadowLabel();
    return eng::finishCreate(label, label->init());
}

KvColorShadowLabel* KvColorShadowLabel::create(const char* text, const eng::Color3B& color, const char* font,
                                               int size) {
    KvColorShadowLabel* label = KvColorShadowLabel::label();
    label->appendString(text, color, font, size);
    return label;
}

KvColorLabelLine* KvColorShadowLabel::newLine(float spacing) const {
    return KvColorShadowLabelLine::create(spacing);
}

eng::LabelTTF* KvColorShadowLabel::newRun(const char* text, const std::string& font, int size) const {
    KvShadowLabel* run = KvShadowLabel::create(text, font.c_str(), float(size));
    run->m_shadowOffset = eng::Point(0.5f, -0.5f);
    return run;
}

KvShadowLabel* KvColorShadowLabel::appendString(const char* text, const eng::Color3B& color, const char* font,
                                                int size) {
    // The cast depends on newRun creating nothing but KvShadowLabel objects; a different run type
    // there would break it and runAt alike.
    return static_cast<KvShadowLabel*>(appendRun(text, color, font, size));
}

KvShadowLabel* KvColorShadowLabel::appendString(const char* text, const eng::Color3B& color, int size) {
    return appendString(text, color, m_fontName.c_str(), size);
}

KvShadowLabel* KvColorShadowLabel::appendString(const char* text, const eng::Color3B& color) {
    return appendString(text, color, m_fontName.c_str(), m_fontSize);
}

KvShadowLabel* KvColorShadowLabel::appendString(const char* text) {
    return appendString(text, m_color, m_fontName.c_str(), m_fontSize);
}

void KvColorShadowLabel::appendStringAutoWrap(const char* text, int wideChars, float spacing,
                                              const eng::Color3B& color, int size) {
    // A width of 20 wide characters becomes a budget of 60 units, enough for 20 multi-byte or 60
    // ASCII characters. The plain text returned is dropped.
    appendMarkup(text, wideChars * 3, spacing, color, size);
}

} // namespace Korvane
