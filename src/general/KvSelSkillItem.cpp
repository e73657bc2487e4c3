#include "general/KvSelSkillItem.h"

#include "engine/FinishCreate.h"
#include "engine/LabelTTF.h"
#include "frame/KvNodeHelper.h"
#include "frame/KvTextManage.h"
#include "general/GeneralUi.h"
#include "model/KvSkillInfo.h"
#include "model/SkillModel.h"
#include "ui/KvButton.h"
#include "ui/KvSprite.h"

namespace Korvane {

KvSelSkillItem* KvSelSkillItem::create() {
    auto* node = new KvSelSkillItem();
    return eng::finishCreate(node, node->init());
}

bool KvSelSkillItem::init() {
    if (!eng::Node::init()) return false;
    m_button = KvButton::buttonWithImages("com_op_talent.png", "com_op_talent.png", "com_op_talent.png",
                                          "com_click.wav");
    if (!m_button) return false;
    const eng::Size size = m_button->getContentSize();
    setContentSize(size);
    m_button->setPosition(eng::Point(size.width / 2, size.height / 2));
    m_button->setIsEnable(false);
    addChild(m_button);
    m_level = GeneralUi::label(this, "", 9, GeneralUi::kCaption, eng::Point(0, 0), eng::Point(4, 2.5f), 2);
    m_name = GeneralUi::label(this, "", 9, GeneralUi::kValue, eng::Point(0.5f, 1),
                              eng::Point(size.width / 2, -1), 2);
    return m_level && m_name;
}

void KvSelSkillItem::setRes(SkillModel* skill) {
    m_skill = skill;
    if (!skill || !skill->info) return;
    if (m_picture) m_picture->removeFromParentAndCleanup(true);
    const eng::Size size = getContentSize();
    m_picture = GeneralUi::sprite(this, skill->info->picture.c_str(), eng::Point(0.5f, 0.5f),
                                  eng::Point(size.width / 2, size.height / 2), 1);
    if (m_picture && m_picture->getContentSize().width > 0)
        m_picture->setScale(40 / m_picture->getContentSize().width);
    m_name->setString(skill->info->name);
    changeLV();
    m_button->setIsEnable(true);
}

void KvSelSkillItem::changeLV() {
    if (!m_skill) return;
    if (m_skill->lv > 0) {
        m_level->setString("LV" + std::to_string(m_skill->lv));
        m_level->setColor(GeneralUi::kGreen);
    } else {
        m_level->setString(commonText("CanLearn"));
        m_level->setColor(GeneralUi::kValue);
    }
}

void KvSelSkillItem::setSel(eng::Node* frame) {
    if (!frame) return;
    frame->setPosition(m_button->getPosition());
    KvNodeHelper::nodeChangeParent(frame, this, 1);
    frame->setVisible(true);
}

} // namespace Korvane
