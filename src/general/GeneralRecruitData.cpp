/*
 * Turns one offer object into a plain value, starting from the defaults in the struct.
 */
#include "general/GeneralRecruitData.h"

#include "frame/KvString.h"
#include "model/ReplyValue.h"

#include <string>

namespace Korvane {

GeneralRecruitData GeneralRecruitData::decode(const eng::Dictionary* object) {
    GeneralRecruitData d;
    replyInt(object, "g_id", d.g_id);
    replyInt(object, "lv", d.lv);
    replyInt(object, "buy_c", d.buy_c);
    replyInt(object, "buy_t", d.buy_t);
    replyInt(object, "buy_s", d.buy_s);
    int used = 0;
    replyInt(object, "is_use", used);
    // Only the value 1 marks an offer as taken.
    d.is_use = used == 1;
    std::string talent;
    if (replyText(object, "talent", talent) && talent != "0" && !talent.empty()) {
        std::vector<std::string> parts;
        spliteStr(talent.c_str(), parts, ',');
        for (const std::string& part : parts) {
            // Parts that read as 0 are dropped, so "3,0,7" gives the talents 3 and 7.
            const int id = replyToInt(part.c_str());
            if (id != 0) d.talents.push_back(id);
        }
    }
    return d;
}

} // namespace Korvane
