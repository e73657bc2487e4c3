// The room of dropped texts, kept for the next ones: a reader that makes thousands of long texts
// per reply then takes no heap call for them in steady state. By size class, bounded; per thread.
#pragma once

#include <cstddef>
#include <string>

namespace Korvane {
namespace KvTextRoom {

// Gives an empty text the room of a dropped one that holds at least length bytes, when one is kept.
void reserve(std::string& text, std::size_t length);
// Takes the room of a text being dropped, when it is worth keeping and there is space; text is left
// empty either way only when taken.
void keep(std::string& text);

} // namespace KvTextRoom
} // namespace Korvane
