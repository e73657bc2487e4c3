// Base64 with the RFC 4648 alphabet. The encoder breaks its output with CR LF after every 76
// characters; the decoder skips CR and LF. Pure functions, any thread.
#pragma once

#include <cstddef>
#include <string>

namespace Korvane {

class KvBase64 {
public:
    static std::string Encode(const unsigned char* data, std::size_t length);
    // Appends the decoded bytes to out and returns how many it wrote; stops at the first byte that
    // is neither of the alphabet, padding, CR nor LF.
    static std::size_t Decode(const char* text, std::size_t length, std::string& out);
};

} // namespace Korvane
