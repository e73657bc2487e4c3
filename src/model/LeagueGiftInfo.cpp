// The union's daily reward state.
#include "model/LeagueGiftInfo.h"

#include "frame/KvJsonParser.h"
#include "frame/KvTextManage.h"
#include "frame/net/KvHttpPost1.h"
#include "frame/net/PostInfo.h"
#include "model/PostLeagueGiftDelegate.h"
#include "model/ReplyValue.h"

namespace Korvane {

LeagueGiftInfo* LeagueGiftInfo::instance() {
    static LeagueGiftInfo* s_instance = new LeagueGiftInfo();
    return s_instance;
}

void LeagueGiftInfo::onPostLeagueGift() {
    const char* wait = commonText("Post_getDayReward");
    KvHttpPost1::instance()->postToUrl(this, KvCommand::UnionGetDayReward, "", nullptr, wait,
                                       KvPostFlags::Default | KvPostFlags::ErrorsToDelegate);
}

void LeagueGiftInfo::onHttpPostBack(PostInfo* info) {
    if (!info || info->cmdId != commandId(KvCommand::UnionGetDayReward)) return;
    bool waiting = false;
    if (info->status == PostInfo::Success) {
        eng::Dictionary* member =
            replyObject(KvJsonParser::readJsonObject(info->reply.c_str()), "union|getdayreward");
        int have = 0;
        replyInt(member, "is_have", have);
        waiting = have == 1;
        m_have = waiting;
    }
    if (listener) listener->PostLeagueGift(waiting);
}

} // namespace Korvane
