// One item of a skill picker page: a talent-frame button with the skill's picture, its level (or the
// "can learn" note) and its name; disabled while empty. Main thread only.
#pragma once

#include "engine/Node.h"

namespace eng {
class LabelTTF;
}

namespace Korvane {

class KvButton;
class KvSprite;
struct SkillModel;

class KvSelSkillItem : public eng::Node {
public:
    static KvSelSkillItem* create();
    bool init() override;
    void setRes(SkillModel* skill);
    void changeLV();
    // Moves the shared selection frame onto this item and shows it.
    void setSel(eng::Node* frame);

    KvButton* m_button = nullptr;     // child
    KvSprite* m_picture = nullptr;    // child, may be null
    SkillModel* m_skill = nullptr;    // not owned; null while empty
    eng::LabelTTF* m_level = nullptr; // child
    eng::LabelTTF* m_name = nullptr;  // child
};

} // namespace Korvane
