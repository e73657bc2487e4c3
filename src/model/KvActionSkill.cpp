// Reads one cast from its JSON array text; its small arrays go through lists kept for the next cast.
#include "model/KvActionSkill.h"

#include "frame/KvJsonParser.h"
#include "model/ReportFields.h"

namespace Korvane {

void KvActionSkill::read(const char* text) {
    thread_local KvJsonTexts parts;
    thread_local KvJsonTexts position;
    thread_local KvJsonTexts list;
    thread_local KvJsonTexts values;
    KvJsonParser::readJsonArray(text, parts);
    ReportFields::array(parts, 0, position);
    if (position.size() > 0) {
        first = ReportFields::byte(position, 0);
        second = ReportFields::byte(position, 1);
    }
    skillId = ReportFields::number(parts, 1);
    ReportFields::array(parts, 2, list);
    for (std::size_t i = 0; i < list.size(); ++i) {
        ReportFields::array(list, i, values);
        KvEffectSkill effect;
        effect.name = values.text(0);
        effect.kind = ReportFields::byte(values, 1);
        for (int k = 0; k < 3; ++k)
            effect.numbers[k] = ReportFields::number(values, static_cast<std::size_t>(2 + k));
        effects.push_back(effect);
    }
}

} // namespace Korvane
