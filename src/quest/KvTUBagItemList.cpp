// The top-up tier strip.
#include "quest/KvTUBagItemList.h"

#include "quest/KvTUBagItem.h"
#include "quest/KvTUBagItemListDelegate.h"
#include "quest/RewardParts.h"
#include "ui/KvClipLayer.h"
#include "ui/KvSprite.h"
#include "ui/KvXScrollLayer.h"

namespace Korvane {

using namespace RewardParts;

// Places the tier items in a row inside a clipped scroll layer and moves a single glow between
// them. setList starts on the first item and reports page 0 at once, so the listener must be set
// and ready before that call. Later scroll reports only reach the listener; the glow moves when
// someone calls setSel.
KvTUBagItemList* KvTUBagItemList::create(const eng::Size& size) {
    auto* list = new KvTUBagItemList();
    if (!list->init(size)) {
        delete list;
        return nullptr;
    }
    list->autorelease();
    return list;
}

bool KvTUBagItemList::init(const eng::Size& size) {
    if (!eng::Node::init()) return false;
    setContentSize(size);
    m_clip = KvClipLayer::create();
    m_clip->setContentSize(size);
    m_clip->setPosition(0, 0);
    addChild(m_clip);
    m_scroll = KvXScrollLayer::create();
    if (!m_scroll) return false;
    m_scroll->setContentSize(size);
    m_scroll->setPosition(0, 2);
    m_clip->addChild(m_scroll);
    m_glow = frameSprite("topup_luminous.png");
    m_glow->setVisible(false);
    // The glow needs a parent from the start, since setSel takes it from one parent to the next.
    m_scroll->addChild(m_glow);
    return true;
}

void KvTUBagItemList::setList(const std::vector<KvTUBagItem*>& items) {
    // The first item's width serves for the whole row, with a gap of 8: items 80 wide start at x
    // 0, 88 and 176.
    const float w = items.empty() ? 0 : items[0]->getContentSize().width;
    for (std::size_t i = 0; i < items.size(); ++i) {
        items[i]->setPosition((w + 8) * static_cast<float>(i), 0);
        m_scroll->addChild(items[i]);
    }
    m_scroll->setContentSize(eng::Size(static_cast<float>(items.size()) * (w + 8), getContentSize().height));
    m_scroll->m_pageWidth = static_cast<int>(w + 8);
    m_scroll->m_paging = false;
    m_scroll->m_delegate = this;
    m_scroll->m_pageCount = static_cast<int>(items.size());
    m_current = 0;
    if (!items.empty()) setSel(items[0]);
    if (m_listener) m_listener->onPageChanged(0);
}

void KvTUBagItemList::setSel(KvTUBagItem* item) {
    if (item) item->setSel(m_glow);
}

void KvTUBagItemList::onScrollPageChanged(int page) {
    if (page < 0) return;
    m_current = page;
    if (m_listener) m_listener->onPageChanged(page);
}

} // namespace Korvane
