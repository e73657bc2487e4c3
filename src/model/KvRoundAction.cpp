// Reads one action from its JSON object text, members in the order "a", "b", "e", "d", "f".
#include "model/KvRoundAction.h"

#include "frame/KvJsonParser.h"
#include "model/ReportFields.h"

namespace Korvane {

void KvRoundAction::read(const char* text) {
    eng::Dictionary* object = KvJsonParser::readJsonObject(text);
    actor = ReportFields::number(object, "a");
    if (const KvString* b = ReportFields::member(object, "b")) {
        for (eng::Ref* item : *KvJsonParser::readJsonArray(b->getCString())) {
            eng::Array* pair = ReportFields::array(item);
            buffs.push_back({ReportFields::number(pair, 0), ReportFields::number(pair, 1)});
        }
    }
    if (const KvString* e = ReportFields::member(object, "e")) {
        for (eng::Ref* item : *KvJsonParser::readJsonArray(e->getCString())) {
            eng::Array* pair = ReportFields::array(item);
            moves.push_back({ReportFields::byte(pair, 0), ReportFields::byte(pair, 1)});
        }
    }
    if (const KvString* d = ReportFields::member(object, "d")) {
        for (eng::Ref* item : *KvJsonParser::readJsonArray(d->getCString())) {
            KvActionSkill skill;
            skill.read(ReportFields::text(item));
            skills.push_back(skill);
        }
    }
    if (const KvString* f = ReportFields::member(object, "f")) {
        eng::Array* parts = KvJsonParser::readJsonArray(f->getCString());
        eng::Array* cell = ReportFields::array(parts, 0);
        eng::Array* values = ReportFields::array(parts, 1);
        KvActionAttack hit;
        hit.first = ReportFields::byte(cell, 0);
        hit.second = ReportFields::byte(cell, 1);
        for (int i = 0; i < 3; ++i)
            hit.numbers[i] = ReportFields::number(values, i);
        for (int i = 0; i < 2; ++i)
            hit.bytes[i] = ReportFields::byte(values, 3 + i);
        attack.push_back(hit);
    }
}

} // namespace Korvane
