// Told which skill the player chose for a legion's skill slot (0..2).
#pragma once

namespace Korvane {

struct SkillModel;

class KvSelSkillPanelDelegate {
public:
    virtual ~KvSelSkillPanelDelegate() = default;
    virtual void onSelSkill(int slot, SkillModel* skill) = 0;
};

} // namespace Korvane
