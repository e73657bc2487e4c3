/*
 * Builds a slot whose button stays in place while the picture drawn over it is replaced at each
 * change of state. setSkill and setLock both go through showPicture, which removes the old sprite
 * and centres a new one above the button. The lock state is kept in m_locked, so setSkill with no
 * skill to show can still choose between the lock and the empty frame.
 */
#include "general/KvLegionSkillNode.h"

#include "engine/FinishCreate.h"
#include "general/GeneralUi.h"
#include "model/KvSkillInfo.h"
#include "model/SkillModel.h"
#include "ui/KvButton.h"
#include "ui/KvSprite.h"

namespace Korvane {

namespace {

constexpr const char* kEmpty = "com_op_talent.png";
constexpr const char* kLock = "ui_lock.png";

} // namespace

KvLegionSkillNode* KvLegionSkillNode::create() {
    auto* node = new KvLegionSkillNode();
    return eng::finishCreate(node, node->init());
}

bool KvLegionSkillNode::init() {
    if (!eng::Node::init()) return false;
    m_button = KvButton::buttonWithImages(kEmpty, kEmpty, kEmpty, "com_click.wav");
    if (!m_button) return false;
    const eng::Size size = m_button->getContentSize();
    setContentSize(size);
    m_button->setPosition(eng::Point(size.width / 2, size.height / 2));
    addChild(m_button);
    showPicture(kEmpty, 0);
    // A point whose sprite can't be made is skipped, so m_points may hold fewer than three and its
    // users go by its size.
    for (float x : {6.0f, 14.0f, 22.0f}) {
        KvSprite* point =
            GeneralUi::sprite(this, "barrack_light_point.png", eng::Point(0.5f, 0.5f), eng::Point(x, 6), 2);
        if (!point) continue;
        point->setVisible(false);
        m_points.push_back(point);
    }
    return true;
}

// A width of 0 keeps the picture's own size. A positive width scales it evenly: a picture 80 wide,
// asked for 40, gets the scale 0.5.
void KvLegionSkillNode::showPicture(const std::string& frame, float width) {
    if (m_picture) m_picture->removeFromParentAndCleanup(true);
    m_pictureName = frame;
    const eng::Size size = getContentSize();
    m_picture = GeneralUi::sprite(this, frame.c_str(), eng::Point(0.5f, 0.5f),
                                  eng::Point(size.width / 2, size.height / 2), 1);
    if (!m_picture) return;
    const float own = m_picture->getContentSize().width;
    m_picture->setScale(width > 0 && own > 0 ? width / own : 1.0f);
}

void KvLegionSkillNode::setSkill(SkillModel* skill) {
    if (skill && skill->info) {
        showPicture(skill->info->picture, 40);
        // A cost of 2 lights points 0 and 1 and hides point 2.
        for (std::size_t k = 0; k < m_points.size(); ++k)
            m_points[k]->setVisible(k < skill->info->use_point);
        return;
    }
    showPicture(m_locked ? kLock : kEmpty, 0);
    for (KvSprite* point : m_points)
        point->setVisible(false);
}

void KvLegionSkillNode::setLock(bool locked) {
    m_locked = locked;
    // This replaces a skill's picture too, so a skill has to be set after the lock to be seen.
    showPicture(locked ? kLock : kEmpty, 0);
    m_button->setIsEnable(!locked);
}

} // namespace Korvane
