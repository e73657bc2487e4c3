// The war props' replies decoded: the owned grids (command 140) and the grids after a purchase or a
// new draw (145, 146), each grid text "id:used" items joined by '|'. Plain values.
#pragma once

#include "world/PropData.h"

#include <string>
#include <vector>

namespace eng {
class Dictionary;
}

namespace Korvane {

// The grids of a grid text; an item without both fields is skipped with a log line.
std::vector<PropData> decodePropGrids(const std::string& text);

struct RspGetUserProps {
    static constexpr const char* kMember = "props|getuserprops";
    int gridNum = 0;
    std::vector<PropData> props;
    void decode(const eng::Dictionary* dict);
};

struct RspBuyGrid {
    int is_ok = 0;
    std::vector<PropData> props;
    void decode(const eng::Dictionary* dict);
};

} // namespace Korvane
