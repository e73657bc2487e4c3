/*
 * Puts the roster grid into a window and passes the pressed general on to the opener. init fills
 * the grid, afterShowCall ends the guide step once the window is shown, and a press in the grid
 * comes to onSelGeneralSel, which reports and closes.
 */
#include "general/KvSelGeneralPanel.h"

#include "engine/Director.h"
#include "frame/KvRCManager.h"
#include "frame/KvTextManage.h"
#include "general/GeneralUi.h"
#include "general/KvSelGeneralDelegate.h"
#include "general/KvSelGeneralList.h"
#include "general/KvSelGeneralNode.h"
#include "model/Errand.h"

namespace Korvane {

KvSelGeneralPanel::~KvSelGeneralPanel() {
    KvRCManager::releaseResources(this, false);
}

bool KvSelGeneralPanel::init(int mode) {
    const float w = eng::Director::instance()->getWinSize().width - 12;
    if (!KvPanelV2::init(commonText("choose_gl"), eng::Size(w, 250))) return false;
    GeneralUi::box(getContent(), "com_box.png", eng::Size(w - 12, 219), eng::Point(0.5f, 0),
                   eng::Point(w / 2, 7));
    m_grid = KvSelGeneralList::create();
    if (!m_grid) return false;
    m_grid->show(mode);
    m_grid->m_listDelegate = this;
    m_grid->setPosition(eng::Point(10, 10));
    getContent()->addChild(m_grid, 1);
    Errand* errand = Errand::instance();
    // Has to follow show, because getItem searches the filled cells; it gives null when general 2
    // isn't listed.
    if (errand->isLegionGuide()) errand->registerGuideData(205042, 27, m_grid->getItem(2));
    return true;
}

void KvSelGeneralPanel::afterShowCall() {
    KvPanelV2::afterShowCall();
    Errand* errand = Errand::instance();
    if (errand->isLegionGuide()) errand->guideStepFinish();
}

void KvSelGeneralPanel::onSelGeneralSel(KvSelGeneralNode* cell) {
    // Reported before closing, while the cell is still there to be read. The window closes even
    // without a delegate.
    if (m_delegate && cell) m_delegate->onSelGeneralSel(cell->m_general);
    onClose();
}

void KvSelGeneralPanel::onButtonClick(KvButton* button) {
    KvPanelV2::onButtonClick(button);
}

} // namespace Korvane
