// The static row of one resource type (configuration table `resource`). A plain value; an empty row
// (id 0) stands for "no such resource". Resource 5001 is coin, 5002 money.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace Korvane {

struct ResourceInfo {
    // ','-separated science requirements.
    std::string need_science;
    // '|'-separated "resource id:amount" parts; "0" for none.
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

    void setNeedScience(const std::string& text) { need_science = text; }
    void setNeedResource(const std::string& text) { need_res = text; }
    void setPic(const std::string& text) { pic = text; }
    // Empty when pic has no such part.
    std::string getPic60_60() const;
    std::string getPic20_20() const;
    std::vector<std::string> needScience() const;
    // (resource id, amount) pairs.
    std::vector<std::pair<int, int>> needResource() const;
};

} // namespace Korvane
