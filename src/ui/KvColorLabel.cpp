// The colour label; see KvColorLabel.h.
#include "ui/KvColorLabel.h"

#include "ui/KvColorMarkup.h"

#include <cstdio>

namespace Korvane {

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
    label->init();
    label->autorelease();
    return label;
}

KvColorLabel* KvColorLabel::create(const char* text, const eng::Color3B& color, const char* font, int size) {
    KvColorLabel* label = KvColorLabel::label();
    label->appendString(text, color, font, size);
    return label;
}

KvColorLabel::~KvColorLabel() {
    eng::clearRef(m_lines);
}

bool KvColorLabel::init() {
    setAnchorPoint(eng::Point(0.5f, 0.5f));
    return true;
}

void KvColorLabel::appendLine(float spacing) {
    if (!m_lines) m_lines = new eng::Array();
    m_lines->addObject(KvColorLabelLine::create(spacing));
    m_currentLine = int(m_lines->count()) - 1;
}

eng::LabelTTF* KvColorLabel::appendString(const char* text, const eng::Color3B& color, const char* font,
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
    eng::LabelTTF* run = eng::LabelTTF::create(text ? text : "", m_fontName, float(size));
    run->setAnchorPoint(eng::Point(0, 0.5f));
    run->setColor(color);
    run->setPosition(eng::Point(line->m_width, 0));
    addChild(run);
    line->addRun(run);
    adjustPosition(false);
    return run;
}

eng::LabelTTF* KvColorLabel::appendString(const char* text, const eng::Color3B& color, int size) {
    return appendString(text, color, m_fontName.c_str(), size);
}

eng::LabelTTF* KvColorLabel::appendString(const char* text, const eng::Color3B& color) {
    return appendString(text, color, m_fontName.c_str(), m_fontSize);
}

eng::LabelTTF* KvColorLabel::appendString(const char* text) {
    return appendString(text, m_color, m_fontName.c_str(), m_fontSize);
}

void KvColorLabel::appendStringAutoWrap(const char* text, int wideChars, float spacing,
                                        const eng::Color3B& color, int size) {
    int budget = m_showSize.width != 0 ? int(m_showSize.width) : wideChars * 3;
    std::string plain;
    KvColorMarkup::scan(
        text ? text : "", budget, color,
        [&](const std::string& run, const eng::Color3B& runColor) {
            plain += run;
            appendString(run.c_str(), runColor, size);
        },
        [&] { appendLine(spacing); });
    setRealStr(plain);
}

eng::LabelTTF* KvColorLabel::runAt(int n) const {
    if (!m_lines || n < 0) return nullptr;
    for (eng::Ref* object : *m_lines) {
        auto* line = static_cast<KvColorLabelLine*>(object);
        if (unsigned(n) < line->runCount()) return line->runAt(unsigned(n));
        n -= int(line->runCount());
    }
    return nullptr;
}

unsigned KvColorLabel::runCount() const {
    unsigned count = 0;
    if (m_lines)
        for (eng::Ref* object : *m_lines)
            count += static_cast<KvColorLabelLine*>(object)->runCount();
    return count;
}

void KvColorLabel::setColor(int n, const eng::Color3B& color) {
    eng::LabelTTF* run = runAt(n);
    if (!run) return;
    run->setColor(color);
    adjustPosition(true);
}

void KvColorLabel::setString(int n, const char* text) {
    eng::LabelTTF* run = runAt(n);
    if (!run) return;
    run->setString(text ? text : "");
    adjustPosition(true);
}

void KvColorLabel::setLastString(const char* text) {
    if (!m_lines || m_lines->empty()) return;
    auto* line = static_cast<KvColorLabelLine*>(m_lines->lastObject());
    unsigned count = line->runCount();
    if (count == 0) return;
    std::string value = text ? text : "";
    // A last run in the colour of the run before it adds nothing of its own; a line of one run has
    // no run before the last, and a line of two keeps its text.
    if (count > 2 && line->runAt(count - 2)->getColor() == line->runAt(count - 1)->getColor()) value.clear();
    line->runAt(count - 1)->setString(value);
    adjustPosition(true);
}

void KvColorLabel::clear() {
    m_currentLine = 0;
    removeAllChildrenWithCleanup(true);
    eng::clearRef(m_lines);
}

void KvColorLabel::adjustPosition(bool reflow) {
    float factor = KvColorLabelLine::alignmentFactor(m_verticalAlign);
    setContentSize(KvColorLabelLine::layout(m_lines, m_currentLine, factor, reflow));
}

} // namespace Korvane
