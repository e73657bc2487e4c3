// One skill of the skill learning strip: its picture (grey while the prestige is short) and its level
// or learn note. Points at the skill the skill model owns. Main thread only.
#pragma once

#include "engine/Node.h"

namespace eng {
class LabelTTF;
}

namespace Korvane {

class KvButton;
struct SkillModel;

class KvSkillLearnItem : public eng::Node {
public:
    static KvSkillLearnItem* create();
    bool init() override;
    void setRes(SkillModel* skill);
    void changeLV();
    // Moves the shared selection frame onto this item and shows it.
    void setSel(eng::Node* frame);

    KvButton* getButton() const { return m_button; }
    SkillModel* getSkill() const { return m_skill; }
    eng::Node* getPicture() const { return m_picture; }
    eng::Node* getGrey() const { return m_grey; }
    eng::LabelTTF* getLevel() const { return m_level; }

private:
    KvButton* m_button = nullptr;   // child
    eng::Node* m_picture = nullptr; // child, may be null
    eng::Node* m_grey = nullptr;    // child, made on first need, may be null
    SkillModel* m_skill = nullptr;  // not owned
    eng::LabelTTF* m_level = nullptr;
};

} // namespace Korvane
