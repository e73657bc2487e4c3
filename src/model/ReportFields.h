// Bounded reads of parsed reply texts (array elements and object members): an element or member the
// server left out reads as an empty text or 0, never past the end of what was parsed. Numbers are
// read as the reply readers read them, clamped to the int range.
#pragma once

#include "engine/Array.h"
#include "engine/Dictionary.h"
#include "frame/KvJsonParser.h"
#include "frame/KvString.h"
#include "model/ReplyValue.h"

#include <cstddef>
#include <cstdint>

namespace Korvane {
namespace ReportFields {

inline const char* text(const eng::Array* array, std::size_t index) {
    const auto* value = array ? static_cast<const KvString*>(array->objectAtIndex(index)) : nullptr;
    return value ? value->getCString() : "";
}

// One element met while walking a parsed array.
inline const char* text(const eng::Ref* item) {
    const auto* value = static_cast<const KvString*>(item);
    return value ? value->getCString() : "";
}

// An element (or the element at index) parsed again as an array.
inline eng::Array* array(const eng::Ref* item) {
    return KvJsonParser::readJsonArray(text(item));
}
inline eng::Array* array(const eng::Array* parent, std::size_t index) {
    return KvJsonParser::readJsonArray(text(parent, index));
}

inline int32_t number(const eng::Array* array, std::size_t index) {
    return replyToInt(text(array, index));
}

// Keeps the low 8 bits, as the report's byte fields do.
inline uint8_t byte(const eng::Array* array, std::size_t index) {
    return static_cast<uint8_t>(number(array, index));
}

// The same reads over a reused list of element texts.
inline int32_t number(const KvJsonTexts& list, std::size_t index) {
    return replyToInt(list.text(index));
}
inline uint8_t byte(const KvJsonTexts& list, std::size_t index) {
    return static_cast<uint8_t>(number(list, index));
}
// The element at index of list parsed again as an array, into out.
inline void array(const KvJsonTexts& list, std::size_t index, KvJsonTexts& out) {
    KvJsonParser::readJsonArray(list.text(index), out);
}

inline const KvString* member(const eng::Dictionary* object, const char* key) {
    return replyMember(object, key);
}

inline const char* text(const eng::Dictionary* object, const char* key) {
    const KvString* value = member(object, key);
    return value ? value->getCString() : "";
}

inline int32_t number(const eng::Dictionary* object, const char* key) {
    return replyToInt(text(object, key));
}

} // namespace ReportFields
} // namespace Korvane
