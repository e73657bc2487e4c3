// Merging a general's server state.
#include "model/GeneralModel.h"

namespace Korvane {

namespace {

// A field that the reply left out keeps its old value, so a partial reply never resets the rest of
// the general.
template <typename T> void take(const GeneralData::Field<T>& field, T& out) {
    if (field.present) out = field.value;
}

} // namespace

void GeneralModel::setGeneralData(const GeneralData& d) {
    take(d.buy_info_1, buy_info[0]);
    take(d.buy_info_2, buy_info[1]);
    take(d.buy_info_3, buy_info[2]);
    take(d.life, life);
    take(d.buy_s, buy_s);
    take(d.strategy, strategy);
    take(d.buy_t, buy_t);
    take(d.takeo, takeo);
    take(d.buy_c, buy_c);
    take(d.treasure, treasure);
    take(d.helmet, helmet);
    take(d.armor, armor);
    take(d.arm, arm);
    take(d.shield, shield);
    take(d.mounts, mounts);
    for (int i = 0; i < 6; ++i)
        take(d.tactical[i], tactical[i]);
    // The talent list is replaced as a whole, not merged entry by entry: talents missing from a
    // present list are gone afterwards.
    take(d.talent, talents);
    take(d.command, command);
    take(d.exp, exp);
    take(d.lv, lv);
    take(d.g_id, g_id);
    take(d.status, status);
    take(d.c_id, c_id);
    take(d.inherit, inherit);
    take(d.heritage, heritage);
}

// hasData() turns true here even if the reply carried no field; setGeneralData alone leaves that
// flag untouched.
void GeneralModel::fillData(const GeneralData& data, const GeneralInfo& row) {
    setGeneralData(data);
    if (row.id != 0) m_info = row;
    m_hasData = true;
}

} // namespace Korvane
