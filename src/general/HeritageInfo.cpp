/*
 * Copies seven integers from a reply dictionary into the preview's fields, looking each one up
 * under the field's own name.
 */
#include "general/HeritageInfo.h"

#include "model/ReplyValue.h"

namespace Korvane {

void HeritageInfo::decode(const eng::Dictionary* object) {
    replyInt(object, "lv", lv);
    replyInt(object, "buy_c", buy_c);
    replyInt(object, "buy_t", buy_t);
    replyInt(object, "buy_s", buy_s);
    replyInt(object, "command", command);
    replyInt(object, "takeo", takeo);
    replyInt(object, "strategy", strategy);
}

} // namespace Korvane
