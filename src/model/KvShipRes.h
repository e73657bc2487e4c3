// One tribute ship type from the configuration sheet: name, loot, minutes at sea, whether it can be
// robbed, robberies allowed and its colour. Plain data kept by the ship model.
#pragma once

#include <cstdint>
#include <string>

namespace Korvane {

struct KvShipRes {
    std::uint16_t id = 0;
    std::string name;
    int coin = 0;
    int prestige = 0;
    int warScore = 0;
    std::uint8_t time = 0;
    std::uint8_t robbable = 0;
    std::uint16_t robberyCount = 0;
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;

    // The colour of a type by its id (player types) or its id modulo 8000 (NPC types).
    void setColourById(int colourId);
};

} // namespace Korvane
