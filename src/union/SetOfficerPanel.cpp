// The rank chooser.
#include "union/SetOfficerPanel.h"

#include "frame/KvTextManage.h"
#include "ui/KvButton.h"
#include "ui/KvCheckBox.h"
#include "ui/KvStretchableImage.h"
#include "union/SetOfficerItem.h"
#include "union/UnionUi.h"

namespace Korvane {

// Builds the question with two choices and keeps uid for the member concerned. Fails when either
// choice cannot be made, which lets onButtonClick use both without a null check; their check boxes
// may still be missing.
bool SetOfficerPanel::init(int uid) {
    m_uid = uid;
    if (!KvPanelV2::init(commonText("tip"), eng::Size(250, 136))) return false;
    eng::Node* content = getContent();
    eng::Node* box = KvStretchableImage::boxOfFrame("com_box.png", eng::Size(242, 100));
    box->setAnchorPoint(eng::Point(0.5f, 0));
    box->setPosition(eng::Point(125, 8));
    content->addChild(box);
    m_okButton = KvButton::getCommonButtonV2(commonText("Ok_2"), 2, nullptr);
    m_okButton->setPosition(eng::Point(77, 30));
    content->addChild(m_okButton, 1);
    m_cancelButton = KvButton::getCommonButtonV2(commonText("Cancel_2"), 65538, nullptr);
    m_cancelButton->setPosition(eng::Point(173, 30));
    m_cancelButton->m_delegate = this;
    content->addChild(m_cancelButton, 1);
    m_first = SetOfficerItem::create(UnionUi::text("union_17"));
    m_second = SetOfficerItem::create(UnionUi::text("union_16"));
    if (!m_first || !m_second) return false;
    m_first->setPosition(eng::Point(57, 80));
    m_second->setPosition(eng::Point(153, 80));
    for (SetOfficerItem* item : {m_first, m_second}) {
        // Clicks on a choice come to this panel rather than to the item, because ticking one must
        // untick the other.
        item->getButton()->m_delegate = this;
        content->addChild(item);
    }
    // One choice is ticked from the start, so officer() has an answer before any click.
    if (m_first->getCheckBox()) m_first->getCheckBox()->setCheck(true);
    return true;
}

// Gives 9 for the first choice and 1 for the second; 0 means that neither box is ticked or
// present.
int SetOfficerPanel::officer() const {
    if (m_first && m_first->getCheckBox() && m_first->getCheckBox()->isCheck()) return 9;
    if (m_second && m_second->getCheckBox() && m_second->getCheckBox()->isCheck()) return 1;
    return 0;
}

void SetOfficerPanel::onButtonClick(KvButton* button) {
    if (!button) return;
    if (button == m_cancelButton) {
        onClose();
    } else if (button == m_first->getButton() || button == m_second->getButton()) {
        const bool first = button == m_first->getButton();
        // Both boxes are written on each click, so exactly one stays ticked, and clicking the
        // ticked choice again leaves it ticked.
        if (m_first->getCheckBox()) m_first->getCheckBox()->setCheck(first);
        if (m_second->getCheckBox()) m_second->getCheckBox()->setCheck(!first);
    } else {
        // Other buttons, such as the panel's own, are left to the base class.
        KvPanelV2::onButtonClick(button);
    }
}

} // namespace Korvane
