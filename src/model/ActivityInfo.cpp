// The event record.
#include "model/ActivityInfo.h"

#include "frame/KvRCHelper.h"
#include "model/ReplyValue.h"

namespace Korvane {

ActivityInfo* ActivityInfo::create() {
    auto* info = new ActivityInfo();
    info->autorelease();
    return info;
}

void ActivityInfo::read(const eng::Dictionary* entry) {
    replyInt(entry, "a_id", type);
    std::string text;
    if (replyText(entry, "name", text)) name = KvRCHelper::utf8ToChinaString(text.c_str());
    if (replyText(entry, "content", text)) content = KvRCHelper::utf8ToChinaString(text.c_str());
    if (replyText(entry, "pic", text)) pic = KvRCHelper::utf8ToChinaString(text.c_str());
    replyText(entry, "value", value);
    replyInt(entry, "start_time", startTime);
    replyInt(entry, "end_time", endTime);
}

void ActivityInfo::readListEntry(const eng::Dictionary* entry) {
    replyInt(entry, "id", id);
    replyInt(entry, "g_id", g_id);
    replyInt(entry, "a_id", type);
    std::string text;
    if (replyText(entry, "name", text)) name = KvRCHelper::utf8ToChinaString(text.c_str());
    if (replyText(entry, "content", text)) content = KvRCHelper::utf8ToChinaString(text.c_str());
    replyText(entry, "pic", pic);
    replyText(entry, "value", value);
    replyInt(entry, "start_time", startTime);
    replyInt(entry, "end_time", endTime);
}

} // namespace Korvane
