// Reads one action from its JSON object text, members in the order "a", "b", "e", "d", "f". The
// small arrays are read into lists kept for the next action, so a report costs few heap calls.
#include "model/KvRoundAction.h"

#include "frame/KvJsonParser.h"
#include "model/ReportFields.h"

namespace Korvane {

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
