/*
 * Makes the card's seam slot on first use and never frees it.
 */
#include "home/KvPlayerCard.h"

namespace Korvane {

KvSeamSlot<KvPlayerCard>& KvPlayerCard::slot() {
    static auto* s_slot = new KvSeamSlot<KvPlayerCard>("KvPlayerCard");
    return *s_slot;
}

} // namespace Korvane
