// The figure record of one soldier, general or NPC as a battle or a legion shows it. Built from the
// configuration sheets and cached by the soldier model, which owns it for the whole run.
#pragma once

#include <cstdint>
#include <string>

namespace Korvane {

class KvFigureRes {
public:
    enum Kind : std::uint8_t { Soldier = 0, General = 1, NpcSoldier = 2, NpcGeneral = 3 };

    std::int32_t id = 0;
    std::string name;
    std::string attackAnimation;
    std::string defendAnimation;
    std::string largePicture;
    std::string headPicture;
    std::uint8_t size = 0;
    std::uint8_t kind = Soldier;
    std::uint8_t mobility = 0;
    // The soldier tier.
    std::uint8_t quality = 0;
    std::int32_t need_prestige = 0;
    std::string icon;
    std::uint8_t type = 0;
    std::uint8_t sub_type = 0;
    std::uint8_t attack_type = 0;
    std::uint16_t life = 0;
    std::uint16_t crit = 0;
    std::uint16_t attack = 0;
    std::uint16_t block = 0;
    std::uint16_t tenacity = 0;
    std::uint16_t wreck = 0;
    std::uint16_t defense_1 = 0;
    std::uint16_t defense_2 = 0;
    std::uint16_t defense_3 = 0;
    std::uint8_t suppress = 0;
    std::uint8_t unsuppress = 0;
};

} // namespace Korvane
