// The round keys of the player contest's brackets.
#pragma once

namespace Korvane {

struct BestUserType {
    static constexpr const char* KNOCKOUT_M = "knockout_m";
    static constexpr const char* SIXTEEN_M = "sixteen_m";
    static constexpr const char* EIGHT_M = "eight_m";
    static constexpr const char* FOUR_M = "four_m";
    static constexpr const char* TWO_M = "two_m";
    static constexpr const char* ONE_M = "one_m";
};

} // namespace Korvane
