// Decoding of the union bracket.
#include "union/RspBUMatchShow.h"

#include "model/ReplyValue.h"
#include "union/ContestReply.h"

#include "engine/Log.h"

#include <algorithm>

namespace Korvane {

// Decodes the union bracket and keeps the entries that have a valid, unused position and an id. A
// position is ten times the slot (1 to 16) plus the side (0 or 1): 161 is slot 16, side 1, while
// 12 and 5 are refused. decode() reads the two plain numbers and leaves the entries to
// decodeMatch(), which takes the key names and the log tag as parameters.
bool RspBUMatchShow::isValidPos(int pos) {
    const int slot = pos / 10;
    const int side = pos % 10;
    return pos > 0 && slot >= 1 && slot <= 16 && (side == 0 || side == 1);
}

void RspBUMatchShow::decode(const eng::Dictionary* member) {
    bet_union = ContestReply::number(member, "bet_union");
    old = ContestReply::number(member, "old");
    decodeMatch(member, "union_id", "union_name", "RspBUMatchShow", match);
}

void RspBUMatchShow::decodeMatch(const eng::Dictionary* member, const char* idKey, const char* nameKey,
                                 const char* tag, std::vector<MatchInfo>& match) {
    // Cleared first, so nothing of an earlier reply remains when this one has no entries.
    match.clear();
    ContestReply::objects(member, "match", tag, [&](const eng::Dictionary* entry) {
        MatchInfo info;
        if (!replyInt(entry, "pos", info.pos) || !isValidPos(info.pos)) {
            eng::logWarning(tag, "bracket entry without a valid \"pos\": skipped");
            return;
        }
        const int pos = info.pos;
        // The first entry at a position wins. The scan stays short, as there are at most 16 * 2 =
        // 32 valid positions.
        if (std::any_of(match.begin(), match.end(), [pos](const MatchInfo& m) { return m.pos == pos; })) {
            eng::logWarning(tag, "second bracket entry at %d: skipped", pos);
            return;
        }
        // Without its id an entrant can be neither supported nor told apart.
        if (!replyInt(entry, idKey, info.id)) {
            eng::logWarning(tag, "bracket entry at %d without \"%s\": skipped", pos, idKey);
            return;
        }
        std::string name;
        // This read serves only the warning; the entry is kept, and its name comes from
        // ContestReply::name().
        if (!replyText(entry, nameKey, name)) eng::logWarning(tag, "bracket entry at %d without a name", pos);
        info.name = ContestReply::name(entry, nameKey);
        // The results of these reads are ignored, so an entry without them still counts.
        replyInt(entry, "result", info.result);
        replyInt(entry, "rank", info.rank);
        replyInt(entry, "officer", info.officer);
        replyInt(entry, "bet_num", info.bet_num);
        match.push_back(info);
    });
}

} // namespace Korvane
