// Reading the applications page.
#include "union/RspGetUnionApply.h"

#include "frame/KvRCHelper.h"
#include "model/ReplyValue.h"

#include "engine/Array.h"
#include "engine/Log.h"

namespace Korvane {

void RspGetUnionApply::decode(const eng::Dictionary* dict) {
    // Cleared before reading because replyInt leaves its target alone for an absent member; a
    // reused record would otherwise keep the previous page's counts.
    count_num = count_page = c_page = 0;
    replyInt(dict, "count_num", count_num);
    replyInt(dict, "count_page", count_page);
    replyInt(dict, "c_page", c_page);
    list.clear();
    eng::Array* entries = replyArray(dict, "info");
    // An absent "info" gives a null array and so an empty list. Skipped entries leave no gap, so
    // an index in list can be lower than the entry's index in the reply.
    for (std::size_t i = 0; entries && i < entries->count(); ++i) {
        if (!replyIsObjectText(entries->objectAtIndex(i))) {
            eng::logWarning("RspGetUnionApply", "application %zu is no object, skipped", i);
            continue;
        }
        eng::Dictionary* entry = replyElementObject(entries->objectAtIndex(i));
        UnionApplyRec rec;
        replyInt(entry, "id", rec.id);
        replyInt(entry, "uid", rec.uid);
        std::string name;
        if (replyText(entry, "u_name", name)) rec.u_name = KvRCHelper::serverText(name);
        replyInt(entry, "v_lv", rec.v_lv);
        replyInt(entry, "apply_time", rec.apply_time);
        list.push_back(rec);
    }
}

} // namespace Korvane
