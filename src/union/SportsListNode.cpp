// The arena ladder's rows.
#include "union/SportsListNode.h"

#include "union/SportsListDelegate.h"

#include "engine/EaseSineIn.h"
#include "engine/FinishCreate.h"
#include "engine/MoveTo.h"

namespace Korvane {

// Supplies the ladder's side of SportsRowsNode: the box size, each row's slide-in and the report
// of a pressed row to m_delegate, which may be null.
SportsListNode* SportsListNode::create() {
    auto* node = new SportsListNode();
    return eng::finishCreate(node, node->init());
}

bool SportsListNode::init() {
    return initRows(eng::Size(200, 276));
}

// Row 2 starts at y -300 and glides to -76 in half a second.
void SportsListNode::place(SportsItem* row, int i) {
    row->setPosition(0, -300);
    row->runAction(
        eng::EaseSineIn::create(eng::MoveTo::create(0.5f, eng::Point(0, -38.0f * static_cast<float>(i)))));
}

void SportsListNode::selected(SportsItem* row) {
    if (m_delegate) m_delegate->onSportsListSel(row);
}

} // namespace Korvane
