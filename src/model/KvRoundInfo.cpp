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

    // Conversions go into texts kept for the next round.
    thread_local std::string converted;
    thread_local std::string last;
    for (eng::Ref* item : *ReportFields::array(parts, 0)) {
        KvRoundSkill skill;
        reportTextToJsonInto(ReportFields::text(item), 0, converted);
        skill.read(converted.c_str());
        skills.push_back(std::move(skill));
    }

    reportTextToJsonInto(ReportFields::text(parts, count - 1), 0, last);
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
        } else if (!action.readCompact(ReportFields::text(parts, i))) {
            reportTextToJsonInto(ReportFields::text(parts, i), 0, converted);
            action.read(converted.c_str());
        }
        actions.push_back(std::move(action));
    }
    return true;
}

} // namespace Korvane
