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
    // Entry elements 1 to 8; the playback gives the middle six their meaning.
    int32_t numbers[8] = {0, 0, 0, 0, 0, 0, 0, 0};
    // Three triples; the first number of each is a skill id.
    int32_t skills[3][3] = {{0, 0, 0}, {0, 0, 0}, {0, 0, 0}};
    // Entry elements 12 and 13.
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
    // 0 for an army without soldier units.
    int32_t soldierId() const { return numbers[7]; }

    // From one army entry (a JSON array of 17 elements). False, with nothing read, for a shorter one.
    bool read(const char* entry);
};

} // namespace Korvane
