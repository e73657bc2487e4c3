// The skill learning window: one page listing the skills by type, the chosen one's sheet and its learn
// or upgrade. Opened by the main menu with no skill (null) and by the skill picker on a skill not
// learnt yet. Caches its sheet under itself; owned by its parent; main thread only.
#pragma once

#include "ui/KvPanelV2.h"

namespace Korvane {

class KvSkillLearnTab;
struct SkillModel;

class KvSkillLearnPanel : public KvPanelV2 {
public:
    KvSkillLearnPanel() = default;
    ~KvSkillLearnPanel() override;
    using KvPanelV2::init;
    bool init(SkillModel* skill);
    void afterShowCall() override;
    void onButtonClick(KvButton* button) override;
    void onClose() override;

    SkillModel* getSkill() const { return m_skill; }
    KvSkillLearnTab* getTab() const { return m_tab; }

private:
    KvSkillLearnTab* m_tab = nullptr; // descendant
    SkillModel* m_skill = nullptr;    // not owned
};

} // namespace Korvane
