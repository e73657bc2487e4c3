// Text in several colours: lines of runs, each run a TTF label of one colour, filled by appending
// strings or by the colour mark-up "<c=RRR,GGG,BBB>text</c>" with wrapping by character units. The
// newest line sits at the bottom. Main thread only.
#pragma once

#include "ui/KvColorLabelLine.h"

#include "engine/Array.h"
#include "engine/Color.h"
#include "engine/LabelTTF.h"
#include "engine/Node.h"

#include <array>
#include <string>

namespace Korvane {

// The components as three-digit decimal texts ("007", "028", "255") for "<c=%s,%s,%s>%s</c>".
std::array<std::string, 3> colorToC(const eng::Color3B& color);

class KvColorLabel : public eng::Node {
public:
    // Autoreleased; empty.
    static KvColorLabel* label();
    // Autoreleased, holding one run.
    static KvColorLabel* create(const char* text, const eng::Color3B& color, const char* font, int size);
    ~KvColorLabel() override;

    bool init() override;

    virtual const std::string& getRealStr() const { return m_realStr; }
    virtual void setRealStr(const std::string& text) { m_realStr = text; }
    virtual const eng::Size& getShowSize() const { return m_showSize; }
    virtual void setShowSize(const eng::Size& size) { m_showSize = size; }

    void appendLine(float spacing);
    eng::LabelTTF* appendString(const char* text, const eng::Color3B& color, const char* font, int size);
    eng::LabelTTF* appendString(const char* text, const eng::Color3B& color, int size);
    eng::LabelTTF* appendString(const char* text, const eng::Color3B& color);
    eng::LabelTTF* appendString(const char* text);
    // Mark-up aware; wraps at the show-size width in units when set, else at wideChars x 3 units.
    void appendStringAutoWrap(const char* text, int wideChars, float spacing, const eng::Color3B& color,
                              int size);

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
    KvColorLabel() = default;

    eng::Array* m_lines = nullptr; // owned; null until the first run or line
    eng::Color3B m_color = eng::Color3B::WHITE;
    int m_fontSize = 14;
    std::string m_fontName = "Arial";
    std::string m_realStr;
    eng::Size m_showSize;
};

} // namespace Korvane
