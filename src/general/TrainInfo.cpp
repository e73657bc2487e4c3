/*
 * Reads one training position from a reply object.
 */
#include "general/TrainInfo.h"

#include "model/ReplyValue.h"

namespace Korvane {

bool TrainInfo::decode(const eng::Dictionary* dict) {
    *this = TrainInfo();
    // The record has been reset by now, so a reused one keeps no old values, even without an
    // object.
    if (!dict) return false;
    replyInt(dict, "pos", pos);
    replyInt(dict, "lv", lv);
    replyInt(dict, "g_id", g_id);
    replyInt(dict, "train_time", train_time);
    replyInt(dict, "train_start_time", train_start_time);
    replyInt(dict, "get_exp", get_exp);
    return true;
}

} // namespace Korvane
