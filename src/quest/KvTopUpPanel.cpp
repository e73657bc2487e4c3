// The KvTopUpPanel frame.
#include "quest/KvTopUpPanel.h"

#include "frame/KvTextManage.h"

namespace Korvane {

bool KvTopUpPanel::init() {
    const char* title = commonText("topup_title");
    return KvPanelV2::init(title, eng::Size(440, 280));
}

} // namespace Korvane
