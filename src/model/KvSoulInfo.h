// One soldier soul: its sheet row and the state the server reports. Its id is
// (soldier_type - 1) * 7 + index + 1; the quality steps of `soldier_soul_prop` refer to it as up_id.
#pragma once

#include <cstdint>
#include <string>

namespace Korvane {

class KvSoulInfo {
public:
    // One quality step of a soul (a row of `soldier_soul_prop`): quality from level upMaxLv on; the
    // step's material drops in the campaign chapter and stage of its get_s_id.
    struct Step {
        int quality = 0;
        int upMaxLv = 0;
        std::uint16_t chapter = 0;
        std::uint32_t stage = 0;
    };

    int id() const { return (soldier_type - 1) * 7 + index + 1; }
    // Stores the level and takes from the soul's steps (read once from the sheet and kept) the
    // quality it reaches and, below max_lv, the next quality step.
    void setLv(int level);

    std::uint16_t effect_value = 0;
    std::uint8_t lv = 0;
    // Place within its soldier type, 0..6.
    std::uint8_t index = 0;
    std::string pic;
    std::string name;
    std::uint8_t soldier_type = 0;
    std::uint8_t quality = 0;
    std::uint8_t max_lv = 0;
    // Level cap of the current quality and of the next one.
    std::uint8_t up_max_lv = 0;
    std::uint8_t next_up_max_lv = 0;
    // The two numbers of the next step's get_s_id.
    std::uint16_t next_get_s_id = 0;
    std::uint32_t next_get_s_num = 0;
};

} // namespace Korvane
