// Reading one depot entry.
#include "model/DepotResInfo.h"

#include "model/ReplyValue.h"

namespace Korvane {

void DepotResInfo::decode(const eng::Dictionary* dict) {
    r_id = 0;
    num = 0;
    replyInt(dict, "r_id", r_id);
    replyInt(dict, "num", num);
}

} // namespace Korvane
