// Reads one round skill from its JSON object text.
#include "model/KvRoundSkill.h"

#include "frame/KvJsonParser.h"
#include "model/ReportCompactCursor.h"
#include "model/ReportFields.h"

namespace Korvane {

void KvRoundSkill::read(const char* text) {
    thread_local KvJsonTexts list;
    eng::Dictionary* object = KvJsonParser::readJsonObject(text);
    a = ReportFields::number(object, "a");
    KvJsonParser::readJsonArray(ReportFields::text(object, "d"), list);
    for (std::size_t i = 0; i < list.size(); ++i) {
        KvActionSkill skill;
        skill.read(list.text(i));
        skills.push_back(skill);
    }
}

namespace {

// One cast: position & skill id & effects. A one-effect list is left to the converter, which writes
// it like the effect itself.
bool readCast(ReportCompactCursor& cursor, KvActionSkill& cast) {
    int32_t at[2] = {0, 0};
    // The empty position: the server's word for it, or the [] the entry's JSON read made of it.
    if (cursor.take("array") || cursor.take("[]")) {
        cast.first = 0;
        cast.second = 0;
    } else {
        if (!cursor.number(at[0]) || !cursor.take('*') || !cursor.number(at[1])) return false;
        cast.first = static_cast<uint8_t>(at[0]);
        cast.second = static_cast<uint8_t>(at[1]);
    }
    if (!cursor.take('&') || !cursor.number(cast.skillId) || !cursor.take('&')) return false;
    cast.effects.clear();
    do {
        KvEffectSkill effect;
        std::string_view name;
        int32_t numbers[4] = {0, 0, 0, 0};
        if (!cursor.name(name)) return false;
        for (int32_t& n : numbers) {
            if (!cursor.take('^') || !cursor.number(n)) return false;
        }
        effect.name.assign(name.data(), name.size());
        effect.kind = static_cast<uint8_t>(numbers[0]);
        for (int k = 0; k < 3; ++k)
            effect.numbers[k] = numbers[1 + k];
        cast.effects.push_back(std::move(effect));
    } while (cursor.take('*'));
    return cast.effects.size() >= 2;
}

} // namespace

bool KvRoundSkill::readCompact(std::string_view record) {
    thread_local std::vector<KvActionSkill> castsRead;
    ReportCompactCursor cursor(record.data(), record.data() + record.size());
    int32_t caster = 0;
    if (!cursor.take("a|") || !cursor.number(caster) || !cursor.take(":d|")) return false;
    std::size_t read = 0;
    do {
        if (read == castsRead.size()) castsRead.emplace_back();
        if (!readCast(cursor, castsRead[read])) return false;
        ++read;
    } while (cursor.take(','));
    // One cast alone is written like the cast itself by the converter: its reading is the converter's.
    if (read < 2 || !cursor.atEnd()) return false;
    a = caster;
    skills.assign(castsRead.begin(), castsRead.begin() + static_cast<std::ptrdiff_t>(read));
    return true;
}

} // namespace Korvane
