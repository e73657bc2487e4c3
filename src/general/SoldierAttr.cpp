/*
 * Loads one level of a soldier type's science from the configuration database. setData empties the
 * record, opens the database, runs one query and splits the text columns into id and value maps. A
 * failed open or a missing row leaves the emptied record, which hasRow reports as false.
 */
#include "general/SoldierAttr.h"

#include "frame/KvDBReader.h"
#include "frame/KvDatabase.h"
#include "frame/KvString.h"
#include "model/ReplyValue.h"

#include <vector>

namespace Korvane {

namespace {

// "id:value" pairs joined by '|'; a pair without its value is skipped.
std::map<int, int> pairsOf(const std::string& text) {
    std::map<int, int> out;
    std::vector<std::string> items;
    spliteStr(text.c_str(), items, '|');
    for (const std::string& item : items) {
        std::vector<std::string> pair;
        spliteStr(item.c_str(), pair, ':');
        if (pair.size() < 2) continue;
        // "3:200|5:40" gives 3 -> 200 and 5 -> 40. If an id comes twice, the later value replaces
        // the earlier one.
        out[replyToInt(pair[0].c_str())] = replyToInt(pair[1].c_str());
    }
    return out;
}

} // namespace

void SoldierAttr::init() {
    type = 0;
    level = 0;
    name.clear();
    cost.clear();
    addValue.clear();
    allValue.clear();
}

void SoldierAttr::setData(unsigned char soldierType, unsigned char lv) {
    init();
    KvDatabase* db = KvDatabase::shareDataBase();
    if (!db->open()) return;
    KvDBReader* r = db->executeReader(
        "select name,expend,add_value,all_value from soldier_science_attri where s_id=? and lv=?",
        {KvDatabase::Value(int(soldierType)), KvDatabase::Value(int(lv))});
    if (r && r->next()) {
        // The type is set only once a row is found, because hasRow judges by it alone.
        type = soldierType;
        level = lv;
        name = r->getString("name");
        cost = pairsOf(r->getString("expend"));
        addValue = pairsOf(r->getString("add_value"));
        allValue = pairsOf(r->getString("all_value"));
    }
    // Closing comes after the last column is read and also runs when no row was found.
    db->close();
}

} // namespace Korvane
