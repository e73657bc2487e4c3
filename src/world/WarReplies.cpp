// Decoding of the national war panels' replies.
#include "world/WarReplies.h"

#include "world/WorldReplyReader.h"

#include "frame/KvRCHelper.h"
#include "frame/KvString.h"
#include "model/ReplyValue.h"

#include "engine/Array.h"
#include "engine/Dictionary.h"
#include "engine/Log.h"

namespace Korvane {

namespace {

// Copies parsed reply members into plain records, field by field. Replies that hold a list empty
// it and pass it with its record type to the shared reader, under one common log tag. The two
// feats shop replies carry their cards in a single text instead, which readFeatsCards splits.
// Since lists are emptied first, a record can be decoded into again.
template <typename Info>
void readObjects(const eng::Dictionary* dict, const char* key, std::vector<Info>& out) {
    WorldReplyReader::readObjects(dict, key, "WarReplies", out);
}

std::string serverText(const eng::Dictionary* dict, const char* key) {
    return WorldReplyReader::serverText(dict, key);
}

} // namespace

void WarLogInfo::decode(const eng::Dictionary* dict) {
    replyInt(dict, "type", type);
    replyInt(dict, "uid", uid);
    name = serverText(dict, "name");
    replyInt(dict, "result", result);
    replyInt(dict, "time", time);
    // Taken without the serverText step that the name gets; for types 1 and 2 the panel hands this
    // text to WorldScene::doWar as it stands.
    replyText(dict, "report", report);
    replyInt(dict, "city", city);
}

// A true result means that the text was a list, not that a card was read: if every card is too
// short, the result is true and out is empty.
bool readFeatsCards(const std::string& text, std::vector<ItemIndexInfo>& out) {
    // Emptied before the test, so that "0" also removes the cards of an earlier draw.
    out.clear();
    if (replyToInt(text.c_str()) == 0) return false;
    std::vector<std::string> cards;
    spliteStr(text.c_str(), cards, '|');
    for (std::size_t k = 0; k < cards.size(); ++k) {
        std::vector<std::string> fields;
        spliteStr(cards[k].c_str(), fields, ':');
        if (fields.size() < 3) {
            eng::logWarning("WarReplies", "feats card \"%s\" has fewer than three fields: skipped",
                            cards[k].c_str());
            continue;
        }
        ItemIndexInfo card;
        card.item.type = replyToInt(fields[0].c_str());
        card.item.id = replyToInt(fields[1].c_str());
        card.item.num = replyToInt(fields[2].c_str());
        // Skipped cards use up their place: in "1:5:2|1:6|3:7:1" the middle card is dropped, and
        // the other two get places 1 and 3, not 1 and 2.
        card.pos = static_cast<int>(k) + 1;
        out.push_back(card);
    }
    return true;
}

void RspGetFeatsShop::decode(const eng::Dictionary* dict) {
    replyInt(dict, "feats", feats);
    std::string text;
    replyText(dict, "item", text);
    has_item = readFeatsCards(text, item);
}

void RspRefreshFeatsShop::decode(const eng::Dictionary* dict) {
    std::string text;
    replyText(dict, "item", text);
    has_item = readFeatsCards(text, item);
}

void RewardRankInfo::decode(const eng::Dictionary* dict) {
    replyInt(dict, "type", type);
    replyInt(dict, "rank", rank);
    replyInt(dict, "medal", medal);
    replyInt(dict, "country", country);
    replyInt(dict, "task", task);
    content = serverText(dict, "content");
    replyInt(dict, "is_use", is_use);
}

void RspGetMedalReward::decode(const eng::Dictionary* dict) {
    list.clear();
    readObjects(dict, "list", list);
}

void MedalInfo::decode(const eng::Dictionary* dict) {
    replyInt(dict, "rank", rank);
    replyInt(dict, "uid", uid);
    // Kept as received; WarRankItem::setRes puts it through KvRCHelper::serverText when it fills a
    // row, whereas a war log name is converted on decoding.
    replyText(dict, "name", name);
    replyInt(dict, "officer", officer);
    replyInt(dict, "medal", medal);
}

void RspGetMedalRank::decode(const eng::Dictionary* dict) {
    list.clear();
    readObjects(dict, "list", list);
    replyInt(dict, "page", page);
    replyInt(dict, "nums", nums);
    replyInt(dict, "type", type);
    replyText(dict, "user", user);
}

void HistroyInfo::decode(const eng::Dictionary* dict) {
    win_time = serverText(dict, "win_time");
    replyInt(dict, "win_country", win_country);
    // A text of "A|B|" yields three names, the last one empty, so whoever reads the list must
    // expect an empty name.
    win_users.clear();
    // Every piece counts, the empty one after a closing '|' included.
    spliteStr(serverText(dict, "win_users").c_str(), win_users, '|');
}

void RspHistroy::decode(const eng::Dictionary* dict) {
    list.clear();
    readObjects(dict, "history", list);
}

} // namespace Korvane
