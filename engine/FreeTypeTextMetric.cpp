/*
 * Measures text by summing FreeType glyph advances and kerning, without drawing. A font name is
 * mapped to a face, each character is looked up there and then in the fallback face, and the total
 * is kept in 26.6 fixed point until the end. Faces, glyphs and the last result are cached in the
 * object, so even measuring changes its state. A face holds one current size at a time, so
 * useSize() must precede any call that depends on it.
 */
#include "engine/FreeTypeTextMetric.h"

#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/Utf8.h"

#include <algorithm>
#include <cctype>
#include <ft2build.h>
#include FT_FREETYPE_H

namespace eng {

const char* const FreeTypeTextMetric::kRegularFont =
    "/usr/share/fonts/truetype/liberation/LiberationSans-Regular.ttf";
const char* const FreeTypeTextMetric::kBoldFont =
    "/usr/share/fonts/truetype/liberation/LiberationSans-Bold.ttf";
const char* const FreeTypeTextMetric::kFallbackFont =
    "/usr/share/fonts/truetype/droid/DroidSansFallbackFull.ttf";

FreeTypeTextMetric::~FreeTypeTextMetric() {
    // Faces go before the library: FT_Done_FreeType also destroys the faces still open, so
    // releasing them afterwards would touch freed memory.
    for (auto& f : _faces)
        if (f.second) FT_Done_Face(f.second);
    if (_library) FT_Done_FreeType(_library);
}

FT_FaceRec_* FreeTypeTextMetric::face(const std::string& path) {
    auto it = _faces.find(path);
    if (it != _faces.end()) return it->second;
    // The failure flag stops a new start attempt and a new warning for each further font.
    if (!_library && !_libraryFailed) {
        if (FT_Init_FreeType(&_library) != 0) {
            _library = nullptr;
            _libraryFailed = true;
            logWarning("FreeTypeTextMetric", "text metric: FreeType cannot start");
        }
    }
    FT_Face f = nullptr;
    if (_library && FT_New_Face(_library, path.c_str(), 0, &f) != 0) {
        logError("FreeTypeTextMetric", "text metric: cannot open font %s", path.c_str());
        f = nullptr;
    }
    // Null is stored too, so a font that cannot be opened is tried and logged once.
    _faces[path] = f;
    return f;
}

FT_FaceRec_* FreeTypeTextMetric::primaryFace(const std::string& fontName) {
    std::string lower = fontName;
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return char(std::tolower(c)); });
    if (lower.size() > 4 && lower.compare(lower.size() - 4, 4, ".ttf") == 0) {
        std::string path = FileUtils::instance()->fullPathForFilename(fontName);
        // A ".ttf" name that is not found or does not open falls through to the built-in choice
        // below.
        if (!path.empty())
            if (FT_Face f = face(path)) return f;
    }
    if (lower.find("bold") != std::string::npos)
        if (FT_Face f = face(kBoldFont)) return f;
    return face(kRegularFont);
}

void FreeTypeTextMetric::useSize(FT_FaceRec_* f, long size) {
    long& current = _sizes[f];
    // A face seen for the first time gets the entry 0, so its first non-zero size is applied.
    if (current == size) return;
    // At 72 dpi a point equals a pixel, so advances come out in units of the font size.
    FT_Set_Char_Size(f, 0, FT_F26Dot6(size), 72, 72);
    current = size;
}

FreeTypeTextMetric::GlyphTable& FreeTypeTextMetric::glyphs(FT_FaceRec_* f, long size) {
    // std::map does not move its values on insertion, so measureText() can hold pointers to two
    // tables at once.
    return _glyphs[std::make_pair(f, size)];
}

const FreeTypeTextMetric::Glyph& FreeTypeTextMetric::glyph(GlyphTable& table, FT_FaceRec_* f, long size,
                                                           char32_t c) {
    auto it = table.find(c);
    if (it != table.end()) return it->second;
    Glyph g;
    g.index = FT_Get_Char_Index(f, FT_ULong(c));
    // Needed before loading, as the advance is scaled to the face's current size.
    useSize(f, size);
    // If loading fails, the glyph is still cached, with advance 0.
    if (FT_Load_Glyph(f, g.index, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) == 0)
        g.advance = f->glyph->advance.x;
    return table.emplace(c, g).first->second;
}

float FreeTypeTextMetric::measureLine(const std::string& utf8, const std::string& fontName, float fontSize) {
    // A hit needs the same size, text and font name; the initial size of -1 keeps the empty cache
    // from matching ordinary sizes.
    if (fontSize == _lastSize && utf8 == _lastText && fontName == _lastFont) return _lastWidth;
    _lastWidth = measureText(utf8, fontName, fontSize);
    _lastText = utf8;
    _lastFont = fontName;
    _lastSize = fontSize;
    return _lastWidth;
}

float FreeTypeTextMetric::measureText(const std::string& utf8, const std::string& fontName, float fontSize) {
    std::u32string text = Utf8::decode(utf8);
    FT_Face primary = primaryFace(fontName);
    FT_Face fallback = face(kFallbackFont);
    if (!primary && !fallback) return float(text.size()) * fontSize * 0.5f;
    // 26.6 fixed point counts 64ths: size 12.5 becomes 800.
    const long size = long(FT_F26Dot6(fontSize * 64));
    GlyphTable* primaryGlyphs = primary ? &glyphs(primary, size) : nullptr;
    GlyphTable* fallbackGlyphs = fallback ? &glyphs(fallback, size) : nullptr;
    long total = 0; // 26.6
    FT_Face previousFace = nullptr;
    FT_UInt previousGlyph = 0;
    for (char32_t c : text) {
        FT_Face f = primary;
        const Glyph* g = primary ? &glyph(*primaryGlyphs, primary, size, c) : nullptr;
        // Index 0 means the face lacks the character. The fallback is taken if it has the glyph or
        // there is no primary face; otherwise the primary's missing-glyph advance is counted.
        if ((!g || g->index == 0) && fallback) {
            const Glyph* other = &glyph(*fallbackGlyphs, fallback, size, c);
            if (other->index != 0 || !primary) {
                f = fallback;
                g = other;
            }
        }
        // Glyph indexes belong to one face, so a pair is kerned only when both characters came
        // from the same one.
        if (f == previousFace && previousGlyph && g->index && FT_HAS_KERNING(f)) {
            // Cached glyphs skip useSize(), so the face may still be set to another size here.
            useSize(f, size);
            FT_Vector kern;
            if (FT_Get_Kerning(f, previousGlyph, g->index, FT_KERNING_UNFITTED, &kern) == 0) total += kern.x;
        }
        total += g->advance;
        previousFace = f;
        previousGlyph = g->index;
    }
    return float(total) / 64.0f;
}

float FreeTypeTextMetric::lineHeight(const std::string& fontName, float fontSize) {
    FT_Face f = primaryFace(fontName);
    // A height of 2400 with 2000 units per em gives 12 at size 10.
    if (!f) return fontSize;
    // The face's own line spacing, scaled: independent of hinting.
    return fontSize * float(f->height) / float(f->units_per_EM);
}

} // namespace eng
