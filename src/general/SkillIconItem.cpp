/*
 * Provides the common part of skill icons for derived classes, as the constructor is protected.
 * init must succeed first: showSkill centres the picture by the size taken from the button,
 * changeLV writes to the label and setSel reads the button's position. showSkill sets the skill
 * that changeLV then reads.
 */
#include "general/SkillIconItem.h"

#include "engine/LabelTTF.h"
#include "frame/KvNodeHelper.h"
#include "frame/KvTextManage.h"
#include "general/GeneralUi.h"
#include "model/KvSkillInfo.h"
#include "model/SkillModel.h"
#include "ui/KvButton.h"
#include "ui/KvSprite.h"

namespace Korvane {

bool SkillIconItem::init() {
    if (!eng::Node::init()) return false;
    m_button = KvButton::buttonWithImages("com_op_talent.png", "com_op_talent.png", "com_op_talent.png",
                                          "com_click.wav");
    if (!m_button) return false;
    const eng::Size size = m_button->getContentSize();
    setContentSize(size);
    m_button->setPosition(eng::Point(size.width / 2, size.height / 2));
    addChild(m_button);
    m_level = GeneralUi::label(this, "", 9, GeneralUi::kCaption, eng::Point(0, 0), eng::Point(4, 2.5f), 2);
    return m_level != nullptr;
}

void SkillIconItem::fitTo40(eng::Node* picture) {
    // Only the width decides the scale: a picture 80 wide is halved, whatever its height. The
    // check also prevents a division by zero.
    if (picture && picture->getContentSize().width > 0)
        picture->setScale(40 / picture->getContentSize().width);
}

bool SkillIconItem::showSkill(SkillModel* skill) {
    // The skill is stored before the check, so after a null one changeLV does nothing.
    m_skill = skill;
    if (!skill || !skill->info) return false;
    if (m_picture) m_picture->removeFromParentAndCleanup(true);
    const eng::Point centre(getContentSize().width / 2, getContentSize().height / 2);
    m_picture = GeneralUi::sprite(this, skill->info->picture.c_str(), eng::Point(0.5f, 0.5f), centre, 1);
    fitTo40(m_picture);
    return true;
}

std::string SkillIconItem::learnNote() const {
    return commonText("CanLearn");
}

void SkillIconItem::changeLV() {
    if (!m_skill) return;
    if (m_skill->lv > 0) {
        m_level->setString("LV" + std::to_string(m_skill->lv));
        m_level->setColor(GeneralUi::kGreen);
        return;
    }
    // Level 0 means not learnt. The text comes from a virtual method, so a derived item can show
    // its own note.
    m_level->setString(learnNote());
    m_level->setColor(GeneralUi::kValue);
}

void SkillIconItem::setSel(eng::Node* frame) {
    if (!frame) return;
    // The frame becomes a child of this item, so it takes the button's position within the item.
    // Since it is moved and not copied, the item that had it before loses it.
    frame->setPosition(m_button->getPosition());
    KvNodeHelper::nodeChangeParent(frame, this, 1);
    frame->setVisible(true);
}

} // namespace Korvane
