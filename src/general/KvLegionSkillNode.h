// One skill slot of a legion: a talent-frame button with the skill's picture and up to three lit points
// for its cost, or a lock or an empty frame. The owner sets the button's delegate and caches the skill
// pictures. Main thread only.
#pragma once

#include "engine/Node.h"

#include <vector>

namespace Korvane {

class KvButton;
class KvSprite;
struct SkillModel;

class KvLegionSkillNode : public eng::Node {
public:
    static KvLegionSkillNode* create();
    bool init() override;
    // Null shows the lock or the empty frame.
    void setSkill(SkillModel* skill);
    void setLock(bool locked);
    bool isLocked() const { return m_locked; }

    KvButton* getButton() const { return m_button; }
    // The picture's frame name now shown.
    const std::string& getPictureName() const { return m_pictureName; }
    const std::vector<KvSprite*>& getPoints() const { return m_points; }

private:
    void showPicture(const std::string& frame, float width);

    KvButton* m_button = nullptr;  // child
    KvSprite* m_picture = nullptr; // child, may be null
    std::string m_pictureName;
    std::vector<KvSprite*> m_points; // children
    bool m_locked = false;
};

} // namespace Korvane
