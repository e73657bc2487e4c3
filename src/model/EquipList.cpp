// The equipment sheet and the owned pieces.
#include "model/EquipList.h"

#include "frame/KvDatabase.h"
#include "frame/KvString.h"
#include "model/Equip.h"
#include "model/EquipListDelegate.h"
#include "model/ReplyValue.h"

#include <algorithm>

namespace Korvane {

EquipList* EquipList::instance() {
    static EquipList* s_instance = new EquipList();
    return s_instance;
}

EquipList::EquipList() {
    KvDatabase* db = KvDatabase::shareDataBase();
    if (!db->open()) return;
    if (KvDBReader* r = db->executeReader("select * from equipment")) {
        while (r->next()) {
            EquipInfo e;
            e.id = r->getInt("id");
            e.name = r->getString("name");
            e.type = r->getInt("type");
            e.intro = r->getString("intro");
            e.pic = r->getString("pic");
            e.quality = r->getInt("quality");
            e.enhanced_lv = r->getInt("enhanced_lv");
            e.max_enhanced_lv = r->getInt("max_enhanced_lv");
            if (r->getInt("star_lv") != 0) {
                std::vector<std::string> parts;
                spliteStr(r->getString("star_lv").c_str(), parts, '|');
                for (const std::string& part : parts) {
                    std::vector<std::string> numbers;
                    spliteStr(part.c_str(), numbers, ':');
                    StarInfo star;
                    star.first = replyToInt(numbers[0].c_str());
                    if (numbers.size() > 1) star.second = replyToInt(numbers[1].c_str());
                    e.stars.push_back(star);
                }
            }
            e.attack = r->getInt("attack");
            e.defense = r->getInt("defense");
            e.hp = r->getInt("hp");
            e.three = r->getInt("three");
            e.attribute = r->getInt("attribute");
            e.is_over = r->getInt("is_over") != 0;
            e.over_max = r->getInt("over_max");
            e.price = r->getInt("price");
            e.is_buy = r->getInt("is_buy") != 0;
            e.skill_atk = r->getInt("skill_atk");
            e.skill_dfd = r->getInt("skill_dfd");
            e.sell_price = r->getInt("sell_price");
            m_equipInfos.push_back(e);
        }
    }
    db->close();
}

EquipInfo EquipList::getEquipInfo(int id) const {
    for (const EquipInfo& e : m_equipInfos) {
        if (e.id == id) return e;
    }
    return EquipInfo();
}

Equip* EquipList::getEquipByEid(int id) const {
    for (Equip* e : m_equips) {
        if (e->getId() == id) return e;
    }
    return nullptr;
}

void EquipList::addEquip(Equip* piece) {
    if (!piece) return;
    if (getEquipByEid(piece->getId())) {
        if (std::find(m_equips.begin(), m_equips.end(), piece) == m_equips.end()) delete piece;
        return;
    }
    m_equips.push_back(piece);
}

Equip* EquipList::removeEquip(int id) {
    auto it = std::find_if(m_equips.begin(), m_equips.end(), [id](Equip* e) { return e->getId() == id; });
    if (it == m_equips.end()) return nullptr;
    Equip* piece = *it;
    m_equips.erase(it);
    return piece;
}

void EquipList::clear() {
    for (Equip* e : m_equips)
        delete e;
    m_equips.clear();
}

void EquipList::update() {
    if (listener) listener->onEquipSel(kUpdateCode);
}

} // namespace Korvane
