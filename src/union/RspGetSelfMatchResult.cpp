// Decoding of the player's own results.
#include "union/RspGetSelfMatchResult.h"

#include "model/ReplyValue.h"
#include "union/ContestReply.h"

namespace Korvane {

void RspGetSelfMatchResult::decode(const eng::Dictionary* member) {
    status = ContestReply::number(member, "status");
    info.clear();
    ContestReply::objects(member, "info", "RspGetSelfMatchResult", [this](const eng::Dictionary* entry) {
        SelfMatchInfo match;
        replyInt(entry, "uid", match.id);
        match.name = ContestReply::name(entry, "name");
        replyInt(entry, "a_uid", match.a_id);
        match.a_name = ContestReply::name(entry, "a_name");
        match.result = 1;
        replyInt(entry, "result", match.result);
        replyInt(entry, "rank", match.rank);
        replyInt(entry, "num", match.num);
        info.push_back(match);
    });
}

} // namespace Korvane
