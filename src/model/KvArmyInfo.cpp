// Reads one army entry by position; its unit list is a compact text of its own.
#include "model/KvArmyInfo.h"

#include "frame/KvJsonParser.h"
#include "model/ReportFields.h"
#include "model/ReportTextToJson.h"

#include <cstring>
#include <string>

namespace Korvane {

namespace {
// Fills an army record from one entry whose meaning lies in element positions, so the element
// count is checked before anything is read. Plain numbers are copied first, then the skill
// triples, and last the unit list, which is turned into JSON and appended to soldiers one unit at
// a time.
constexpr std::size_t kArmyElements = 17;
}

bool KvArmyInfo::read(const char* entry) {
    eng::Array* parts = KvJsonParser::readJsonArray(entry);
    if (parts->count() < kArmyElements) return false;

    // Set before the unit loop, which copies it into each soldier.
    name = ReportFields::text(parts, 0);
    // Element 1 + i lands in numbers[i], so the soldier type in element 8 becomes numbers[7].
    for (int i = 0; i < 8; ++i)
        numbers[i] = ReportFields::number(parts, 1 + i);
    for (int k = 0; k < 3; ++k) {
        const char* triple = ReportFields::text(parts, 9 + k);
        // A plain "0" stands in place of an absent triple; skipping it leaves the zeros of a new
        // record.
        if (std::strcmp(triple, "0") == 0) continue;
        eng::Array* values = KvJsonParser::readJsonArray(triple);
        for (int i = 0; i < 3; ++i)
            skills[k][i] = ReportFields::number(values, i);
    }
    extra[0] = ReportFields::number(parts, 12);
    extra[1] = ReportFields::number(parts, 13);

    std::string units = reportTextToJsonString(ReportFields::text(parts, 14), 0);
    // Three separate lists, because the list is still being walked while unit is refilled, and
    // unit is still read after cell is filled.
    thread_local KvJsonTexts list;
    thread_local KvJsonTexts unit;
    thread_local KvJsonTexts cell;
    KvJsonParser::readJsonArray(units.c_str(), list);
    for (std::size_t i = 0; i < list.size(); ++i) {
        ReportFields::array(list, i, unit);
        ReportFields::array(unit, 1, cell);
        KvArmySoldier soldier;
        soldier.armyName = name;
        soldier.unitId = ReportFields::number(unit, 0);
        soldier.row = ReportFields::byte(cell, 0);
        soldier.column = ReportFields::byte(cell, 1);
        soldier.isGeneral = ReportFields::byte(unit, 2);
        soldier.facing = ReportFields::number(unit, 3);
        soldier.width = ReportFields::byte(unit, 4);
        soldiers.push_back(soldier);
    }

    headSlot = ReportFields::number(parts, 15);
    unitHp = ReportFields::number(parts, 16);
    return true;
}

} // namespace Korvane
