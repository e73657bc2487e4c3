/*
 * Shows the candidate list in a panel and reports the pick to m_caller. init takes the list
 * through the virtual getSourceByType, so a subclass can narrow the choice, and makes the panel
 * the grid's delegate. A picked cell then comes back through onGeneralSel.
 */
#include "general/GeneralSelectPanel.h"

#include "engine/Director.h"
#include "frame/KvRCManager.h"
#include "frame/KvTextManage.h"
#include "general/GeneralSelListNode.h"
#include "general/GeneralSelNode.h"
#include "general/GeneralSelectDelegate.h"
#include "general/GeneralUi.h"
#include "model/GeneralListModel.h"

namespace Korvane {

GeneralSelectPanel::~GeneralSelectPanel() {
    KvRCManager::releaseResources(this, false);
}

bool GeneralSelectPanel::init() {
    // Must come before getSourceByType, which reads m_generals without a check.
    m_generals = GeneralListModel::instance();
    const float w = eng::Director::instance()->getWinSize().width - 12;
    if (!KvPanelV2::init(commonText("choose_gl"), eng::Size(w, 250))) return false;
    GeneralUi::box(getContent(), "com_box.png", eng::Size(w - 12, 219), eng::Point(0.5f, 0),
                   eng::Point(w / 2, 7));
    m_grid = GeneralSelListNode::create();
    if (!m_grid) return false;
    m_grid->setRes(getSourceByType());
    m_grid->show();
    m_grid->m_delegate = this;
    m_grid->setPosition(eng::Point(10, 10));
    getContent()->addChild(m_grid, 1);
    return true;
}

std::vector<GeneralModel*> GeneralSelectPanel::getSourceByType() {
    return m_generals->getGeneralList();
}

void GeneralSelectPanel::onGeneralSel(GeneralSelNode* cell) {
    // The caller hears before onClose, while the cell and panel still stand; a null cell just
    // closes.
    if (m_caller && cell) m_caller->onGeneralSelect(cell->m_general);
    onClose();
}

void GeneralSelectPanel::onButtonClick(KvButton* button) {
    KvPanelV2::onButtonClick(button);
}

} // namespace Korvane
