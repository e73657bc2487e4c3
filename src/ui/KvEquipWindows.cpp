/*
 * Hands out the two window registries, each built on its first call and never destroyed.
 */
#include "ui/KvEquipWindows.h"

namespace Korvane {

KvEquipWindows::Tips& KvEquipWindows::tips() {
    static auto* s_tips = new Tips("KvEquipWindows tips");
    return *s_tips;
}

KvEquipWindows::Shops& KvEquipWindows::shops() {
    static auto* s_shops = new Shops("KvEquipWindows shops");
    return *s_shops;
}

} // namespace Korvane
