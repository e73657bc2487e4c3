/*
 * Turns a reply block into a plain value that stays zeroed when the block is null.
 */
#include "item/RspGetShiftInfo.h"

#include "model/ReplyValue.h"

namespace Korvane {

RspGetShiftInfo RspGetShiftInfo::decode(const eng::Dictionary* block) {
    RspGetShiftInfo info;
    if (!block) return info;
    replyInt(block, "shift_num", info.shift_num);
    replyInt(block, "shift_time", info.shift_time);
    return info;
}

} // namespace Korvane
