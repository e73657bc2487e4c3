// Bounded reads of parsed report texts: an element or member that the server left out reads as an
// empty text or 0, never past the end of what was parsed. Used by the report records' readers.
#pragma once

#include "engine/Array.h"
#include "engine/Dictionary.h"
#include "frame/KvString.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace Korvane {
namespace ReportFields {

inline const char* text(const eng::Array* array, std::size_t index) {
    const auto* value = array ? static_cast<const KvString*>(array->objectAtIndex(index)) : nullptr;
    return value ? value->getCString() : "";
}

inline int32_t number(const eng::Array* array, std::size_t index) {
    return std::atoi(text(array, index));
}

// Keeps the low 8 bits, as the report's byte fields do.
inline uint8_t byte(const eng::Array* array, std::size_t index) {
    return static_cast<uint8_t>(number(array, index));
}

inline const KvString* member(const eng::Dictionary* object, const char* key) {
    return object ? static_cast<const KvString*>(object->objectForKey(key)) : nullptr;
}

inline const char* text(const eng::Dictionary* object, const char* key) {
    const KvString* value = member(object, key);
    return value ? value->getCString() : "";
}

inline int32_t number(const eng::Dictionary* object, const char* key) {
    return std::atoi(text(object, key));
}

} // namespace ReportFields
} // namespace Korvane
