// Told which skill of the skill picker's pages is selected; null when there is none to select.
#pragma once

namespace Korvane {

struct SkillModel;

class KvSelSkillListDelegate {
public:
    virtual ~KvSelSkillListDelegate() = default;
    virtual void onSelSkillSel(SkillModel* skill) = 0;
};

} // namespace Korvane
