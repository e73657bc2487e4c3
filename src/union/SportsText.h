// The arena's texts: a key of "sports_CN.json", and a table text with one "%s" or "%d" filled with a
// value that never reaches printf (appended when the text has no such mark). Stateless; main thread
// only.
#pragma once

#include <string>

namespace Korvane {

class SportsText {
public:
    // The text of the key; empty when the table lacks it.
    static const char* get(const char* key);
    static std::string filled(const char* pattern, const std::string& value);
};

} // namespace Korvane
