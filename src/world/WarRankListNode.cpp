// The medal ranking's list.
#include "world/WarRankListNode.h"

#include "ui/KvButton.h"
#include "ui/KvScrollLayer.h"
#include "world/WarRankItem.h"
#include "world/WarRankListDelegate.h"
#include "world/WorldArt.h"

#include "engine/FinishCreate.h"

namespace Korvane {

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
    m_items.clear();
    const int count = static_cast<int>(m_list.size());
    m_scroll = KvScrollLayer::freshInClip(m_clip, m_scroll, this, count, WarRankItem::kHeight);
    if (!m_scroll) return;
    for (int i = 0; i < count; ++i) {
        WarRankItem* item = WarRankItem::create();
        if (!item) continue;
        item->setPosition(0, WarRankItem::kHeight * static_cast<float>(i));
        item->setRes(m_list[static_cast<std::size_t>(i)], m_type);
        item->getCheckButton()->m_delegate = this;
        m_scroll->addChild(item);
        m_items.push_back(item);
    }
    WorldArt::showFromTop(m_items, m_scroll, WarRankItem::kHeight, getContentSize().height, m_inView);
}

void WarRankListNode::onButtonClick(KvButton* button) {
    for (WarRankItem* item : m_items)
        if (item->getCheckButton() == button) {
            if (m_delegate) m_delegate->onWarRankListSel(item);
            return;
        }
}

void WarRankListNode::onScrollY(float offset) {
    if (m_arrow) m_arrow->setVisible(offset != 0);
    WorldArt::showRowsInView(m_items, offset, WarRankItem::kHeight, getContentSize().height, m_inView);
}

} // namespace Korvane
