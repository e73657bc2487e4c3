// One line of a union's log: when and what, both texts as the server sent them.
#pragma once

#include <string>

namespace Korvane {

struct UnionLog {
    std::string log_time;
    std::string content;
};

} // namespace Korvane
