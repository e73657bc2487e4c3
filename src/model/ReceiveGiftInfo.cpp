// The online gift bag state and the online heartbeat.
#include "model/ReceiveGiftInfo.h"

#include "frame/KvJsonParser.h"
#include "frame/KvTextManage.h"
#include "frame/net/KvHttpPost1.h"
#include "frame/net/PostInfo.h"
#include "model/CallbackUserHeartDelegate.h"
#include "model/MailModelList.h"
#include "model/ReplyValue.h"

#include "engine/Log.h"

namespace Korvane {

// Sends the online heartbeat and spreads its reply: mail counts go to MailModelList, the gift bag
// values stay here, and then the listener is told. The instance is never deleted, so it can serve
// as the delegate of a pending request.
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
    // Only the presence of this member is checked; without it the other blocks are ignored and the
    // listener is not told.
    if (!reply || !replyMember(reply, "user|doheartbeat")) {
        eng::logWarning("ReceiveGiftInfo", "heartbeat reply without user|doheartbeat");
        return;
    }
    if (eng::Dictionary* nums = replyObject(reply, "Mail|getNewMailNum")) {
        // Both start at 0, so a missing count is passed on as 0: "s_n" of 3 alone gives (3, 0).
        int system = 0, user = 0;
        replyInt(nums, "s_n", system);
        replyInt(nums, "u_n", user);
        MailModelList::instance()->setMailNum(system, user);
    }
    if (eng::Dictionary* status = replyObject(reply, "GiftBag|receiveGiftBagStatus")) {
        // Read straight into the fields, so a missing member keeps its earlier value.
        replyInt(status, "online_gift_bag_status", m_bagState);
        replyInt(status, "gift_bag_id", m_bagId);
        replyInt(status, "gift_bag_timer", m_bagTime);
    }
    // Called last, so the listener sees the new values, and also when neither block came.
    if (listener) listener->onCallbackUserHeart();
}

} // namespace Korvane
