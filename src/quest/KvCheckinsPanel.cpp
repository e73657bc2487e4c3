// The KvCheckinsPanel frame.
#include "quest/KvCheckinsPanel.h"

#include "frame/KvTextManage.h"

#include "engine/FinishCreate.h"

namespace Korvane {

KvCheckinsPanel* KvCheckinsPanel::create() {
    auto* panel = new KvCheckinsPanel();
    return eng::finishCreate(panel, panel->init());
}

bool KvCheckinsPanel::init() {
    const char* title = commonText("checkins_title");
    return KvPanelV2::init(title, eng::Size(440, 280));
}

} // namespace Korvane
