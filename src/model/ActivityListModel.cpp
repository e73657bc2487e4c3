// The running events.
#include "model/ActivityListModel.h"

#include "frame/KvJsonParser.h"
#include "frame/KvString.h"
#include "model/ReplyValue.h"
#include "quest/ActivityInfo.h"

#include "engine/Array.h"
#include "engine/Dictionary.h"

namespace Korvane {

ActivityListModel* ActivityListModel::instance() {
    static ActivityListModel* s_instance = new ActivityListModel();
    return s_instance;
}

ActivityListModel::ActivityListModel() : m_events(new eng::Array()) {}

std::size_t ActivityListModel::eventCount() const {
    return m_events->count();
}

void ActivityListModel::updateActivity(eng::Dictionary* reply) {
    eng::Dictionary* member = replyObject(reply, "main|getactivitylist");
    if (!member) return;
    m_events->removeAllObjects();
    KvString* list = replyMember(member, "list");
    if (!list) return;
    eng::Array* entries = KvJsonParser::readJsonObjectArray(KvString::stringWithCString(list->getCString()));
    if (!entries) return;
    for (eng::Ref* object : *entries) {
        ActivityInfo* info = ActivityInfo::create();
        info->read(dynamic_cast<eng::Dictionary*>(object));
        m_events->addObject(info);
    }
}

ActivityInfo* ActivityListModel::firstOfType(int type) const {
    for (eng::Ref* object : *m_events) {
        auto* info = dynamic_cast<ActivityInfo*>(object);
        if (info && info->type == type) return info;
    }
    return nullptr;
}

void ActivityListModel::clearData() {
    m_events->removeAllObjects();
}

} // namespace Korvane
