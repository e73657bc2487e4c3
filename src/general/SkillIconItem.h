// A skill's icon as the skill pickers and the skill learning strip show it: the talent frame as a
// button, the skill's picture fitted to 40 points, and its level, or a note while it is not learnt.
// Points at the skill the skill model owns. Main thread only.
#pragma once

#include "engine/Node.h"

#include <string>

namespace eng {
class LabelTTF;
}

namespace Korvane {

class KvButton;
struct SkillModel;

class SkillIconItem : public eng::Node {
public:
    bool init() override;
    // "LV<n>" in green once learnt, else the item's note in the value colour.
    void changeLV();
    // Moves the shared selection frame onto this item and shows it.
    void setSel(eng::Node* frame);

    KvButton* getButton() const { return m_button; }
    SkillModel* getSkill() const { return m_skill; }
    eng::Node* getPicture() const { return m_picture; }
    eng::LabelTTF* getLevel() const { return m_level; }

protected:
    SkillIconItem() = default;

    // Keeps the skill and shows its picture; false when there is no skill to show.
    bool showSkill(SkillModel* skill);
    // The note shown while the skill is not learnt.
    virtual std::string learnNote() const;
    // The skill's picture fitted to the frame.
    static void fitTo40(eng::Node* picture);

private:
    KvButton* m_button = nullptr;     // child
    eng::Node* m_picture = nullptr;   // child, may be null
    SkillModel* m_skill = nullptr;    // not owned; null while empty
    eng::LabelTTF* m_level = nullptr; // child
};

} // namespace Korvane
