// One team-campaign stage as the player sees it: its sheet row and whether the player fought it.
#pragma once

#include "model/KvYangsanRes.h"

namespace Korvane {

struct YangSanModel {
    KvYangsanRes res;
    int id = 0;
    bool is_war = false;
};

} // namespace Korvane
