#include "general/KvLegionPanel.h"

#include "frame/KvTextManage.h"

namespace Korvane {

bool KvLegionPanel::init(int page) {
    m_page = page >= Formation && page <= SoldierTraining ? page : Formation;
    return KvPanelV2::init(KvTextManage::instance()->get("general_CN.json", "legion_title"),
                           eng::Size(440, 280));
}

} // namespace Korvane
