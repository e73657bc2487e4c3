// Decoding of the player bracket.
#include "union/RspMatchShow.h"

#include "union/ContestReply.h"
#include "union/RspBUMatchShow.h"

namespace Korvane {

void RspMatchShow::decode(const eng::Dictionary* member) {
    bet_uid = ContestReply::number(member, "bet_uid");
    old = ContestReply::number(member, "old");
    // Shares the union bracket's reader, so both contests follow the same rules for positions,
    // with only keys and tag differing.
    RspBUMatchShow::decodeMatch(member, "uid", "name", "RspMatchShow", match);
}

} // namespace Korvane
