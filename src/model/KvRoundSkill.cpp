// Reads one round skill from its JSON object text.
#include "model/KvRoundSkill.h"

#include "frame/KvJsonParser.h"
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

} // namespace Korvane
