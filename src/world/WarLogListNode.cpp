// The war log's list.
#include "world/WarLogListNode.h"

#include "ui/KvButton.h"
#include "ui/KvScrollLayer.h"
#include "world/WarLogItem.h"
#include "world/WarLogListDelegate.h"
#include "world/WorldArt.h"

#include "engine/Director.h"
#include "engine/FinishCreate.h"

#include <algorithm>
#include <climits>

namespace Korvane {

// Shows the stored log entries through a few reused rows. setRes only stores the entries; show
// must follow it, because show gives the row list the new count while the fill callback reads
// m_entries directly. Replay buttons report to this node, which finds the row and its entry and
// passes the row to the delegate.
WarLogListNode* WarLogListNode::create() {
    auto* node = new WarLogListNode();
    return eng::finishCreate(node, node->init());
}

bool WarLogListNode::init() {
    if (!eng::Node::init()) return false;
    const WorldArt::ListFrame frame =
        WorldArt::dressList(this, eng::Size(eng::Director::instance()->getWinSize().width - 24, 246), false);
    m_clip = frame.clip;
    m_arrow = frame.arrow;
    return m_clip != nullptr;
}

void WarLogListNode::show() {
    // The entry count is no valid index, so the first press after a show matches no earlier
    // choice.
    m_lastSel = m_entries.size();
    const int count = static_cast<int>(std::min<std::size_t>(m_entries.size(), INT_MAX));
    m_scroll = KvScrollLayer::freshInClip(m_clip, m_scroll, this, count, WarLogItem::kHeight);
    m_rows.reset(
        m_scroll, m_entries.size(), WarLogItem::kHeight, getContentSize().height, 4,
        [this]() -> WarLogItem* {
            WarLogItem* item = WarLogItem::create();
            if (item) item->getReplayButton()->m_delegate = this;
            return item;
        },
        [this](WarLogItem* item, std::size_t index) { item->setRes(m_entries[index]); });
    if (m_scroll) m_scroll->scrollToTop();
}

void WarLogListNode::onButtonClick(KvButton* button) {
    for (WarLogItem* item : m_rows.rows()) {
        if (item->getReplayButton() != button) continue;
        // Rows are refilled with other entries, so the choice is remembered by entry index and not
        // by node.
        const std::size_t index = m_rows.indexOf(item);
        if (index == m_lastSel) return;
        m_lastSel = index;
        // The list touches nothing of its own after this call, since the panel closes itself in
        // it.
        if (m_delegate) m_delegate->onWarLogListSel(item);
        return;
    }
}

void WarLogListNode::onScrollY(float offset) {
    if (m_arrow) m_arrow->setVisible(offset != 0);
    m_rows.scrolled(offset);
}

} // namespace Korvane
