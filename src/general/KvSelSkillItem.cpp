/*
 * Adds a name label to the skill icon and keeps the button disabled until setRes has a skill to
 * show.
 */
#include "general/KvSelSkillItem.h"

#include "engine/FinishCreate.h"
#include "engine/LabelTTF.h"
#include "general/GeneralUi.h"
#include "model/KvSkillInfo.h"
#include "model/SkillModel.h"
#include "ui/KvButton.h"

namespace Korvane {

KvSelSkillItem* KvSelSkillItem::create() {
    auto* node = new KvSelSkillItem();
    return eng::finishCreate(node, node->init());
}

bool KvSelSkillItem::init() {
    if (!SkillIconItem::init()) return false;
    getButton()->setIsEnable(false);
    m_name = GeneralUi::label(this, "", 9, GeneralUi::kValue, eng::Point(0.5f, 1),
                              eng::Point(getContentSize().width / 2, -1), 2);
    return m_name != nullptr;
}

void KvSelSkillItem::setRes(SkillModel* skill) {
    // The name is read from skill->info without a further test, so showSkill must return true only
    // for a skill that has its info. On false the label and the button stay as they were.
    if (!showSkill(skill)) return;
    m_name->setString(skill->info->name);
    changeLV();
    getButton()->setIsEnable(true);
}

} // namespace Korvane
