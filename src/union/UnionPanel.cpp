// The union home: its frame, its art and its leaving the tutorial controller's record.
#include "union/UnionPanel.h"

#include "frame/KvRCManager.h"
#include "frame/KvTextManage.h"
#include "model/Errand.h"

#include "engine/Director.h"

namespace Korvane {

UnionPanel::UnionPanel() {
    KvRCManager::cacheResource(this, "union.png", "union.plist", nullptr);
}

UnionPanel::~UnionPanel() {
    // Closing by a parent's clean-up skips onClose; the record must not outlive the window.
    Errand::instance()->removeFirstOpenPanel(this);
    KvRCManager::releaseResources(this, false);
}

bool UnionPanel::init() {
    const eng::Size win = eng::Director::instance()->getWinSize();
    const char* title = commonText("union");
    return KvPanelV2::init(title, eng::Size(win.width - 12, 288));
}

void UnionPanel::onClose() {
    Errand::instance()->removeFirstOpenPanel(this);
    KvPanelV2::onClose();
}

} // namespace Korvane
