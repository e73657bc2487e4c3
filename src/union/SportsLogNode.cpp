// The arena log's rows.
#include "union/SportsLogNode.h"

#include "union/SportsLogListDelegate.h"

#include "engine/FinishCreate.h"
#include "engine/Log.h"

namespace Korvane {

// Supplies the log's side of SportsRowsNode: the box size, fixed row positions and the report of a
// pressed row to m_delegate, which may be null. show cuts a long log before the base class builds
// the rows.
SportsLogNode* SportsLogNode::create() {
    auto* node = new SportsLogNode();
    return eng::finishCreate(node, node->init());
}

bool SportsLogNode::init() {
    return initRows(eng::Size(kWidth, kHeight));
}

void SportsLogNode::show(const std::vector<SportsLogInfo>& records) {
    if (records.size() <= static_cast<std::size_t>(kShownRows)) return SportsRowsNode::show(records);
    eng::logInfo("SportsLogNode", "a log of %zu fights: the first %d shown", records.size(), kShownRows);
    SportsRowsNode::show(std::vector<SportsLogInfo>(records.begin(), records.begin() + kShownRows));
}

// Row 0 sits at y -20 and row 7, the last one shown, at -286.
void SportsLogNode::place(SportsLogitem* row, int i) {
    row->setPosition(0, -20 - 38.0f * static_cast<float>(i));
}

void SportsLogNode::selected(SportsLogitem* row) {
    if (m_delegate) m_delegate->onSportsLogListSel(row);
}

} // namespace Korvane
