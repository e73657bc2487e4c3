// One resource amount a building level or a house level needs.
#pragma once

namespace Korvane {

struct Build_Need_Res {
    int id = 0;
    int amount = 0;
};

} // namespace Korvane
