// Percent-encoding of query values.
#include "frame/net/KvUrlEncoder.h"

namespace Korvane {

namespace {

bool isUnreserved(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '_' || c == '.' || c == '~';
}

} // namespace

// Works byte by byte, so a UTF-8 character becomes several escapes.
std::string KvUrlEncoder::encode(const std::string& text) {
    static const char kHex[] = "0123456789ABCDEF";
    std::string out;
    // Worst case, every byte growing to three, so the appends never reallocate.
    out.reserve(text.size() * 3);
    for (unsigned char c : text) {
        if (isUnreserved(c)) {
            out += static_cast<char>(c);
        } else {
            out += '%';
            // High half first: a space is 0x20, giving 2 and 0, hence "%20". The unsigned c keeps
            // both indexes within 0 to 15.
            out += kHex[c >> 4];
            out += kHex[c & 15];
        }
    }
    return out;
}

std::string KvUrlEncoder::encode(const char* text) {
    return encode(std::string(text ? text : ""));
}

} // namespace Korvane
