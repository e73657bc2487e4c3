// The medal ranking's list.
#include "world/WarRankListNode.h"

#include "ui/KvButton.h"
#include "ui/KvScrollLayer.h"
#include "world/WarRankItem.h"
#include "world/WarRankListDelegate.h"
#include "world/WorldArt.h"

#include "engine/FinishCreate.h"

#include <algorithm>
#include <climits>

namespace Korvane {

// Shows a medal ranking through reused rows, with the reward column chosen by the stored type.
// setRes stores the list and the type without touching the rows; show must follow, since it passes
// on the new count while the fill callback reads both members whenever a row is filled. Check
// buttons report to this node, which hands their row to the delegate.
WarRankListNode* WarRankListNode::create() {
    auto* node = new WarRankListNode();
    return eng::finishCreate(node, node->init());
}

bool WarRankListNode::init() {
    if (!eng::Node::init()) return false;
    const WorldArt::ListFrame frame = WorldArt::dressList(this, eng::Size(425, 120), true);
    m_clip = frame.clip;
    m_arrow = frame.arrow;
    return m_clip != nullptr;
}

void WarRankListNode::setRes(const std::vector<MedalInfo>& list, int type) {
    m_list = list;
    m_type = type;
}

void WarRankListNode::show() {
    // The scroll layer takes an int count, so a larger size is capped for it, while the row list
    // gets the full size.
    const int count = static_cast<int>(std::min<std::size_t>(m_list.size(), INT_MAX));
    m_scroll = KvScrollLayer::freshInClip(m_clip, m_scroll, this, count, WarRankItem::kHeight);
    m_rows.reset(
        m_scroll, m_list.size(), WarRankItem::kHeight, getContentSize().height, 0,
        [this]() -> WarRankItem* {
            WarRankItem* item = WarRankItem::create();
            if (item) item->getCheckButton()->m_delegate = this;
            return item;
        },
        [this](WarRankItem* item, std::size_t index) { item->setRes(m_list[index], m_type); });
    if (m_scroll) m_scroll->scrollToTop();
}

void WarRankListNode::onButtonClick(KvButton* button) {
    for (WarRankItem* item : m_rows.rows())
        if (item->getCheckButton() == button) {
            // Unlike the war log, no last choice is kept: pressing the same row again reports it
            // again.
            if (m_delegate) m_delegate->onWarRankListSel(item);
            return;
        }
}

void WarRankListNode::onScrollY(float offset) {
    if (m_arrow) m_arrow->setVisible(offset != 0);
    m_rows.scrolled(offset);
}

} // namespace Korvane
