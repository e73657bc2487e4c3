/*
 * Fills a notice from one parsed reply object; decoding into a used notice keeps its old values
 * for absent members.
 */
#include "model/ServerNotice.h"

#include "model/ReplyValue.h"

namespace Korvane {

void ServerNotice::decode(const eng::Dictionary* dict) {
    replyInt(dict, "n_id", n_id);
    replyText(dict, "title", title);
    replyText(dict, "content", content);
    replyText(dict, "url", url);
    replyInt(dict, "type", type);
    replyInt(dict, "start_time", start_time);
    replyInt(dict, "stop_time", stop_time);
}

} // namespace Korvane
