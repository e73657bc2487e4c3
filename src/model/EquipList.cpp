// The equipment sheets and the owned pieces. Sheet texts with too few numbers are read as far as
// they go (missing numbers 0) or skipped where a part without them means nothing, with a log line.
#include "model/EquipList.h"

#include "engine/Log.h"
#include "frame/KvDatabase.h"
#include "frame/KvString.h"
#include "model/Equip.h"
#include "model/EquipListDelegate.h"
#include "model/PackColorConfig.h"
#include "model/ReplyValue.h"
#include "model/SheetRows.h"

#include <algorithm>
#include <climits>

namespace Korvane {

namespace {

// Loads six equipment sheets into memory once, at construction, and answers lookups from those
// copies without touching the database again. It also owns the player's pieces, held as pointers
// that addEquip takes in, removeEquip hands back and clear deletes. Sheet lookups return rows by
// value, with a default row when nothing matches, while piece lookups return pointers that the
// list still owns. Compound sheet texts split on '|' into parts and on ':' into numbers.
std::vector<int> numbersOf(const std::string& text) {
    std::vector<std::string> parts;
    spliteStr(text.c_str(), parts, ':');
    std::vector<int> numbers;
    for (const std::string& p : parts)
        numbers.push_back(replyToInt(p.c_str()));
    return numbers;
}

} // namespace

EquipList* EquipList::instance() {
    static EquipList* s_instance = new EquipList();
    return s_instance;
}

EquipList::EquipList() {
    KvDatabase* db = KvDatabase::shareDataBase();
    // If the database does not open, the sheets stay empty for the life of the singleton, and
    // lookups then give their default results.
    if (!db->open()) return;
    readEquipment();
    readAddAttributes();
    readEnhancements();
    readResetCosts();
    readUpStars();
    readCompositions();
    db->close();
}

void EquipList::readEquipment() {
    KvDBReader* r = KvDatabase::shareDataBase()->executeReader("select * from equipment");
    if (!r) return;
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
        // A star_lv of 0 means the row has no stars, so the text is not split at all.
        if (r->getInt("star_lv") != 0) {
            std::vector<std::string> parts;
            spliteStr(r->getString("star_lv").c_str(), parts, '|');
            for (const std::string& part : parts) {
                std::vector<int> n = numbersOf(part);
                if (n.size() < 2) {
                    eng::logWarning("EquipList",
                                    "equipment %d star part '%s' has fewer than two numbers; skipped", e.id,
                                    part.c_str());
                    continue;
                }
                // A part such as "5:30" becomes {5, 30, 0}; numbers after the second are ignored.
                e.stars.push_back(StarInfo{n[0], n[1], 0});
            }
        }
        readStats(r, e);
        e.attribute = r->getInt("attribute");
        e.is_over = r->getInt("is_over") != 0;
        e.over_max = r->getInt("over_max");
        e.price = r->getInt("price");
        e.is_buy = r->getInt("is_buy") != 0;
        e.sell_price = r->getInt("sell_price");
        m_equipInfos.push_back(e);
    }
}

void EquipList::readAddAttributes() {
    KvDBReader* r = KvDatabase::shareDataBase()->executeReader("select * from equipment_add_list");
    if (!r) return;
    while (r->next()) {
        AddAttrInfo a;
        a.id = r->getInt("id");
        a.name = r->getString("name");
        a.attribute = r->getInt("attribute");
        a.quality = r->getInt("quality");
        a.min_value = r->getInt("min_value");
        a.max_value = r->getInt("max_value");
        a.rate = r->getInt("rate");
        m_addAttrInfos.push_back(a);
    }
    // The range shown for an attribute is the widest of its quality, whichever row is asked for.
    std::vector<AddAttrInfo> widened = m_addAttrInfos;
    // Two rows of one attribute and quality with ranges 5 to 10 and 8 to 20 both end as 5 to 20.
    // Each row matches at least itself, so the INT_MAX start value of the minimum search does not
    // come through as a placeholder.
    for (AddAttrInfo& a : widened) {
        a.min_value = getAddAttrInfoMinValue(a.attribute, a.quality);
        a.max_value = getAddAttrInfoMaxValue(a.attribute, a.quality);
    }
    m_addAttrInfos = widened;
}

void EquipList::readEnhancements() {
    KvDBReader* r = KvDatabase::shareDataBase()->executeReader("select * from equipment_enhanced_list");
    if (!r) return;
    while (r->next()) {
        EnhancedInfo e;
        e.id = r->getInt("id");
        e.type = r->getInt("type");
        e.lv = r->getInt("lv");
        e.need_officer = r->getInt("need_officer");
        const std::string expend = r->getString("expend");
        // The text "0" means no cost and leaves the three expend fields at 0.
        if (expend != "0") {
            std::vector<int> n = numbersOf(expend);
            if (n.size() < 3)
                eng::logWarning("EquipList", "enhancement %d expend '%s' has fewer than three numbers", e.id,
                                expend.c_str());
            // Fixes the length at three so the indexing below stays in range: "10:4" is logged and
            // read as 10, 4 and 0.
            n.resize(3, 0);
            // The fields are not in text order: "10:4:500" gives expend_first 10, expend_second 4
            // and expend_coin 500.
            e.expend_second = n[1];
            e.expend_first = n[0];
            e.expend_coin = n[2];
        }
        e.rate = r->getInt("rate");
        readStats(r, e);
        m_enhancedInfos.push_back(e);
    }
}

void EquipList::readResetCosts() {
    KvDBReader* r = KvDatabase::shareDataBase()->executeReader("select * from equipment_reset_attribute");
    if (!r) return;
    while (r->next()) {
        ResetAttrInfo e;
        e.quality = r->getInt("quality");
        // A zero cost gets exactly three numbers, but a real one keeps as many as its text holds,
        // so code that indexes expend should check its size.
        if (r->getInt("expend") == 0)
            e.expend = {0, 0, 0};
        else
            e.expend = numbersOf(r->getString("expend"));
        m_resetAttrInfos.push_back(e);
    }
}

void EquipList::readUpStars() {
    KvDBReader* r = KvDatabase::shareDataBase()->executeReader("select * from equipment_up_star");
    if (!r) return;
    while (r->next()) {
        UpStarInfo u;
        u.id = r->getInt("id");
        u.type = r->getInt("type");
        u.quality = r->getInt("quality");
        u.lv = r->getInt("lv");
        u.expend = anaglyExpendInfo(r->getString("expend"));
        u.rate = r->getInt("rate");
        readStats(r, u);
        m_upStarInfos.push_back(u);
    }
}

void EquipList::readCompositions() {
    KvDBReader* r = KvDatabase::shareDataBase()->executeReader("select * from equipment_up_quality");
    if (!r) return;
    while (r->next()) {
        ComposeInfo c;
        c.e_id = r->getInt("e_id");
        c.expend = anaglyExpendInfo(r->getString("expend"));
        c.need_quality = r->getInt("need_quality");
        c.need_enhanced = r->getInt("need_enhanced");
        c.add_num = r->getInt("add_num");
        readStats(r, c);
        c.c_e_id = r->getInt("c_e_id");
        m_composeInfos.push_back(c);
    }
}

// Turns "1:5:10|2:3" into the single cost {1, 5, 10}: the short second part is logged and dropped,
// so the result may hold fewer entries than the text has parts.
std::vector<ExpendInfo> EquipList::anaglyExpendInfo(const std::string& text) {
    std::vector<ExpendInfo> costs;
    std::vector<std::string> parts;
    spliteStr(text.c_str(), parts, '|');
    for (const std::string& part : parts) {
        std::vector<int> n = numbersOf(part);
        if (n.size() < 3) {
            eng::logWarning("EquipList", "expend part '%s' has fewer than three numbers; skipped",
                            part.c_str());
            continue;
        }
        costs.push_back(ExpendInfo{n[0], n[1], n[2]});
    }
    return costs;
}

EquipInfo EquipList::getEquipInfo(int id) const {
    return rowOf(m_equipInfos, id);
}

AddAttrInfo EquipList::getAddAttrInfo(int id) const {
    return rowOf(m_addAttrInfos, id);
}

AddAttrInfo EquipList::getAddAttrInfoByTMP(int attribute, int quality) const {
    AddAttrInfo found;
    for (const AddAttrInfo& a : m_addAttrInfos) {
        // There is no early exit, so the last matching row wins. After loading, rows of one
        // attribute and quality share the same range, and the choice affects only their other
        // columns.
        if (a.attribute == attribute && a.quality == quality) found = a;
    }
    return found;
}

int EquipList::getAddAttrInfoMaxValue(int attribute, int quality) const {
    // Starting at 0 means that no match gives 0, and also that the result is never negative.
    int best = 0;
    for (const AddAttrInfo& a : m_addAttrInfos) {
        if (a.attribute == attribute && a.quality == quality) best = std::max(best, a.max_value);
    }
    return best;
}

int EquipList::getAddAttrInfoMinValue(int attribute, int quality) const {
    // With no matching row the result stays INT_MAX, so a caller asking for an unknown pair must
    // be ready for it.
    int best = INT_MAX;
    for (const AddAttrInfo& a : m_addAttrInfos) {
        if (a.attribute == attribute && a.quality == quality) best = std::min(best, a.min_value);
    }
    return best;
}

// Ignores quality on purpose of scale: the colour index measures a value against the best the
// attribute can reach in any quality.
int EquipList::getAddAttrInfoMaxValueC(int attribute) const {
    int best = 0;
    for (const AddAttrInfo& a : m_addAttrInfos) {
        if (a.attribute == attribute) best = std::max(best, a.max_value);
    }
    return best;
}

int EquipList::getAddAttrColorIndex(int value, const AddAttrInfo& row) const {
    const int max = getAddAttrInfoMaxValueC(row.attribute);
    // An attribute without rows (or only zero maxima) has no share to show.
    if (max <= 0) return 1;
    // Multiplying by 100.0 keeps the fraction: with a maximum of 200, a value of 150 is 75 and
    // gives index 4, while 149 is 74.5 and gives 3. Values above the maximum stay at 5, and
    // negative ones at 1.
    const double p = value * 100.0 / max;
    if (p >= 100) return 5;
    if (p >= 75) return 4;
    if (p >= 50) return 3;
    if (p >= 25) return 2;
    return 1;
}

int EquipList::getAddAttrColor(int value, const AddAttrInfo& row) const {
    // The index is between 1 and 5, so QUALITY_COLOR must have an entry at each of those places.
    return PackColorConfig::QUALITY_COLOR[getAddAttrColorIndex(value, row)];
}

// The first row of that type and level wins. A miss gives a row of zeros, which can be told from a
// real one by its id only if the sheet uses no id 0.
EnhancedInfo EquipList::getEnhancedInfo(int type, int lv) const {
    for (const EnhancedInfo& e : m_enhancedInfos) {
        if (e.type == type && e.lv == lv) return e;
    }
    return EnhancedInfo();
}

ResetAttrInfo EquipList::getResetAttrInfo(int quality) const {
    // Keeps scanning after a hit, so among several rows of one quality the last is taken; out is
    // left alone when there is none.
    auto lastOf = [this](int q, ResetAttrInfo& out) {
        bool found = false;
        for (const ResetAttrInfo& r : m_resetAttrInfos) {
            if (r.quality == q) {
                out = r;
                found = true;
            }
        }
        return found;
    };
    ResetAttrInfo row;
    if (lastOf(quality, row)) return row;
    // Falls back by one quality only: without a row for 4 the row for 3 is used, but if that is
    // missing too the result is a default row and 2 is not tried.
    if (quality > 0 && lastOf(quality - 1, row)) return row;
    return ResetAttrInfo();
}

std::vector<UpStarInfo> EquipList::getEquipUpStarExpendInfo(int type) const {
    std::vector<UpStarInfo> rows;
    for (const UpStarInfo& u : m_upStarInfos) {
        if (u.type == type) rows.push_back(u);
    }
    return rows;
}

ComposeInfo EquipList::getEquipUpExpendInfo(int e_id) const {
    for (const ComposeInfo& c : m_composeInfos) {
        if (c.e_id == e_id) return c;
    }
    return ComposeInfo();
}

Equip* EquipList::getEquipByEid(int id) const {
    for (Equip* e : m_equips) {
        if (e->getId() == id) return e;
    }
    return nullptr;
}

// Takes over the piece in either outcome. Its id must be set first, since a new piece has id 0 and
// a second one with that id would be treated as a duplicate.
void EquipList::addEquip(Equip* piece) {
    if (!piece) return;
    if (getEquipByEid(piece->getId())) {
        // A rejected duplicate is deleted, so the caller must not use its pointer afterwards. The
        // search spares a piece that is already in the list, which would otherwise be left there
        // as a dangling pointer.
        if (std::find(m_equips.begin(), m_equips.end(), piece) == m_equips.end()) delete piece;
        return;
    }
    m_equips.push_back(piece);
}

// Ownership passes to the caller, who must delete the piece or add it again; null means no piece
// has that id.
Equip* EquipList::removeEquip(int id) {
    auto it = std::find_if(m_equips.begin(), m_equips.end(), [id](Equip* e) { return e->getId() == id; });
    if (it == m_equips.end()) return nullptr;
    Equip* piece = *it;
    m_equips.erase(it);
    return piece;
}

// Pointers handed out earlier by getEquipByEid or getPackEquip are dead after this.
void EquipList::clear() {
    for (Equip* e : m_equips)
        delete e;
    m_equips.clear();
}

std::vector<Equip*> EquipList::getPackEquip() const {
    std::vector<Equip*> inBag;
    for (Equip* e : m_equips) {
        // A piece counts as in the bag only with a positive pid and a g_id of 0. The returned
        // vector is new, but the pieces in it still belong to the list.
        if (e->pid() > 0 && e->getGId() == 0) inBag.push_back(e);
    }
    return inBag;
}

void EquipList::update() {
    // An update travels through the selection callback, marked by kUpdateCode, so a listener has
    // to tell that code from an ordinary selection.
    if (listener) listener->onEquipSel(kUpdateCode);
}

} // namespace Korvane
