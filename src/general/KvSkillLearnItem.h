// One skill of the skill learning strip: its picture (grey while the prestige is short) and its level
// or learn note. Points at the skill the skill model owns. Main thread only.
#pragma once

#include "general/SkillIconItem.h"

namespace Korvane {

class KvSkillLearnItem : public SkillIconItem {
public:
    static KvSkillLearnItem* create();
    void setRes(SkillModel* skill);

    eng::Node* getGrey() const { return m_grey; }

private:
    KvSkillLearnItem() = default;
    std::string learnNote() const override;

    eng::Node* m_grey = nullptr; // child, made on first need, may be null
};

} // namespace Korvane
