/*
 * Builds the detail box once with empty values and a disabled use button, then fills it whenever
 * setSkill brings a skill. The title of the use button follows from two facts kept between calls:
 * whether the skill is the slot's own, and whether its level is above 0. changeLV rewrites just
 * the level and that title from the stored skill, so it can be called alone after the level has
 * changed elsewhere.
 */
#include "general/KvSelSkillShow.h"

#include "engine/FinishCreate.h"
#include "engine/LabelTTF.h"
#include "frame/KvTextManage.h"
#include "general/GeneralUi.h"
#include "model/KvSkillInfo.h"
#include "model/SkillModel.h"
#include "ui/KvButton.h"
#include "ui/KvSprite.h"

namespace Korvane {

namespace {

// Returns the value label, which starts where the caption ends: a caption at x 87 that measures 30
// wide puts the value at 117. The caption's text is final here, so the value needs no moving
// later.
eng::LabelTTF* pair(eng::Node* parent, const char* key, const eng::Point& at) {
    eng::LabelTTF* head =
        GeneralUi::label(parent, commonText(key), 10, GeneralUi::kCaption, eng::Point(0, 0.5f), at, 1);
    const float width = head ? head->getContentSize().width : 0;
    return GeneralUi::label(parent, "", 10, GeneralUi::kValue, eng::Point(0, 0.5f),
                            eng::Point(at.x + width, at.y), 1);
}

// Builds a text key from prefix and number: "skill_type_" and 2 look up "skill_type_2".
std::string numbered(const char* prefix, int n) {
    return commonText((prefix + std::to_string(n)).c_str());
}

} // namespace

KvSelSkillShow* KvSelSkillShow::create() {
    auto* node = new KvSelSkillShow();
    return eng::finishCreate(node, node->init());
}

bool KvSelSkillShow::init() {
    if (!eng::Node::init()) return false;
    setContentSize(eng::Size(230, 265));
    GeneralUi::sprite(this, "com_op_talent.png", eng::Point(0.5f, 0.5f), eng::Point(55, 203));
    GeneralUi::sprite(this, "ui_line.png", eng::Point(0, 0.5f), eng::Point(3, 175));
    GeneralUi::sprite(this, "ui_line.png", eng::Point(0, 0.5f), eng::Point(3, 120));
    m_name =
        GeneralUi::label(this, "", 14, GeneralUi::kCaption, eng::Point(0.5f, 0.5f), eng::Point(135, 240), 1);
    m_kind = pair(this, "skill_kind", {87, 210});
    m_level = pair(this, "skill_lv", {87, 195});
    m_anger = pair(this, "skill_anger", {35, 160});
    m_role = pair(this, "skill_work", {35, 145});
    m_points = pair(this, "skill_point", {35, 130});
    m_useButton = KvButton::getCommonButtonV2(commonText("Use"), 65538, "com_click.wav");
    // setSkill and changeLV write to these without a null check, so a missing one has to fail the
    // creation here.
    if (!m_useButton || !m_name || !m_kind || !m_level || !m_anger || !m_role || !m_points) return false;
    m_useButton->setPosition(eng::Point(190, 150));
    m_useButton->setIsEnable(false);
    addChild(m_useButton, 1);
    m_intro = GeneralUi::label(this, "", 10, eng::Color3B::WHITE, eng::Point(0, 1), eng::Point(35, 110), 1);
    if (!m_intro) return false;
    m_intro->setDimensions(eng::Size(170, 75));
    return true;
}

void KvSelSkillShow::setSkill(SkillModel* skill, bool isCurrent) {
    m_skill = skill;
    m_isCurrent = isCurrent;
    if (!skill || !skill->info) return;
    const KvSkillInfo& info = *skill->info;
    m_name->setString(info.name);
    m_kind->setString(numbered("skill_type_", info.type));
    m_anger->setString(std::to_string(info.need_anger));
    m_role->setString(numbered("hero_type_", info.type));
    m_points->setString(std::to_string(info.use_point));
    m_intro->setString(info.introduce);
    // Removed before the pointer is overwritten; the new sprite may be null, and then the next
    // call has nothing to remove.
    if (m_picture) m_picture->removeFromParentAndCleanup(true);
    m_picture = GeneralUi::sprite(this, info.picture.c_str(), eng::Point(0.5f, 0.5f), eng::Point(55, 203), 1);
    // Brings the picture to a height of 40 whatever its file size: one 80 high is scaled by 0.5.
    // The check on the height avoids a division by zero.
    if (m_picture && m_picture->getContentSize().height > 0)
        m_picture->setScale(40 / m_picture->getContentSize().height);
    m_useButton->setIsEnable(true);
    // The slot's own skill gets its title here because changeLV leaves the title alone for it. For
    // another skill changeLV sets the title again, which also replaces the one left by a current
    // skill shown before.
    if (isCurrent) m_useButton->setTitle("卸下");
    changeLV();
}

void KvSelSkillShow::changeLV() {
    if (!m_skill) return;
    m_level->setString(std::to_string(m_skill->lv));
    if (!m_isCurrent) m_useButton->setTitle(m_skill->lv > 0 ? commonText("Use") : "学习");
}

} // namespace Korvane
