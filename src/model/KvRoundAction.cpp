// Reads one action from its JSON object text, members in the order "a", "b", "e", "d", "f". The
// small arrays are read into lists kept for the next action, so a report costs few heap calls.
#include "model/KvRoundAction.h"

#include "frame/KvJsonParser.h"
#include "model/ReportCompactCursor.h"
#include "model/ReportFields.h"

namespace Korvane {

bool KvRoundAction::readCompact(std::string_view record) {
    // Read aside first: a record that turns out not to be plain leaves this action as it was.
    thread_local std::vector<KvEffectBuff> buffsRead;
    thread_local std::vector<KvMovePos> movesRead;
    buffsRead.clear();
    movesRead.clear();
    int32_t actorRead = 0;
    KvActionAttack hit;
    bool seen[4] = {false, false, false, false}; // a, b, e, f
    const char* p = record.data();
    const char* const end = p + record.size();
    while (true) {
        // A piece: its key letter, the bar, then numbers in the form its key gives, up to the next
        // colon; casts, other or repeated keys and anything else are the converter's.
        if (end - p < 2 || p[1] != '|') return false;
        const char key = p[0];
        const int slot = key == 'a' ? 0 : key == 'b' ? 1 : key == 'e' ? 2 : key == 'f' ? 3 : -1;
        if (slot < 0 || seen[slot]) return false;
        seen[slot] = true;
        ReportCompactCursor cursor(p + 2, end);
        if (slot == 0) {
            if (!cursor.number(actorRead) || !cursor.atPieceEnd()) return false;
        } else if (slot == 1) {
            if (!cursor.pairs([](int32_t id, int32_t value) { buffsRead.push_back({id, value}); }))
                return false;
        } else if (slot == 2) {
            if (!cursor.pairs([](int32_t first, int32_t second) {
                    movesRead.push_back({static_cast<uint8_t>(first), static_cast<uint8_t>(second)});
                }))
                return false;
        } else {
            int32_t at[2], numbers[5];
            if (!cursor.numbers(at, 2) || !cursor.take(',') || !cursor.numbers(numbers, 5) ||
                !cursor.atPieceEnd())
                return false;
            hit.first = static_cast<uint8_t>(at[0]);
            hit.second = static_cast<uint8_t>(at[1]);
            for (int i = 0; i < 3; ++i)
                hit.numbers[i] = numbers[i];
            hit.bytes[0] = static_cast<uint8_t>(numbers[3]);
            hit.bytes[1] = static_cast<uint8_t>(numbers[4]);
        }
        const char* stop = cursor.position();
        if (stop == end) break;
        p = stop + 1;
    }
    if (!seen[0]) return false;
    // Assigned rather than swapped in, so an action read again keeps its lists' room.
    actor = actorRead;
    buffs.assign(buffsRead.begin(), buffsRead.end());
    skills.clear();
    moves.assign(movesRead.begin(), movesRead.end());
    attack.clear();
    if (seen[3]) attack.push_back(hit);
    return true;
}

void KvRoundAction::read(const char* text) {
    thread_local KvJsonTexts list;
    thread_local KvJsonTexts pair;
    eng::Dictionary* object = KvJsonParser::readJsonObject(text);
    actor = ReportFields::number(object, "a");
    if (const KvString* b = ReportFields::member(object, "b")) {
        KvJsonParser::readJsonArray(b->getCString(), list);
        for (std::size_t i = 0; i < list.size(); ++i) {
            ReportFields::array(list, i, pair);
            buffs.push_back({ReportFields::number(pair, 0), ReportFields::number(pair, 1)});
        }
    }
    if (const KvString* e = ReportFields::member(object, "e")) {
        KvJsonParser::readJsonArray(e->getCString(), list);
        for (std::size_t i = 0; i < list.size(); ++i) {
            ReportFields::array(list, i, pair);
            moves.push_back({ReportFields::byte(pair, 0), ReportFields::byte(pair, 1)});
        }
    }
    if (const KvString* d = ReportFields::member(object, "d")) {
        KvJsonParser::readJsonArray(d->getCString(), list);
        for (std::size_t i = 0; i < list.size(); ++i) {
            KvActionSkill skill;
            skill.read(list.text(i));
            skills.push_back(skill);
        }
    }
    if (const KvString* f = ReportFields::member(object, "f")) {
        KvJsonParser::readJsonArray(f->getCString(), list);
        KvActionAttack hit;
        ReportFields::array(list, 0, pair);
        hit.first = ReportFields::byte(pair, 0);
        hit.second = ReportFields::byte(pair, 1);
        ReportFields::array(list, 1, pair);
        for (int i = 0; i < 3; ++i)
            hit.numbers[i] = ReportFields::number(pair, static_cast<std::size_t>(i));
        for (int i = 0; i < 2; ++i)
            hit.bytes[i] = ReportFields::byte(pair, static_cast<std::size_t>(3 + i));
        attack.push_back(hit);
    }
}

} // namespace Korvane
