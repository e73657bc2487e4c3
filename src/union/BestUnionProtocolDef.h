// The union contest's view keys: the module word and the action joined by "&", compared by value.
#pragma once

namespace Korvane {

// Gathers the union contest's keys as compile-time strings that share one module word, so that
// code can name a key without spelling it out. BestUnionPanel's setViewStatus copies the key it
// receives into a std::string before testing it against BET_SHOW, since comparing the pointers
// would test addresses and not text.
struct BestUnionProtocolDef {
    static constexpr const char* BET_SHOW = "Best_Union&betShow";
    static constexpr const char* DO_BET_UNION = "Best_Union&doBetUnion";
    static constexpr const char* DO_JOIN = "Best_Union&doJoin";
    static constexpr const char* GET_ALL_JOIN = "Best_Union&getAllJoin";
    static constexpr const char* GET_BEST_UNION = "Best_Union&getBestUnion";
    static constexpr const char* GET_BET_RANK = "Best_Union&getBetRank";
    static constexpr const char* GET_BET_REWARD = "Best_Union&getBetReward";
    static constexpr const char* GET_BET_UNION_MATCH_RESULT = "Best_Union&getBetUnionMatchResult";
    static constexpr const char* GET_SELF_UNION_MATCH_RESULT = "Best_Union&getSelfUnionMatchResult";
    static constexpr const char* GET_UNION_MEMBER = "Best_Union&getUnionMember";
    static constexpr const char* GET_UNION_REWARD = "Best_Union&getUnionReward";
    static constexpr const char* GET_WAR_REPORT = "Best_Union&getWarReport";
    static constexpr const char* JOIN_SHOW = "Best_Union&joinShow";
    static constexpr const char* KNOCKOUT_SHOW = "Best_Union&knockoutShow";
    static constexpr const char* MATCH_RESULT = "Best_Union&matchResult";
    // The action in the value is matchShow; comparisons depend on this text, not on the constant's
    // name.
    static constexpr const char* MATCH_HOW = "Best_Union&matchShow";
    static constexpr const char* GET_HAVE_REWARD = "Best_Union&getHaveReward";
    static constexpr const char* KNOCKOUT_RESULT = "Best_Union&knockoutResult";
};

} // namespace Korvane
