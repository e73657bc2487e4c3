// The union's daily reward state.
#include "model/LeagueGiftInfo.h"

#include "frame/KvJsonParser.h"
#include "frame/KvTextManage.h"
#include "frame/net/KvHttpPost1.h"
#include "frame/net/PostInfo.h"
#include "model/PostLeagueGiftDelegate.h"
#include "model/ReplyValue.h"
#include "ui/KvDialog.h"

namespace Korvane {

LeagueGiftInfo* LeagueGiftInfo::instance() {
    static LeagueGiftInfo* s_instance = new LeagueGiftInfo();
    return s_instance;
}

void LeagueGiftInfo::onPostLeagueGift() {
    const char* wait = commonText("Post_getDayReward");
    // ErrorsToDelegate is what brings a failed request to the status branch of onHttpPostBack,
    // where the listener is told false.
    KvHttpPost1::instance()->postToUrl(this, KvCommand::UnionGetDayReward, "", nullptr, wait,
                                       KvPostFlags::Default | KvPostFlags::ErrorsToDelegate);
}

void LeagueGiftInfo::onHttpPostBack(PostInfo* info) {
    // Replies to other commands are dropped before their status is looked at, so their failures
    // never reach the listener.
    if (!info || info->cmdId != commandId(KvCommand::UnionGetDayReward)) return;
    // A failure reports false but leaves m_have alone, so isHave still gives the last known state.
    if (info->status != PostInfo::Success) {
        if (listener) listener->PostLeagueGift(false);
        return;
    }
    eng::Dictionary* member =
        replyObject(KvJsonParser::readJsonObject(info->reply.c_str()), "union|getdayreward");
    if (!member) {
        KvDialog::showMessageBox(commonText("CURLE_BADDATA"), commonText("OpErr"), nullptr);
        return;
    }
    int have = 0;
    replyInt(member, "is_have", have);
    // Only an is_have of exactly 1 counts as a waiting reward; other numbers read as none.
    m_have = have == 1;
    if (listener) listener->PostLeagueGift(m_have);
}

} // namespace Korvane
