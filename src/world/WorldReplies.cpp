// Decoding of the world map's replies.
#include "world/WorldReplies.h"

#include "world/WorldReplyReader.h"

#include "frame/KvRCHelper.h"
#include "frame/KvString.h"
#include "model/ReplyValue.h"

#include "engine/Array.h"
#include "engine/Dictionary.h"
#include "engine/Log.h"

#include <string>

namespace Korvane {

namespace {

// Fills the world map's plain reply records from dictionaries. The city and country replies clear
// their list and refill it through WorldReplyReader, which calls the decode of the record type for
// each object entry. The defenders' reply walks its entries itself, because a flag in the same
// reply decides what kind they are. Entries that do not fit are logged and left out, so one bad
// entry does not cost the rest of the list.
template <typename Info> void readList(const eng::Dictionary* dict, const char* key, std::vector<Info>& out) {
    WorldReplyReader::readObjects(dict, key, "WorldScene", out);
}

} // namespace

void CountryInfo::decode(const eng::Dictionary* dict) {
    replyInt(dict, "country", country);
    replyInt(dict, "city_num", city_num);
    replyInt(dict, "old_city_num", old_city_num);
    replyInt(dict, "num", num);
    replyInt(dict, "live_num", live_num);
    // Cleared before the early return below, so a reply without the text leaves no counts from an
    // earlier decode.
    city_info.clear();
    std::string text;
    if (!replyText(dict, "city_info", text)) return;
    // A text such as "1:4|2:7" becomes two counts, type 1 with num 4 and type 2 with num 7.
    for (const auto& item : WorldReplyReader::pairs(text, "WorldScene", "\"city_info\"")) {
        CityCount count;
        count.type = replyToInt(item.first.c_str());
        count.num = replyToInt(item.second.c_str());
        city_info.push_back(count);
    }
}

// The first count with the type wins; a type the reply did not list reads as 0.
int CountryInfo::getOldCityNumByType(int type) const {
    for (const CityCount& count : city_info)
        if (count.type == type) return count.num;
    return 0;
}

void CityListInfo::decode(const eng::Dictionary* dict) {
    replyInt(dict, "c_id", c_id);
    replyInt(dict, "country", country);
}

void BaseInfo::decode(const eng::Dictionary* dict) {
    replyInt(dict, "country", country);
    if (country == 0) return;
    replyInt(dict, "action", action);
    replyInt(dict, "feats", feats);
    replyInt(dict, "medal", medal);
    replyInt(dict, "use_num", use_num);
    replyInt(dict, "shift_num", shift_num);
    replyInt(dict, "shift_time", shift_time);
    replyInt(dict, "day_medal", day_medal);
    replyInt(dict, "post", post);
    replyInt(dict, "post_num", post_num);
    replyInt(dict, "win_num", win_num);
}

void RspGetCityList::decode(const eng::Dictionary* dict) {
    list.clear();
    // Decoded into a temporary list first, since readObjects() appends each object it decodes and
    // the owner can only be checked afterwards.
    std::vector<CityListInfo> all;
    readList(dict, "list", all);
    for (const CityListInfo& city : all) {
        if (city.country < 0 || city.country > 3) {
            eng::logWarning("WorldScene", "city %d with owner %d outside 0 to 3: skipped", city.c_id,
                            city.country);
            continue;
        }
        list.push_back(city);
    }
    replyInt(dict, "next_time", next_time);
    replyInt(dict, "country", country);
    std::string flag;
    // Only the exact text "1" gives true; a missing member leaves the flag as it was.
    if (replyText(dict, "send", flag)) send = flag == "1";
}

void RspGetCountry::decode(const eng::Dictionary* dict) {
    list.clear();
    readList(dict, "list", list);
}

void RspDoGetWarId::decode(const eng::Dictionary* dict) {
    npcs.clear();
    players.clear();
    int flag = 0;
    replyInt(dict, "npc", flag);
    // Settled before the loop because it decides how each entry is read; with both lists cleared
    // above, at most one of them is filled.
    npc = flag == 1;
    eng::Array* entries = replyArray(dict, "war_info");
    for (std::size_t i = 0; entries && i < entries->count(); ++i) {
        eng::Ref* element = entries->objectAtIndex(i);
        if (npc) {
            const KvString* text = dynamic_cast<const KvString*>(element);
            // The cast alone is not enough: an entry can be a string holding an object's text, and
            // replyToInt() would make a corps id of it.
            if (!text || replyIsObjectText(element)) {
                eng::logWarning("CityLayer", "\"war_info\" entry %zu is no corps id: skipped", i);
                continue;
            }
            npc_info corps;
            corps.id = replyToInt(text->getCString());
            npcs.push_back(corps);
            continue;
        }
        eng::Dictionary* entry = replyIsObjectText(element) ? replyElementObject(element) : nullptr;
        if (!entry) {
            eng::logWarning("CityLayer", "\"war_info\" entry %zu is not a player: skipped", i);
            continue;
        }
        nnpc_info player;
        replyInt(entry, "uid", player.uid);
        player.name = WorldReplyReader::serverText(entry, "name");
        replyInt(entry, "prestige", player.prestige);
        replyInt(entry, "war_score", player.war_score);
        players.push_back(player);
    }
}

} // namespace Korvane
