// The player's invasion record as "barbarians|getuserinvade" sends it, with the next stage to face
// (a row owned by the stage model; null when there is none).
#pragma once

#include "model/ClampedInt.h"

namespace Korvane {

struct KvInvadeRes;

struct InvadeModel {
    KvInvadeRes* next = nullptr;
    int uid = 0;
    int top_num = 0;
    int top_time = 0;
    int use_retry_num = 0;
    int use_retry_time = 0;
    int get_reward_time = 0;
    int is_get = 0;
    int rank = 0;

    // The wave number shown for a wave id (the id less 1000), held at the ends of the int range.
    static int waveNumber(int waveId) { return clampToInt(waveId - 1000LL); }
};

} // namespace Korvane
