// The player contest's view keys: the module word and the action joined by "&", compared by value.
#pragma once

namespace Korvane {

// Names the player contest's views as module and action in one string.
// ContestKind::playerContest() takes JOIN_SHOW, KNOCKOUT_SHOW and MATCH_HOW as its join, knockout
// and match views. Since keys are compared by value, a changed spelling here stops matching
// without any compile error.
struct BestUserProtocolDef {
    static constexpr const char* DO_BET_USER = "Best_User&doBetUser";
    static constexpr const char* DO_JOIN = "Best_User&doJoin";
    static constexpr const char* GET_BEST_USER = "Best_User&getBestUser";
    static constexpr const char* GET_BET_RANK = "Best_User&getBetRank";
    static constexpr const char* GET_BET_REWARD = "Best_User&getBetReward";
    static constexpr const char* GET_HAVE_REWARD = "Best_User&getHaveReward";
    static constexpr const char* GET_RESULT_REWARD = "Best_User&getResultReward";
    static constexpr const char* GET_SELF_MATCH_RESULT = "Best_User&getSelfMatchResult";
    static constexpr const char* GET_WAR_REPORT = "Best_User&getWarReport";
    static constexpr const char* JOIN_SHOW = "Best_User&joinShow";
    static constexpr const char* KNOCKOUT_SHOW = "Best_User&knockoutShow";
    static constexpr const char* MATCH_RESULT = "Best_User&matchResult";
    // The value says matchShow although the constant's name lacks the S; the value is what gets
    // compared.
    static constexpr const char* MATCH_HOW = "Best_User&matchShow";
};

} // namespace Korvane
