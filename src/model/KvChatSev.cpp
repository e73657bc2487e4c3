/*
 * Refills the chat server record from a reply; a null reply keeps the old values, otherwise all
 * three are replaced.
 */
#include "model/KvChatSev.h"

#include "engine/Dictionary.h"
#include "frame/KvJsonParser.h"
#include "frame/KvString.h"
#include "model/ReplyValue.h"

namespace Korvane {

void KvChatSev::read(const eng::Dictionary* info) {
    if (!info) return;
    key.clear();
    server.clear();
    replyText(info, "key", key);
    replyText(info, "server", server);
    port = KvJsonParser::getJsonIntValue(info, "port", 0);
}

} // namespace Korvane
