// Reads one cast from its JSON array text.
#include "model/KvActionSkill.h"

#include "frame/KvJsonParser.h"
#include "model/ReportFields.h"

namespace Korvane {

void KvActionSkill::read(const char* text) {
    eng::Array* parts = KvJsonParser::readJsonArray(text);
    eng::Array* position = ReportFields::array(parts, 0);
    if (position->count() > 0) {
        first = ReportFields::byte(position, 0);
        second = ReportFields::byte(position, 1);
    }
    skillId = ReportFields::number(parts, 1);
    eng::Array* list = ReportFields::array(parts, 2);
    for (eng::Ref* item : *list) {
        eng::Array* values = ReportFields::array(item);
        KvEffectSkill effect;
        effect.name = ReportFields::text(values, 0);
        effect.kind = ReportFields::byte(values, 1);
        for (int i = 0; i < 3; ++i)
            effect.numbers[i] = ReportFields::number(values, 2 + i);
        effects.push_back(effect);
    }
}

} // namespace Korvane
