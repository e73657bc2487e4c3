/*
 * Makes login rewards as autoreleased objects; a holder must retain them.
 */
#include "model/LoginGiftInfo.h"

namespace Korvane {

LoginGiftInfo* LoginGiftInfo::create() {
    auto* info = new LoginGiftInfo();
    info->autorelease();
    return info;
}

} // namespace Korvane
