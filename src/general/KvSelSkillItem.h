// One item of a skill picker page: a skill icon with the skill's name under it; disabled while
// empty. Main thread only.
#pragma once

#include "general/SkillIconItem.h"

namespace Korvane {

class KvSelSkillItem : public SkillIconItem {
public:
    static KvSelSkillItem* create();
    bool init() override;
    void setRes(SkillModel* skill);

    eng::LabelTTF* getName() const { return m_name; }

private:
    KvSelSkillItem() = default;

    eng::LabelTTF* m_name = nullptr; // child
};

} // namespace Korvane
