// Decoding of the ranking replies.
#include "union/RankInfos.h"

#include "frame/KvRCHelper.h"
#include "model/ReplyValue.h"

#include "engine/Array.h"
#include "engine/Dictionary.h"
#include "engine/Log.h"

namespace Korvane {

namespace {

void readName(const eng::Dictionary* entry, std::string& name) {
    std::string text;
    if (replyText(entry, "name", text)) name = KvRCHelper::serverText(text);
}

} // namespace

void VillageRankInfo::decode(const eng::Dictionary* entry) {
    replyInt(entry, "rank", rank);
    replyInt(entry, "v_id", v_id);
    readName(entry, name);
    replyInt(entry, "lv", lv);
    replyInt(entry, "boom", boom);
}

void CorpsRankInfo::decode(const eng::Dictionary* entry) {
    replyInt(entry, "uid", uid);
    replyInt(entry, "war_score", war_score);
    readName(entry, name);
    replyInt(entry, "rank", rank);
}

void UnionRankInfo::decode(const eng::Dictionary* entry) {
    replyInt(entry, "rank", rank);
    replyInt(entry, "union_id", union_id);
    readName(entry, name);
    replyInt(entry, "lv", lv);
    replyInt(entry, "vip_lv", vip_lv);
    replyInt(entry, "member_num", member_num);
    replyInt(entry, "honor", honor);
}

void PrestigeRankInfo::decode(const eng::Dictionary* entry) {
    replyInt(entry, "rank", rank);
    replyInt(entry, "prestige", prestige);
    replyInt(entry, "uid", uid);
    readName(entry, name);
}

template <typename Info>
void RspGetRank<Info>::decode(const eng::Dictionary* member, const char* listKey, const char* selfKey) {
    list.clear();
    if (eng::Array* entries = replyArray(member, listKey)) {
        for (std::size_t i = 0; i < entries->count(); ++i) {
            eng::Ref* element = entries->objectAtIndex(i);
            eng::Dictionary* entry = replyIsObjectText(element) ? replyElementObject(element) : nullptr;
            if (!entry) {
                eng::logWarning("RankNode", "\"%s\" entry %zu is not an object: skipped", listKey, i);
                continue;
            }
            Info info;
            info.decode(entry);
            list.push_back(info);
        }
    }
    replyInt(member, "page_num", page_num);
    replyInt(member, selfKey, self);
}

template struct RspGetRank<VillageRankInfo>;
template struct RspGetRank<CorpsRankInfo>;
template struct RspGetRank<UnionRankInfo>;
template struct RspGetRank<PrestigeRankInfo>;

} // namespace Korvane
