// The KvVipPanel frame.
#include "quest/KvVipPanel.h"

#include "frame/KvTextManage.h"

namespace Korvane {

void KvVipPanel::openVipPanel() {
    auto* panel = new KvVipPanel();
    panel->autorelease();
    if (!panel->init()) return;
    panel->showInScene(true);
}

bool KvVipPanel::init() {
    const char* title = commonText("vip_title");
    return KvPanelV2::init(title, eng::Size(440, 280));
}

} // namespace Korvane
