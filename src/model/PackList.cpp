// The bag model. Slots are addressed by position 1..size; an entry for a slot that does not exist
// is not placed.
#include "model/PackList.h"

#include "engine/Array.h"
#include "engine/Dictionary.h"
#include "engine/Log.h"
#include "frame/KvDatabase.h"
#include "frame/KvJsonParser.h"
#include "frame/KvString.h"
#include "item/ServerPackInfo.h"
#include "model/Equip.h"
#include "model/EquipList.h"
#include "model/PackListDelegate.h"
#include "model/Prop.h"
#include "model/ReplyValue.h"
#include "model/UpItemInfo.h"

#include <algorithm>

namespace Korvane {

PackList* PackList::instance() {
    static PackList* s_instance = new PackList();
    return s_instance;
}

PackList::PackList() {
    EquipList::instance();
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
            if (source != "0" && p.id > 1000) {
                std::vector<std::string> parts;
                spliteStr(source.c_str(), parts, '|');
                if (parts.size() > 0) p.get_s_id1 = replyToInt(parts[0].c_str());
                if (parts.size() > 1) p.get_s_id2 = replyToInt(parts[1].c_str());
            }
            m_propInfos.push_back(p);
        }
    }
    db->close();
}

PackList::~PackList() {
    for (PackGrid& slot : m_slots)
        emptySlot(slot);
}

void PackList::emptySlot(PackGrid& slot) {
    IPackItem* item = slot.clear();
    if (item && item->itemType() == Prop::kItemType) delete item;
}

void PackList::emptySlotsHolding(const Equip* piece) {
    for (PackGrid& slot : m_slots) {
        if (slot.item == piece) slot.clear();
    }
}

void PackList::updateEquipment(eng::Dictionary* block) {
    EquipList* equips = EquipList::instance();
    int isNew = 0;
    replyInt(block, "is_new", isNew);
    if (isNew != 0) {
        for (PackGrid& slot : m_slots) {
            if (slot.item && slot.item->itemType() == Equip::kItemType) slot.clear();
        }
        equips->clear();
    }
    if (KvString* info = replyMember(block, "info")) {
        eng::Array* entries =
            KvJsonParser::readJsonObjectArray(KvString::stringWithCString(info->getCString()));
        for (eng::Ref* object : *entries) {
            UpItemInfo state;
            state.decode(static_cast<eng::Dictionary*>(object));
            if (Equip* owned = equips->getEquipByEid(state.id)) {
                owned->setEquipInfo(equips->getEquipInfo(state.e_id));
                owned->setData(state);
                continue;
            }
            Equip* piece = new Equip(equips->getEquipInfo(state.e_id));
            piece->setData(state);
            equips->addEquip(piece);
        }
    }
    if (KvString* del = replyMember(block, "del")) {
        for (eng::Ref* id : *KvJsonParser::readJsonArray(del->getCString())) {
            Equip* piece = equips->removeEquip(replyToInt(static_cast<KvString*>(id)->getCString()));
            if (!piece) continue;
            // A dropped piece must not stay behind in a bag slot.
            emptySlotsHolding(piece);
            delete piece;
        }
    }
    equips->update();
}

void PackList::updateItem(eng::Dictionary* reply) {
    if (eng::Dictionary* equipment = replyObject(reply, "Equipment|upItemsInfo")) updateEquipment(equipment);
    eng::Dictionary* block = replyObject(reply, "Package|upPackageItem");
    if (!block) return;
    int isNew = 0;
    replyInt(block, "is_new", isNew);
    if (isNew != 0) {
        for (PackGrid& slot : m_slots)
            emptySlot(slot);
    }
    if (KvString* info = replyMember(block, "info")) {
        eng::Array* entries =
            KvJsonParser::readJsonObjectArray(KvString::stringWithCString(info->getCString()));
        for (eng::Ref* object : *entries) {
            ServerPackInfo entry;
            entry.decode(static_cast<eng::Dictionary*>(object));
            IPackItem* item = nullptr;
            if (entry.item_type == Prop::kItemType) {
                Prop* prop = new Prop();
                prop->info = getPropInfo(entry.item_id);
                item = prop;
            } else if (entry.item_type == Equip::kItemType) {
                EquipList* equips = EquipList::instance();
                Equip* piece = equips->getEquipByEid(entry.content);
                if (!piece) {
                    piece = new Equip(equips->getEquipInfo(entry.item_id));
                    piece->setId(entry.content);
                    equips->addEquip(piece);
                }
                item = piece;
            } else {
                continue;
            }
            item->setPid(entry.pid);
            item->setPos(entry.pos);
            item->setNum(entry.item_num);
            PackGrid* slot = getGridByPos(entry.pos);
            if (!slot) {
                eng::logWarning("PackList", "bag entry for slot %d outside the bag; not placed", entry.pos);
                if (item->itemType() == Prop::kItemType) delete item;
                continue;
            }
            if (slot->item != item) emptySlot(*slot);
            slot->item = item;
        }
    }
    if (KvString* del = replyMember(block, "del")) {
        eng::Array* positions = KvJsonParser::readJsonArray(KvString::stringWithCString(del->getCString()));
        for (eng::Ref* object : *positions) {
            PackGrid* slot = getGridByPos(replyToInt(static_cast<KvString*>(object)->getCString()));
            if (!slot || !slot->item) continue;
            slot->item->setPid(0);
            slot->item->setPos(0);
            emptySlot(*slot);
        }
    }
    update();
    EquipList::instance()->update();
}

void PackList::setPackLen(int n) {
    while (static_cast<int>(m_slots.size()) < n) {
        PackGrid slot;
        slot.position = static_cast<int>(m_slots.size()) + 1;
        m_slots.push_back(slot);
    }
}

int PackList::getUseGridNum() const {
    return static_cast<int>(
        std::count_if(m_slots.begin(), m_slots.end(), [](const PackGrid& s) { return s.item != nullptr; }));
}

PackGrid* PackList::getGridByPos(int pos) {
    if (pos < 1 || pos > static_cast<int>(m_slots.size())) return nullptr;
    return &m_slots[pos - 1];
}

IPackItem* PackList::getItemByPos(int pos) {
    PackGrid* slot = getGridByPos(pos);
    return slot ? slot->item : nullptr;
}

PropInfo PackList::getPropInfo(int id) const {
    for (const PropInfo& p : m_propInfos) {
        if (p.id == id) return p;
    }
    return PropInfo();
}

void PackList::update() {
    listeners.notify([](PackListDelegate* listener) { listener->onPackSel(kUpdateCode); });
}

void PackList::destroy(PackListDelegate* listener) {
    listeners.removeOne(listener);
}

void PackList::clearData() {
    m_loaded = false;
    for (PackGrid& slot : m_slots)
        emptySlot(slot);
    m_slots.clear();
    EquipList::instance()->clear();
}

} // namespace Korvane
