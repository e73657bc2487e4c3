// One line of a stage's pre-battle dialogue (`stage_talk`).
#pragma once

#include <cstdint>
#include <string>

namespace Korvane {

struct KvTellRes {
    std::string talker;
    std::string pic;
    std::string content;
    // The side the talker stands on (column "pos").
    std::uint8_t pos = 0;
    // Set once the pre-battle story has shown the line.
    std::uint8_t reserved = 0;
};

} // namespace Korvane
