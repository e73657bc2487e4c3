// Equipment sub-types and their groups.
#include "model/ItemDef.h"

namespace Korvane {

// Folds an equipment sub-type into the lowest sub-type of its group, so 12 gives 4 and 16 gives
// 15, while an unlisted value gives 0.
int ItemDef::getEquipParentType(int type) {
    switch (type) {
    case 1:
    case 6:
    case 7:
    case 8:
        return 1;
    case 2:
    case 9:
        return 2;
    case 3:
    case 10:
        return 3;
    case 4:
    case 11:
    case 12:
    case 13:
        return 4;
    case 5:
    case 14:
        return 5;
    case 15:
    case 16:
        return 15;
    default:
        return 0;
    }
}

} // namespace Korvane
