// The shadowed colour label; see KvColorShadowLabel.h.
#include "ui/KvColorShadowLabel.h"

#include "ui/KvColorMarkup.h"

namespace Korvane {

KvColorShadowLabel* KvColorShadowLabel::label() {
    KvColorShadowLabel* label = new KvColorShadowLabel();
    label->init();
    label->autorelease();
    return label;
}

KvColorShadowLabel* KvColorShadowLabel::create(const char* text, const eng::Color3B& color, const char* font,
                                               int size) {
    KvColorShadowLabel* label = KvColorShadowLabel::label();
    label->appendString(text, color, font, size);
    return label;
}

KvColorShadowLabel::~KvColorShadowLabel() {
    eng::clearRef(m_lines);
}

bool KvColorShadowLabel::init() {
    setAnchorPoint(eng::Point(0.5f, 0.5f));
    return true;
}

void KvColorShadowLabel::appendLine(float spacing) {
    if (!m_lines) m_lines = new eng::Array();
    m_lines->addObject(KvColorShadowLabelLine::create(spacing));
    m_currentLine = int(m_lines->count()) - 1;
}

KvShadowLabel* KvColorShadowLabel::appendString(const char* text, const eng::Color3B& color, const char* font,
                                                int size) {
    m_color = color;
    m_fontName = font ? font : "Arial";
    m_fontSize = size;
    if (!m_lines) m_lines = new eng::Array();
    auto* line = static_cast<KvColorLabelLine*>(m_lines->objectAtIndex(std::size_t(m_currentLine)));
    if (!line) {
        appendLine(0);
        line = static_cast<KvColorLabelLine*>(m_lines->objectAtIndex(std::size_t(m_currentLine)));
    }
    KvShadowLabel* run = KvShadowLabel::create(text, m_fontName.c_str(), float(size));
    run->m_shadowOffset = eng::Point(0.5f, -0.5f);
    run->setAnchorPoint(eng::Point(0, 0.5f));
    run->setColor(color);
    run->setPosition(eng::Point(line->m_width, 0));
    addChild(run);
    line->addRun(run);
    adjustPosition(false);
    return run;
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
    KvColorMarkup::scan(
        text ? text : "", wideChars * 3, color,
        [&](const std::string& run, const eng::Color3B& runColor) {
            appendString(run.c_str(), runColor, size);
        },
        [&] { appendLine(spacing); });
}

KvShadowLabel* KvColorShadowLabel::runAt(int n) const {
    if (!m_lines || n < 0) return nullptr;
    for (eng::Ref* object : *m_lines) {
        auto* line = static_cast<KvColorLabelLine*>(object);
        if (unsigned(n) < line->runCount()) return static_cast<KvShadowLabel*>(line->runAt(unsigned(n)));
        n -= int(line->runCount());
    }
    return nullptr;
}

void KvColorShadowLabel::setColor(int n, const eng::Color3B& color) {
    KvShadowLabel* run = runAt(n);
    if (!run) return;
    run->setColor(color);
    adjustPosition(true);
}

void KvColorShadowLabel::setString(int n, const char* text) {
    KvShadowLabel* run = runAt(n);
    if (!run) return;
    run->setString(text ? text : "");
    adjustPosition(true);
}

void KvColorShadowLabel::setLastString(const char* text) {
    if (!m_lines || m_lines->empty()) return;
    auto* line = static_cast<KvColorLabelLine*>(m_lines->lastObject());
    unsigned count = line->runCount();
    if (count == 0) return;
    std::string value = text ? text : "";
    if (count > 2 && line->runAt(count - 2)->getColor() == line->runAt(count - 1)->getColor()) value.clear();
    line->runAt(count - 1)->setString(value);
    adjustPosition(true);
}

void KvColorShadowLabel::clear() {
    m_currentLine = 0;
    removeAllChildrenWithCleanup(true);
    eng::clearRef(m_lines);
}

void KvColorShadowLabel::adjustPosition(bool reflow) {
    float factor = KvColorLabelLine::alignmentFactor(m_verticalAlign);
    setContentSize(KvColorLabelLine::layout(m_lines, m_currentLine, factor, reflow));
}

} // namespace Korvane
