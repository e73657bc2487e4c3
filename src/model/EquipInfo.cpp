// The base attribute of an equipment type.
#include "model/EquipInfo.h"

namespace Korvane {

int EquipInfo::getBaseAttrValue() const {
    switch (type) {
    case 6:
    case 7:
    case 8:
        return attack;
    case 9:
        return defense;
    case 10:
        return hp;
    case 11:
    case 12:
    case 13:
        return three;
    case 14:
        return skill_atk;
    case 16:
        return skill_dfd;
    default:
        return 0;
    }
}

} // namespace Korvane
