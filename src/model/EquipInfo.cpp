// The base attribute of an equipment type.
#include "model/EquipInfo.h"

#include "frame/KvTextManage.h"
#include "model/SheetRows.h"

namespace Korvane {

// Tells which stat an equipment type is built around, once as a value and once as a display text.
// Both depend on the type alone, and a type without such a stat gives 0 and an empty string.
int EquipInfo::getBaseAttrValue() const {
    return statOfType(type, *this);
}

std::string EquipInfo::getBaseAttrName() const {
    const char* key = nullptr;
    // The grouping of types matches Equip::baseAttrField; a new type has to be added in both, or
    // the name and the value shown will disagree.
    switch (type) {
    case 6:
    case 7:
    case 8:
        key = "pack_17";
        break;
    case 9:
        key = "pack_18";
        break;
    case 10:
        key = "pack_19";
        break;
    case 11:
    case 12:
    case 13:
        key = "pack_72";
        break;
    case 14:
        key = "pack_23";
        break;
    case 16:
        key = "pack_48";
        break;
    default:
        return std::string();
    }
    return KvTextManage::instance()->get("pack_CN.json", key);
}

} // namespace Korvane
