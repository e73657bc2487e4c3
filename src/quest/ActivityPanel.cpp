// The ActivityPanel frame.
#include "quest/ActivityPanel.h"

#include "frame/KvTextManage.h"

namespace Korvane {

bool ActivityPanel::init() {
    const char* title = commonText("activity_title");
    return KvPanelV2::init(title, eng::Size(440, 280));
}

} // namespace Korvane
