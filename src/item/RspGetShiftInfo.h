// The player's country-change state as command 72 answers it: how many changes he has made and the
// server time until which another one is refused. A plain value.
#pragma once

namespace eng {
class Dictionary;
}

namespace Korvane {

struct RspGetShiftInfo {
    int shift_num = 0;
    int shift_time = 0;

    // Reads the block's two members; a missing or non-number member reads as 0.
    static RspGetShiftInfo decode(const eng::Dictionary* block);
};

} // namespace Korvane
