// Any bytes through the game's JSON reader, as objects, arrays and arrays of objects, with every
// member's text parsed once more as the callers do. It must end quietly and never read out of range.
#include "frame/KvJsonParser.h"

#include "engine/AutoreleasePool.h"

#include <cstddef>
#include <cstdint>
#include <string>

using Korvane::KvJsonParser;
using Korvane::KvString;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string input(reinterpret_cast<const char*>(data), size);
    {
        KvString text(input);
        eng::Dictionary* members = KvJsonParser::readJsonObject(&text);
        for (const auto& member : *members) {
            KvString nested(static_cast<KvString*>(member.second)->m_text);
            KvJsonParser::readJsonObject(&nested);
        }
        KvJsonParser::getJsonIntValue(members, "state", 0);
    }
    {
        KvString text(input);
        eng::Array* elements = KvJsonParser::readJsonArray(&text);
        for (eng::Ref* element : *elements) {
            KvString nested(static_cast<KvString*>(element)->m_text);
            KvJsonParser::readJsonArray(&nested);
        }
    }
    {
        KvString text(input);
        KvJsonParser::readJsonObjectArray(&text);
    }
    KvJsonParser::readJsonObject(input.c_str());
    eng::AutoreleasePool::instance().drain();
    return 0;
}
