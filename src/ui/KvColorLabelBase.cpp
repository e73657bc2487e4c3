// The shared part of the colour labels; see KvColorLabelBase.h.
#include "ui/KvColorLabelBase.h"

#include "ui/KvColorMarkup.h"

namespace Korvane {

// Keeps the label's text as lines of coloured runs, where a run is both a child node and an entry
// in one of the lines in m_lines. appendRun adds to the line at m_currentLine, and appendMarkup
// feeds it from the mark-up scanner, starting a line whenever the scanner asks. The subclass makes
// the lines and runs through newLine and newRun. After runs are added or altered, adjustPosition
// lays the lines out and resizes the label.
KvColorLabelBase::~KvColorLabelBase() {
    eng::clearRef(m_lines);
}

bool KvColorLabelBase::init() {
    setAnchorPoint(eng::Point(0.5f, 0.5f));
    return true;
}

void KvColorLabelBase::appendLine(float spacing) {
    if (!m_lines) m_lines = new eng::Array();
    m_lines->addObject(newLine(spacing));
    m_currentLine = int(m_lines->count()) - 1;
}

eng::LabelTTF* KvColorLabelBase::appendRun(const char* text, const eng::Color3B& color, const char* font,
                                           int size) {
    m_color = color;
    m_fontName = font ? font : "Arial";
    m_fontSize = size;
    if (!m_lines) m_lines = new eng::Array();
    auto* line = static_cast<KvColorLabelLine*>(m_lines->objectAtIndex(std::size_t(m_currentLine)));
    // The first append after creation or clear finds no line, so one without spacing is started.
    if (!line) {
        appendLine(0);
        line = static_cast<KvColorLabelLine*>(m_lines->objectAtIndex(std::size_t(m_currentLine)));
    }
    eng::LabelTTF* run = newRun(text, m_fontName, size);
    run->setAnchorPoint(eng::Point(0, 0.5f));
    run->setColor(color);
    // The line's width is read before addRun takes the run in, so the run starts where the earlier
    // ones end.
    run->setPosition(eng::Point(line->m_width, 0));
    addChild(run);
    line->addRun(run);
    // The run has just been placed, so no reflow is asked for; the setters that alter existing
    // runs pass true.
    adjustPosition(false);
    return run;
}

std::string KvColorLabelBase::appendMarkup(const char* text, int budget, float spacing,
                                           const eng::Color3B& color, int size) {
    std::string plain;
    KvColorMarkup::scan(
        text ? text : "", budget, color,
        [&](const std::string& run, const eng::Color3B& runColor) {
            // Gathers the run texts alone; a line break adds nothing to the result.
            plain += run;
            appendRun(run.c_str(), runColor, m_fontName.c_str(), size);
        },
        [&] { appendLine(spacing); });
    return plain;
}

// n counts across lines: with lines of 3 and 2 runs, n = 4 becomes 1 after the first line and
// gives the second run of the second. An n outside the runs gives null, on which setColor and
// setString do nothing.
eng::LabelTTF* KvColorLabelBase::runAt(int n) const {
    if (!m_lines || n < 0) return nullptr;
    for (eng::Ref* object : *m_lines) {
        auto* line = static_cast<KvColorLabelLine*>(object);
        if (unsigned(n) < line->runCount()) return line->runAt(unsigned(n));
        n -= int(line->runCount());
    }
    return nullptr;
}

unsigned KvColorLabelBase::runCount() const {
    unsigned count = 0;
    if (m_lines)
        for (eng::Ref* object : *m_lines)
            count += static_cast<KvColorLabelLine*>(object)->runCount();
    return count;
}

void KvColorLabelBase::setColor(int n, const eng::Color3B& color) {
    eng::LabelTTF* run = runAt(n);
    if (!run) return;
    run->setColor(color);
    adjustPosition(true);
}

void KvColorLabelBase::setString(int n, const char* text) {
    eng::LabelTTF* run = runAt(n);
    if (!run) return;
    run->setString(text ? text : "");
    adjustPosition(true);
}

void KvColorLabelBase::setLastString(const char* text) {
    if (!m_lines || m_lines->empty()) return;
    // Only the newest line counts: if it has no runs nothing changes, even when earlier lines have
    // some.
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

void KvColorLabelBase::clear() {
    m_currentLine = 0;
    removeAllChildrenWithCleanup(true);
    eng::clearRef(m_lines);
}

void KvColorLabelBase::adjustPosition(bool reflow) {
    float factor = KvColorLabelLine::alignmentFactor(m_verticalAlign);
    setContentSize(KvColorLabelLine::layout(m_lines, m_currentLine, factor, reflow));
}

} // namespace Korvane
