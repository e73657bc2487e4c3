// A text metric with exact, documented numbers for tests: every character below U+0080 advances
// asciiAdvance x the font size, every other character wideAdvance x the size, and a line is
// lineFactor x the size high. The font name is ignored.
#pragma once

#include "engine/TextMetric.h"

namespace eng {

class FixedTextMetric : public TextMetric {
public:
    FixedTextMetric() = default;
    FixedTextMetric(float ascii, float wide, float line)
        : asciiAdvance(ascii), wideAdvance(wide), lineFactor(line) {}

    float measureLine(const std::string& utf8, const std::string& fontName, float fontSize) override;
    float lineHeight(const std::string& fontName, float fontSize) override;

    float asciiAdvance = 0.5f;
    float wideAdvance = 1.0f;
    float lineFactor = 1.0f;
};

} // namespace eng
