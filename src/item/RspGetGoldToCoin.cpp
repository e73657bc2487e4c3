/*
 * Fills the exchange offer from a reply block, reading each number by its key.
 */
#include "item/RspGetGoldToCoin.h"

#include "model/ReplyValue.h"

namespace Korvane {

bool RspGetGoldToCoin::decode(const eng::Dictionary* block) {
    *this = RspGetGoldToCoin();
    // The value was reset above, so a null block leaves zeros instead of the previous offer.
    if (!block) return false;
    auto read = [block](const char* key) {
        int v = 0;
        return replyInt(block, key, v) ? v : 0;
    };
    need_gold = read("need_gold");
    can_get_coin = read("can_get_coin");
    can_get_boom = read("can_get_boom");
    get_num = read("get_num");
    max_num = read("max_num");
    return true;
}

} // namespace Korvane
