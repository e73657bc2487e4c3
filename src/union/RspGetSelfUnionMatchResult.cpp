// Decoding of the own results, for both contests' keys.
#include "union/RspGetSelfUnionMatchResult.h"

#include "model/ReplyValue.h"
#include "union/ContestReply.h"

namespace Korvane {

void RspGetSelfUnionMatchResult::decode(const eng::Dictionary* member) {
    // An entry without "result" counts as lost here (0), and "num" is not read, so it stays 0.
    decodeWith(member, {"union_id", "union_name", "a_union_id", "a_union_name", 0, false,
                        "RspGetSelfUnionMatchResult"});
}

// Replaces status and info completely, so a record can be decoded again; entries keep the order in
// which the reply lists them.
void RspGetSelfUnionMatchResult::decodeWith(const eng::Dictionary* member, const Keys& keys) {
    status = ContestReply::number(member, "status");
    info.clear();
    ContestReply::objects(member, "info", keys.tag, [this, &keys](const eng::Dictionary* entry) {
        SelfMatchInfo match;
        replyInt(entry, keys.id, match.id);
        match.name = ContestReply::name(entry, keys.name);
        replyInt(entry, keys.aId, match.a_id);
        match.a_name = ContestReply::name(entry, keys.aName);
        // The default goes in first because replyInt leaves its target alone when the member is
        // absent.
        match.result = keys.resultWhenAbsent;
        replyInt(entry, "result", match.result);
        replyInt(entry, "rank", match.rank);
        if (keys.hasNum) replyInt(entry, "num", match.num);
        info.push_back(match);
    });
}

} // namespace Korvane
