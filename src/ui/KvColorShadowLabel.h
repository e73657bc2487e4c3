// The colour label whose runs are shadowed labels (shadow offset (0.5, -0.5)); it keeps no plain
// text and no show size, and always wraps at wide characters x 3 units. Main thread only.
#pragma once

#include "ui/KvColorShadowLabelLine.h"
#include "ui/KvShadowLabel.h"

#include "engine/Array.h"
#include "engine/Color.h"
#include "engine/Node.h"

#include <string>

namespace Korvane {

class KvColorShadowLabel : public eng::Node {
public:
    // Autoreleased; empty.
    static KvColorShadowLabel* label();
    // Autoreleased, holding one run.
    static KvColorShadowLabel* create(const char* text, const eng::Color3B& color, const char* font,
                                      int size);
    ~KvColorShadowLabel() override;

    bool init() override;

    void appendLine(float spacing);
    KvShadowLabel* appendString(const char* text, const eng::Color3B& color, const char* font, int size);
    KvShadowLabel* appendString(const char* text, const eng::Color3B& color, int size);
    KvShadowLabel* appendString(const char* text, const eng::Color3B& color);
    KvShadowLabel* appendString(const char* text);
    void appendStringAutoWrap(const char* text, int wideChars, float spacing, const eng::Color3B& color,
                              int size);

    void setColor(int n, const eng::Color3B& color);
    void setString(int n, const char* text);
    void setLastString(const char* text);
    void clear();

    void adjustPosition(bool reflow);
    void adjustPosition() { adjustPosition(true); }

    eng::Array* getLines() const { return m_lines; }
    KvShadowLabel* runAt(int n) const;

    int m_verticalAlign = 0;
    int m_currentLine = 0;

private:
    KvColorShadowLabel() = default;

    eng::Array* m_lines = nullptr; // owned
    eng::Color3B m_color = eng::Color3B::WHITE;
    int m_fontSize = 14;
    std::string m_fontName = "Arial";
};

} // namespace Korvane
