// Reading the arena's day reward table and matching a rank.
#include "union/SportsRewardList.h"

#include "frame/KvDatabase.h"
#include "frame/KvString.h"
#include "model/ReplyValue.h"

#include "engine/Log.h"
#include "engine/ResetHooks.h"

namespace Korvane {

// Turns the sports_reward table into rows held in memory, so matching a rank never goes back to
// the database. The first instance() call builds the object and its constructor does the whole
// read; reset() discards it, and the following instance() call reads again. Lookups scan the rows
// in the order the query returned them.
SportsRewardList* SportsRewardList::_instance = nullptr;

SportsRewardList* SportsRewardList::instance() {
    if (!_instance) {
        // The test kit's reset lets the table go, so the next use reads the database then in place.
        static const bool s_registered = (eng::ResetHooks::add(&SportsRewardList::reset), true);
        (void)s_registered;
        _instance = new SportsRewardList();
    }
    return _instance;
}

// Does nothing harmful before the first use, since deleting null is allowed. Pointers and row
// references obtained earlier dangle afterwards.
void SportsRewardList::reset() {
    delete _instance;
    _instance = nullptr;
}

SportsRewardList::SportsRewardList() {
    KvDatabase* db = KvDatabase::shareDataBase();
    // A failed open still leaves an object with no rows, and because it stays in _instance the
    // read is not tried again until reset().
    if (!db->open()) {
        eng::logWarning("SportsRewardList", "no configuration database: no day rewards");
        return;
    }
    if (KvDBReader* reader = db->executeReader("select * from sports_reward")) {
        while (reader->next()) {
            SPRewardInfo row;
            row.start = reader->getInt("start");
            row.end = reader->getInt("end");
            row.rewards = parseInfo(reader->getString("info"));
            row.type = reader->getInt("type");
            m_rows.push_back(row);
        }
    }
    db->close();
}

std::vector<ItemInfo> SportsRewardList::parseInfo(const std::string& info) {
    std::vector<ItemInfo> items;
    std::vector<std::string> parts;
    spliteStr(info.c_str(), parts, '|');
    for (const std::string& part : parts) {
        std::vector<std::string> numbers;
        spliteStr(part.c_str(), numbers, ':');
        if (numbers.size() < 3) {
            eng::logWarning("SportsRewardList", "reward \"%s\" short of a part: skipped", part.c_str());
            continue;
        }
        // The type comes second.
        ItemInfo item;
        // "5:2:10" gives id 5, type 2 and num 10; parts after the third are ignored.
        item.id = replyToInt(numbers[0].c_str());
        item.type = replyToInt(numbers[1].c_str());
        item.num = replyToInt(numbers[2].c_str());
        items.push_back(item);
    }
    return items;
}

std::vector<ItemInfo> SportsRewardList::checkDayRewards(int rank) const {
    for (const SPRewardInfo& row : m_rows) {
        if (row.type != 1 || rank < row.start) continue;
        // A row whose end lies below its start has no upper limit: start 101 with end 0 covers
        // rank 150, while start 1 with end 10 stops at 10.
        if (row.end < row.start || rank <= row.end) return row.rewards;
    }
    return {};
}

} // namespace Korvane
