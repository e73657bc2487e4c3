// How labels measure text: the advance width of one line and the line height, in points, for a
// font name and size. One metric is installed at a time; the default measures with FreeType
// (FreeTypeTextMetric), and tests that need exact numbers install a FixedTextMetric. Main thread.
#pragma once

#include <memory>
#include <string>

namespace eng {

class TextMetric {
public:
    virtual ~TextMetric() = default;

    // The width of a line without line breaks.
    virtual float measureLine(const std::string& utf8, const std::string& fontName, float fontSize) = 0;
    virtual float lineHeight(const std::string& fontName, float fontSize) = 0;

    static TextMetric& current();
    // Null puts the default metric back.
    static void install(std::unique_ptr<TextMetric> metric);
};

} // namespace eng
