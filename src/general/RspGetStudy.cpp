/*
 * Reads the altar's reply into a working copy of the record and assigns the copy back in one step
 * at the end. A null member returns before that.
 */
#include "general/RspGetStudy.h"

#include "engine/Array.h"
#include "engine/Log.h"
#include "frame/KvString.h"
#include "model/ReplyValue.h"

namespace Korvane {

bool RspGetStudy::decode(const eng::Dictionary* member) {
    if (!member) return false;
    RspGetStudy next = *this;
    replyInt(member, "prop", next.prop);
    replyInt(member, "quality", next.quality);
    replyInt(member, "max_gold_num", next.max_gold_num);
    replyInt(member, "gold_num", next.gold_num);
    replyInt(member, "study_num", next.study_num);
    // The old row is dropped first, so a reply without the list leaves it empty. A skipped id
    // leaves no gap: if the second of three is unreadable, the third moves to index 1.
    next.tactical.clear();
    if (eng::Array* ids = replyArray(member, "tactical")) {
        for (eng::Ref* id : *ids) {
            auto* text = dynamic_cast<KvString*>(id);
            if (!text) {
                eng::logWarning("RspGetStudy", "a temporary tactic that is not a number, skipped");
                continue;
            }
            next.tactical.push_back(replyToInt(text->getCString()));
        }
    }
    *this = next;
    return true;
}

} // namespace Korvane
