// One army of a battle report: its general, soldier type, skills and units on the battle grid. The
// report model fills the figure references after reading; the playback copies the record.
#pragma once

#include "model/KvArmySoldier.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Korvane {

class KvFigureRes;
struct KvShowInfo;

struct KvArmyInfo {
    std::string name;
    // Entry elements 1 to 8: general id (1), general level (2), general HP (3), general maximum HP (4),
    // soldier type id (8); elements 5 to 7 are not read by the client.
    int32_t numbers[8] = {0, 0, 0, 0, 0, 0, 0, 0};
    // Three triples; the first number of each is a skill id.
    int32_t skills[3][3] = {{0, 0, 0}, {0, 0, 0}, {0, 0, 0}};
    // Entry elements 12 (the general's anger) and 13 (its maximum).
    int32_t extra[2] = {0, 0};
    std::vector<KvArmySoldier> soldiers;
    // 1-based slot of the army's head badge in the playback.
    int32_t headSlot = 0;
    // Hit points of each soldier unit.
    int32_t unitHp = 0;

    // Not owned: records of the soldier model, which outlive every report. Null when absent.
    KvFigureRes* soldierRes = nullptr;
    KvFigureRes* generalRes = nullptr;
    KvShowInfo* soldierShow = nullptr;
    KvShowInfo* generalShow = nullptr;
    // Set by the playback only.
    KvArmySoldier* generalUnit = nullptr;

    int32_t generalId() const { return numbers[0]; }
    int32_t generalLevel() const { return numbers[1]; }
    int32_t generalHp() const { return numbers[2]; }
    int32_t generalMaxHp() const { return numbers[3]; }
    int32_t anger() const { return extra[0]; }
    int32_t maxAnger() const { return extra[1]; }
    // 0 for an army without soldier units.
    int32_t soldierId() const { return numbers[7]; }

    // From one army entry (a JSON array of 17 elements). False, with nothing read, for a shorter one.
    bool read(const char* entry);
};

} // namespace Korvane
