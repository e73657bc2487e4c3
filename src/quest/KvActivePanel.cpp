// The KvActivePanel frame.
#include "quest/KvActivePanel.h"

#include "frame/KvTextManage.h"

namespace Korvane {

bool KvActivePanel::init() {
    const char* title = commonText("daily_active_title");
    return KvPanelV2::init(title, eng::Size(440, 280));
}

} // namespace Korvane
