/*
 * Turns one cost entry into a material that can be shown. setData copies the entry, and pic and
 * name then use type to pick the model list that is asked for the id. Both look the item up again
 * on every call, so nothing but the entry itself is stored here.
 */
#include "item/NeedInfo.h"

#include "model/EquipList.h"
#include "model/PackList.h"
#include "model/ResourceListModel.h"
#include "model/TacticalListModel.h"

namespace Korvane {

// The entry is kept whole in raw as well, beside the three fields the lookups and the count use.
void NeedInfo::setData(const ExpendInfo& entry) {
    raw = entry;
    id = entry.id;
    type = entry.type;
    count = entry.count;
}

std::string NeedInfo::pic() const {
    // A material left at its defaults has id 0 and ends here, before any list is asked.
    if (id == 0) return std::string();
    switch (type) {
    case 1:
        return ResourceListModel::instance()->getResourceInfoByID(id).getPic60_60();
    case 2:
        return EquipList::instance()->getEquipInfo(id).pic;
    case 3:
        return PackList::instance()->getPropInfo(id).pic;
    case 4:
        return TacticalListModel::instance()->getTacticalInfoByID(id).pic;
    default:
        return std::string();
    }
}

std::string NeedInfo::name() const {
    if (id == 0) return std::string();
    switch (type) {
    case 1:
        return ResourceListModel::instance()->getResourceInfoByID(id).name;
    case 2:
        return EquipList::instance()->getEquipInfo(id).name;
    case 3:
        return PackList::instance()->getPropInfo(id).name;
    case 4:
        return TacticalListModel::instance()->getTacticalInfoByID(id).name;
    default:
        return std::string();
    }
}

} // namespace Korvane
