// One '|'-part of a `reward_list` row: its four ':'-numbers, kept in the order first, second,
// fourth, third.
#pragma once

namespace Korvane {

struct RewardInfo {
    int first = 0;
    int second = 0;
    int fourth = 0;
    int third = 0;
};

} // namespace Korvane
