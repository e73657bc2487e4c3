// Reading one consort state.
#include "model/KvBeautyInfo.h"

#include "model/ReplyValue.h"

namespace Korvane {

namespace {

// Reads a consort's state key by key into fixed-width fields. The local starts at 0, so a key for
// which replyInt sets nothing reads as 0.
int numberOf(const eng::Dictionary* info, const char* key) {
    int value = 0;
    replyInt(info, key, value);
    return value;
}

} // namespace

// Overwrites every field, so a record can be read into again.
void KvBeautyInfo::read(const eng::Dictionary* info) {
    uid = numberOf(info, "uid");
    // The casts keep only the low bits: 256 would become 0 in an 8-bit field.
    bid = static_cast<uint8_t>(numberOf(info, "bid"));
    imp_lv = static_cast<uint8_t>(numberOf(info, "imp_lv"));
    imp = static_cast<uint16_t>(numberOf(info, "imp"));
    visite_num = static_cast<uint16_t>(numberOf(info, "visite_num"));
    chat_num = static_cast<uint16_t>(numberOf(info, "chat_num"));
    flower_num = static_cast<uint16_t>(numberOf(info, "flower_num"));
    outing_num = static_cast<uint16_t>(numberOf(info, "outing_num"));
    war_score = static_cast<uint16_t>(numberOf(info, "war_score"));
    operate_date = numberOf(info, "operate_date");
}

} // namespace Korvane
