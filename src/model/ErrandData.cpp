// Reading one quest record.
#include "model/ErrandData.h"

#include "engine/Array.h"
#include "engine/Log.h"
#include "frame/KvJsonParser.h"
#include "frame/KvString.h"
#include "model/ReplyValue.h"

namespace Korvane {

// Rebuilds one quest record from its dictionary, resetting the object first so that nothing of a
// previous record survives. The completion list takes two parses: the outer array yields texts,
// and each text is parsed again into a done value and a progress value.
void ErrandData::decode(const eng::Dictionary* dict) {
    *this = ErrandData();
    replyInt(dict, "id", id);
    replyInt(dict, "e_id", e_id);
    replyInt(dict, "e_type", e_type);
    int flag = 0;
    // Compares with 1 exactly, so any other number leaves the quest's status false.
    if (replyInt(dict, "status", flag)) status = flag == 1;
    replyInt(dict, "begin_time", begin_time);
    replyInt(dict, "end_time", end_time);
    KvString* list = replyMember(dict, "completion_status");
    if (!list) return;
    for (eng::Ref* pairText : *KvJsonParser::readJsonArray(list->getCString())) {
        eng::Array* pair = KvJsonParser::readJsonArray(static_cast<KvString*>(pairText)->getCString());
        if (pair->count() != 2)
            eng::logWarning("ErrandData", "quest %d has a completion entry of %zu values", e_id,
                            pair->count());
        // An entry holding 1 and 5 becomes done = true with progress 5.
        CompletionStatus c;
        if (auto* done = static_cast<KvString*>(pair->objectAtIndex(0)))
            c.done = replyToInt(done->getCString()) == 1;
        if (auto* progress = static_cast<KvString*>(pair->objectAtIndex(1)))
            c.progress = replyToInt(progress->getCString());
        completion_status.push_back(c);
    }
}

} // namespace Korvane
