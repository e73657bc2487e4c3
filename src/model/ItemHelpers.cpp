// Item texts by item type, each from the sheet of its kind.
#include "model/ItemHelpers.h"

#include "frame/KvString.h"
#include "frame/KvTextManage.h"
#include "model/EquipList.h"
#include "model/ItemDef.h"
#include "model/PackList.h"
#include "model/ResourceListModel.h"
#include "model/SoldierModelList.h"
#include "model/TacticalListModel.h"

namespace Korvane {

namespace {

// Turns an item's type and id into the texts and picture shown for it. Each getter switches on the
// type and asks the list that holds that kind of row, or takes a fixed text or file name for kinds
// that have no row. The getters don't cover the same types: 1 and 5 have no description here, 15
// has no picture, and 10001 has only a picture. A type outside a getter's switch gives an empty
// string.
std::string text(const char* file, const char* key) {
    return KvTextManage::instance()->get(file, key);
}

TacticalInfo tacticRow(int id) {
    return TacticalListModel::instance()->getTacticalInfoByID(id);
}

// The souls are dropped at logout and read again on demand.
KvSoulInfo soulRow(int id) {
    SoldierModelList* souls = SoldierModelList::instance();
    // Runs before each lookup, because a logout since the last call may have emptied the list that
    // getSoulInfo searches.
    souls->loadSoul();
    return souls->getSoulInfo(id);
}

} // namespace

std::string getItemName(const ItemInfo& item) {
    switch (item.type) {
    case 1:
        return ResourceListModel::instance()->getResourceInfoByID(item.id).name;
    case 2:
        return EquipList::instance()->getEquipInfo(item.id).name;
    case 3:
        return PackList::instance()->getPropInfo(item.id).name;
    case 4:
        return tacticRow(item.id).name;
    case 5:
        return soulRow(item.id).name;
    case 13:
        return commonText("Prestige");
    case 14:
        return commonText("feats");
    case 15:
        return commonText("medal");
    default:
        return std::string();
    }
}

std::string getItemDesc(const ItemInfo& item) {
    switch (item.type) {
    case 2:
        return EquipList::instance()->getEquipInfo(item.id).intro;
    case 3:
        return PackList::instance()->getPropInfo(item.id).desc;
    case 4:
        return tacticRow(item.id).intro;
    case 13:
        return text("pack_CN.json", "PRESTIGE");
    case 14:
        return text("pack_CN.json", "FEATS");
    case 15:
        return text("pack_CN.json", "MEDAL");
    default:
        return std::string();
    }
}

std::string getItemPic(const ItemInfo& item) {
    switch (item.type) {
    case 1:
        return ResourceListModel::instance()->getResourceInfoByID(item.id).getPic60_60();
    case 2:
        return EquipList::instance()->getEquipInfo(item.id).pic;
    case 3:
        return PackList::instance()->getPropInfo(item.id).pic;
    case 4: {
        const TacticalInfo row = tacticRow(item.id);
        // Leaves before the split when the row has id 0, the default of a missing one.
        if (row.id == 0) return std::string();
        std::vector<std::string> parts;
        // A pic of "a|b" gives "b.png"; one without a second part gives an empty string, not a
        // bare ".png".
        spliteStr(row.pic.c_str(), parts, '|');
        // Part 0 is the small icon; rewards show the larger picture.
        return parts.size() < 2 ? std::string() : parts[1] + ".png";
    }
    case 5:
        return soulRow(item.id).pic;
    case 13:
        return "ui_prestige.png";
    case 14:
        return "ui_cachet.png";
    case 10001:
        return "ui_skill_point.jpg";
    default:
        return std::string();
    }
}

int getItemEPos(int subType) {
    const int group = ItemDef::getEquipParentType(subType);
    // Group 15 is the one group whose number is not its slot: sub-type 16 gives group 15, then
    // slot 6, while 7 gives group 1 and slot 1.
    return group == 15 ? 6 : group;
}

} // namespace Korvane
