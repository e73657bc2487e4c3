/*
 * Reads the text form of a bitmap font into lookups of characters and kerning pairs. parseFile
 * loads the whole file and passes it to parse, which takes each line's first word as its tag,
 * splits the rest into fields and adds them to a config under construction. Lines with other tags
 * are skipped. A bad common, char or kerning line logs a warning and drops the partly filled
 * config.
 */
#include "engine/BMFontConfig.h"

#include "engine/Log.h"

#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>

namespace eng {

namespace {

// The "key=value" pairs of one line; a quoted value may hold spaces.
std::map<std::string, std::string> fieldsOf(const std::string& line, size_t from) {
    std::map<std::string, std::string> out;
    size_t i = from;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r'))
            ++i;
        size_t keyStart = i;
        while (i < line.size() && line[i] != '=' && line[i] != ' ' && line[i] != '\t')
            ++i;
        std::string key = line.substr(keyStart, i - keyStart);
        // A bare word without '=' is skipped. The key is empty here only at the end of the line,
        // after trailing blanks.
        if (i >= line.size() || line[i] != '=') {
            if (key.empty()) break;
            continue;
        }
        ++i;
        std::string value;
        if (i < line.size() && line[i] == '"') {
            size_t close = line.find('"', i + 1);
            // An unclosed quote takes the rest of the line; i then lands past the end and the loop
            // stops.
            if (close == std::string::npos) close = line.size();
            value = line.substr(i + 1, close - i - 1);
            i = close + 1;
        } else {
            size_t start = i;
            while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r')
                ++i;
            value = line.substr(start, i - start);
        }
        // emplace keeps the first value when a key is repeated on one line.
        out.emplace(std::move(key), std::move(value));
    }
    return out;
}

// The whole value must be a number, so "12px" and "1.5" fail, and out is left untouched on
// failure. The bound of a million either way lets callers cast to int, and to float without
// rounding.
bool intField(const std::map<std::string, std::string>& f, const char* key, long& out) {
    auto it = f.find(key);
    if (it == f.end() || it->second.empty()) return false;
    // strtol reports overflow through errno but does not reset it, so an old ERANGE would reject a
    // good value.
    errno = 0;
    char* end = nullptr;
    long v = std::strtol(it->second.c_str(), &end, 10);
    if (*end != '\0' || errno == ERANGE || v < -1000000 || v > 1000000) return false;
    out = v;
    return true;
}

// A malformed optional field counts as a missing one: "x=abc" gives the fallback.
long intOr(const std::map<std::string, std::string>& f, const char* key, long fallback) {
    long v = fallback;
    return intField(f, key, v) ? v : fallback;
}

} // namespace

std::optional<BMFontConfig> BMFontConfig::parse(const std::string& text) {
    BMFontConfig config;
    bool haveCommon = false;
    std::istringstream in(text);
    std::string line;
    int lineNo = 0;
    while (std::getline(in, line)) {
        ++lineNo;
        // '\r' ends the tag too, so a tag standing alone on a line with Windows line ends is still
        // recognised.
        size_t sp = line.find_first_of(" \t\r");
        std::string tag = line.substr(0, sp);
        if (sp == std::string::npos) sp = line.size();
        if (tag == "common") {
            auto f = fieldsOf(line, sp);
            long lh = 0;
            if (!intField(f, "lineHeight", lh) || lh <= 0) {
                logWarning("BMFontConfig", "fnt: line %d: \"common\" without a line height", lineNo);
                return std::nullopt;
            }
            config._lineHeight = int(lh);
            config._base = int(intOr(f, "base", lh));
            haveCommon = true;
        } else if (tag == "page") {
            auto f = fieldsOf(line, sp);
            // A page line without an id counts as page 0. One without a file name leaves the page
            // file empty and is no error.
            if (intOr(f, "id", 0) == 0) config._pageFile = f["file"];
        } else if (tag == "char") {
            auto f = fieldsOf(line, sp);
            long id = 0, advance = 0;
            // Ids become unsigned map keys below, so a negative one is refused rather than wrapped
            // to a huge code.
            if (!intField(f, "id", id) || id < 0 || !intField(f, "xadvance", advance)) {
                logWarning("BMFontConfig", "fnt: line %d: char without \"id\" or \"xadvance\"", lineNo);
                return std::nullopt;
            }
            BMFontChar c;
            c.rect = Rect(float(intOr(f, "x", 0)), float(intOr(f, "y", 0)), float(intOr(f, "width", 0)),
                          float(intOr(f, "height", 0)));
            c.xOffset = int(intOr(f, "xoffset", 0));
            c.yOffset = int(intOr(f, "yoffset", 0));
            c.xAdvance = int(advance);
            // A repeated id replaces the earlier character.
            config._chars[uint32_t(id)] = c;
        } else if (tag == "kerning") {
            auto f = fieldsOf(line, sp);
            long first = 0, second = 0, amount = 0;
            if (!intField(f, "first", first) || !intField(f, "second", second) ||
                !intField(f, "amount", amount) || first < 0 || second < 0) {
                logWarning("BMFontConfig",
                           "fnt: line %d: kerning without \"first\", \"second\" or \"amount\"", lineNo);
                return std::nullopt;
            }
            config._kernings[{uint32_t(first), uint32_t(second)}] = int(amount);
        }
    }
    // Checked after the loop because the common line may stand anywhere in the text.
    if (!haveCommon) {
        logWarning("BMFontConfig", "fnt: no \"common\" line");
        return std::nullopt;
    }
    if (config._chars.empty()) {
        logWarning("BMFontConfig", "fnt: no characters");
        return std::nullopt;
    }
    return config;
}

// An empty file opens normally and then fails in parse for want of a common line.
std::optional<BMFontConfig> BMFontConfig::parseFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        logError("BMFontConfig", "fnt: cannot open %s", path.c_str());
        return std::nullopt;
    }
    return parse(std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>()));
}

// The pointer leads into this config's own map, so it must not outlive the config.
const BMFontChar* BMFontConfig::charFor(uint32_t code) const {
    auto it = _chars.find(code);
    return it == _chars.end() ? nullptr : &it->second;
}

// Order matters: the pair (65, 86) is a different key from (86, 65).
int BMFontConfig::kerning(uint32_t first, uint32_t second) const {
    auto it = _kernings.find({first, second});
    return it == _kernings.end() ? 0 : it->second;
}

} // namespace eng
