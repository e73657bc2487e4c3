// The bag model. Slots are addressed by position 1..size; an entry for a slot that does not exist
// is not placed. Bad entries are logged and skipped, so the bag keeps what it held.
#include "model/PackList.h"

#include "engine/Array.h"
#include "engine/Dictionary.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/ResetHooks.h"
#include "frame/KvColors.h"
#include "frame/KvDatabase.h"
#include "frame/KvJsonParser.h"
#include "frame/KvString.h"
#include "frame/KvTextManage.h"
#include "frame/net/KvCommand.h"
#include "frame/net/KvHttpPost1.h"
#include "frame/net/PostInfo.h"
#include "model/ClampedInt.h"
#include "model/Equip.h"
#include "model/EquipList.h"
#include "model/GeneralListModel.h"
#include "model/ItemDef.h"
#include "model/ItemHelpers.h"
#include "model/ItemInfo.h"
#include "model/PackListDelegate.h"
#include "model/Prop.h"
#include "model/ReplyValue.h"
#include "model/ServerPackInfo.h"
#include "model/SheetRows.h"
#include "model/TacticalListModel.h"
#include "model/UpItemInfo.h"
#include "model/UserData.h"
#include "ui/KvDialog.h"
#include "ui/KvFloatMessage.h"

#include <algorithm>

namespace Korvane {

namespace {

// Holds the bag as numbered slots and keeps them in step with the server. The constructor loads
// the prop and reward sheets; getItemsInfo then starts a chain of two requests whose last reply
// creates the slots. After that updateItem fills and empties them, equipment before bag entries,
// because an entry refers to a piece by its id. Props belong to their slot and are deleted with
// it, while equipment belongs to equipList and is only unlinked. The lookups walk the same slots,
// and listeners are told after a whole package block.
constexpr int kGetItemsInfo = commandId(KvCommand::EquipmentGetItemsInfo);
constexpr int kGetPackageInfo = commandId(KvCommand::PackageGetPackageInfo);
constexpr int kSellItem = commandId(KvCommand::PackageDoSellItem);
constexpr int kUseItem = commandId(KvCommand::PackageDoUse);
constexpr float kLineHeight = 15;

} // namespace

PackList* PackList::instance() {
    // Registered before it is made, so a singleton that its constructor makes is reset after it.
    static PackList* s_instance = [] {
        eng::ResetHooks::add(&PackList::reset);
        return new PackList();
    }();
    return s_instance;
}

// Drops the listeners and the bag's contents. The sheet rows stay, since only the constructor
// reads them.
void PackList::reset() {
    PackList* self = instance();
    self->listeners.clear();
    self->clearData();
}

// Reads both sheets into memory, so that later lookups need no database. If it can't be opened,
// the two tables stay empty and the bag itself still works.
PackList::PackList() {
    equipList = EquipList::instance();
    KvDatabase* db = KvDatabase::shareDataBase();
    if (!db->open()) return;
    if (KvDBReader* r = db->executeReader("select * from prop_list")) {
        while (r->next()) {
            PropInfo p;
            p.id = r->getInt("id");
            p.name = r->getString("name");
            p.pic = r->getString("pic");
            p.desc = r->getString("desc");
            p.type = r->getInt("type");
            p.func = r->getInt("func");
            p.effect_value = r->getString("effect_value");
            p.end_time = r->getInt("end_time");
            p.end_time_type = r->getInt("end_time_type");
            p.lv = r->getInt("lv");
            p.need_lv = r->getInt("need_lv");
            p.quality = r->getInt("quality");
            p.is_over = r->getInt("is_over") != 0;
            p.over_max = r->getInt("over_max");
            p.effective_time = r->getInt("effective_time");
            p.time_type = r->getInt("time_type");
            p.price = r->getInt("price");
            std::string source = r->getString("get_s_id");
            // Text "0" means no source, and props with an id up to 1000 are left without one too.
            // "12|30" gives get_s_id1 12 and get_s_id2 30; further parts are ignored.
            if (source != "0" && p.id > 1000) {
                std::vector<std::string> parts;
                spliteStr(source.c_str(), parts, '|');
                if (parts.size() > 0) p.get_s_id1 = replyToInt(parts[0].c_str());
                if (parts.size() > 1) p.get_s_id2 = replyToInt(parts[1].c_str());
            }
            m_propInfos.push_back(p);
        }
    }
    if (KvDBReader* r = db->executeReader("select * from reward_list")) {
        while (r->next()) {
            RewardGroupInfo group;
            group.id = r->getInt("id");
            std::vector<std::string> parts;
            spliteStr(r->getString("info").c_str(), parts, '|');
            for (const std::string& part : parts) {
                std::vector<std::string> n;
                spliteStr(part.c_str(), n, ':');
                // Pads a short entry with "0" so that the four indexes below exist.
                n.resize(4, "0");
                // The last two numbers change places: "1:2:3:4" becomes RewardInfo{1, 2, 4, 3}.
                group.rewards.push_back(RewardInfo{replyToInt(n[0].c_str()), replyToInt(n[1].c_str()),
                                                   replyToInt(n[3].c_str()), replyToInt(n[2].c_str())});
            }
            m_rewards.push_back(group);
        }
    }
    db->close();
}

PackList::~PackList() {
    for (auto& slot : m_slots)
        emptySlot(*slot);
}

// First of two requests. Its successful reply makes onHttpPostBack ask for the package info, and
// that second reply sizes the bag and marks it loaded.
void PackList::getItemsInfo() {
    KvHttpPost1::instance()->postToUrl(this, KvCommand::EquipmentGetItemsInfo, "", nullptr, "获取包裹信息");
}

// Changes no slot itself, nor does its reply; the slots change when updateItem is given a
// "Package|upPackageItem" block.
void PackList::doSellItem(int pos, int num) {
    KvHttpPost1::instance()->postToUrl(this, KvCommand::PackageDoSellItem,
                                       KvString::format("&pos=%d&num=%d", pos, num)->getCString(), nullptr,
                                       "出售中");
}

void PackList::doUseItem(int pos, int num) {
    KvHttpPost1::instance()->postToUrl(this, KvCommand::PackageDoUse,
                                       KvString::format("&pos=%d&num=%d", pos, num)->getCString(), nullptr,
                                       "出售中");
}

void PackList::showBadData() {
    KvDialog::showMessageBox(commonText("CURLE_BADDATA"), commonText("tip"), nullptr);
}

void PackList::onHttpPostBack(PostInfo* info) {
    if (!info || info->status != PostInfo::Success) return;
    const int cmd = info->cmdId;
    // Replies to other commands are left alone before anything is unregistered or parsed.
    if (cmd != kGetItemsInfo && cmd != kGetPackageInfo && cmd != kSellItem && cmd != kUseItem) return;
    KvHttpPost1::instance()->destroy(this);
    if (cmd == kGetItemsInfo) {
        KvHttpPost1::instance()->postToUrl(this, KvCommand::PackageGetPackageInfo, "", nullptr,
                                           "获取包裹数据");
        return;
    }
    eng::Dictionary* reply = KvJsonParser::readJsonObject(info->reply.c_str());
    // The equipment reply has already returned above, so the last branch can only be the use
    // command.
    const char* key = cmd == kGetPackageInfo ? "package|getpackageinfo"
                      : cmd == kSellItem     ? "package|dosellitem"
                                             : "package|douse";
    // Stops before the bag is touched: a package reply without its member leaves the slots and
    // m_loaded as they were.
    if (!reply->containsKey(key)) {
        eng::logWarning("PackList", "reply to command %d has no member %s", cmd, key);
        showBadData();
        return;
    }
    if (cmd == kGetPackageInfo) {
        int size = 0;
        replyInt(replyObject(reply, key), "pos_num", size);
        // The slots only grow here, so a size of 0 leaves an existing bag as it is.
        setPackLen(size);
        m_loaded = true;
        return;
    }
    if (cmd == kUseItem) applyUse(replyObject(reply, key), reply);
}

// Credits what a used item gave and shows it as floating lines. The lines are collected first,
// because their number decides where the first one stands. Unless is_ok is 1, nothing is credited
// or shown.
void PackList::applyUse(eng::Dictionary* member, eng::Dictionary* reply) {
    int ok = 0;
    replyInt(member, "is_ok", ok);
    if (ok != 1) return;
    UserData* user = UserData::instance();
    std::vector<std::string> lines;
    eng::Array* entries = replyArray(member, "get_info");
    if (entries) {
        for (eng::Ref* object : *entries) {
            eng::Array* fields = KvJsonParser::readJsonArray(static_cast<KvString*>(object));
            // Three fields are read by index below, so a shorter entry is skipped and the rest
            // still count.
            if (fields->count() < 3) {
                eng::logWarning("PackList", "use reply entry '%s' is not [id, type, num]; skipped",
                                static_cast<KvString*>(object)->getCString());
                continue;
            }
            ItemInfo item;
            item.id = replyToInt(static_cast<KvString*>(fields->objectAtIndex(0))->getCString());
            item.type = replyToInt(static_cast<KvString*>(fields->objectAtIndex(1))->getCString());
            item.num = replyToInt(static_cast<KvString*>(fields->objectAtIndex(2))->getCString());
            // Of the listed items only type 13 changes the player's data here; the others just add
            // a line. Types 1, 2, 4 and 5 put the number before the name, while type 3 gives the
            // name, "×" and the number.
            switch (item.type) {
            case 1:
            case 2:
            case 4:
            case 5:
                lines.push_back(std::to_string(item.num) + getItemName(item));
                break;
            case 13:
                lines.push_back(std::string(commonText("Prestige")) + "×" + std::to_string(item.num));
                // Added as long long, because two large ints could overflow before the clamp sees
                // the sum: 2147483600 + 100 is 2147483700, above the int limit of 2147483647.
                user->setPrestige(clampToInt(static_cast<long long>(user->getPrestige()) + item.num));
                break;
            case 3:
                lines.push_back(getItemName(item) + "×" + std::to_string(item.num));
                break;
            default:
                eng::logWarning("PackList", "use reply item of unknown type %d; no line", item.type);
                break;
            }
        }
    }
    int action = 0;
    replyInt(member, "action", action);
    // A zero or negative amount is neither credited nor shown; the two amounts below follow the
    // same rule.
    if (action > 0) {
        user->setAction(clampToInt(static_cast<long long>(user->getAction()) + action));
        lines.push_back(std::to_string(action) + commonText("action"));
    }
    int warAction = 0;
    replyInt(member, "country_action", warAction);
    if (warAction > 0) {
        user->setWarAction(clampToInt(static_cast<long long>(user->getWarAction()) + warAction));
        lines.push_back(std::to_string(warAction) + commonText("w_action"));
    }
    int vipExp = 0;
    replyInt(member, "vip_exp", vipExp);
    if (vipExp > 0) {
        user->setVipMoney(clampToInt(static_cast<long long>(user->getVipMoney()) + vipExp));
        lines.push_back(std::to_string(vipExp) + commonText("vipExp"));
    }
    const eng::Size screen = eng::Director::instance()->getWinSize();
    // Centres the block of lines vertically. On a screen 640 high, three lines take 45, so the
    // first stands at 297.5 and the next at 312.5 and 327.5.
    const float top = (screen.height - kLineHeight * static_cast<float>(lines.size())) / 2;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        KvFloatMessage::showFloatMessageColorEx(
            eng::Point(screen.width / 2, top + kLineHeight * static_cast<float>(i)), lines[i].c_str(), 14,
            kColorYellow);
    }
    // Takes the whole reply, not the member, which is why this method is given both. It runs even
    // when there was no line to show.
    TacticalListModel::instance()->upItemsInfo(reply, true);
}

// The one place that applies the ownership rule: a prop is deleted, a piece of equipment is only
// unlinked. The slot is cleared first, so it doesn't point at a deleted prop.
void PackList::emptySlot(PackGrid& slot) {
    IPackItem* item = slot.clear();
    if (item && item->itemType() == Prop::kItemType) delete item;
}

// Unlinks by pointer and deletes nothing, so the caller can still move the piece or delete it
// afterwards.
void PackList::emptySlotsHolding(const IPackItem* item) {
    for (auto& slot : m_slots) {
        if (slot->item == item) slot->clear();
    }
}

void PackList::updateEquipment(eng::Dictionary* block) {
    int isNew = 0;
    replyInt(block, "is_new", isNew);
    if (isNew != 0) {
        // Slots let go of their pieces before the list is cleared; otherwise they would keep
        // pointers to pieces the list no longer holds. Props stay, as this block concerns
        // equipment only.
        for (auto& slot : m_slots) {
            if (slot->item && slot->item->itemType() == Equip::kItemType) slot->clear();
        }
        equipList->clear();
    }
    if (eng::Array* entries = replyArray(block, "info")) {
        for (eng::Ref* text : *entries) {
            if (!replyIsObjectText(text)) {
                eng::logWarning("PackList", "equipment entry is not an object; skipped");
                continue;
            }
            UpItemInfo state;
            state.decode(replyElementObject(text));
            // A piece already owned is updated in place, so bag slots that point at it stay valid.
            if (Equip* owned = equipList->getEquipByEid(state.id)) {
                owned->setEquipInfo(equipList->getEquipInfo(state.e_id));
                owned->setData(state);
                continue;
            }
            Equip* piece = new Equip(equipList->getEquipInfo(state.e_id));
            piece->setData(state);
            // The list owns the new piece from here on. It is in no slot until a bag entry names
            // its id.
            equipList->addEquip(piece);
        }
    }
    if (eng::Array* entries = replyArray(block, "del")) {
        for (eng::Ref* id : *entries) {
            Equip* piece = equipList->removeEquip(replyToInt(static_cast<KvString*>(id)->getCString()));
            // An id that isn't owned is passed over, so a repeated deletion does no harm.
            if (!piece) continue;
            // A dropped piece must not stay behind in a bag slot.
            emptySlotsHolding(piece);
            delete piece;
        }
    }
    equipList->update();
}

// Turns one server entry into an item and puts it in its slot. A prop is created for every entry,
// even if the slot already holds the same kind; a piece is looked up in equipList and shared with
// it.
void PackList::placeEntry(eng::Dictionary* object) {
    ServerPackInfo entry;
    entry.decode(object);
    IPackItem* item = nullptr;
    if (entry.item_type == Prop::kItemType) {
        Prop* prop = new Prop();
        prop->info = getPropInfo(entry.item_id);
        item = prop;
    } else if (entry.item_type == Equip::kItemType) {
        // For equipment, content is the id of the piece and item_id is its sheet row.
        Equip* piece = equipList->getEquipByEid(entry.content);
        if (!piece) {
            eng::logWarning("PackList",
                            "bag entry %d names piece %d that is not owned; made from sheet row %d",
                            entry.pid, entry.content, entry.item_id);
            piece = new Equip(equipList->getEquipInfo(entry.item_id));
            // With this id set, a later equipment entry for the same piece finds it and updates it
            // instead of adding a second one.
            piece->setId(entry.content);
            equipList->addEquip(piece);
        }
        item = piece;
    } else {
        eng::logWarning("PackList", "bag entry %d of unknown item type %d; skipped", entry.pid,
                        entry.item_type);
        return;
    }
    PackGrid* slot = getGridByPos(entry.pos);
    if (!slot) {
        eng::logWarning("PackList", "bag entry %d for slot %d outside the bag of %d; not placed", entry.pid,
                        entry.pos, getPackLen());
        // No slot took the prop, so it would leak if it weren't deleted here. A piece stays with
        // equipList.
        if (item->itemType() == Prop::kItemType) delete item;
        return;
    }
    // A piece that moved leaves its old slot: a later delete of that slot must not reach it.
    if (item->itemType() == Equip::kItemType) emptySlotsHolding(item);
    item->setPid(entry.pid);
    item->setPos(entry.pos);
    item->setNum(entry.item_num);
    // Releases the former occupant: a prop is deleted, a piece goes on living in equipList.
    if (slot->item != item) emptySlot(*slot);
    slot->item = item;
}

void PackList::updatePackage(eng::Dictionary* block) {
    int isNew = 0;
    replyInt(block, "is_new", isNew);
    if (isNew != 0) {
        // Empties the slots but keeps them, so the entries below still find their positions.
        for (auto& slot : m_slots)
            emptySlot(*slot);
    }
    if (eng::Array* entries = replyArray(block, "info")) {
        for (eng::Ref* text : *entries) {
            if (!replyIsObjectText(text)) {
                eng::logWarning("PackList", "bag entry is not an object; skipped");
                continue;
            }
            placeEntry(replyElementObject(text));
        }
    }
    // Deletions name slot positions, not pids, and come last: a position that is in both lists
    // ends up empty.
    if (eng::Array* entries = replyArray(block, "del")) {
        for (eng::Ref* object : *entries) {
            PackGrid* slot = getGridByPos(replyToInt(static_cast<KvString*>(object)->getCString()));
            if (!slot || !slot->item) continue;
            // Matters for equipment, which outlives the slot: the piece must not go on claiming a
            // pid and position in the bag.
            slot->item->setPid(0);
            slot->item->setPos(0);
            emptySlot(*slot);
        }
    }
    // Listeners are told once, after the whole block, so they don't see a half-updated bag.
    update();
    equipList->update();
}

// Equipment must go first: placeEntry looks pieces up by id, and in the other order a new piece
// would be logged as not owned and built from its sheet row. The slots must exist already, since
// setPackLen makes them and entries without a slot are dropped.
void PackList::updateItem(eng::Dictionary* reply) {
    if (!reply) return;
    if (eng::Dictionary* equipment = replyObject(reply, "Equipment|upItemsInfo")) updateEquipment(equipment);
    if (eng::Dictionary* block = replyObject(reply, "Package|upPackageItem")) updatePackage(block);
}

// Grows the bag and never shrinks it: going from 40 to 45 adds positions 41 to 45, and a smaller n
// changes nothing. Each slot is allocated on its own, so PackGrid pointers handed out earlier
// survive the growth.
void PackList::setPackLen(int n) {
    if (n > kMostSlots) {
        eng::logWarning("PackList", "a bag of %d slots is cut to %d", n, kMostSlots);
        n = kMostSlots;
    }
    while (static_cast<int>(m_slots.size()) < n) {
        auto slot = std::make_unique<PackGrid>();
        // Keeps position equal to index plus one, which getGridByPos relies on.
        slot->position = static_cast<int>(m_slots.size()) + 1;
        m_slots.push_back(std::move(slot));
    }
}

int PackList::getUseGridNum() const {
    return static_cast<int>(
        std::count_if(m_slots.begin(), m_slots.end(),
                      [](const std::unique_ptr<PackGrid>& s) { return s->item != nullptr; }));
}

std::vector<PackGrid*> PackList::getAllPackGrid() const {
    std::vector<PackGrid*> all;
    for (const auto& slot : m_slots)
        all.push_back(slot.get());
    return all;
}

// Position 1 is index 0. Position 0, which updatePackage gives to a removed item, has no slot and
// returns null, as does one past the end.
PackGrid* PackList::getGridByPos(int pos) const {
    if (pos < 1 || pos > static_cast<int>(m_slots.size())) return nullptr;
    return m_slots[pos - 1].get();
}

IPackItem* PackList::getItemByPos(int pos) const {
    PackGrid* slot = getGridByPos(pos);
    return slot ? slot->item : nullptr;
}

// Empty slots are skipped, and null is returned when no item has the pid.
PackGrid* PackList::getGridByPid(int pid) const {
    for (const auto& slot : m_slots) {
        if (slot->item && slot->item->pid() == pid) return slot.get();
    }
    return nullptr;
}

IPackItem* PackList::getItemByPid(int pid) const {
    PackGrid* slot = getGridByPid(pid);
    return slot ? slot->item : nullptr;
}

// Hands the item over without deleting it, so a removed prop is now the caller's to free. No
// listener is told.
IPackItem* PackList::removeItemByPos(int pos) {
    PackGrid* slot = getGridByPos(pos);
    return slot ? slot->clear() : nullptr;
}

IPackItem* PackList::removeItemByPid(int pid) {
    PackGrid* slot = getGridByPid(pid);
    return slot ? slot->clear() : nullptr;
}

// Places the item at its own pos(), so that must be set beforehand. On true a prop belongs to the
// slot; on false nothing has changed and the caller keeps the item. Listeners are not told.
bool PackList::addItem(IPackItem* item) {
    if (!item) return false;
    PackGrid* slot = getGridByPos(item->pos());
    if (!slot) return false;
    if (item->itemType() == Equip::kItemType) emptySlotsHolding(item);
    // Adding a prop to the slot it is already in must not delete it, hence the comparison.
    if (slot->item != item) emptySlot(*slot);
    slot->item = item;
    return true;
}

// Searches the bag slots only: a piece that is owned but lies in no slot gives null here, though
// equipList has it.
Equip* PackList::getEquipByEid(int id) const {
    for (const auto& slot : m_slots) {
        if (slot->item && slot->item->itemType() == Equip::kItemType) {
            Equip* piece = static_cast<Equip*>(slot->item);
            if (piece->getId() == id) return piece;
        }
    }
    return nullptr;
}

// Adds up all stacks of the item: slots holding 99, 99 and 20 give 218. The sum is kept in a long
// long and clamped at the end, so many large stacks can't overflow it.
int PackList::getItemNum(int type, int id) const {
    long long total = 0;
    for (const auto& slot : m_slots) {
        if (slot->item && slot->item->itemType() == type && slot->item->itemID() == id)
            total += slot->item->num();
    }
    return clampToInt(total);
}

std::vector<PackGrid*> PackList::getPropPackGrids(const std::vector<int>& types) const {
    std::vector<PackGrid*> found;
    for (const auto& slot : m_slots) {
        if (!slot->item || slot->item->itemType() != Prop::kItemType) continue;
        // The cast depends on the type check above, since only a Prop has this sheet row. An empty
        // types list matches nothing.
        const int type = static_cast<Prop*>(slot->item)->info.type;
        if (std::find(types.begin(), types.end(), type) != types.end()) found.push_back(slot.get());
    }
    return found;
}

std::vector<PackGrid*> PackList::getEquipPackGrids() const {
    std::vector<PackGrid*> found;
    for (const auto& slot : m_slots) {
        if (slot->item && slot->item->itemType() == Equip::kItemType) found.push_back(slot.get());
    }
    return found;
}

PropInfo PackList::getPropInfo(int id) const {
    return rowOf(m_propInfos, id);
}

RewardGroupInfo PackList::getRewardInfo(int id) const {
    return rowOf(m_rewards, id);
}

// Queries the database on every call, unlike the prop and reward rows, which are held in memory.
// Returns 0 if the database can't be opened or has no such effect.
int PackList::getValueType(int effectId) {
    KvDatabase* db = KvDatabase::shareDataBase();
    if (!db->open()) return 0;
    int type = 0;
    if (KvDBReader* r =
            db->executeReader("select id,value_type from effect where id=?", {KvDatabase::Value(effectId)})) {
        if (r->next()) type = r->getInt("value_type");
    }
    db->close();
    return type;
}

// For parent type 4 the name depends on the profession of the general g_id. With g_id 0, or for
// other equipment, the row's own name is used.
std::string PackList::getBaseAttrName(const EquipInfo& row, int g_id) {
    if (ItemDef::getEquipParentType(row.type) != 4 || g_id == 0) return row.getBaseAttrName();
    const GeneralModel* general = GeneralListModel::instance()->getGeneralModel(g_id);
    // An unknown general counts as profession 0 and so gets an empty name.
    switch (general ? general->info().profession : 0) {
    case 1:
        return KvTextManage::instance()->get("pack_CN.json", "pack_20");
    case 2:
        return KvTextManage::instance()->get("pack_CN.json", "pack_21");
    case 3:
        return KvTextManage::instance()->get("pack_CN.json", "pack_22");
    default:
        return std::string();
    }
}

// Keeps the slots themselves and tells no listener; a caller that wants the screens refreshed
// calls update afterwards.
void PackList::clear() {
    for (auto& slot : m_slots)
        emptySlot(*slot);
}

void PackList::update() {
    listeners.notify([](PackListDelegate* listener) { listener->onPackSel(kUpdateCode); });
}

void PackList::destroy(PackListDelegate* listener) {
    listeners.removeOne(listener);
}

// The order counts. A PackGrid doesn't delete its item, so the props must be freed before the
// slots go, and the pieces are unlinked before equipList is cleared. Until setPackLen runs again
// there are no slots to place entries in.
void PackList::clearData() {
    m_loaded = false;
    clear();
    m_slots.clear();
    equipList->clear();
}

} // namespace Korvane
