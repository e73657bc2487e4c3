/*
 * Turns a parsed plist into a list of frames with their names, rects, offsets, sizes and aliases.
 * SpriteSheet::read settles the format and the texture name from the metadata, then passes each
 * entry to readFrame, which picks the keys for that format. The texts in braces go through scan, a
 * small pattern matcher that also backs the public string readers. Failure travels upwards as
 * false or an empty optional, so one bad frame rejects the whole sheet.
 */
#include "engine/SpriteSheet.h"

#include "engine/Log.h"

#include <cctype>
#include <cmath>
#include <cstdlib>

namespace eng {

namespace {

// Reads the pattern as written, with '#' for a number and spaces allowed anywhere.
bool scan(const std::string& text, const char* pattern, float* out) {
    // The pattern "{#,#}" accepts "{ 3, -4 }" and writes 3 and -4. The caller's array needs one
    // place for each '#', and it may be partly filled when the result is false. Numbers that are
    // not finite or exceed ten million in size are refused, as is anything but blanks after the
    // pattern's end.
    const char* p = text.c_str();
    int n = 0;
    for (const char* q = pattern; *q; ++q) {
        while (*p == ' ' || *p == '\t')
            ++p;
        if (*q == '#') {
            char* end = nullptr;
            double v = std::strtod(p, &end);
            if (end == p || !std::isfinite(v) || std::fabs(v) > 1e7) return false;
            out[n++] = float(v);
            p = end;
        } else {
            if (*p != *q) return false;
            ++p;
        }
    }
    while (*p == ' ' || *p == '\t')
        ++p;
    return *p == '\0';
}

// Returns a reference, so a missing key needs a string that outlives the call. For the brace
// patterns a missing key then fails just like a malformed text.
const std::string& textOf(const PlistValue& dict, const char* key) {
    static const std::string kEmpty;
    const PlistValue* v = dict.find(key);
    return v ? v->text() : kEmpty;
}

bool number(const PlistValue& dict, const char* key, float& out) {
    const PlistValue* v = dict.find(key);
    if (!v) return false;
    // Read into a local first: on failure out keeps its value, which lets readFrame set defaults
    // before calling.
    float f[1];
    if (!scan(v->text(), "#", f)) return false;
    out = f[0];
    return true;
}

bool sizeOk(const Size& s) {
    return s.width >= 0 && s.height >= 0;
}

bool readFrame(const PlistValue& d, int format, SpriteSheetFrame& f) {
    if (!d.isDictionary()) return false;
    if (format == 0) {
        float x, y, w, h, ox = 0, oy = 0, sw = 0, sh = 0;
        if (!number(d, "x", x) || !number(d, "y", y) || !number(d, "width", w) || !number(d, "height", h))
            return false;
        // These four are optional, and their results are ignored on purpose: a missing or
        // unreadable value leaves the 0 set above.
        number(d, "offsetX", ox);
        number(d, "offsetY", oy);
        number(d, "originalWidth", sw);
        number(d, "originalHeight", sh);
        f.rect = Rect(x, y, w, h);
        f.offset = Point(ox, oy);
        // Some exporters write the original size negative.
        f.originalSize = Size(std::fabs(sw), std::fabs(sh));
    } else if (format == 1 || format == 2) {
        auto rect = SpriteSheet::rectFromString(textOf(d, "frame"));
        auto offset = SpriteSheet::pointFromString(textOf(d, "offset"));
        auto source = SpriteSheet::sizeFromString(textOf(d, "sourceSize"));
        if (!rect || !offset || !source) return false;
        f.rect = *rect;
        f.offset = *offset;
        f.originalSize = *source;
        // Format 1 shares the keys of format 2 but has no rotation; its frames keep the default of
        // false.
        if (format == 2) {
            const PlistValue* rotated = d.find("rotated");
            f.rotated = rotated && rotated->asBool();
        }
    } else {
        // Format 3, since read has already refused everything outside 0 to 3.
        auto rect = SpriteSheet::rectFromString(textOf(d, "textureRect"));
        auto offset = SpriteSheet::pointFromString(textOf(d, "spriteOffset"));
        auto source = SpriteSheet::sizeFromString(textOf(d, "spriteSourceSize"));
        if (!rect || !offset || !source) return false;
        // The trimmed size is "spriteSize" when given; the rect's own size otherwise.
        if (d.find("spriteSize")) {
            auto size = SpriteSheet::sizeFromString(textOf(d, "spriteSize"));
            if (!size) return false;
            // Only the size is replaced; the position stays. A textureRect of {{2,2},{30,40}} with
            // a spriteSize of {28,38} gives a rect at 2,2 measuring 28 by 38. A spriteSize that is
            // present but malformed fails the frame instead of falling back.
            rect->size = *size;
        }
        f.rect = *rect;
        f.offset = *offset;
        f.originalSize = *source;
        const PlistValue* rotated = d.find("textureRotated");
        f.rotated = rotated && rotated->asBool();
        if (const PlistValue* aliases = d.find("aliases")) {
            for (const PlistValue& a : aliases->items())
                f.aliases.push_back(a.text());
        }
    }
    // Zero sizes pass, negative ones fail the frame.
    return sizeOk(f.rect.size) && sizeOk(f.originalSize);
}

} // namespace

std::optional<Point> SpriteSheet::pointFromString(const std::string& text) {
    float v[2];
    if (!scan(text, "{#,#}", v)) return std::nullopt;
    return Point(v[0], v[1]);
}

std::optional<Size> SpriteSheet::sizeFromString(const std::string& text) {
    float v[2];
    if (!scan(text, "{#,#}", v)) return std::nullopt;
    return Size(v[0], v[1]);
}

std::optional<Rect> SpriteSheet::rectFromString(const std::string& text) {
    float v[4];
    if (!scan(text, "{{#,#},{#,#}}", v)) return std::nullopt;
    return Rect(v[0], v[1], v[2], v[3]);
}

std::optional<SpriteSheetContent> SpriteSheet::read(const PlistValue& root) {
    const PlistValue* frames = root.find("frames");
    if (!root.isDictionary() || !frames || !frames->isDictionary()) {
        logWarning("SpriteSheet", "sprite sheet: no \"frames\" dictionary");
        return std::nullopt;
    }
    SpriteSheetContent out;
    // Stays 0 when the sheet has no metadata or names no format.
    int format = 0;
    if (const PlistValue* meta = root.find("metadata")) {
        if (const PlistValue* f = meta->find("format")) format = f->asInt();
        // The "realTextureFileName" entry wins; "textureFileName" is used only when it is missing
        // or empty.
        out.textureFileName = textOf(*meta, "realTextureFileName");
        if (out.textureFileName.empty()) out.textureFileName = textOf(*meta, "textureFileName");
    }
    // Must come before the frames are read, because readFrame treats every number other than 0, 1
    // and 2 as format 3.
    if (format < 0 || format > 3) {
        logWarning("SpriteSheet", "sprite sheet: unknown format %d", format);
        return std::nullopt;
    }
    for (const auto& m : frames->members()) {
        SpriteSheetFrame f;
        f.name = m.first;
        if (!readFrame(m.second, format, f)) {
            logWarning("SpriteSheet", "sprite sheet: frame \"%s\" is malformed", m.first.c_str());
            // The frames collected so far are dropped with out, so a caller gets the full list or
            // none.
            return std::nullopt;
        }
        out.frames.push_back(std::move(f));
    }
    return out;
}

} // namespace eng
