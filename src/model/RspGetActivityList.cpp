// Reading the event list.
#include "model/RspGetActivityList.h"

#include "frame/KvJsonParser.h"
#include "frame/KvString.h"
#include "model/ActivityInfo.h"
#include "model/ReplyValue.h"

#include "engine/Array.h"
#include "engine/Dictionary.h"
#include "engine/Log.h"

namespace Korvane {

// Gives back the one reference per record that decode() took.
RspGetActivityList::~RspGetActivityList() {
    for (ActivityInfo* info : list)
        info->release();
}

// The old records go first, so the object can be decoded again, and a failed decode leaves an
// empty list instead of the former events.
bool RspGetActivityList::decode(const eng::Dictionary* reply) {
    for (ActivityInfo* info : list)
        info->release();
    list.clear();
    eng::Dictionary* member = replyObject(reply, "main|getactivitylist");
    KvString* entries = member ? replyMember(member, "list") : nullptr;
    if (!entries) return false;
    eng::Array* array = KvJsonParser::readJsonObjectArray(KvString::stringWithCString(entries->getCString()));
    if (!array) return false;
    // Each login gift goes to the very front, which reverses their order: entries A, gift 1, B,
    // gift 2 end up as gift 2, gift 1, A, B.
    for (eng::Ref* object : *array) {
        auto* entry = dynamic_cast<eng::Dictionary*>(object);
        if (!entry) {
            eng::logWarning("RspGetActivityList", "an event entry is not an object");
            continue;
        }
        ActivityInfo* info = ActivityInfo::create();
        info->read(entry);
        // The list holds its own reference, so the record stays alive for as long as it is listed.
        info->retain();
        // The login gift leads the list, the latest one first.
        if (info->type == ActivityInfo::kLoginSend)
            list.insert(list.begin(), info);
        else
            list.push_back(info);
    }
    return true;
}

} // namespace Korvane
