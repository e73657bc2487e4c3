// One general the player owns: a copy of its sheet row with the server state merged into it. A plain
// value owned by the generals model.
#pragma once

#include "model/GeneralData.h"
#include "model/GeneralInfo.h"

#include <string>
#include <vector>

namespace Korvane {

class GeneralModel {
public:
    std::string name() const { return m_info.name; }
    int quality() const { return m_info.quality; }
    GeneralInfo info() const { return m_info; }
    bool hasData() const { return m_hasData; }
    // The roster order key, highest first.
    long long sortId() const { return m_info.quality * 1000000LL + lv * 1000LL + m_info.id; }
    // Copies the fields the reply carried; the others keep their value.
    void setGeneralData(const GeneralData& data);
    // Merges the state; a row with id 0 keeps the row the general has.
    void fillData(const GeneralData& data, const GeneralInfo& row);
    // The sheet row of a general built without server state.
    void setInfo(const GeneralInfo& row) { m_info = row; }

    int g_id = 0;
    int life = 0;
    int buy_s = 0;
    int strategy = 0;
    int buy_t = 0;
    int takeo = 0;
    int buy_c = 0;
    int tactical[6] = {0, 0, 0, 0, 0, 0};
    std::vector<int> talents;
    int treasure = 0;
    int helmet = 0;
    int armor = 0;
    int arm = 0;
    int shield = 0;
    int mounts = 0;
    int command = 0;
    int exp = 0;
    int lv = 1;
    int status = 0;
    int c_id = 0;
    // Position 1..3 of the team-campaign legion slot holding the general; 0 = none.
    int teamPos = 0;
    int buy_info[3] = {GeneralData::kNoBuyInfo, GeneralData::kNoBuyInfo, GeneralData::kNoBuyInfo};
    int inherit = 0;
    int heritage = 0;

private:
    GeneralInfo m_info;
    bool m_hasData = false;
};

} // namespace Korvane
