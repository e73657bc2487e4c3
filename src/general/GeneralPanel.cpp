#include "general/GeneralPanel.h"

#include "frame/KvTextManage.h"

namespace Korvane {

bool GeneralPanel::init(int page, int general) {
    m_page = page >= Roster && page <= Souls ? page : Roster;
    m_general = general;
    return KvPanelV2::init(KvTextManage::instance()->get("general_CN.json", "general_title"),
                           eng::Size(440, 280));
}

} // namespace Korvane
