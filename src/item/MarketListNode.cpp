/*
 * Turns the stored models into rows in a three-column grid and reports row clicks to the delegate.
 * The setRes method only stores the models, so show must follow it before anything changes on
 * screen. Each show discards the old rows, which makes row pointers taken earlier unusable
 * afterwards.
 */
#include "item/MarketListNode.h"

#include "frame/KvRCManager.h"
#include "item/MarketItem.h"
#include "item/MarketListDelegate.h"
#include "model/ResourceListModel.h"
#include "ui/KvButton.h"

#include "engine/Director.h"
#include "engine/FinishCreate.h"

namespace Korvane {

MarketListNode* MarketListNode::create() {
    auto* node = new MarketListNode();
    return eng::finishCreate(node, node->init());
}

MarketListNode::~MarketListNode() {
    KvRCManager::releaseResources(this, false);
}

bool MarketListNode::init() {
    return eng::Node::init();
}

void MarketListNode::show() {
    for (MarketItem* item : m_items)
        item->removeFromParent();
    m_items.clear();
    // The selected row was among those just removed, so the pointer must not outlive them.
    m_selected = nullptr;
    // At a window width of 480 a cell is (480 - 42) / 3 = 146 wide, and a row sits (146 - 137.214)
    // / 2 = 4.393 inside it.
    const float cell = (eng::Director::instance()->getWinSize().width - 12 - 30) / 3;
    for (std::size_t i = 0; i < m_models.size(); ++i) {
        const std::string pic =
            ResourceListModel::instance()->getResourceInfoByID(m_models[i].resourceId).getPic60_60();
        if (!pic.empty()) KvRCManager::cacheResource(this, pic.c_str(), nullptr, nullptr);
        MarketItem* item = MarketItem::create();
        // A row that fails leaves its cell empty, and later rows then have a smaller index in
        // m_items than in m_models.
        if (!item) continue;
        item->setAnchorPoint(eng::Point(0, 1));
        // Integer arithmetic picks the cell: i = 4 gives column 1 and row 1, at y = -58.069.
        item->setPosition(static_cast<float>(i % 3) * cell + (cell - kItemWidth) / 2,
                          -static_cast<float>(i / 3) * kRowStep);
        item->setRes(m_models[i]);
        item->getButton()->m_delegate = this;
        addChild(item);
        m_items.push_back(item);
    }
}

void MarketListNode::onButtonClick(KvButton* button) {
    for (MarketItem* item : m_items) {
        // Clicking the row already selected is not reported again.
        if (item->getButton() != button || item == m_selected) continue;
        m_selected = item;
        if (m_delegate) m_delegate->onMarketListSel(item);
        return;
    }
}

} // namespace Korvane
