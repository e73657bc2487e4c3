/*
 * Turns bytes into Base64 text and back. The encoder takes three bytes at a time and pads the tail
 * with '='; the decoder gathers four characters at a time and works out from the leftover count
 * how many bytes the tail holds.
 */
#include "frame/KvBase64.h"

namespace Korvane {

namespace {

const char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

int valueOf(char c) {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == '+') return 62;
    if (c == '/') return 63;
    return -1;
}

} // namespace

std::string KvBase64::Encode(const unsigned char* data, std::size_t length) {
    std::string out;
    if (!data) return out;
    std::size_t line = 0;
    auto put = [&](char c) {
        // The break goes in before the 77th character, not after the 76th, so output never ends in
        // CR LF: 57 bytes give exactly 76 characters and no break.
        if (line == 76) {
            out += "\r\n";
            line = 0;
        }
        out.push_back(c);
        ++line;
    };
    std::size_t i = 0;
    for (; i + 2 < length; i += 3) {
        unsigned v = (data[i] << 16) | (data[i + 1] << 8) | data[i + 2];
        put(kAlphabet[(v >> 18) & 63]);
        put(kAlphabet[(v >> 12) & 63]);
        put(kAlphabet[(v >> 6) & 63]);
        put(kAlphabet[v & 63]);
    }
    // One or two bytes are left, with zero bits filling the group. The single byte 0xFF gives 63
    // and 48, hence "/w==".
    if (i < length) {
        unsigned v = data[i] << 16;
        if (i + 1 < length) v |= data[i + 1] << 8;
        put(kAlphabet[(v >> 18) & 63]);
        put(kAlphabet[(v >> 12) & 63]);
        put(i + 1 < length ? kAlphabet[(v >> 6) & 63] : '=');
        put('=');
    }
    return out;
}

std::size_t KvBase64::Decode(const char* text, std::size_t length, std::string& out) {
    if (!text) return 0;
    std::size_t written = 0;
    unsigned bits = 0;
    int count = 0;
    for (std::size_t i = 0; i < length; ++i) {
        char c = text[i];
        if (c == '\r' || c == '\n') continue;
        if (c == '=') break;
        int v = valueOf(c);
        if (v < 0) break;
        bits = (bits << 6) | static_cast<unsigned>(v);
        if (++count == 4) {
            out.push_back(static_cast<char>((bits >> 16) & 0xFF));
            out.push_back(static_cast<char>((bits >> 8) & 0xFF));
            out.push_back(static_cast<char>(bits & 0xFF));
            written += 3;
            bits = 0;
            count = 0;
        }
    }
    // Two characters carry 12 bits, of which the low 4 are filler: "/w" gives 4080, and 4080 >> 4
    // is 255. Three carry 18 bits with 2 of filler. A single leftover character holds only 6 bits
    // and yields nothing.
    if (count == 2) {
        out.push_back(static_cast<char>((bits >> 4) & 0xFF));
        written += 1;
    } else if (count == 3) {
        out.push_back(static_cast<char>((bits >> 10) & 0xFF));
        out.push_back(static_cast<char>((bits >> 2) & 0xFF));
        written += 2;
    }
    return written;
}

} // namespace Korvane
