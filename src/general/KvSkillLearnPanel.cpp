/*
 * Puts the skill learning tab into a window nearly as wide as the screen. Listing and learning are
 * left to the tab; the window adds the sheet, the title and the guide steps for being shown and
 * for its close button.
 */
#include "general/KvSkillLearnPanel.h"

#include "engine/Director.h"
#include "frame/KvRCManager.h"
#include "frame/KvTextManage.h"
#include "general/GeneralUi.h"
#include "general/KvSkillLearnTab.h"
#include "model/Errand.h"
#include "ui/KvButton.h"

namespace Korvane {

KvSkillLearnPanel::~KvSkillLearnPanel() {
    KvRCManager::releaseResources(this, false);
}

bool KvSkillLearnPanel::init(SkillModel* skill) {
    m_skill = skill;
    // The tab works out the same width for itself, so the two have to change together.
    const float w = eng::Director::instance()->getWinSize().width - 12;
    if (!KvPanelV2::init(commonText("Skill"), eng::Size(w, 300))) return false;
    KvRCManager::cacheResource(this, "skilllearn.png", "skilllearn.plist", nullptr);
    GeneralUi::box(getContent(), "com_box.png", eng::Size(w - 10, 265), eng::Point(0, 0), eng::Point(5, 5));
    m_tab = KvSkillLearnTab::create(skill);
    if (!m_tab) return false;
    m_tab->setPosition(eng::Point(0, 5));
    getContent()->addChild(m_tab, 1);
    Errand* errand = Errand::instance();
    if (errand->isSkillGuide()) errand->registerGuideData(205018, 9, m_closeButton);
    return true;
}

void KvSkillLearnPanel::afterShowCall() {
    KvPanelV2::afterShowCall();
    Errand* errand = Errand::instance();
    if (errand->isSkillGuide()) errand->guideStepFinish();
}

void KvSkillLearnPanel::onButtonClick(KvButton* button) {
    Errand* errand = Errand::instance();
    // The step is finished before the base handles the press, which may close the window.
    if (button == m_closeButton && errand->isSkillGuide()) errand->guideStepFinish();
    KvPanelV2::onButtonClick(button);
}

void KvSkillLearnPanel::onClose() {
    // Taken off the errand's record before the base closes the window, while the pointer still
    // refers to a live panel.
    Errand::instance()->removeFirstOpenPanel(this);
    KvPanelV2::onClose();
}

} // namespace Korvane
