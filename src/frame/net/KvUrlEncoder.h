// The one percent-encoder for text going into a game-server query: whatever a player typed, another
// player wrote or the account holds. Every byte but the unreserved ones (letters, digits, "-._~")
// becomes %XX, so '&', '=', '%' and '+' can neither split a pair nor add one.
#pragma once

#include <string>

namespace Korvane {

class KvUrlEncoder {
public:
    static std::string encode(const std::string& text);
    // A null text encodes as empty.
    static std::string encode(const char* text);
};

} // namespace Korvane
