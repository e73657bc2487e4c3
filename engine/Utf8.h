// UTF-8 to code points for text measurement. Malformed bytes become U+FFFD one byte at a time, so
// every input decodes and nothing reads past the end.
#pragma once

#include <string>

namespace eng {

class Utf8 {
public:
    static std::u32string decode(const std::string& text);
    static std::string encode(char32_t code);
};

} // namespace eng
