// Decoding of the corps replies.
#include "world/CorpsReplies.h"

#include "world/WorldReplyReader.h"

#include "frame/KvRCHelper.h"
#include "model/ReplyValue.h"

#include "engine/Array.h"
#include "engine/Dictionary.h"
#include "engine/Log.h"

namespace Korvane {

namespace {

// Copies reply dictionaries into plain records, one member at a time. Lists go through the shared
// reader, which calls back with each object entry; the stationed corps nest a second such walk for
// their effects. The helpers here only fix the name passed to that reader and shorten the calls.
template <typename Read> void eachObject(const eng::Dictionary* dict, const char* key, Read read) {
    WorldReplyReader::eachObject(dict, key, "CorpsInfoTip", read);
}

std::string serverTextOf(const eng::Dictionary* dict, const char* key) {
    return WorldReplyReader::serverText(dict, key);
}

} // namespace

void WorldCorpsInfo::decode(const eng::Dictionary* dict) {
    replyInt(dict, "id", id);
    name = serverTextOf(dict, "name");
    replyInt(dict, "country", country);
    union_name = serverTextOf(dict, "union_name");
    replyInt(dict, "officer", officer);
    replyInt(dict, "prestige", prestige);
    replyInt(dict, "medal", medal);
    replyInt(dict, "war_num", war_num);
    replyInt(dict, "war_score", war_score);
}

void RspGetCityCorps::decode(const eng::Dictionary* dict) {
    // Cleared before the country test, so a record used again with country 0 does not keep its
    // former corps.
    list.clear();
    replyInt(dict, "country", country);
    replyInt(dict, "num", num);
    replyInt(dict, "page", page);
    if (country == 0) return;
    eachObject(dict, "info", [this](const eng::Dictionary* entry) {
        // A new record for each entry keeps absent members from taking over the previous corps'
        // values.
        CityCorpsInfo corps;
        replyInt(entry, "uid", corps.uid);
        corps.name = serverTextOf(entry, "name");
        replyInt(entry, "prestige", corps.prestige);
        eachObject(entry, "effect", [&corps](const eng::Dictionary* one) {
            CityCorpsEffect effect;
            replyInt(one, "effect_id", effect.effect_id);
            replyInt(one, "addition", effect.addition);
            replyInt(one, "remain_times", effect.remain_times);
            // An effect whose remaining count is absent stays at 0 and is dropped as well.
            if (effect.remain_times > 0) corps.effects.push_back(effect);
        });
        // The list stores a copy, so the effects have to be collected before this.
        list.push_back(corps);
    });
}

} // namespace Korvane
