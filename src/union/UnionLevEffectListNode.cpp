// The level list of the effects window.
#include "union/UnionLevEffectListNode.h"

#include "ui/KvAnimationPlayer.h"
#include "ui/KvClipLayer.h"
#include "ui/KvScrollLayer.h"
#include "union/UnionLevEffectItem.h"
#include "union/UnionUi.h"

#include "engine/Director.h"
#include "engine/FinishCreate.h"
#include "engine/Sprite.h"

namespace Korvane {

// Shows a fixed set of levels as rows in a clipped scroll layer with a floating arrow over its
// lower edge. init copies the levels and makes the clip layer and the arrow before it calls
// show(), which needs the clip. show() can be called again and then builds the rows anew from the
// copy. The scroll layer is given this node as its listener, and onScrollY turns the arrow.
UnionLevEffectListNode* UnionLevEffectListNode::create(const std::vector<UnionLvInfo>& levels) {
    auto* node = new UnionLevEffectListNode();
    return eng::finishCreate(node, node->init(levels));
}

bool UnionLevEffectListNode::init(const std::vector<UnionLvInfo>& levels) {
    if (!eng::Node::init()) return false;
    m_levels = levels;
    const float w = eng::Director::instance()->getWinSize().width;
    setContentSize(eng::Size(w - 28, 244));
    m_clip = KvClipLayer::create();
    if (!m_clip) return false;
    m_clip->setContentSize(getContentSize());
    addChild(m_clip);
    m_arrow = UnionUi::sprite("ui_arrow_one.png");
    m_arrow->setAnchorPoint(eng::Point(0.5f, 0));
    m_arrow->setPosition(eng::Point(getContentSize().width / 2, 0));
    addChild(m_arrow, 2);
    KvAnimationPlayer::sharedAnimationPlayer()->slowFloat(m_arrow, 3);
    show();
    return true;
}

void UnionLevEffectListNode::show() {
    m_items.clear();
    const int count = static_cast<int>(m_levels.size());
    // The step is 68 + 6 = 74 units, and placeRow below gets the same 74. Change both together, or
    // the rows and the scroll height no longer match.
    m_scroll = KvScrollLayer::freshInClip(m_clip, m_scroll, this, count, UnionLevEffectItem::kHeight + 6);
    if (!m_scroll) return;
    for (int i = 0; i < count; ++i) {
        UnionLevEffectItem* item = UnionLevEffectItem::create(m_levels[i], getContentSize().width - 12);
        // A row that fails leaves its slot empty, as i still moves on; m_items is then shorter
        // than m_levels and their indexes no longer pair up.
        if (!item) continue;
        UnionUi::placeRow(item, i, 74);
        m_scroll->addChild(item);
        m_items.push_back(item);
    }
    m_scroll->scrollToTop();
}

void UnionLevEffectListNode::onScrollY(float offset) {
    // The arrow is held as a plain node, but flipping belongs to Sprite, hence the cast. It also
    // yields null while there is no arrow.
    if (auto* sprite = dynamic_cast<eng::Sprite*>(m_arrow)) sprite->setFlipY(offset == 0);
}

} // namespace Korvane
