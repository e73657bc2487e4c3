/*
 * Lays text out into lines and sizes the sprite and its texture to match. The setters ignore an
 * unchanged value and otherwise end in updateTexture, which wraps the text, measures the lines,
 * computes their offsets and replaces the texture. wrap splits at newlines first and then fills
 * each line with the pieces that tokens cuts. Nothing is laid out until initWithString has set
 * _initialised. Layout works in points; only the texture's size is in pixels.
 */
#include "engine/LabelTTF.h"

#include "engine/Director.h"
#include "engine/FinishCreate.h"
#include "engine/TextMetric.h"
#include "engine/Texture2D.h"
#include "engine/Utf8.h"

#include <cmath>

namespace eng {

namespace {

// Spaces, words of narrow characters, and single wide characters (which may break anywhere).
std::vector<std::string> tokens(const std::string& paragraph) {
    // Joined in order, the pieces give the paragraph again, spaces included, and none of them is
    // empty, so wrap may read token[0]. "ab  c" becomes "ab", two spaces and "c".
    std::vector<std::string> out;
    std::u32string codes = Utf8::decode(paragraph);
    std::string current;
    int kind = -1; // 0 space, 1 word
    for (char32_t c : codes) {
        // Every character from 0x80 up counts as wide, so an accented letter also forms a piece of
        // its own.
        int k = c == ' ' || c == '\t' ? 0 : c < 0x80 ? 1 : 2;
        if (k == 2 || k != kind) {
            if (!current.empty()) out.push_back(current);
            current.clear();
        }
        current += Utf8::encode(c);
        // After a wide character no run is open, so the next narrow one starts a new piece.
        kind = k == 2 ? -1 : k;
        if (k == 2) {
            out.push_back(current);
            current.clear();
        }
    }
    if (!current.empty()) out.push_back(current);
    return out;
}

std::string trimRight(std::string s) {
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t'))
        s.pop_back();
    return s;
}

// Fills lines greedily: a piece joins the line while the measured whole still fits. At 10 per
// character and a width of 50, "hello big" gives "hello" and "big", and the space at the break
// disappears. A width of 0 or less turns wrapping off. The result has at least one line, even for
// empty text.
std::vector<std::string> wrap(const std::string& text, float maxWidth, const std::string& font, float size) {
    TextMetric& metric = TextMetric::current();
    std::vector<std::string> lines;
    size_t start = 0;
    while (true) {
        size_t nl = text.find('\n', start);
        std::string paragraph = text.substr(start, nl == std::string::npos ? std::string::npos : nl - start);
        if (maxWidth <= 0) {
            lines.push_back(paragraph);
        } else {
            std::string line;
            for (const std::string& token : tokens(paragraph)) {
                // The joined string is measured as a whole rather than adding up widths, which
                // need not sum exactly in a font with kerning.
                if (metric.measureLine(line + token, font, size) <= maxWidth) {
                    line += token;
                    continue;
                }
                if (token[0] == ' ' || token[0] == '\t') { // a break at the spaces
                    lines.push_back(trimRight(line));
                    line.clear();
                    continue;
                }
                // A line holding only spaces is not put out; a following word that fits replaces
                // it.
                if (!trimRight(line).empty()) {
                    lines.push_back(trimRight(line));
                    line.clear();
                }
                if (metric.measureLine(token, font, size) <= maxWidth) {
                    line = token;
                    continue;
                }
                // A word wider than the line: cut it between characters, one at least per line.
                for (char32_t c : Utf8::decode(token)) {
                    std::string ch = Utf8::encode(c);
                    if (!line.empty() && metric.measureLine(line + ch, font, size) > maxWidth) {
                        lines.push_back(line);
                        line.clear();
                    }
                    // The last piece stays open so that later text can join it. At 10 per
                    // character and a width of 30, "abcdefg" puts out "abc" and "def" and leaves
                    // "g".
                    line += ch;
                }
            }
            // Runs even when line is empty, so a blank paragraph keeps its line.
            lines.push_back(trimRight(line));
        }
        if (nl == std::string::npos) break;
        // After a final newline start equals the text's length, which substr accepts, and an empty
        // last line follows.
        start = nl + 1;
    }
    return lines;
}

} // namespace

LabelTTF* LabelTTF::create() {
    auto* l = new LabelTTF();
    return eng::finishCreate(l, l->init());
}

LabelTTF* LabelTTF::create(const std::string& text, const std::string& fontName, float fontSize) {
    return create(text, fontName, fontSize, Size(), TextHAlignment::Center, TextVAlignment::Top);
}

LabelTTF* LabelTTF::create(const std::string& text, const std::string& fontName, float fontSize,
                           const Size& dimensions, TextHAlignment hAlignment, TextVAlignment vAlignment) {
    auto* l = new LabelTTF();
    return eng::finishCreate(l,
                             l->initWithString(text, fontName, fontSize, dimensions, hAlignment, vAlignment));
}

bool LabelTTF::init() {
    return initWithString("", "Arial", 12);
}

bool LabelTTF::initWithString(const std::string& text, const std::string& fontName, float fontSize) {
    return initWithString(text, fontName, fontSize, Size(), TextHAlignment::Center, TextVAlignment::Top);
}

bool LabelTTF::initWithString(const std::string& text, const std::string& fontName, float fontSize,
                              const Size& dimensions, TextHAlignment hAlignment, TextVAlignment vAlignment) {
    if (!Sprite::init()) return false;
    _fontName = fontName;
    _fontSize = fontSize;
    _dimensions = dimensions;
    _hAlignment = hAlignment;
    _vAlignment = vAlignment;
    _initialised = true;
    // Emptying _lines makes setString lay out even when the new text is empty too; otherwise its
    // check for unchanged text would return early.
    _text.clear();
    _lines.clear();
    // Through the virtual setter, so that labels built on this one lay out their own parts.
    setString(text);
    return true;
}

void LabelTTF::setString(const std::string& text) {
    if (text == _text && !_lines.empty()) return;
    _text = text;
    updateTexture();
}

void LabelTTF::setFontName(const std::string& name) {
    if (name == _fontName) return;
    _fontName = name;
    updateTexture();
}

void LabelTTF::setFontSize(float size) {
    if (size == _fontSize) return;
    _fontSize = size;
    updateTexture();
}

void LabelTTF::setDimensions(const Size& dimensions) {
    if (dimensions == _dimensions) return;
    _dimensions = dimensions;
    updateTexture();
}

void LabelTTF::setHorizontalAlignment(TextHAlignment alignment) {
    if (alignment == _hAlignment) return;
    _hAlignment = alignment;
    updateTexture();
}

void LabelTTF::setVerticalAlignment(TextVAlignment alignment) {
    if (alignment == _vAlignment) return;
    _vAlignment = alignment;
    updateTexture();
}

void LabelTTF::updateTexture() {
    if (!_initialised) return;
    TextMetric& metric = TextMetric::current();
    _lines = wrap(_text, _dimensions.width, _fontName, _fontSize);
    // Holds one width per line in the same order, so that _lineOffsets[i] belongs to _lines[i].
    std::vector<float> widths;
    float widest = 0;
    for (const std::string& line : _lines) {
        widths.push_back(metric.measureLine(line, _fontName, _fontSize));
        widest = std::max(widest, widths.back());
    }
    float lineHeight = metric.lineHeight(_fontName, _fontSize);
    Size size(_dimensions.width > 0 ? _dimensions.width : std::ceil(widest),
              _dimensions.height > 0 ? _dimensions.height : std::ceil(lineHeight * float(_lines.size())));
    // wrap gives one line even for empty text, so without this an empty label would be one line
    // high. With a set width it keeps that height.
    if (_text.empty() && _dimensions.width <= 0) size = Size();
    _lineOffsets.clear();
    for (float w : widths) {
        // With a width of 100 and a line of 60, free is 40: the offset is 0 at the left, 20
        // centred and 40 at the right. It is negative for a single character wider than the label.
        float free = size.width - w;
        _lineOffsets.push_back(_hAlignment == TextHAlignment::Left    ? 0
                               : _hAlignment == TextHAlignment::Right ? free
                                                                      : free / 2);
    }

    float scale = Director::instance()->getContentScaleFactor();
    // Rounds up so that a fraction of a pixel is not cut off: 50.25 points at a scale of 2 make
    // 101 pixels.
    int pw = int(std::ceil(size.width * scale));
    int ph = int(std::ceil(size.height * scale));
    Texture2D* texture =
        _text.empty() || pw <= 0 || ph <= 0 ? nullptr : Texture2D::createWithSize(pw, ph, true);
    setTexture(texture);
    // The rectangle is in points, unlike the pixel size of the texture, and is set even when there
    // is no texture.
    setTextureRect(Rect(0, 0, size.width, size.height));
}

} // namespace eng
