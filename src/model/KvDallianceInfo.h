// One line of the dalliance log: which consort, who and when.
#pragma once

#include <cstdint>
#include <string>

namespace Korvane {

struct KvDallianceInfo {
    uint8_t bId = 0;
    int32_t uId = 0;
    std::string uName;
    int32_t time = 0;
};

} // namespace Korvane
