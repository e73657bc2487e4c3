// The skill learning window, opened with a skill preselected or none (null). Owned by its parent; main
// thread only.
#pragma once

#include "ui/KvPanelV2.h"

namespace Korvane {

struct SkillModel;

class KvSkillLearnPanel : public KvPanelV2 {
public:
    KvSkillLearnPanel() = default;
    using KvPanelV2::init;
    bool init(SkillModel* skill);
    SkillModel* getSkill() const { return m_skill; }

private:
    SkillModel* m_skill = nullptr; // not owned
};

} // namespace Korvane
