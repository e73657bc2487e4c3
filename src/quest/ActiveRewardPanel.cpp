// The ActiveRewardPanel frame.
#include "quest/ActiveRewardPanel.h"

#include "frame/KvTextManage.h"

namespace Korvane {

bool ActiveRewardPanel::init() {
    const char* title = commonText("active_reward_title");
    return KvPanelV2::init(title, eng::Size(440, 280));
}

} // namespace Korvane
