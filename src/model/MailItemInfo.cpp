/*
 * Makes mail attachments as autoreleased objects whose fields start at zero.
 */
#include "model/MailItemInfo.h"

namespace Korvane {

MailItemInfo* MailItemInfo::create() {
    auto* item = new MailItemInfo();
    item->autorelease();
    return item;
}

} // namespace Korvane
