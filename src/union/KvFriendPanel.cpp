// The friends window: its frame, its art and its leaving the tutorial controller's record.
#include "union/KvFriendPanel.h"

#include "frame/KvRCManager.h"
#include "model/Errand.h"

#include "engine/Director.h"

namespace Korvane {

KvFriendPanel::~KvFriendPanel() {
    // Closing by a parent's clean-up skips onClose; the record must not outlive the window.
    Errand::instance()->removeFirstOpenPanel(this);
    KvRCManager::releaseResources(this, false);
}

bool KvFriendPanel::init() {
    const eng::Size win = eng::Director::instance()->getWinSize();
    if (!KvPanelV2::init("", eng::Size(win.width - 12, 288))) return false;
    KvRCManager::cacheResource(this, "friend.pvr.ccz", "friend.plist", nullptr);
    return true;
}

void KvFriendPanel::onClose() {
    Errand::instance()->removeFirstOpenPanel(this);
    KvPanelV2::onClose();
}

} // namespace Korvane
