// The default text metric: advances and kerning from FreeType at the font size in points (72 dpi,
// unhinted). "Arial", "Helvetica" and other names measure with Liberation Sans (metric-compatible
// with Arial; its bold face for names with "Bold"); characters it lacks, Chinese above all, with
// Droid Sans Fallback. A name ending in ".ttf" that the file search finds is used as given. When no
// font file can be opened, characters measure half the size wide and a line the size high.
#pragma once

#include "engine/TextMetric.h"

#include <map>
#include <string>
#include <unordered_map>
#include <utility>

struct FT_LibraryRec_;
struct FT_FaceRec_;

namespace eng {

class FreeTypeTextMetric : public TextMetric {
public:
    static const char* const kRegularFont;
    static const char* const kBoldFont;
    static const char* const kFallbackFont;

    FreeTypeTextMetric() = default;
    ~FreeTypeTextMetric() override;
    FreeTypeTextMetric(const FreeTypeTextMetric&) = delete;
    FreeTypeTextMetric& operator=(const FreeTypeTextMetric&) = delete;

    float measureLine(const std::string& utf8, const std::string& fontName, float fontSize) override;
    float lineHeight(const std::string& fontName, float fontSize) override;

private:
    float measureText(const std::string& utf8, const std::string& fontName, float fontSize);
    FT_FaceRec_* face(const std::string& path);
    FT_FaceRec_* primaryFace(const std::string& fontName);

    // A character's glyph in one face at one size: its index (0 when the face lacks it) and advance.
    struct Glyph {
        unsigned index = 0;
        long advance = 0; // 26.6
    };
    using GlyphTable = std::unordered_map<char32_t, Glyph>;
    // Labels are measured again whenever their text changes (HP counters every hit), and loading a
    // glyph's outline costs far more than the measuring itself, so each glyph is loaded once.
    GlyphTable& glyphs(FT_FaceRec_* face, long size);
    const Glyph& glyph(GlyphTable& table, FT_FaceRec_* face, long size, char32_t c);
    void useSize(FT_FaceRec_* face, long size);

    FT_LibraryRec_* _library = nullptr;
    bool _libraryFailed = false;
    std::map<std::string, FT_FaceRec_*> _faces; // null for a file that could not be opened
    std::map<std::pair<FT_FaceRec_*, long>, GlyphTable> _glyphs;
    std::map<FT_FaceRec_*, long> _sizes; // the size each face was last set to
    // The last line measured: an outlined label measures the same text for itself and each copy.
    std::string _lastText;
    std::string _lastFont;
    float _lastSize = -1;
    float _lastWidth = 0;
};

} // namespace eng
