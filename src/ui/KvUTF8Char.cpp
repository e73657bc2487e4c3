/*
 * Walks text one character at a time. nextLength sizes each character from its lead byte, and the
 * counting, cutting and width loops all advance by it, so they agree on where a character begins.
 */
#include "ui/KvUTF8Char.h"

#include <cstring>

namespace Korvane {

// A stray continuation byte (0x80 to 0xBF) counts as one byte, so the loops still move on.
int KvUTF8Char::charLength(unsigned char lead) {
    if (lead >= 0xF0) return 4;
    if (lead >= 0xE0) return 3;
    if (lead >= 0xC0) return 2;
    return 1;
}

namespace {
// The byte length of the next character, cut short where the text ends.
std::size_t nextLength(const char* p) {
    std::size_t length = static_cast<std::size_t>(KvUTF8Char::charLength(static_cast<unsigned char>(*p)));
    std::size_t i = 1;
    while (i < length && p[i] != '\0')
        ++i;
    return i;
}
} // namespace

int KvUTF8Char::getUTF8CharCount(const char* text) {
    if (!text) return 0;
    int count = 0;
    for (const char* p = text; *p != '\0'; p += nextLength(p))
        ++count;
    return count;
}

void KvUTF8Char::cutUTF8String(const char* text, char* buffer, int n) {
    if (!buffer) return;
    std::size_t bytes = 0;
    if (text) {
        // With n zero or negative nothing is copied and the buffer becomes an empty string.
        for (int i = 0; i < n && text[bytes] != '\0'; ++i)
            bytes += nextLength(text + bytes);
        std::memcpy(buffer, text, bytes);
    }
    buffer[bytes] = '\0';
}

int KvUTF8Char::getUTF8CharWidth(const char* text) {
    if (!text) return 0;
    int width = 0;
    for (const char* p = text; *p != '\0';) {
        std::size_t length = nextLength(p);
        width += length > 1 ? 2 : 1;
        p += length;
    }
    return width;
}

} // namespace Korvane
