// The stage keys of the weekly contests, shared by the union and the player contest. The player
// state holds the current key of each; contest screens compare against these texts.
#pragma once

namespace Korvane {

struct BestUnionType {
    static constexpr const char* BET = "bet";
    static constexpr const char* JOIN = "join";
    static constexpr const char* KNOCKOUT = "knockout";
    static constexpr const char* KNOCKOUT_END = "knockout_end";
    static constexpr const char* SIXTEEN = "sixteen";
    static constexpr const char* SIXTEEN_END = "sixteen_end";
    static constexpr const char* EIGHT = "eight";
    static constexpr const char* EIGHT_END = "eight_end";
    static constexpr const char* FOUR = "four";
    static constexpr const char* FOUR_END = "four_end";
    static constexpr const char* TWO = "two";
    static constexpr const char* TWO_END = "two_end";
    static constexpr const char* ONE = "one";
    static constexpr const char* ONE_END = "one_end";
    static constexpr const char* REWARD = "reward";
    static constexpr const char* NONE = "none";
    static constexpr const char* STATUS_CHANGE = "best_union_status_change";
};

} // namespace Korvane
