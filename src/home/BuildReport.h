// One line of a batch of building commands: which command, for which kind, how it went.
#pragma once

#include <cstdint>
#include <string>

namespace Korvane {

struct BuildReport {
    // 6 collect, 7 produce.
    uint8_t cmd = 0;
    std::string name;
    bool success = false;
    int32_t amount = 0;
    std::string message;
};

} // namespace Korvane
