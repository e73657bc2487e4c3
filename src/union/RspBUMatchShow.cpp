// Decoding of the union bracket.
#include "union/RspBUMatchShow.h"

#include "model/ReplyValue.h"
#include "union/ContestReply.h"

#include "engine/Log.h"

#include <algorithm>

namespace Korvane {

bool RspBUMatchShow::isValidPos(int pos) {
    const int slot = pos / 10;
    const int side = pos % 10;
    return pos > 0 && slot >= 1 && slot <= 16 && (side == 0 || side == 1);
}

void RspBUMatchShow::decode(const eng::Dictionary* member) {
    match.clear();
    bet_union = ContestReply::number(member, "bet_union");
    old = ContestReply::number(member, "old");
    ContestReply::objects(member, "match", "RspBUMatchShow", [this](const eng::Dictionary* entry) {
        MatchInfo info;
        if (!replyInt(entry, "pos", info.pos) || !isValidPos(info.pos)) {
            eng::logWarning("RspBUMatchShow", "bracket entry without a valid \"pos\": skipped");
            return;
        }
        const int pos = info.pos;
        if (std::any_of(match.begin(), match.end(), [pos](const MatchInfo& m) { return m.pos == pos; })) {
            eng::logWarning("RspBUMatchShow", "second bracket entry at %d: skipped", pos);
            return;
        }
        replyInt(entry, "result", info.result);
        replyInt(entry, "union_id", info.id);
        info.name = ContestReply::name(entry, "union_name");
        replyInt(entry, "rank", info.rank);
        match.push_back(info);
    });
}

} // namespace Korvane
