/*
 * Expands a pattern in one left-to-right scan, so directives inside inserted texts are not
 * expanded.
 */
#include "frame/KvTextFormat.h"

namespace Korvane {

std::string kvFormatText(const char* pattern, const std::vector<std::string>& texts) {
    std::string out;
    auto next = texts.begin();
    for (const char* p = pattern ? pattern : ""; *p; ++p) {
        if (*p != '%') {
            out += *p;
            continue;
        }
        // For a '%' at the very end this reads the terminating zero, and the '%' is copied as it
        // stands.
        const char d = p[1];
        if (d == '%') {
            out += '%';
            ++p;
        } else if (d == 'd' || d == 's') {
            // "%d of %s" with the single text "3" gives "3 of ".
            if (next != texts.end()) out += *next++;
            ++p;
        } else {
            out += '%';
        }
    }
    return out;
}

std::string kvFormatInts(const char* pattern, std::initializer_list<int> numbers) {
    std::vector<std::string> texts;
    for (int v : numbers)
        texts.push_back(std::to_string(v));
    return kvFormatText(pattern, texts);
}

} // namespace Korvane
