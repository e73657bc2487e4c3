// UTF-8 helpers of the text entry: character counts, cutting after n characters and a display
// width. A character's length is read from its lead byte alone, so malformed text never makes them
// read past its end. Stateless.
#pragma once

#include <cstddef>

namespace Korvane {

class KvUTF8Char {
public:
    // Bytes of the character that starts with this lead byte.
    static int charLength(unsigned char lead);
    // 0 for null.
    static int getUTF8CharCount(const char* text);
    // Copies the first n characters into the buffer and terminates it; the buffer must hold the
    // text's bytes plus one.
    static void cutUTF8String(const char* text, char* buffer, int n);
    // 2 for every multi-byte character, 1 for every single-byte one.
    static int getUTF8CharWidth(const char* text);
};

} // namespace Korvane
