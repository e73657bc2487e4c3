// Reads one round skill from its JSON object text.
#include "model/KvRoundSkill.h"

#include "frame/KvJsonParser.h"
#include "model/ReportFields.h"

namespace Korvane {

void KvRoundSkill::read(const char* text) {
    eng::Dictionary* object = KvJsonParser::readJsonObject(text);
    a = ReportFields::number(object, "a");
    eng::Array* list = KvJsonParser::readJsonArray(ReportFields::text(object, "d"));
    for (eng::Ref* item : *list) {
        KvActionSkill skill;
        skill.read(ReportFields::text(item));
        skills.push_back(skill);
    }
}

} // namespace Korvane
