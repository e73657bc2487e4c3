// The detail box of the skill picker: the chosen skill's picture, name, kind, level, anger, role, cost
// and introduction, and the use button (use, remove for the slot's own skill, or learn). Main thread only.
#pragma once

#include "engine/Node.h"

namespace eng {
class LabelTTF;
}

namespace Korvane {

class KvButton;
class KvSprite;
struct SkillModel;

class KvSelSkillShow : public eng::Node {
public:
    static KvSelSkillShow* create();
    bool init() override;
    void setSkill(SkillModel* skill, bool isCurrent);
    void changeLV();

    KvButton* getUseButton() const { return m_useButton; }
    SkillModel* getSkill() const { return m_skill; }
    bool isCurrent() const { return m_isCurrent; }
    eng::LabelTTF* getName() const { return m_name; }
    eng::LabelTTF* getLevel() const { return m_level; }

private:
    KvSprite* m_picture = nullptr; // child, may be null
    KvButton* m_useButton = nullptr;
    eng::LabelTTF* m_name = nullptr;
    eng::LabelTTF* m_kind = nullptr;
    eng::LabelTTF* m_level = nullptr;
    eng::LabelTTF* m_anger = nullptr;
    eng::LabelTTF* m_role = nullptr;
    eng::LabelTTF* m_points = nullptr;
    eng::LabelTTF* m_intro = nullptr;
    SkillModel* m_skill = nullptr; // not owned
    bool m_isCurrent = false;
};

} // namespace Korvane
