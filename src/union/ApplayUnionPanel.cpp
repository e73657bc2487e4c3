// The union list: its frame, its art and the unions it was handed.
#include "union/ApplayUnionPanel.h"

#include "frame/KvRCManager.h"
#include "frame/KvTextManage.h"

#include "engine/Director.h"

namespace Korvane {

ApplayUnionPanel::ApplayUnionPanel() {
    KvRCManager::cacheResource(this, "union.png", "union.plist", nullptr);
}

ApplayUnionPanel::~ApplayUnionPanel() {
    KvRCManager::releaseResources(this, false);
}

bool ApplayUnionPanel::init(std::vector<std::unique_ptr<Union>> unions) {
    m_unions = std::move(unions);
    const eng::Size win = eng::Director::instance()->getWinSize();
    const char* title = commonText("union");
    return KvPanelV2::init(title, eng::Size(win.width - 12, 288));
}

} // namespace Korvane
