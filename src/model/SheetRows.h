// What the item sheets' readers share: the row of an id in a sheet read into memory, the six stat
// columns that the equipment, enhancement, star and quality sheets all carry, and which of them an
// equipment type raises. Main thread only.
#pragma once

#include "frame/KvDBReader.h"

#include <vector>

namespace Korvane {

// The first row whose id is id, or an empty row.
template <typename Row> Row rowOf(const std::vector<Row>& rows, int id) {
    for (const Row& row : rows)
        if (row.id == id) return row;
    return Row();
}

// Reads attack, defense, hp, three, skill_atk and skill_dfd of the reader's current row.
template <typename Row> void readStats(KvDBReader* reader, Row& row) {
    row.attack = reader->getInt("attack");
    row.defense = reader->getInt("defense");
    row.hp = reader->getInt("hp");
    row.three = reader->getInt("three");
    row.skill_atk = reader->getInt("skill_atk");
    row.skill_dfd = reader->getInt("skill_dfd");
}

// The stat column that raises a type's base attribute: attack for 6-8, defense 9, hp 10, three
// 11-13, skill_atk 14, skill_dfd 16; 0 for any other type.
template <typename Row> int statOfType(int type, const Row& row) {
    if (type >= 6 && type <= 8) return row.attack;
    if (type == 9) return row.defense;
    if (type == 10) return row.hp;
    if (type >= 11 && type <= 13) return row.three;
    if (type == 14) return row.skill_atk;
    if (type == 16) return row.skill_dfd;
    return 0;
}

} // namespace Korvane
