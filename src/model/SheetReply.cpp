/*
 * Sifts one HTTP reply for takeSheetReply: a failed post or another command's id is turned down
 * silently, while a matching reply that lacks its member is logged and shown to the player.
 */
#include "model/SheetReply.h"

#include "engine/Log.h"
#include "frame/KvJsonParser.h"
#include "frame/KvTextManage.h"
#include "frame/net/PostInfo.h"
#include "model/ReplyValue.h"
#include "ui/KvDialog.h"

namespace Korvane {

bool readSheetInfo(PostInfo* info, int cmdId, const char* member, const char* who, eng::Dictionary*& sheet) {
    if (!info || info->status != PostInfo::Success || info->cmdId != cmdId) return false;
    eng::Dictionary* reply = KvJsonParser::readJsonObject(info->reply.c_str());
    eng::Dictionary* block = replyObject(reply, member);
    if (!block) {
        eng::logWarning(who, "reply without its member %s", member);
        KvTextManage* texts = KvTextManage::instance();
        KvDialog::showMessageBox(texts->get("common_CN.json", "CURLE_BADDATA"),
                                 texts->get("common_CN.json", "Ok"), nullptr);
        return false;
    }
    // A null sheet still returns true here, so the record's decode has to accept null.
    sheet = replyObject(block, "info");
    return true;
}

} // namespace Korvane
