// Decoding of the arena replies.
#include "union/SportsInfos.h"

#include "frame/KvJsonParser.h"
#include "frame/KvRCHelper.h"
#include "frame/KvString.h"
#include "model/ReplyValue.h"

#include "engine/Array.h"
#include "engine/Dictionary.h"
#include "engine/Log.h"

namespace Korvane {

namespace {

template <typename Info>
void readList(const eng::Dictionary* member, const char* key, std::vector<Info>& out) {
    out.clear();
    eng::Array* entries = replyArray(member, key);
    for (std::size_t i = 0; entries && i < entries->count(); ++i) {
        eng::Ref* element = entries->objectAtIndex(i);
        eng::Dictionary* entry = replyIsObjectText(element) ? replyElementObject(element) : nullptr;
        if (!entry) {
            eng::logWarning("SportsPanel", "\"%s\" entry %zu is not an object: skipped", key, i);
            continue;
        }
        Info info;
        info.decode(entry);
        out.push_back(info);
    }
}

void readName(const eng::Dictionary* entry, const char* key, std::string& out) {
    std::string text;
    if (replyText(entry, key, text)) out = KvRCHelper::serverText(text);
}

} // namespace

void SportsListInfo::decode(const eng::Dictionary* entry) {
    replyInt(entry, "ranking", ranking);
    replyInt(entry, "uid", uid);
    readName(entry, "name", name);
    replyInt(entry, "officer", officer);
}

void SportsLogInfo::decode(const eng::Dictionary* entry) {
    replyInt(entry, "type", type);
    replyInt(entry, "uid", uid);
    readName(entry, "name", name);
    replyInt(entry, "result", result);
    replyInt(entry, "time", time);
    replyText(entry, "report", report);
    replyInt(entry, "atk_ranking", atk_ranking);
    replyInt(entry, "dfd_ranking", dfd_ranking);
}

void RspGetSportsInfo::decode(const eng::Dictionary* member) {
    replyInt(member, "ranking", ranking);
    replyInt(member, "win_num", win_num);
    readList(member, "log", log);
    readList(member, "list", list);
    readList(member, "top", top);
}

void RspDoGetDayRank::decode(const eng::Dictionary* member) {
    rewards.clear();
    replyInt(member, "get_prestige", get_prestige);
    eng::Array* items = replyArray(member, "reward");
    for (std::size_t i = 0; items && i < items->count(); ++i) {
        // Each item is [type, id, count]; one short of a part is no item.
        auto* text = dynamic_cast<KvString*>(items->objectAtIndex(i));
        eng::Array* parts = text ? KvJsonParser::readJsonArray(text) : nullptr;
        std::vector<int> numbers;
        for (std::size_t k = 0; parts && k < parts->count(); ++k) {
            auto* part = dynamic_cast<KvString*>(parts->objectAtIndex(k));
            numbers.push_back(part ? replyToInt(part->getCString()) : 0);
        }
        if (numbers.size() < 3) {
            eng::logWarning("SportsPanel", "reward item %zu has %zu of its 3 numbers: skipped", i,
                            numbers.size());
            continue;
        }
        ItemInfo item;
        item.type = numbers[0];
        item.id = numbers[1];
        item.num = numbers[2];
        rewards.push_back(item);
    }
}

} // namespace Korvane
