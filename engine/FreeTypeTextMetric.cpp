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
    for (auto& f : _faces)
        if (f.second) FT_Done_Face(f.second);
    if (_library) FT_Done_FreeType(_library);
}

FT_FaceRec_* FreeTypeTextMetric::face(const std::string& path) {
    auto it = _faces.find(path);
    if (it != _faces.end()) return it->second;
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
    _faces[path] = f;
    return f;
}

FT_FaceRec_* FreeTypeTextMetric::primaryFace(const std::string& fontName) {
    std::string lower = fontName;
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return char(std::tolower(c)); });
    if (lower.size() > 4 && lower.compare(lower.size() - 4, 4, ".ttf") == 0) {
        std::string path = FileUtils::instance()->fullPathForFilename(fontName);
        if (!path.empty())
            if (FT_Face f = face(path)) return f;
    }
    if (lower.find("bold") != std::string::npos)
        if (FT_Face f = face(kBoldFont)) return f;
    return face(kRegularFont);
}

float FreeTypeTextMetric::measureLine(const std::string& utf8, const std::string& fontName, float fontSize) {
    std::u32string text = Utf8::decode(utf8);
    FT_Face primary = primaryFace(fontName);
    FT_Face fallback = face(kFallbackFont);
    if (!primary && !fallback) return float(text.size()) * fontSize * 0.5f;
    FT_F26Dot6 size = FT_F26Dot6(fontSize * 64);
    if (primary) FT_Set_Char_Size(primary, 0, size, 72, 72);
    if (fallback) FT_Set_Char_Size(fallback, 0, size, 72, 72);
    long total = 0; // 26.6
    FT_Face previousFace = nullptr;
    FT_UInt previousGlyph = 0;
    for (char32_t c : text) {
        FT_Face f = primary;
        FT_UInt glyph = primary ? FT_Get_Char_Index(primary, FT_ULong(c)) : 0;
        if (glyph == 0 && fallback) {
            FT_UInt g = FT_Get_Char_Index(fallback, FT_ULong(c));
            if (g != 0 || !primary) {
                f = fallback;
                glyph = g;
            }
        }
        if (f == previousFace && previousGlyph && glyph && FT_HAS_KERNING(f)) {
            FT_Vector kern;
            if (FT_Get_Kerning(f, previousGlyph, glyph, FT_KERNING_UNFITTED, &kern) == 0) total += kern.x;
        }
        if (FT_Load_Glyph(f, glyph, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) == 0)
            total += f->glyph->advance.x;
        previousFace = f;
        previousGlyph = glyph;
    }
    return float(total) / 64.0f;
}

float FreeTypeTextMetric::lineHeight(const std::string& fontName, float fontSize) {
    FT_Face f = primaryFace(fontName);
    if (!f) return fontSize;
    // The face's own line spacing, scaled: independent of hinting.
    return fontSize * float(f->height) / float(f->units_per_EM);
}

} // namespace eng
