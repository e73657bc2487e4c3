/*
 * Adds to a skill icon the look of a skill whose required prestige the player has not reached. The
 * picture and the learn note both depend on the same test, so they agree as long as the prestige
 * does not change in between.
 */
#include "general/KvSkillLearnItem.h"

#include "engine/FinishCreate.h"
#include "frame/KvTextManage.h"
#include "model/KvSkillInfo.h"
#include "model/SkillModel.h"
#include "model/UserData.h"
#include "ui/RzGrayScaleSprite.h"

namespace Korvane {

namespace {

// Prestige equal to the requirement is enough; a null skill or one without info does not count as
// short.
bool prestigeShort(const SkillModel* skill) {
    return skill && skill->info && UserData::instance()->getPrestige() < skill->info->need_prestige;
}

} // namespace

KvSkillLearnItem* KvSkillLearnItem::create() {
    auto* node = new KvSkillLearnItem();
    return eng::finishCreate(node, node->init());
}

void KvSkillLearnItem::setRes(SkillModel* skill) {
    if (!showSkill(skill)) return;
    changeLV();
    const bool grey = prestigeShort(skill);
    // grey implies that skill and info are set, so the picture name can be read. The copy is made
    // once and afterwards just shown or hidden.
    if (grey && !m_grey) {
        if (RzGrayScaleSprite* copy = RzGrayScaleSprite::create(skill->info->picture.c_str())) {
            copy->setPosition(eng::Point(getContentSize().width / 2, getContentSize().height / 2));
            fitTo40(copy);
            addChild(copy, 1);
            m_grey = copy;
        }
    }
    if (getPicture()) getPicture()->setVisible(!grey);
    if (m_grey) m_grey->setVisible(grey);
}

std::string KvSkillLearnItem::learnNote() const {
    return prestigeShort(getSkill()) ? KvTextManage::instance()->getLinked("txt_report_msg", "report_msg_169")
                                     : commonText("CanLearn");
}

} // namespace Korvane
