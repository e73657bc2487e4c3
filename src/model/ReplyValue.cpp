// Numbers are read with strtoll so that a huge or malformed text can neither overflow an int nor
// be mistaken for a value that was sent.
#include "model/ReplyValue.h"

#include "engine/Dictionary.h"
#include "frame/KvJsonParser.h"
#include "frame/KvString.h"

#include <cerrno>
#include <climits>
#include <cstdlib>

namespace Korvane {

namespace {

// Turns the texts of a parsed reply into numbers, strings, objects and arrays. The dictionary
// readers all go through replyMember, which gives null for an absent or non-text value, and number
// reading ends in parseInt. That function writes its result only if a digit was read: "12ab" gives
// 12, "abc" leaves the old value, and 99999999999 becomes 2147483647.
bool parseInt(const char* text, int& out) {
    if (!text) return false;
    errno = 0;
    char* end = nullptr;
    long long v = std::strtoll(text, &end, 10);
    if (end == text) return false;
    if (v > INT_MAX) v = INT_MAX;
    if (v < INT_MIN) v = INT_MIN;
    out = static_cast<int>(v);
    return true;
}

} // namespace

KvString* replyMember(const eng::Dictionary* dict, const char* key) {
    if (!dict || !key) return nullptr;
    return dynamic_cast<KvString*>(dict->objectForKey(key));
}

bool replyInt(const eng::Dictionary* dict, const char* key, int& out) {
    KvString* text = replyMember(dict, key);
    return text && parseInt(text->getCString(), out);
}

// The result of parseInt is ignored because v already holds the 0 meant for a text without a
// number.
int replyToInt(const char* text) {
    int v = 0;
    parseInt(text, v);
    return v;
}

// An empty text still counts as present, unlike in replyInt, which needs digits.
bool replyText(const eng::Dictionary* dict, const char* key, std::string& out) {
    KvString* text = replyMember(dict, key);
    if (!text) return false;
    out = text->m_text;
    return true;
}

// Nested values arrive as JSON text inside a string, hence the second parse.
eng::Dictionary* replyObject(const eng::Dictionary* dict, const char* key) {
    KvString* text = replyMember(dict, key);
    if (!text) return nullptr;
    return KvJsonParser::readJsonObject(text->getCString());
}

eng::Array* replyArray(const eng::Dictionary* dict, const char* key) {
    KvString* text = replyMember(dict, key);
    if (!text) return nullptr;
    const std::string& s = text->m_text;
    const std::size_t first = s.find_first_not_of(" \t\r\n");
    // Blanks before the bracket are allowed; a text such as "{}" is turned away before the parser
    // sees it.
    if (first == std::string::npos || s[first] != '[') return nullptr;
    return KvJsonParser::readJsonArray(text->getCString());
}

eng::Dictionary* replyElementObject(eng::Ref* element) {
    auto* text = dynamic_cast<KvString*>(element);
    return text ? KvJsonParser::readJsonObject(text->getCString()) : nullptr;
}

// Looks at the first non-blank character only and does not parse, so true does not mean the object
// is well formed.
bool replyIsObjectText(const eng::Ref* value) {
    const auto* text = dynamic_cast<const KvString*>(value);
    if (!text) return false;
    const std::size_t first = text->m_text.find_first_not_of(" \t\r\n");
    return first != std::string::npos && text->m_text[first] == '{';
}

} // namespace Korvane
