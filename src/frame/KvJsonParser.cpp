#include "frame/KvJsonParser.h"

#include "frame/KvRCHelper.h"

#include "engine/FileUtils.h"

#include <cstdlib>
#include <string>

namespace Korvane {

namespace {

const char* const kSlash = "#(SLASH)#";
const char* const kQuote1 = "#(QUOTE1)#";
const char* const kQuote2 = "#(QUOTE2)#";

bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

bool isQuote(unsigned char b) {
    return b == '"' || b == '\'';
}

// Length of the UTF-8 sequence that a lead byte opens; 1 for every other byte.
std::size_t sequenceLength(unsigned char b) {
    if (b >= 0xFC) return 6;
    if (b >= 0xF8) return 5;
    if (b >= 0xF0) return 4;
    if (b >= 0xE0) return 3;
    if (b >= 0xC0) return 2;
    return 1;
}

void restoreEscapes(KvString* s) {
    s->replace(kSlash, "\\");
    s->replace(kQuote1, "'");
    s->replace(kQuote2, "\"");
}

// A member's or element's raw text: trimmed, and when a quoted part was seen, stripped of that
// quote character at both ends with its escaped characters given back.
KvString* rawValue(const std::string& text, std::size_t from, std::size_t to, bool quoted, char quote) {
    // Trimmed by index first, so that the value is copied once.
    while (from < to && isBlank(text[from]))
        ++from;
    while (to > from && isBlank(text[to - 1]))
        --to;
    if (quoted) {
        while (from < to && text[from] == quote)
            ++from;
        while (to > from && text[to - 1] == quote)
            --to;
    }
    KvString* value = new KvString(text.substr(from, to - from));
    value->autorelease();
    if (quoted && value->m_text.find("#(") != std::string::npos) restoreEscapes(value);
    return value;
}

// Nesting depth and quote state of a scan over a prescanned text, fed one byte at a time.
struct ScanState {
    long bracket = 0;
    long brace = 0;
    bool inQuote = false;
    char openQuote = 0;

    // Counts the byte's brackets and braces outside quotes and follows the quotes; true when the
    // byte opened a quoted part (its quote is then openQuote).
    bool feed(unsigned char b) {
        if (!inQuote) {
            if (b == '[')
                ++bracket;
            else if (b == ']')
                --bracket;
            else if (b == '{')
                ++brace;
            else if (b == '}')
                --brace;
        }
        if (!isQuote(b)) return false;
        if (!inQuote) {
            inQuote = true;
            openQuote = static_cast<char>(b);
            return true;
        }
        if (b == static_cast<unsigned char>(openQuote)) inQuote = false;
        return false;
    }
};

} // namespace

void KvJsonParser::prescan(KvString* text) {
    text->trimStart()->trimEnd();
    text->replace("\\r", "\r");
    text->replace("\\n", "\n");
    text->replace("\\\\", kSlash);
    text->replace("\\'", kQuote1);
    text->replace("\\\"", kQuote2);
    // The server writes an empty array as that bare word.
    text->replace("array", "[]");
}

eng::Dictionary* KvJsonParser::readJsonObject(KvString* text) {
    eng::Dictionary* result = eng::Dictionary::create();
    if (!text) return result;
    prescan(text);
    const std::string& s = text->m_text;
    const std::size_t n = s.size();

    ScanState scan;
    bool keyMode = true;
    bool keyQuoted = false;
    char keyQuote = 0;
    bool valueQuoted = false;
    char valueQuote = 0;
    std::size_t memberStart = 1;
    std::size_t valueStart = 0;
    std::string key;

    for (std::size_t i = 0; i < n;) {
        const auto b = static_cast<unsigned char>(s[i]);
        std::size_t step = sequenceLength(b);
        if (step > 1) {
            i += step;
            continue;
        }
        if (scan.feed(b)) {
            if (keyMode) {
                keyQuoted = true;
                keyQuote = scan.openQuote;
            } else {
                valueQuoted = true;
                valueQuote = scan.openQuote;
            }
        }
        if (keyMode) {
            if (b == ':' && scan.bracket == 0 && scan.brace == 1 && !scan.inQuote) {
                KvString* k = rawValue(s, memberStart <= i ? memberStart : i, i, keyQuoted, keyQuote);
                key = k->m_text;
                valueStart = i + 1;
                keyMode = false;
                scan.brace = 1;
                scan.inQuote = false;
                valueQuoted = false;
            }
        } else if (!scan.inQuote &&
                   ((b == ',' && scan.bracket == 0 && scan.brace == 1) || (b == '}' && scan.brace == 0))) {
            KvString* value = nullptr;
            if (i == valueStart) {
                value = new KvString();
                value->autorelease();
            } else {
                value = rawValue(s, valueStart, i, valueQuoted, valueQuote);
            }
            if (!result->containsKey(key)) result->setObject(value, key);
            if (b == '}') break;
            memberStart = i + 1;
            keyMode = true;
            keyQuoted = false;
        }
        ++i;
    }
    return result;
}

eng::Dictionary* KvJsonParser::readJsonObject(const char* text) {
    KvString scratch(text);
    return readJsonObject(&scratch);
}

eng::Array* KvJsonParser::readJsonArray(KvString* text) {
    eng::Array* result = eng::Array::create();
    if (!text) return result;
    prescan(text);
    const std::string& s = text->m_text;
    const std::size_t n = s.size();

    ScanState scan;
    bool quoted = false;
    char elementQuote = 0;
    std::size_t start = 1;

    for (std::size_t i = 0; i < n; ++i) {
        const auto b = static_cast<unsigned char>(s[i]);
        if (scan.feed(b)) {
            quoted = true;
            elementQuote = scan.openQuote;
        }
        if (!scan.inQuote &&
            ((b == ',' && scan.bracket == 1 && scan.brace == 0) || (b == ']' && scan.bracket == 0))) {
            if (i > start) result->addObject(rawValue(s, start, i, quoted, elementQuote));
            if (b == ']') break;
            start = i + 1;
            quoted = false;
        }
    }
    return result;
}

eng::Array* KvJsonParser::readJsonArray(const char* text) {
    KvString scratch(text);
    return readJsonArray(&scratch);
}

eng::Array* KvJsonParser::readJsonObjectArray(KvString* text) {
    eng::Array* elements = readJsonArray(text);
    eng::Array* result = eng::Array::createWithCapacity(elements->count());
    for (eng::Ref* element : *elements)
        result->addObject(readJsonObject(static_cast<KvString*>(element)));
    return result;
}

eng::Dictionary* KvJsonParser::jsonObjectFromFile(const char* name) {
    if (!KvRCHelper::isSafeResourceName(name)) return nullptr;
    const char* text = KvRCHelper::readText(eng::FileUtils::instance()->fullPathForFilename(name).c_str());
    return text ? readJsonObject(text) : nullptr;
}

eng::Array* KvJsonParser::jsonArrayFromFile(const char* name) {
    if (!KvRCHelper::isSafeResourceName(name)) return nullptr;
    const char* text = KvRCHelper::readText(eng::FileUtils::instance()->fullPathForFilename(name).c_str());
    return text ? readJsonArray(text) : nullptr;
}

eng::Dictionary* KvJsonParser::jsonObjectFromAbsolutePath(const char* path) {
    if (!path || path[0] != '/') return nullptr;
    const char* text = KvRCHelper::readText(path);
    return text ? readJsonObject(text) : nullptr;
}

int KvJsonParser::getJsonIntValue(const eng::Dictionary* dict, const char* key, int def) {
    if (!dict || !key) return def;
    auto* value = static_cast<KvString*>(dict->objectForKey(key));
    if (!value) return def;
    return std::atoi(value->getCString());
}

} // namespace Korvane
