// Reads one round entry. Its last element is both the round's last action and its mana source.
#include "model/KvRoundInfo.h"

#include "frame/KvJsonParser.h"
#include "model/ReportFields.h"
#include "model/ReportTextToJson.h"

#include <string>

namespace Korvane {

bool KvRoundInfo::read(const char* entry) {
    eng::Array* parts = KvJsonParser::readJsonArray(entry);
    const std::size_t count = parts->count();
    if (count < 2) return false;

    for (eng::Ref* item : *ReportFields::array(parts, 0)) {
        KvRoundSkill skill;
        skill.read(reportTextToJsonString(ReportFields::text(item), 0).c_str());
        skills.push_back(skill);
    }

    std::string last = reportTextToJsonString(ReportFields::text(parts, count - 1), 0);
    eng::Dictionary* tail = KvJsonParser::readJsonObject(last.c_str());
    thread_local KvJsonTexts list;
    thread_local KvJsonTexts pair;
    KvJsonParser::readJsonArray(ReportFields::text(tail, "b"), list);
    for (std::size_t i = 0; i < list.size(); ++i) {
        ReportFields::array(list, i, pair);
        mana.push_back({pair.text(0), ReportFields::number(pair, 1)});
    }

    for (std::size_t i = 1; i < count; ++i) {
        KvRoundAction action;
        if (i == count - 1) {
            action.read(last.c_str());
        } else {
            action.read(reportTextToJsonString(ReportFields::text(parts, i), 0).c_str());
        }
        actions.push_back(action);
    }
    return true;
}

} // namespace Korvane
