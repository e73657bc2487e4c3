// The default text metric: advances and kerning from FreeType at the font size in points (72 dpi,
// unhinted). "Arial", "Helvetica" and other names measure with Liberation Sans (metric-compatible
// with Arial; its bold face for names with "Bold"); characters it lacks, Chinese above all, with
// Droid Sans Fallback. A name ending in ".ttf" that the file search finds is used as given. When no
// font file can be opened, characters measure half the size wide and a line the size high.
#pragma once

#include "engine/TextMetric.h"

#include <map>
#include <string>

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
    FT_FaceRec_* face(const std::string& path);
    FT_FaceRec_* primaryFace(const std::string& fontName);

    FT_LibraryRec_* _library = nullptr;
    bool _libraryFailed = false;
    std::map<std::string, FT_FaceRec_*> _faces; // null for a file that could not be opened
};

} // namespace eng
