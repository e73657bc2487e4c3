// One row of the chapter sheet `chapter_list`. A plain value; id 0 means no such chapter.
#pragma once

#include <cstdint>
#include <string>

namespace Korvane {

struct KvChatperRes {
    std::uint16_t id = 0;
    std::uint8_t difficulty = 0;
    std::string name;
    // The column "pic" split at '|': its second, first and third parts.
    std::string pic1;
    std::string pic0;
    std::string pic2;
    int era = 0;
};

} // namespace Korvane
