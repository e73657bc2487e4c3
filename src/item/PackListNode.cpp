// The bag list.
#include "item/PackListNode.h"

#include "frame/KvRCManager.h"
#include "item/PackItem.h"
#include "item/PackItemListDelegate.h"
#include "item/PackMenu.h"
#include "model/IPackItem.h"
#include "model/PackGrid.h"
#include "model/PackList.h"
#include "ui/KvButton.h"
#include "ui/KvScrollLayer.h"

#include "engine/Director.h"
#include "engine/FinishCreate.h"

#include <algorithm>
#include <string>

namespace Korvane {

PackListNode* PackListNode::create() {
    auto* node = new PackListNode();
    return eng::finishCreate(node, node->init());
}

// Matches the cacheResource calls in show, which register the pictures under this node.
PackListNode::~PackListNode() {
    KvRCManager::releaseResources(this, false);
}

bool PackListNode::init() {
    if (!eng::Node::init()) return false;
    setContentSize(eng::Size(eng::Director::instance()->getWinSize().width - 36, kHeight));
    if (!m_rows.init(this, "bag_check.png", eng::Point(0, 0))) return false;
    // One menu serves all rows: it stays hidden until a row is pressed, is refilled for that row,
    // and lies above the list at order 10.
    m_menu = PackMenu::create(this);
    if (!m_menu) return false;
    m_menu->setVisible(false);
    addChild(m_menu, 10);
    return true;
}

// Takes effect at the next show. Null slots are dropped, so the row index is the place among the
// remaining ones.
void PackListNode::setRes(const std::vector<PackGrid*>& slots) {
    m_positions.clear();
    for (const PackGrid* slot : slots)
        if (slot) m_positions.push_back(slot->position);
}

// Needs the frame and the menu made by init. Besides show and scrolling, PackMenu calls it when
// one of its dialogs opens.
void PackListNode::clearSelection() {
    m_rows.frame()->setVisible(false);
    m_menu->setVisible(false);
    m_selected = nullptr;
    m_selectedIndex = -1;
}

// Rebuilds the rows in a fresh scroll view whose content is 48 per position high, so 5 slots give
// 240.
void PackListNode::show() {
    m_items.clear();
    const float height = kRowStep * static_cast<float>(m_positions.size());
    KvScrollLayer* scroll = m_rows.freshScroll(this, this, eng::Point(0, 0), height);
    // Done before the check below, so that even without a scroll view no pointer to an old row is
    // kept.
    clearSelection();
    if (!scroll) return;
    PackList* bag = PackList::instance();
    for (std::size_t i = 0; i < m_positions.size(); ++i) {
        // Looked up anew, since the bag may have changed after setRes; a position that no longer
        // holds an item gives a blank row.
        const PackGrid* slot = bag->getGridByPos(m_positions[i]);
        if (slot && slot->item) {
            const std::string pic = slot->item->pic();
            // Must come before the row's setRes, which asks for the picture as a frame by its
            // name.
            if (!pic.empty()) KvRCManager::cacheResource(this, pic.c_str(), nullptr, nullptr);
        }
        PackItem* row = PackItem::create();
        if (!row) continue;
        // The scroll content places its children from its top: row i lies 48 x i below it.
        row->setAnchorPoint(eng::Point(0, 0));
        row->setPosition(0, kRowStep * static_cast<float>(i));
        row->setRes(slot);
        row->getButton()->m_delegate = this;
        scroll->addChild(row);
        m_items.push_back(row);
    }
    scroll->scrollToTop();
}

void PackListNode::onScrollY(float offset) {
    // The frame and the menu were placed from the row's position at the press, so they are hidden
    // rather than left behind by the moving rows.
    clearSelection();
    m_rows.showArrow(offset);
}

void PackListNode::onButtonClick(KvButton* button) {
    auto found = std::find_if(m_items.begin(), m_items.end(),
                              [button](PackItem* row) { return row->getButton() == button; });
    // A second press on the chosen row changes nothing, and the delegate is not told again.
    if (found == m_items.end() || *found == m_selected) return;
    PackItem* row = *found;
    m_selected = row;
    m_selectedIndex = static_cast<int>(found - m_items.begin());
    m_rows.frameInto(row);
    if (m_delegate) m_delegate->onPackItemListSel(row, row->getPosition());
    const float width = eng::Director::instance()->getWinSize().width;
    // On a screen 480 wide, a row at x = 0 puts the menu's centre at 216 + 80 = 296.
    const float x = row->getPositionX() + (width - 48) / 2 + 80;
    const float y = m_rows.scroll()->getPositionY() + row->getPositionY() + PackMenu::kHeight / 2 + 20;
    // Rows low on the screen would pull the menu down with them; its centre stays at 130 or
    // higher.
    m_menu->setPosition(x, std::max(y, kLowestMenuY));
    m_menu->setRes(PackList::instance()->getGridByPos(row->getPos()));
    m_menu->setVisible(true);
}

} // namespace Korvane
