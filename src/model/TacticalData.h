// One tactic as a reply carries it.
#pragma once

#include "model/TacticalEffect.h"

#include <string>
#include <vector>

namespace eng {
class Dictionary;
}

namespace Korvane {

struct TacticalData {
    void decode(const eng::Dictionary* object);
    // "0" or "" keeps the effects; any other text replaces them with its "id:value" parts.
    void decodeEffect(const std::string& text);

    int id = 0;
    int t_id = 0;
    int lv = 0;
    int exp = 0;
    int up_exp = 0;
    bool status = false;
    int g_id = 0;
    std::vector<TacticalEffect> effects;
};

} // namespace Korvane
