// Reading the server state of an equipment piece.
#include "model/UpItemInfo.h"

#include "frame/KvString.h"
#include "model/ReplyValue.h"

namespace Korvane {

namespace {

// The ':'-numbers of each '|'-part; "0" or an empty text gives none.
std::vector<std::vector<int>> numberParts(const std::string& text) {
    std::vector<std::vector<int>> parts;
    // Without this check the lone "0" would come back as one part holding a single 0 instead of as
    // no parts at all.
    if (text.empty() || text == "0") return parts;
    std::vector<std::string> pieces;
    // Two levels of splitting: "1:20|3:40" is cut into "1:20" and "3:40", which become {1, 20} and
    // {3, 40}.
    spliteStr(text.c_str(), pieces, '|');
    for (const std::string& piece : pieces) {
        std::vector<std::string> numbers;
        spliteStr(piece.c_str(), numbers, ':');
        std::vector<int> values;
        for (const std::string& n : numbers)
            values.push_back(replyToInt(n.c_str()));
        parts.push_back(values);
    }
    return parts;
}

} // namespace

void UpItemInfo::decode(const eng::Dictionary* dict) {
    *this = UpItemInfo();
    // The object was emptied just above because replyInt leaves its target alone when a member is
    // absent; a reused object would otherwise keep old numbers and collect its lists twice.
    replyInt(dict, "id", id);
    replyInt(dict, "e_id", e_id);
    replyInt(dict, "quality", quality);
    replyInt(dict, "enhanced_lv", enhanced_lv);
    replyInt(dict, "attack", attack);
    replyInt(dict, "defense", defense);
    replyInt(dict, "hp", hp);
    replyInt(dict, "three", three);
    replyInt(dict, "status", status);
    replyInt(dict, "g_id", g_id);
    replyInt(dict, "skill_atk", skill_atk);
    replyInt(dict, "skill_dfd", skill_dfd);
    replyInt(dict, "war_score", war_score);
    std::string text;
    if (replyText(dict, "star_lv", text)) {
        for (const std::vector<int>& p : numberParts(text)) {
            if (p.size() < 2) continue;
            // The third number is optional: "2:5" is stored with 0 in last place, "2:5:1" with 1.
            stars.push_back(StarInfo{p[0], p[1], p.size() > 2 ? p[2] : 0});
        }
    }
    if (replyText(dict, "attribute", text)) {
        for (const std::vector<int>& p : numberParts(text)) {
            if (p.size() >= 2) attributes.push_back(AddAttr{p[0], p[1]});
        }
    }
    if (replyText(dict, "reset_info", text)) {
        std::vector<std::string> halves;
        spliteStr(text.c_str(), halves, '-');
        const int number = replyToInt(halves[0].c_str());
        if (halves.size() > 1) {
            // One number in front of the '-' is shared by the pairs behind it. "7-1:20|0:5" gives
            // a single entry {7, 1, 20}, as a pair with a 0 in either place is dropped.
            for (const std::vector<int>& p : numberParts(halves[1])) {
                if (p.size() >= 2 && p[0] != 0 && p[1] != 0) resets.push_back(ResetInfo{number, p[0], p[1]});
            }
        }
    }
}

} // namespace Korvane
