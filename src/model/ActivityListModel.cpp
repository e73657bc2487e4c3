// The running events.
#include "model/ActivityListModel.h"

#include "frame/KvJsonParser.h"
#include "frame/KvString.h"
#include "model/ReplyValue.h"
#include "model/ActivityInfo.h"
#include "model/RspGetActivityList.h"

#include "engine/Array.h"
#include "engine/Dictionary.h"
#include "engine/Node.h"

namespace Korvane {

// Created on the first call and never deleted, so the pointer stays valid until the program ends.
ActivityListModel* ActivityListModel::instance() {
    static ActivityListModel* s_instance = new ActivityListModel();
    return s_instance;
}

ActivityListModel::ActivityListModel() : m_events(new eng::Array()) {}

std::size_t ActivityListModel::eventCount() const {
    return m_events->count();
}

void ActivityListModel::updateActivity(eng::Dictionary* reply) {
    if (!replyObject(reply, "main|getactivitylist")) return;
    // A reply without the member has already returned, so the old events survive it. One that
    // holds the member empties the list first, even if it decodes to no events.
    m_events->removeAllObjects();
    RspGetActivityList decoded;
    decoded.decode(reply);
    for (ActivityInfo* info : decoded.list)
        m_events->addObject(info);
}

ActivityInfo* ActivityListModel::getActivityInfo(unsigned char type) const {
    for (eng::Ref* object : *m_events) {
        // Elements that are no ActivityInfo give null here and are passed over.
        auto* info = dynamic_cast<ActivityInfo*>(object);
        if (info && info->type == type) return info;
    }
    return nullptr;
}

bool ActivityListModel::getHaveActive(int type, eng::Node* node) const {
    // The mask keeps the low byte: 257 looks up type 1 and -1 looks up type 255.
    const bool have = getActivityInfo(static_cast<unsigned char>(type & 0xff)) != nullptr;
    if (node) node->setVisible(have);
    return have;
}

bool ActivityListModel::getPlaying(unsigned char type, float now) const {
    const ActivityInfo* info = getActivityInfo(type);
    // Only the first event of the type is tested. With a start of 100 and an end of 200, 100
    // counts as playing and 200 does not.
    return info && now >= static_cast<float>(info->startTime) && now < static_cast<float>(info->endTime);
}

void ActivityListModel::clearData() {
    m_events->removeAllObjects();
}

} // namespace Korvane
