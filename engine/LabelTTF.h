// A text label drawn as a sprite of its own texture. Its content size comes from the installed
// text metric: the widest line and the number of lines times the line height, or the dimensions
// when they are set (a zero height grows with the text). With a dimension width, lines wrap at
// spaces, between wide characters, or inside a word that alone is too wide. Each change of text
// or font makes a new texture. Main thread only.
#pragma once

#include "engine/Sprite.h"
#include "engine/TextAlignment.h"

#include <string>
#include <vector>

namespace eng {

class LabelTTF : public Sprite {
public:
    static LabelTTF* create();
    static LabelTTF* create(const std::string& text, const std::string& fontName, float fontSize);
    static LabelTTF* create(const std::string& text, const std::string& fontName, float fontSize,
                            const Size& dimensions, TextHAlignment hAlignment,
                            TextVAlignment vAlignment = TextVAlignment::Top);

    LabelTTF() = default;
    bool init() override;
    bool initWithString(const std::string& text, const std::string& fontName, float fontSize);
    bool initWithString(const std::string& text, const std::string& fontName, float fontSize,
                        const Size& dimensions, TextHAlignment hAlignment, TextVAlignment vAlignment);

    virtual void setString(const std::string& text);
    const std::string& getString() const { return _text; }
    void setFontName(const std::string& name);
    const std::string& getFontName() const { return _fontName; }
    void setFontSize(float size);
    float getFontSize() const { return _fontSize; }
    void setDimensions(const Size& dimensions);
    const Size& getDimensions() const { return _dimensions; }
    void setHorizontalAlignment(TextHAlignment alignment);
    TextHAlignment getHorizontalAlignment() const { return _hAlignment; }
    void setVerticalAlignment(TextVAlignment alignment);
    TextVAlignment getVerticalAlignment() const { return _vAlignment; }

    // The lines as laid out, and the left edge of each inside the content size.
    const std::vector<std::string>& getLines() const { return _lines; }
    const std::vector<float>& getLineOffsets() const { return _lineOffsets; }

protected:
    void updateTexture();

    std::string _text;
    std::string _fontName = "Arial";
    float _fontSize = 12;
    Size _dimensions;
    TextHAlignment _hAlignment = TextHAlignment::Center;
    TextVAlignment _vAlignment = TextVAlignment::Top;
    std::vector<std::string> _lines;
    std::vector<float> _lineOffsets;
    bool _initialised = false;
};

} // namespace eng
