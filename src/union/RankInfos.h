// The rankings window's records: one entry of each of the four server rankings and the reply of each
// ranking command (its page of entries, the page count and the player's own place). Plain values,
// decoded from the reply member's object; names pass the server-text helper. Main thread only.
#pragma once

#include <string>
#include <vector>

namespace eng {
class Dictionary;
}

namespace Korvane {

struct VillageRankInfo {
    int rank = 0;
    int v_id = 0;
    std::string name;
    int lv = 0;
    int boom = 0;
    void decode(const eng::Dictionary* entry);
};

struct CorpsRankInfo {
    int uid = 0;
    int war_score = 0;
    std::string name;
    int rank = 0;
    void decode(const eng::Dictionary* entry);
};

struct UnionRankInfo {
    int rank = 0;
    int union_id = 0;
    std::string name;
    int lv = 0;
    int vip_lv = 0;
    int member_num = 0;
    int honor = 0;
    void decode(const eng::Dictionary* entry);
};

struct PrestigeRankInfo {
    int rank = 0;
    int prestige = 0;
    int uid = 0;
    std::string name;
    void decode(const eng::Dictionary* entry);
};

// One page of a ranking: entries that are not objects are skipped.
template <typename Info> struct RspGetRank {
    std::vector<Info> list;
    int page_num = 0;
    int self = 0;
    void decode(const eng::Dictionary* member, const char* listKey, const char* selfKey);
};

struct RspGetVRank : RspGetRank<VillageRankInfo> {
    static constexpr const char* kMember = "rank|getvrank";
    void decode(const eng::Dictionary* member) {
        RspGetRank::decode(member, "village_rank", "user_village_rank");
    }
};

struct RspGetCRank : RspGetRank<CorpsRankInfo> {
    static constexpr const char* kMember = "rank|getcrank";
    void decode(const eng::Dictionary* member) {
        RspGetRank::decode(member, "corps_rank", "user_corps_rank");
    }
};

struct RspGetURank : RspGetRank<UnionRankInfo> {
    static constexpr const char* kMember = "rank|geturank";
    void decode(const eng::Dictionary* member) {
        RspGetRank::decode(member, "union_rank", "user_union_rank");
    }
};

struct RspGetPRank : RspGetRank<PrestigeRankInfo> {
    static constexpr const char* kMember = "rank|getprank";
    void decode(const eng::Dictionary* member) {
        RspGetRank::decode(member, "prestige_rank", "user_prestige_rank");
    }
};

} // namespace Korvane
