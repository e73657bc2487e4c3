// One open application of the player (reply of getUserApply): its id and the union applied to.
#pragma once

namespace Korvane {

struct UserApply {
    int id = 0;
    int union_id = 0;
};

} // namespace Korvane
