// The static row of one resource type (configuration table `resource`). A plain value; an empty row
// (id 0) stands for "no such resource". Resource 5001 is coin, 5002 money.
#pragma once

#include <string>

namespace Korvane {

struct ResourceInfo {
    std::string need_science;
    std::string need_res;
    // '|'-separated: the 20 x 20 icon, then the 60 x 60 picture.
    std::string pic;
    int id = 0;
    std::string name;
    int type = 0;
    int lv = 0;
    int price = 0;
    int sell_price = 0;
    int need_lv = 0;
};

} // namespace Korvane
