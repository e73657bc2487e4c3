#include "general/TacticalPanel.h"

#include "frame/KvTextManage.h"

namespace Korvane {

bool TacticalPanel::init() {
    return KvPanelV2::init(KvTextManage::instance()->get("tactical_CN.json", "tactical_title"),
                           eng::Size(440, 280));
}

} // namespace Korvane
