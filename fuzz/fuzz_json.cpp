// Any bytes through the game's JSON reader, as objects, arrays and arrays of objects, with every
// member's text parsed once more as the callers do. It must end quietly, never read out of range,
// and give, at every level, exactly what the shallow scans give: a text read again by look-up in a
// document, or read in one scan, holds the same members and elements as the reading that defines it.
#include "frame/KvJsonParser.h"
#include "frame/KvJsonScan.h"

#include "engine/AutoreleasePool.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

using Korvane::KvJsonParser;
using Korvane::KvString;

namespace {

using Pairs = std::vector<std::pair<std::string, std::string>>;

Pairs pairsOf(const eng::Dictionary* dict) {
    Pairs out;
    for (const auto& item : *dict)
        out.emplace_back(item.first, static_cast<KvString*>(item.second)->m_text);
    return out;
}

std::vector<std::string> textsOf(const eng::Array* array) {
    std::vector<std::string> out;
    for (eng::Ref* item : *array)
        out.push_back(static_cast<KvString*>(item)->m_text);
    return out;
}

Pairs shallowObject(std::string text) {
    Korvane::KvJsonScan::prescan(text);
    eng::Dictionary* dict = eng::Dictionary::create();
    Korvane::KvJsonScan::scanObject(text.data(), text.size(), dict);
    return pairsOf(dict);
}

std::vector<std::string> shallowArray(std::string text) {
    Korvane::KvJsonScan::prescan(text);
    eng::Array* array = eng::Array::create();
    Korvane::KvJsonScan::scanArray(text.data(), text.size(), array);
    return textsOf(array);
}

void check(bool same) {
    if (!same) __builtin_trap();
}

// Reads value (a text the reader handed out) both ways, as the callers do: by its C string and as
// the string object itself, then goes one level down.
void compareNested(KvString* value, int depth) {
    if (depth > 6 || value->m_text.empty()) return;
    const std::string text = value->m_text;
    const char first = text[0];
    if (first == '{') {
        const Pairs expected = shallowObject(text);
        // A C string ends at its first NUL.
        check(pairsOf(KvJsonParser::readJsonObject(value->getCString())) ==
              shallowObject(value->getCString()));
        eng::Dictionary* dict = KvJsonParser::readJsonObject(value);
        check(pairsOf(dict) == expected);
        for (const auto& item : *dict)
            compareNested(static_cast<KvString*>(item.second), depth + 1);
    } else if (first == '[') {
        const std::vector<std::string> expected = shallowArray(text);
        const std::vector<std::string> expectedCString = shallowArray(value->getCString());
        check(textsOf(KvJsonParser::readJsonArray(value->getCString())) == expectedCString);
        Korvane::KvJsonTexts texts;
        KvJsonParser::readJsonArray(value->getCString(), texts);
        check(texts.size() == expectedCString.size());
        for (std::size_t i = 0; i < texts.size(); ++i)
            check(texts.text(i) == expectedCString[i]);
        eng::Array* array = KvJsonParser::readJsonArray(value);
        check(textsOf(array) == expected);
        for (eng::Ref* item : *array)
            compareNested(static_cast<KvString*>(item), depth + 1);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string input(reinterpret_cast<const char*>(data), size);
    {
        KvString text(input);
        eng::Dictionary* members = KvJsonParser::readJsonObject(&text);
        check(pairsOf(members) == shallowObject(input));
        for (const auto& member : *members) {
            KvString nested(static_cast<KvString*>(member.second)->m_text);
            KvJsonParser::readJsonObject(&nested);
            compareNested(static_cast<KvString*>(member.second), 0);
        }
        KvJsonParser::getJsonIntValue(members, "state", 0);
    }
    {
        KvString text(input);
        eng::Array* elements = KvJsonParser::readJsonArray(&text);
        check(textsOf(elements) == shallowArray(input));
        for (eng::Ref* element : *elements) {
            KvString nested(static_cast<KvString*>(element)->m_text);
            KvJsonParser::readJsonArray(&nested);
            compareNested(static_cast<KvString*>(element), 0);
        }
    }
    {
        KvString text(input);
        KvJsonParser::readJsonObjectArray(&text);
    }
    // The caller's own text twice: the second read is a look-up and must agree with the first.
    const Pairs once = pairsOf(KvJsonParser::readJsonObject(input.c_str()));
    check(pairsOf(KvJsonParser::readJsonObject(input.c_str())) == once);
    check(once == shallowObject(input.c_str()));
    eng::AutoreleasePool::instance().drain();
    return 0;
}
