#include "general/KvSkillLearnPanel.h"

#include "frame/KvTextManage.h"

namespace Korvane {

bool KvSkillLearnPanel::init(SkillModel* skill) {
    m_skill = skill;
    return KvPanelV2::init(KvTextManage::instance()->get("general_CN.json", "skill_title"),
                           eng::Size(440, 280));
}

} // namespace Korvane
