// One army's mana at the end of a battle report round.
#pragma once

#include <cstdint>
#include <string>

namespace Korvane {

struct KvRoundMpData {
    std::string name;
    int32_t value = 0;
};

} // namespace Korvane
