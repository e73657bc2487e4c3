// The KvCheckinsPanel frame.
#include "quest/KvCheckinsPanel.h"

#include "frame/KvTextManage.h"

namespace Korvane {

KvCheckinsPanel* KvCheckinsPanel::create() {
    auto* panel = new KvCheckinsPanel();
    if (!panel->init()) {
        delete panel;
        return nullptr;
    }
    panel->autorelease();
    return panel;
}

bool KvCheckinsPanel::init() {
    const char* title = KvTextManage::instance()->get(KvTextManage::COMMON_TABLE, "checkins_title");
    return KvPanelV2::init(title, eng::Size(440, 280));
}

} // namespace Korvane
