// One row of the union effect sheet (union_effect); as an entry of a union's effects it also carries
// the value the server gave that effect. A plain value.
#pragma once

#include <string>

namespace Korvane {

struct UnionEffectInfo {
    int id = 0;
    std::string name;
    std::string desc;
    std::string pic;
    int e_id = 0;
    // Only set on the effects of a union.
    int value = 0;
};

} // namespace Korvane
