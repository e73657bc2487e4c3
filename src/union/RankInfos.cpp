// Decoding of the ranking replies.
#include "union/RankInfos.h"

#include "model/ReplyValue.h"
#include "union/ContestReply.h"

namespace Korvane {

// Turns ranking replies into plain records, field by field under the server's keys.
// RspGetRank::decode takes the list and own-place keys from the per-ranking structs, and the
// list's entries go to the record type's decode. Names take the route through ContestReply::name
// instead of being copied raw.
void VillageRankInfo::decode(const eng::Dictionary* entry) {
    replyInt(entry, "rank", rank);
    replyInt(entry, "v_id", v_id);
    name = ContestReply::name(entry, "name");
    replyInt(entry, "lv", lv);
    replyInt(entry, "boom", boom);
}

void CorpsRankInfo::decode(const eng::Dictionary* entry) {
    replyInt(entry, "uid", uid);
    replyInt(entry, "war_score", war_score);
    name = ContestReply::name(entry, "name");
    replyInt(entry, "rank", rank);
}

void UnionRankInfo::decode(const eng::Dictionary* entry) {
    replyInt(entry, "rank", rank);
    replyInt(entry, "union_id", union_id);
    name = ContestReply::name(entry, "name");
    replyInt(entry, "lv", lv);
    replyInt(entry, "vip_lv", vip_lv);
    replyInt(entry, "member_num", member_num);
    replyInt(entry, "honor", honor);
}

void PrestigeRankInfo::decode(const eng::Dictionary* entry) {
    replyInt(entry, "rank", rank);
    replyInt(entry, "prestige", prestige);
    replyInt(entry, "uid", uid);
    name = ContestReply::name(entry, "name");
}

template <typename Info>
void RspGetRank<Info>::decode(const eng::Dictionary* member, const char* listKey, const char* selfKey) {
    // The list is replaced, not extended, so decoding a second page into the same object drops the
    // first.
    list = ContestReply::records<Info>(member, listKey, "RankNode");
    replyInt(member, "page_num", page_num);
    replyInt(member, selfKey, self);
}

// The template's body is visible only in this source file, so each record type used elsewhere must
// be instantiated here; a new ranking without its line would fail to link.
template struct RspGetRank<VillageRankInfo>;
template struct RspGetRank<CorpsRankInfo>;
template struct RspGetRank<UnionRankInfo>;
template struct RspGetRank<PrestigeRankInfo>;

} // namespace Korvane
