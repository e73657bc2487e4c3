// Reading the union contest's reward tables.
#include "union/BestUnionRewardList.h"

#include "frame/KvDatabase.h"
#include "frame/KvString.h"
#include "model/ReplyValue.h"

#include "engine/Log.h"

namespace Korvane {

// Reads two reward tables from the configuration database into memory and answers lookups by id
// from there. init loads both once and raises a flag, while clear empties them and lowers it so
// that the next init reads again. Lookups search only the loaded rows, so init has to run first.
BestUnionRewardList* BestUnionRewardList::instance() {
    static BestUnionRewardList* s_instance = new BestUnionRewardList();
    return s_instance;
}

BestUnionRewardList::BestUnionRewardList() = default;

BestUnionRewardList::BestUnionRewardList(const char* betTable, const char* resultTable, const char* tag)
    : m_betTable(betTable), m_resultTable(resultTable), m_tag(tag) {}

void BestUnionRewardList::init() {
    if (loaded) return;
    initBetRewardListSheet();
    initResultRewardListSheet();
    loaded = true;
}

void BestUnionRewardList::clear() {
    betRewards.clear();
    resultRewards.clear();
    loaded = false;
}

// Splits entries at "|" and their numbers at ":". "1:20:3|2:5:1" gives two items, the first with
// type 1, id 20 and num 3. An entry such as "1:20" is skipped with a warning and the rest still
// count; numbers after the third are ignored.
std::vector<ItemInfo> BestUnionRewardList::parseInfo(const std::string& info) {
    std::vector<ItemInfo> items;
    std::vector<std::string> entries;
    spliteStr(info.c_str(), entries, '|');
    for (const std::string& entry : entries) {
        std::vector<std::string> numbers;
        spliteStr(entry.c_str(), numbers, ':');
        if (numbers.size() < 3) {
            eng::logWarning("BestUnionRewardList", "reward \"%s\" short of a number: skipped", entry.c_str());
            continue;
        }
        ItemInfo item;
        item.type = replyToInt(numbers[0].c_str());
        item.id = replyToInt(numbers[1].c_str());
        item.num = replyToInt(numbers[2].c_str());
        items.push_back(item);
    }
    return items;
}

void BestUnionRewardList::initBetRewardListSheet() {
    // Cleared before the database is opened, so a repeated load adds no duplicates and a failed
    // one leaves the list empty.
    betRewards.clear();
    KvDatabase* db = KvDatabase::shareDataBase();
    if (!db->open()) {
        eng::logWarning(m_tag, "no configuration database: no support rewards");
        return;
    }
    if (KvDBReader* reader = db->executeReader((std::string("select * from ") + m_betTable).c_str())) {
        while (reader->next()) {
            BetRewardInfo row;
            row.id = reader->getInt("id");
            row.desc = reader->getString("desc");
            betRewards.push_back(row);
        }
    }
    db->close();
}

void BestUnionRewardList::initResultRewardListSheet() {
    resultRewards.clear();
    KvDatabase* db = KvDatabase::shareDataBase();
    if (!db->open()) {
        eng::logWarning(m_tag, "no configuration database: no result rewards");
        return;
    }
    if (KvDBReader* reader = db->executeReader((std::string("select * from ") + m_resultTable).c_str())) {
        while (reader->next()) {
            ResultRewardInfo row;
            row.id = reader->getInt("id");
            row.desc = reader->getString("desc");
            row.items = parseInfo(reader->getString("info"));
            resultRewards.push_back(row);
        }
    }
    // Closed only after the loop, because the reader draws its rows from the open database.
    db->close();
}

// Returns a copy of the first row with this id, or a default-made row when none matches, so
// callers get no null to test for.
BetRewardInfo BestUnionRewardList::getBetRewardInfo(int id) const {
    for (const BetRewardInfo& row : betRewards)
        if (row.id == id) return row;
    return BetRewardInfo();
}

ResultRewardInfo BestUnionRewardList::getResultRewardInfo(int id) const {
    for (const ResultRewardInfo& row : resultRewards)
        if (row.id == id) return row;
    return ResultRewardInfo();
}

} // namespace Korvane
