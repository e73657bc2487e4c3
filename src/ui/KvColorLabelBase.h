// What the plain and the shadowed colour labels share: the lines of runs, appending, the n-th run
// across the lines, setting a run's colour or text, mark-up wrapping and the bottom-up layout. The
// two differ only in the label each run is and the line that holds it. Main thread only.
#pragma once

#include "ui/KvColorLabelLine.h"

#include "engine/Array.h"
#include "engine/Color.h"
#include "engine/LabelTTF.h"
#include "engine/Node.h"

#include <string>

namespace Korvane {

class KvColorLabelBase : public eng::Node {
public:
    ~KvColorLabelBase() override;

    bool init() override;

    void appendLine(float spacing);

    // The n-th run counted across the lines from the first; an n past the last run changes nothing.
    void setColor(int n, const eng::Color3B& color);
    void setString(int n, const char* text);
    void setLastString(const char* text);
    void clear();

    void adjustPosition(bool reflow);
    void adjustPosition() { adjustPosition(true); }

    eng::Array* getLines() const { return m_lines; }
    // The n-th run, or null.
    eng::LabelTTF* runAt(int n) const;
    unsigned runCount() const;

    // 0 centre, 1 bottom, 2 top.
    int m_verticalAlign = 0;
    int m_currentLine = 0;

protected:
    KvColorLabelBase() = default;

    // Autoreleased.
    virtual KvColorLabelLine* newLine(float spacing) const = 0;
    // Autoreleased, not yet placed.
    virtual eng::LabelTTF* newRun(const char* text, const std::string& font, int size) const = 0;

    // Remembers colour, font and size as the defaults of later appends, then puts a new run at the
    // end of the current line (opening the first line when there is none).
    eng::LabelTTF* appendRun(const char* text, const eng::Color3B& color, const char* font, int size);
    // Appends the mark-up runs in the current font, a new line wherever the budget in units runs
    // out; returns the text without its mark-up.
    std::string appendMarkup(const char* text, int budget, float spacing, const eng::Color3B& color,
                             int size);

    eng::Array* m_lines = nullptr; // owned; null until the first run or line
    eng::Color3B m_color = eng::Color3B::WHITE;
    int m_fontSize = 14;
    std::string m_fontName = "Arial";
};

} // namespace Korvane
