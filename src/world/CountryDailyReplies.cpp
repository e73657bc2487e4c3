// Decoding of the national war's daily replies.
#include "world/CountryDailyReplies.h"

#include "frame/KvJsonParser.h"
#include "frame/KvRCHelper.h"
#include "frame/KvString.h"
#include "model/ReplyValue.h"

#include "engine/Array.h"
#include "engine/Dictionary.h"
#include "engine/Log.h"

namespace Korvane {

namespace {

// "a:b[:c]" items joined by '|' as rows of `width` numbers; a value of "0" (or none) is no list.
std::vector<std::vector<int>> numberRows(const eng::Dictionary* dict, const char* key, std::size_t width) {
    std::vector<std::vector<int>> rows;
    std::string text;
    if (!replyText(dict, key, text) || text.empty() || text == "0") return rows;
    std::vector<std::string> items;
    spliteStr(text.c_str(), items, '|');
    for (const std::string& item : items) {
        std::vector<std::string> parts;
        spliteStr(item.c_str(), parts, ':');
        // An item must have exactly the expected number of parts: with width 2, "3:5" becomes {3,
        // 5}, while "3" and "3:5:1" are skipped. The callers index the rows without a check and
        // rely on this.
        bool whole = parts.size() == width;
        for (std::size_t i = 0; whole && i < parts.size(); ++i)
            whole = !parts[i].empty();
        if (!whole) {
            // An empty item is dropped silently; only one with text in it is worth a warning.
            if (!item.empty())
                eng::logWarning("CountryRationsPanel", "\"%s\" item \"%s\" skipped", key, item.c_str());
            continue;
        }
        std::vector<int> row;
        for (const std::string& part : parts)
            row.push_back(replyToInt(part.c_str()));
        rows.push_back(row);
    }
    return rows;
}

} // namespace

void RspGetCountryRations::decode(const eng::Dictionary* dict) {
    replyText(dict, "day", day);
    replyInt(dict, "country", country);
    // Both lists are emptied first, so a missing member leaves an empty list, whereas the single
    // values keep what they held.
    city_info.clear();
    for (const std::vector<int>& row : numberRows(dict, "city_info", 2))
        city_info.push_back({row[0], row[1]});
    city_reward.clear();
    // An item "1:20:300" fills the first three fields of the reward; the fourth has no counterpart
    // in the reply and is set to 0.
    for (const std::vector<int>& row : numberRows(dict, "city_reward", 3))
        city_reward.push_back({row[0], row[1], row[2], 0});
    replyText(dict, "get_rations", get_rations);
}

void RspDoGetRations::decode(const eng::Dictionary* dict) {
    reward.clear();
    eng::Array* entries = replyArray(dict, "reward");
    // A null array ends the loop at once and leaves the reward empty.
    for (std::size_t i = 0; entries && i < entries->count(); ++i) {
        auto* text = dynamic_cast<KvString*>(entries->objectAtIndex(i));
        // Each entry is itself a string of JSON such as "[1,20,300]", so it is parsed a second
        // time.
        eng::Array* triple = text ? KvJsonParser::readJsonArray(text->getCString()) : nullptr;
        // More than three elements are accepted and the extra ones ignored.
        if (!triple || triple->count() < 3) {
            eng::logWarning("CountryRationsPanel", "\"reward\" entry %zu is not [type, id, num]: skipped", i);
            continue;
        }
        int values[3] = {0, 0, 0};
        for (std::size_t k = 0; k < 3; ++k) {
            auto* value = dynamic_cast<KvString*>(triple->objectAtIndex(k));
            // An element that is not a string counts as 0 and does not discard the entry.
            values[k] = value ? replyToInt(value->getCString()) : 0;
        }
        reward.push_back({values[0], values[1], values[2], 0});
    }
    replyInt(dict, "prestige", prestige);
    replyInt(dict, "feats", feats);
}

void RspGetCountryTask::decode(const eng::Dictionary* dict) {
    std::string text;
    // The bracket is searched for in the whole text, so a task object containing a '[' at any
    // depth is passed over too.
    if (replyText(dict, "task", text) && text.find('[') == std::string::npos) {
        if (eng::Dictionary* task = replyObject(dict, "task")) {
            replyInt(task, "id", id);
            replyInt(task, "city_id", city_id);
            replyInt(task, "country", country);
            replyInt(task, "is_get", is_get);
        }
    }
    // Read from the outer object, so it is taken over even when there is no task.
    replyInt(dict, "use_task", use_task);
}

} // namespace Korvane
