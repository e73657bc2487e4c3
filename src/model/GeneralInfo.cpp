// The general sheet row's text columns and the class-level tables.
#include "model/GeneralInfo.h"

#include "frame/KvString.h"
#include "model/ReplyValue.h"

namespace Korvane {

// Splits a general row's packed text columns on demand and defines the shared name and colour
// tables. The raw texts stay stored as set, and each getter parses them again, so callers in a
// loop should keep the result.
std::string GeneralInfo::QUALITY_NAME[QUALITY_COUNT];
std::string GeneralInfo::TRIAN_NAME[TRIAN_COUNT];
std::string GeneralInfo::PROFESSION_NAME[PROFESSION_COUNT];
std::string GeneralInfo::ATTACK_TYPE_NAME[ATTACK_TYPE_COUNT];
std::string GeneralInfo::ADAPTIVE_NAME[ADAPTIVE_COUNT];
// Holds 0 for every entry until the adaptive sheet has been read.
int GeneralInfo::ADAPTIVE_COLOR[ADAPTIVE_COUNT] = {0, 0, 0, 0, 0, 0, 0};

int GeneralInfo::qualityColor(int quality) {
    // A sheet value is outside input to the table index.
    if (quality < 0 || quality >= QUALITY_COUNT) return QUALITY_COLOR[0];
    return QUALITY_COLOR[quality];
}

std::string GeneralInfo::picPart(std::size_t index) const {
    std::vector<std::string> parts;
    spliteStr(m_pic.c_str(), parts, '|');
    return index < parts.size() ? parts[index] : std::string();
}

std::vector<int> GeneralInfo::talent() const {
    std::vector<int> ids;
    if (m_talent.empty() || m_talent == "0") return ids;
    std::vector<std::string> parts;
    spliteStr(m_talent.c_str(), parts, ',');
    for (const std::string& p : parts)
        ids.push_back(replyToInt(p.c_str()));
    return ids;
}

// The outer split gives the slots and the inner one the sub-types: "1:2|3" becomes {{1, 2}, {3}}.
std::vector<std::vector<int>> GeneralInfo::canEquip() const {
    std::vector<std::vector<int>> groups;
    std::vector<std::string> parts;
    spliteStr(m_canEquip.c_str(), parts, '|');
    for (const std::string& group : parts) {
        std::vector<std::string> types;
        spliteStr(group.c_str(), types, ':');
        std::vector<int> values;
        for (const std::string& t : types)
            values.push_back(replyToInt(t.c_str()));
        groups.push_back(values);
    }
    return groups;
}

std::vector<int> GeneralInfo::canEquipByType(int slot) const {
    if (slot < 1 || slot > 6) return {};
    const std::vector<std::vector<int>> groups = canEquip();
    // A row may list fewer than six groups. With "1:2|3", slot 2 returns {3} and slot 3 returns an
    // empty list instead of reading past the end.
    if (slot > static_cast<int>(groups.size())) return {};
    return groups[slot - 1];
}

} // namespace Korvane
