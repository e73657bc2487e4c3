// The union log's list.
#include "union/UnionLogListNode.h"

#include "ui/KvAnimationPlayer.h"
#include "ui/KvClipLayer.h"
#include "ui/KvScrollLayer.h"
#include "union/UnionLogItem.h"
#include "union/UnionUi.h"

#include "engine/FinishCreate.h"

namespace Korvane {

UnionLogListNode* UnionLogListNode::create(const eng::Size& size) {
    auto* node = new UnionLogListNode();
    return eng::finishCreate(node, node->init(size));
}

bool UnionLogListNode::init(const eng::Size& size) {
    if (!eng::Node::init()) return false;
    setContentSize(size);
    m_clip = KvClipLayer::create();
    if (!m_clip) return false;
    m_clip->setContentSize(size);
    addChild(m_clip);
    m_arrow = UnionUi::sprite("ui_arrow_one.png");
    m_arrow->setAnchorPoint(eng::Point(0.5f, 0));
    m_arrow->setPosition(eng::Point(size.width / 2, 0));
    m_arrow->setVisible(false);
    addChild(m_arrow, 2);
    KvAnimationPlayer::sharedAnimationPlayer()->slowFloat(m_arrow, 3);
    return true;
}

void UnionLogListNode::show() {
    m_items.clear();
    const int count = static_cast<int>(m_lines.size());
    m_scroll = KvScrollLayer::freshInClip(m_clip, m_scroll, this, count, UnionLogItem::kHeight);
    if (!m_scroll) return;
    for (int i = 0; i < count; ++i) {
        UnionLogItem* item = UnionLogItem::create(m_lines[i], getContentSize().width);
        if (!item) continue;
        UnionUi::placeRow(item, i, UnionLogItem::kHeight);
        m_scroll->addChild(item);
        m_items.push_back(item);
    }
    m_scroll->scrollToTop();
}

void UnionLogListNode::onScrollY(float offset) {
    if (m_arrow) m_arrow->setVisible(offset != 0);
}

} // namespace Korvane
