// Decoding of the player's own results.
#include "union/RspGetSelfMatchResult.h"

namespace Korvane {

void RspGetSelfMatchResult::decode(const eng::Dictionary* member) {
    decodeWith(member, {"uid", "name", "a_uid", "a_name", 1, true, "RspGetSelfMatchResult"});
}

} // namespace Korvane
