// Reading one union member.
#include "union/UnionMember.h"

#include "frame/KvRCHelper.h"
#include "model/ReplyValue.h"

namespace Korvane {

// Fills a member from a reply dictionary after resetting the whole struct, so an object used again
// keeps nothing of the member it held before.
void UnionMember::decode(const eng::Dictionary* dict) {
    *this = UnionMember();
    replyInt(dict, "uid", uid);
    std::string name;
    if (replyText(dict, "u_name", name)) u_name = KvRCHelper::serverText(name);
    replyInt(dict, "v_lv", v_lv);
    replyInt(dict, "vip_lv", vip_lv);
    replyInt(dict, "last_login_time", last_login_time);
    replyInt(dict, "honor", honor);
    replyInt(dict, "rank", rank);
}

} // namespace Korvane
