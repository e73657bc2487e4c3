// The second reading of the event list.
#include "model/ActivityInfoList.h"

#include "frame/KvJsonParser.h"
#include "frame/KvString.h"
#include "model/ReplyValue.h"
#include "model/ActivityInfo.h"

#include "engine/Array.h"
#include "engine/Dictionary.h"

namespace Korvane {

namespace {

// The event types of the pay-spree events.
constexpr int kPaySpreeTypes[] = {11, 13, 19};

} // namespace

ActivityInfoList* ActivityInfoList::instance() {
    static ActivityInfoList* s_instance = new ActivityInfoList();
    return s_instance;
}

ActivityInfoList::ActivityInfoList() : m_records(new eng::Array()) {}

// The new object is retained before the old one is released, so passing the object already held
// cannot destroy it in between. The records do not change until read is called.
void ActivityInfoList::setList(eng::Dictionary* list) {
    if (list) list->retain();
    if (m_list) m_list->release();
    m_list = list;
}

void ActivityInfoList::read() {
    // The old records go first, so every early return below leaves an empty list instead of
    // outdated events. The array itself is created in the constructor and reused, which is why
    // lists needs no null check.
    m_records->removeAllObjects();
    if (!m_list) return;
    KvString* list = replyMember(m_list, "list");
    if (!list) return;
    eng::Array* entries = KvJsonParser::readJsonObjectArray(KvString::stringWithCString(list->getCString()));
    if (!entries) return;
    for (eng::Ref* object : *entries) {
        auto* entry = dynamic_cast<eng::Dictionary*>(object);
        // Array elements that are not objects are skipped, and the rest keep their order.
        if (!entry) continue;
        ActivityInfo* info = ActivityInfo::create();
        info->readListEntry(entry);
        m_records->addObject(info);
    }
}

bool ActivityInfoList::lists(int type) const {
    for (eng::Ref* object : *m_records) {
        auto* info = dynamic_cast<ActivityInfo*>(object);
        if (info && info->type == type) return true;
    }
    return false;
}

bool ActivityInfoList::isGetLoginSend() const {
    return lists(ActivityInfo::kLoginSend);
}

// One listed event of any of these types is enough, so a list holding only type 13 gives true.
bool ActivityInfoList::isPaySpree() const {
    for (int type : kPaySpreeTypes)
        if (lists(type)) return true;
    return false;
}

} // namespace Korvane
