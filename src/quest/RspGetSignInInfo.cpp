// The sign-in info reply record.
#include "quest/RspGetSignInInfo.h"

#include "frame/KvString.h"
#include "model/ReplyValue.h"

#include "engine/Array.h"
#include "engine/Dictionary.h"
#include "engine/Log.h"

namespace Korvane {

// Fills the record from a server reply by finding its member object and reading the day list and
// three numbers from it. The list is emptied first, so decoding again does not pile up days and a
// failed decode leaves none.
bool RspGetSignInInfo::decode(eng::Dictionary* reply) {
    sign_in_date.clear();
    eng::Dictionary* member = reply ? replyObject(reply, "signin|getsignininfo") : nullptr;
    if (!member) {
        eng::logWarning("RspGetSignInInfo", "reply without its member");
        return false;
    }
    if (eng::Array* dates = replyArray(member, "sign_in_date")) {
        for (eng::Ref* day : *dates) {
            // A day that is not a string object is skipped, so the list can be shorter than the
            // reply's.
            auto* text = dynamic_cast<KvString*>(day);
            if (text) sign_in_date.push_back(replyToInt(text->getCString()));
        }
    }
    replyInt(member, "monthly_supply_number", monthly_supply_number);
    replyInt(member, "used_supply_number", used_supply_number);
    replyInt(member, "sign_in_id", sign_in_id);
    return true;
}

} // namespace Korvane
