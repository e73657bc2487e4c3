// Decoding of the own union's results.
#include "union/RspGetSelfUnionMatchResult.h"

#include "model/ReplyValue.h"
#include "union/ContestReply.h"

namespace Korvane {

void RspGetSelfUnionMatchResult::decode(const eng::Dictionary* member) {
    status = ContestReply::number(member, "status");
    info.clear();
    ContestReply::objects(member, "info", "RspGetSelfUnionMatchResult", [this](const eng::Dictionary* entry) {
        SelfMatchInfo match;
        replyInt(entry, "union_id", match.id);
        match.name = ContestReply::name(entry, "union_name");
        replyInt(entry, "a_union_id", match.a_id);
        match.a_name = ContestReply::name(entry, "a_union_name");
        replyInt(entry, "result", match.result);
        replyInt(entry, "rank", match.rank);
        info.push_back(match);
    });
}

} // namespace Korvane
