// One open team of the team list: its id text, stage, leader, name and member count.
#pragma once

#include <string>

namespace Korvane {

struct YangSanTeamInfo {
    std::string id;
    int s_id = 0;
    int leader = 0;
    std::string name;
    int num = 0;
};

} // namespace Korvane
