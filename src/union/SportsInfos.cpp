// Decoding of the arena replies.
#include "union/SportsInfos.h"

#include "model/ReplyValue.h"
#include "union/ContestReply.h"

namespace Korvane {

// Copies the values of the arena reply dictionaries into plain records, key by key. The two row
// types each decode one entry, while the two reply types decode the reply member's object and
// leave their arrays to ContestReply, passing "SportsPanel" along with each array key.
void SportsListInfo::decode(const eng::Dictionary* entry) {
    replyInt(entry, "ranking", ranking);
    replyInt(entry, "uid", uid);
    name = ContestReply::name(entry, "name");
    replyInt(entry, "officer", officer);
}

void SportsLogInfo::decode(const eng::Dictionary* entry) {
    replyInt(entry, "type", type);
    replyInt(entry, "uid", uid);
    name = ContestReply::name(entry, "name");
    replyInt(entry, "result", result);
    replyInt(entry, "time", time);
    replyText(entry, "report", report);
    replyInt(entry, "atk_ranking", atk_ranking);
    replyInt(entry, "dfd_ranking", dfd_ranking);
}

// A ranking of 0, which is also the field's default, makes SportsPanel drop the whole reply, the
// three lists included.
void RspGetSportsInfo::decode(const eng::Dictionary* member) {
    replyInt(member, "ranking", ranking);
    replyInt(member, "win_num", win_num);
    log = ContestReply::records<SportsLogInfo>(member, "log", "SportsPanel");
    list = ContestReply::records<SportsListInfo>(member, "list", "SportsPanel");
    top = ContestReply::records<SportsListInfo>(member, "top", "SportsPanel");
}

void RspDoGetDayRank::decode(const eng::Dictionary* member) {
    replyInt(member, "get_prestige", get_prestige);
    rewards = ContestReply::items(member, "reward", "SportsPanel");
}

} // namespace Korvane
