/*
 * Joins the skill pages on the left with the details of the selected skill on the right. A
 * selection in the list comes to onSelSkillSel, which fills the detail view or shows the empty
 * label in its place. The use button then reports a learnt skill to the opener and closes the
 * window, or opens the learning panel for one not learnt yet. When that panel closes,
 * onDialogPanelClose refreshes the levels on both sides.
 */
#include "general/KvSelSkillPanel.h"

#include "frame/KvRCManager.h"
#include "frame/KvTextManage.h"
#include "general/GeneralUi.h"
#include "general/KvSelSkillList.h"
#include "general/KvSelSkillPanelDelegate.h"
#include "general/KvSelSkillShow.h"
#include "general/KvSkillLearnPanel.h"
#include "model/Errand.h"
#include "model/SkillModel.h"
#include "ui/KvButton.h"
#include "ui/KvColorLabel.h"

namespace Korvane {

KvSelSkillPanel::~KvSelSkillPanel() {
    if (m_learn) {
        // The learning panel may live on after this window, so its pointer back here is cut before
        // the hold on it is given up.
        if (m_learn->m_panelDelegate == this) m_learn->m_panelDelegate = nullptr;
        m_learn->release();
    }
    KvRCManager::releaseResources(this, false);
}

bool KvSelSkillPanel::init(int slot, int type, SkillModel* current, const std::vector<int>* exclude) {
    const std::string typeName = commonText(("skill_type_" + std::to_string(type)).c_str());
    if (!KvPanelV2::init(("选择技能-" + typeName).c_str(), eng::Size(468, 288))) return false;
    m_slot = slot;
    // Set before the list is shown, because onSelSkillSel compares the first selection with it.
    m_current = current;
    eng::Node* content = getContent();
    eng::Node* right = GeneralUi::box(content, "com_box.png", eng::Size(230, 255), eng::Point(0, 1),
                                      eng::Point(234, 260), 1);
    eng::Node* left =
        GeneralUi::box(content, "com_box.png", eng::Size(230, 255), eng::Point(0, 1), eng::Point(4, 260), 1);
    if (!right || !left) return false;
    const eng::Size box = right->getContentSize();

    m_emptyLabel = KvColorLabel::label();
    m_show = KvSelSkillShow::create();
    m_list = KvSelSkillList::create();
    if (!m_emptyLabel || !m_show || !m_list) return false;
    m_emptyLabel->appendString(commonText("skill_no_have"), GeneralUi::kYellow, 16);
    m_emptyLabel->appendString(typeName.c_str(), GeneralUi::kGreen, 16);
    m_emptyLabel->setAnchorPoint(eng::Point(0.5f, 0.5f));
    m_emptyLabel->setPosition(eng::Point(box.width / 2, box.height / 2));
    right->addChild(m_emptyLabel, 0);
    m_show->setAnchorPoint(eng::Point(0.5f, 0.5f));
    m_show->setPosition(eng::Point(box.width / 2, box.height / 2));
    m_show->getUseButton()->m_delegate = this;
    right->addChild(m_show, 1);

    m_list->m_delegate = this;
    left->addChild(m_list);
    // Reports its first selection during the call, so the label, the detail view and the list's
    // delegate must all be in place before it.
    m_list->show(type, current, exclude);

    Errand* errand = Errand::instance();
    if (errand->isLegionGuide()) errand->registerGuideData(205051, 27, m_show->getUseButton());
    return true;
}

void KvSelSkillPanel::onSelSkillSel(SkillModel* skill) {
    if (!m_show || !m_emptyLabel) return;
    if (skill) {
        // The second argument is true only for the skill the slot already holds, compared by
        // pointer.
        m_show->setSkill(skill, skill == m_current);
        m_show->setVisible(true);
        m_emptyLabel->setVisible(false);
    } else {
        m_show->setVisible(false);
        m_emptyLabel->setVisible(true);
    }
}

void KvSelSkillPanel::onButtonClick(KvButton* button) {
    if (m_show && button == m_show->getUseButton()) {
        SkillModel* skill = m_show->getSkill();
        if (skill && skill->lv > 0) {
            // The opener is told before the window starts to close.
            if (m_delegate) m_delegate->onSelSkill(m_slot, skill);
            onClose();
        } else if (skill) {
            auto* learn = new KvSkillLearnPanel();
            learn->autorelease();
            // A learning panel that fails to start is left to the autorelease pool, and one
            // already held stays as it is.
            if (learn->init(skill)) {
                learn->m_panelDelegate = this;
                // Held until it reports its closing, so a scene torn down in any order leaves no dangling
                // pointer here.
                if (m_learn) {
                    // An older panel is unlinked before it is let go, so its closing is no longer
                    // reported here.
                    if (m_learn->m_panelDelegate == this) m_learn->m_panelDelegate = nullptr;
                    m_learn->release();
                }
                m_learn = learn;
                m_learn->retain();
                learn->showInScene(true);
            }
        }
        return;
    }
    KvPanelV2::onButtonClick(button);
}

void KvSelSkillPanel::onDialogPanelClose(KvDialogPanel* panel) {
    // Only the held panel counts. Any other one must not release it or clear the pointer.
    if (!panel || panel != m_learn) return;
    m_learn->release();
    m_learn = nullptr;
    // The call doesn't say whether the skill was learnt, so the levels are refreshed either way.
    if (m_list) m_list->changeLV();
    if (m_show) m_show->changeLV();
}

} // namespace Korvane
