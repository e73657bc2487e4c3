// One row of the tactic sheet `tactical`, the class-level name colours by quality and the quality of
// experience tactics. A plain value; an empty record (id 0) stands for a missing row.
#pragma once

#include "model/TEffect.h"

#include <string>
#include <vector>

namespace Korvane {

class TacticalInfo {
public:
    // Colours by quality 0..9, red in bits 16-23, green in bits 8-15, blue in bits 0-7.
    static constexpr int COLOR[10] = {0x000000, 0x666666, 0xFFFFFF, 0x1CB004, 0x0066FF,
                                      0xFF48F9, 0xE80000, 0xEE9700, 0xEE9700, 0xEE9700};
    // From the configuration value "tactical_exp_quality".
    static int tactical_exp_quality;
    static void readExpQuality();

    void setType(const std::string& text) { m_type = text; }
    // The '|'-parts of type.
    std::vector<int> type() const;
    // The '|'-parts of e_value that have an effect id and a value.
    std::vector<TEffect> effects() const;
    // The colour of its quality; a quality outside the table gets that of quality 0.
    int nameColor() const;

    std::string e_value;
    int id = 0;
    std::string name;
    std::string pic;
    int quality = 0;
    int lv = 0;
    int max_lv = 0;
    int exp = 0;
    std::string intro;
    int sell_coin = 0;
    int is_swap = 0;
    int need_officer = 0;
    int need_prop = 0;

private:
    std::string m_type;
};

} // namespace Korvane
