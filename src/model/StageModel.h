// One stage on the campaign map: its sheet row (null until loaded, owned by the stage model), its
// id and map position, and the player's elite counters.
#pragma once

#include "engine/Geometry.h"

#include <cstdint>

namespace Korvane {

struct KvStageRes;

struct StageModel {
    KvStageRes* res = nullptr;
    int id = 0;
    int number = 0;
    eng::Point position;
    std::uint8_t display = 0;
    int war_num = 0;
    int add_num = 0;
    int buy_num = 0;
    int score = 0;
    std::uint8_t loaded = 0;

    // The elite attempts left today: the sheet's free number plus the bought ones less the fought
    // ones, taken in 64 bits; counters past the free number (a broken reply) give 0, never less.
    int attemptsLeft() const;
};

} // namespace Korvane
