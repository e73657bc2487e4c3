// The unification rewards' list.
#include "world/HistroyAwardListNode.h"

#include "ui/KvScrollLayer.h"
#include "world/HistroyAwardItem.h"
#include "world/WorldArt.h"

#include "engine/FinishCreate.h"

namespace Korvane {

// Shows the reward bands as rows in a clipped scroll layer. init makes the frame, setRes stores
// the bands and show builds the rows from them, so a change of bands needs another show. The
// scroll layer reports its offset to this node, which switches the arrow.
HistroyAwardListNode* HistroyAwardListNode::create() {
    auto* node = new HistroyAwardListNode();
    return eng::finishCreate(node, node->init());
}

bool HistroyAwardListNode::init() {
    if (!eng::Node::init()) return false;
    const WorldArt::ListFrame frame = WorldArt::dressList(this, eng::Size(444, 200), true);
    m_clip = frame.clip;
    m_arrow = frame.arrow;
    // The list can't work without the clip layer, while a missing arrow is tolerated in onScrollY.
    return m_clip != nullptr;
}

void HistroyAwardListNode::show() {
    // The rows hang in the scroll layer, not in this node, so only the pointers are dropped here.
    m_items.clear();
    const int count = static_cast<int>(m_bands.size());
    m_scroll = KvScrollLayer::freshInClip(m_clip, m_scroll, this, count, HistroyAwardItem::kPitch);
    if (!m_scroll) return;
    for (int i = 0; i < count; ++i) {
        HistroyAwardItem* item = HistroyAwardItem::create();
        if (!item) continue;
        // The index fixes the place, 0, 48, 96 and so on, so a row that fails to build doesn't
        // shift the others.
        item->setPosition(0, HistroyAwardItem::kPitch * static_cast<float>(i));
        item->setRes(m_bands[static_cast<std::size_t>(i)]);
        m_scroll->addChild(item);
        m_items.push_back(item);
    }
    m_scroll->scrollToTop();
}

void HistroyAwardListNode::onScrollY(float offset) {
    if (m_arrow) m_arrow->setVisible(offset != 0);
}

} // namespace Korvane
