// The OfficerPanel frame.
#include "quest/OfficerPanel.h"

#include "frame/KvTextManage.h"

namespace Korvane {

bool OfficerPanel::init() {
    const char* title = commonText("officer_title");
    return KvPanelV2::init(title, eng::Size(440, 280));
}

} // namespace Korvane
