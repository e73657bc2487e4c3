// The war log's list.
#include "world/WarLogListNode.h"

#include "ui/KvButton.h"
#include "ui/KvScrollLayer.h"
#include "world/WarLogItem.h"
#include "world/WarLogListDelegate.h"
#include "world/WorldArt.h"

#include "engine/Director.h"
#include "engine/FinishCreate.h"

namespace Korvane {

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
    m_items.clear();
    m_lastSel = nullptr;
    const int count = static_cast<int>(m_entries.size());
    m_scroll = KvScrollLayer::freshInClip(m_clip, m_scroll, this, count, WarLogItem::kHeight);
    if (!m_scroll) return;
    for (int i = 0; i < count; ++i) {
        WarLogItem* item = WarLogItem::create();
        if (!item) continue;
        item->setPosition(4, WarLogItem::kHeight * static_cast<float>(i));
        item->setRes(m_entries[static_cast<std::size_t>(i)]);
        item->getReplayButton()->m_delegate = this;
        m_scroll->addChild(item);
        m_items.push_back(item);
    }
    WorldArt::showFromTop(m_items, m_scroll, WarLogItem::kHeight, getContentSize().height, m_inView);
}

void WarLogListNode::onButtonClick(KvButton* button) {
    for (WarLogItem* item : m_items)
        if (item->getReplayButton() == button) {
            if (item == m_lastSel) return;
            m_lastSel = item;
            if (m_delegate) m_delegate->onWarLogListSel(item);
            return;
        }
}

void WarLogListNode::onScrollY(float offset) {
    if (m_arrow) m_arrow->setVisible(offset != 0);
    WorldArt::showRowsInView(m_items, offset, WarLogItem::kHeight, getContentSize().height, m_inView);
}

} // namespace Korvane
