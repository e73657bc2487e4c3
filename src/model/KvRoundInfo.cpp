// Reads one round entry. Its last element is both the round's last action and its mana source.
#include "model/KvRoundInfo.h"

#include "frame/KvJsonParser.h"
#include "model/ReplyValue.h"
#include "model/ReportCompactCursor.h"
#include "model/ReportFields.h"
#include "model/ReportTextToJson.h"

#include <string>

namespace Korvane {

namespace {

// An action slot emptied for read(), which only adds to what it finds; its lists keep their room.
void emptyAction(KvRoundAction& action) {
    action.actor = 0;
    action.buffs.clear();
    action.skills.clear();
    action.moves.clear();
    action.attack.clear();
}

} // namespace

bool KvRoundInfo::readLastCompact(std::string_view record, KvRoundAction& action,
                                  std::vector<KvRoundMpData>& mana) {
    thread_local std::vector<KvRoundMpData> manaRead;
    manaRead.clear();
    ReportCompactCursor cursor(record.data(), record.data() + record.size());
    int32_t actor = 0;
    if (!cursor.take("a|") || !cursor.number(actor) || !cursor.take(":b|")) return false;
    do {
        std::string_view word;
        int32_t value = 0;
        if (!cursor.name(word) || !cursor.take('&') || !cursor.number(value)) return false;
        manaRead.push_back({std::string(word), value});
    } while (cursor.take(','));
    // One pair alone is written like the pair itself by the converter: its reading is the converter's.
    if (manaRead.size() < 2 || !cursor.atEnd()) return false;
    emptyAction(action);
    action.actor = actor;
    for (const KvRoundMpData& pair : manaRead) {
        // The converted record reads the name where a buff's id stands: its leading number, if any.
        action.buffs.push_back({replyToInt(pair.name.c_str()), pair.value});
    }
    mana.assign(manaRead.begin(), manaRead.end());
    return true;
}

bool KvRoundInfo::read(const char* entry) {
    if (skills.empty() && actions.empty() && mana.empty()) return readInPlace(entry);
    KvRoundInfo more;
    if (!more.readInPlace(entry)) return false;
    skills.insert(skills.end(), std::make_move_iterator(more.skills.begin()),
                  std::make_move_iterator(more.skills.end()));
    actions.insert(actions.end(), std::make_move_iterator(more.actions.begin()),
                   std::make_move_iterator(more.actions.end()));
    mana.insert(mana.end(), std::make_move_iterator(more.mana.begin()),
                std::make_move_iterator(more.mana.end()));
    return true;
}

bool KvRoundInfo::readInPlace(const char* entry) {
    // The entry's texts, conversions and small lists go into room kept for the next round.
    thread_local KvJsonTexts parts;
    thread_local KvJsonTexts casts;
    thread_local KvJsonTexts list;
    thread_local KvJsonTexts pair;
    thread_local std::string converted;
    thread_local std::string last;
    KvJsonParser::readJsonArray(entry, parts);
    const std::size_t count = parts.size();
    if (count < 2) return false;

    ReportFields::array(parts, 0, casts);
    skills.resize(casts.size());
    for (std::size_t i = 0; i < casts.size(); ++i) {
        KvRoundSkill& skill = skills[i];
        if (skill.readCompact(casts.text(i))) continue;
        skill = KvRoundSkill();
        reportTextToJsonInto(casts.text(i), 0, converted);
        skill.read(converted.c_str());
    }

    actions.resize(count - 1);
    KvRoundAction& lastAction = actions[count - 2];
    if (!readLastCompact(parts.text(count - 1), lastAction, mana)) {
        reportTextToJsonInto(parts.text(count - 1), 0, last);
        eng::Dictionary* tail = KvJsonParser::readJsonObject(last.c_str());
        mana.clear();
        KvJsonParser::readJsonArray(ReportFields::text(tail, "b"), list);
        for (std::size_t i = 0; i < list.size(); ++i) {
            ReportFields::array(list, i, pair);
            mana.push_back({pair.text(0), ReportFields::number(pair, 1)});
        }
        emptyAction(lastAction);
        lastAction.read(last.c_str());
    }
    for (std::size_t i = 1; i + 1 < count; ++i) {
        KvRoundAction& action = actions[i - 1];
        if (!action.readCompact(parts.text(i))) {
            reportTextToJsonInto(parts.text(i), 0, converted);
            emptyAction(action);
            action.read(converted.c_str());
        }
    }
    return true;
}

} // namespace Korvane
