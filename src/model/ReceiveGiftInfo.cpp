// The online gift bag state and the online heartbeat.
#include "model/ReceiveGiftInfo.h"

#include "frame/KvJsonParser.h"
#include "frame/KvTextManage.h"
#include "frame/net/KvHttpPost1.h"
#include "frame/net/PostInfo.h"
#include "model/MailModelList.h"
#include "model/ReplyValue.h"

namespace Korvane {

ReceiveGiftInfo* ReceiveGiftInfo::instance() {
    static ReceiveGiftInfo* s_instance = new ReceiveGiftInfo();
    return s_instance;
}

void ReceiveGiftInfo::clearData() {
    m_bagState = 0;
    m_bagId = 0;
    m_bagTime = 0;
}

void ReceiveGiftInfo::ispostUserHeartbeat(bool go) {
    if (!go) return;
    const char* wait = commonText("Post_doHeartbeat");
    KvHttpPost1::instance()->postToUrl(this, KvCommand::UserDoHeartbeat, "", nullptr, wait,
                                       KvPostFlags::ErrorsToDelegate | KvPostFlags::HideWhenDone);
}

void ReceiveGiftInfo::onHttpPostBack(PostInfo* info) {
    if (!info || info->status != PostInfo::Success || info->cmdId != commandId(KvCommand::UserDoHeartbeat))
        return;
    eng::Dictionary* reply = KvJsonParser::readJsonObject(info->reply.c_str());
    if (!reply || !replyMember(reply, "user|doheartbeat")) return;
    if (KvString* mail = replyMember(reply, "Mail|getNewMailNum")) {
        eng::Dictionary* nums = KvJsonParser::readJsonObject(mail);
        if (nums)
            MailModelList::instance()->setMailNum(KvJsonParser::getJsonIntValue(nums, "s_n", 0),
                                                  KvJsonParser::getJsonIntValue(nums, "u_n", 0));
    }
    if (KvString* bag = replyMember(reply, "GiftBag|receiveGiftBagStatus")) {
        eng::Dictionary* status = KvJsonParser::readJsonObject(bag);
        if (!status) return;
        m_bagState = KvJsonParser::getJsonIntValue(status, "online_gift_bag_status", 0);
        m_bagId = KvJsonParser::getJsonIntValue(status, "gift_bag_id", 0);
        m_bagTime = KvJsonParser::getJsonIntValue(status, "gift_bag_timer", 0);
    }
}

} // namespace Korvane
