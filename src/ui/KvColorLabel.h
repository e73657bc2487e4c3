// Text in several colours: lines of runs, each run a TTF label of one colour, filled by appending
// strings or by the colour mark-up "<c=RRR,GGG,BBB>text</c>" with wrapping by character units. The
// newest line sits at the bottom. Main thread only.
#pragma once

#include "ui/KvColorLabelBase.h"

#include "engine/Color.h"
#include "engine/LabelTTF.h"

#include <array>
#include <string>

namespace Korvane {

// The components as three-digit decimal texts ("007", "028", "255") for "<c=%s,%s,%s>%s</c>".
std::array<std::string, 3> colorToC(const eng::Color3B& color);

class KvColorLabel : public KvColorLabelBase {
public:
    // Autoreleased; empty.
    static KvColorLabel* label();
    // Autoreleased, holding one run.
    static KvColorLabel* create(const char* text, const eng::Color3B& color, const char* font, int size);

    virtual const std::string& getRealStr() const { return m_realStr; }
    virtual void setRealStr(const std::string& text) { m_realStr = text; }
    virtual const eng::Size& getShowSize() const { return m_showSize; }
    virtual void setShowSize(const eng::Size& size) { m_showSize = size; }

    eng::LabelTTF* appendString(const char* text, const eng::Color3B& color, const char* font, int size);
    eng::LabelTTF* appendString(const char* text, const eng::Color3B& color, int size);
    eng::LabelTTF* appendString(const char* text, const eng::Color3B& color);
    eng::LabelTTF* appendString(const char* text);
    // Mark-up aware; wraps at the show-size width in units when set, else at wideChars x 3 units.
    void appendStringAutoWrap(const char* text, int wideChars, float spacing, const eng::Color3B& color,
                              int size);

protected:
    KvColorLabel() = default;

    KvColorLabelLine* newLine(float spacing) const override;
    eng::LabelTTF* newRun(const char* text, const std::string& font, int size) const override;

    std::string m_realStr;
    eng::Size m_showSize;
};

} // namespace Korvane
