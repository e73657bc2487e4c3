/*
 * Computes text sizes by plain arithmetic on UTF-8 bytes, using no font.
 */
#include "engine/FixedTextMetric.h"

namespace eng {

float FixedTextMetric::measureLine(const std::string& utf8, const std::string&, float fontSize) {
    float width = 0;
    for (unsigned char c : utf8) {
        // Continuation bytes (0x80 to 0xbf) add nothing. With the default factors at size 20, one
        // ASCII and one Chinese character give 10 + 20 = 30.
        if (c < 0x80)
            width += asciiAdvance * fontSize;
        else if (c >= 0xc0) // a lead byte: one wide character
            width += wideAdvance * fontSize;
    }
    return width;
}

float FixedTextMetric::lineHeight(const std::string&, float fontSize) {
    return lineFactor * fontSize;
}

} // namespace eng
