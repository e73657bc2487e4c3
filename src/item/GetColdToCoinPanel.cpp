// The exchange window's sheet and frame.
#include "item/GetColdToCoinPanel.h"

#include "frame/KvRCManager.h"

namespace Korvane {

GetColdToCoinPanel::GetColdToCoinPanel() {
    KvRCManager::cacheResource(this, "GoldToCoin.png", "GoldToCoin.plist", nullptr);
}

GetColdToCoinPanel::~GetColdToCoinPanel() {
    KvRCManager::releaseResources(this, false);
}

bool GetColdToCoinPanel::init() {
    return KvPanelV2::init(nullptr, eng::Size(440, 280));
}

} // namespace Korvane
