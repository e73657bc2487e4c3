// One role of the role list: id, name, officer rank, VIP level and gold. Plain data, copied by value.
#pragma once

#include <cstdint>
#include <string>

namespace Korvane {

class chooseItem {
public:
    // Reads one role array [id, name, officer, vip, gold]; missing elements read as 0 or empty text.
    void decode(const char* text);

    std::int32_t id = 0;
    std::string name;
    std::int32_t officer = 0;
    std::int32_t vip = 0;
    std::int32_t gold = 0;
};

} // namespace Korvane
