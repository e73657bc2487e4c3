// Reading one bag entry.
#include "model/ServerPackInfo.h"

#include "model/ReplyValue.h"

namespace Korvane {

void ServerPackInfo::decode(const eng::Dictionary* dict) {
    // Starts from 0 at every call, so a key missing from the entry resets its field even when the
    // record is decoded a second time.
    auto number = [dict](const char* key) {
        int v = 0;
        replyInt(dict, key, v);
        return v;
    };
    pid = number("id");
    uid = number("uid");
    pos = number("pos");
    item_id = number("item_id");
    item_type = number("item_type");
    item_num = number("item_num");
    content = number("content");
    // The flags arrive as numbers; every value other than 0 counts as true.
    is_bind = number("is_bind") != 0;
    is_system = number("is_system") != 0;
    is_over = number("is_over") != 0;
    over_max = number("over_max") != 0;
    end_time = number("end_time");
}

} // namespace Korvane
