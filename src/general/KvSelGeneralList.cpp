/*
 * Filters the roster by mode, hands the result to the base grid and passes its cells on in the
 * type the legion picker works with. makeCell supplies every cell made through it as a
 * KvSelGeneralNode, and the downcasts in getItem, getCells and onCellPicked depend on that.
 */
#include "general/KvSelGeneralList.h"

#include "engine/FinishCreate.h"
#include "general/KvSelGeneralListDelegate.h"
#include "general/KvSelGeneralNode.h"
#include "model/GeneralListModel.h"
#include "model/GeneralModel.h"

namespace Korvane {

KvSelGeneralList* KvSelGeneralList::create() {
    auto* node = new KvSelGeneralList();
    return eng::finishCreate(node, node->init());
}

// Each mode tests its own field: a general with c_id 4 and teamPos 0 is left out in mode 0 but
// listed in mode 1.
void KvSelGeneralList::show(int mode) {
    std::vector<GeneralModel*> generals;
    for (GeneralModel* general : GeneralListModel::instance()->getGeneralList()) {
        if (!general) continue;
        if (mode == 0 && general->c_id != 0) continue;
        if (mode == 1 && general->teamPos != 0) continue;
        generals.push_back(general);
    }
    setRes(generals);
    GeneralSelListNode::show();
}

KvSelGeneralNode* KvSelGeneralList::getItem(int gId) const {
    // Cells without a general are passed over, so an id is compared only where there is one.
    for (GeneralSelNode* cell : GeneralSelListNode::getCells())
        if (cell->m_general && cell->m_general->g_id == gId) return static_cast<KvSelGeneralNode*>(cell);
    return nullptr;
}

std::vector<KvSelGeneralNode*> KvSelGeneralList::getCells() const {
    std::vector<KvSelGeneralNode*> cells;
    for (GeneralSelNode* cell : GeneralSelListNode::getCells())
        cells.push_back(static_cast<KvSelGeneralNode*>(cell));
    return cells;
}

GeneralSelNode* KvSelGeneralList::makeCell() {
    return KvSelGeneralNode::create();
}

void KvSelGeneralList::onCellPicked(GeneralSelNode* cell) {
    if (m_listDelegate) m_listDelegate->onSelGeneralSel(static_cast<KvSelGeneralNode*>(cell));
}

} // namespace Korvane
