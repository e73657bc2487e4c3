// The bag list.
#include "item/PackListNode.h"

#include "frame/KvRCManager.h"
#include "item/PackItem.h"
#include "item/PackItemListDelegate.h"
#include "item/PackMenu.h"
#include "model/IPackItem.h"
#include "model/PackGrid.h"
#include "model/PackList.h"
#include "ui/KvAnimationPlayer.h"
#include "ui/KvButton.h"
#include "ui/KvClipLayer.h"
#include "ui/KvScrollLayer.h"
#include "ui/KvXScrollLayer.h"

#include "engine/Director.h"
#include "engine/FinishCreate.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"

#include <algorithm>
#include <string>

namespace Korvane {

namespace {

eng::Node* frameOrEmpty(const char* name) {
    if (eng::SpriteFrameCache::instance()->spriteFrameByName(name))
        return eng::Sprite::createWithSpriteFrameName(name);
    return eng::Node::create();
}

} // namespace

PackListNode* PackListNode::create() {
    auto* node = new PackListNode();
    return eng::finishCreate(node, node->init());
}

PackListNode::~PackListNode() {
    if (m_selectionFrame) m_selectionFrame->release();
    KvRCManager::releaseResources(this, false);
}

bool PackListNode::init() {
    if (!eng::Node::init()) return false;
    const float width = eng::Director::instance()->getWinSize().width - 36;
    setContentSize(eng::Size(width, kHeight));
    m_clip = KvClipLayer::create();
    if (!m_clip) return false;
    m_clip->setContentSize(getContentSize());
    addChild(m_clip);
    m_arrow = frameOrEmpty("ui_arrow_one.png");
    m_arrow->setAnchorPoint(eng::Point(0.5f, 0));
    m_arrow->setPosition(width / 2, 0);
    m_arrow->setVisible(false);
    KvAnimationPlayer::sharedAnimationPlayer()->slowFloat(m_arrow, 3);
    addChild(m_arrow, 2);
    m_selectionFrame = frameOrEmpty("bag_check.png");
    m_selectionFrame->retain();
    m_selectionFrame->setAnchorPoint(eng::Point(0, 0));
    m_selectionFrame->setVisible(false);
    m_menu = PackMenu::create(this);
    if (!m_menu) return false;
    m_menu->setVisible(false);
    addChild(m_menu, 10);
    return true;
}

void PackListNode::setRes(const std::vector<PackGrid*>& slots) {
    m_positions.clear();
    for (const PackGrid* slot : slots)
        if (slot) m_positions.push_back(slot->position);
}

void PackListNode::clearSelection() {
    m_selectionFrame->setVisible(false);
    m_menu->setVisible(false);
    m_selected = nullptr;
    m_selectedIndex = -1;
}

void PackListNode::show() {
    m_selectionFrame->removeFromParent();
    addChild(m_selectionFrame, 1);
    clearSelection();
    if (m_scroll) m_scroll->removeFromParentAndCleanup(true);
    m_items.clear();
    m_scroll = new KvScrollLayer();
    m_scroll->autorelease();
    if (!m_scroll->initWithFrameSize(getContentSize())) {
        m_scroll = nullptr;
        return;
    }
    m_scroll->getInnerLayer()->setIsTouchEnable(false);
    m_scroll->m_delegate = this;
    m_clip->addChild(m_scroll);
    const float height = kRowStep * static_cast<float>(m_positions.size());
    m_scroll->setContentSize(eng::Size(getContentSize().width, height));
    PackList* bag = PackList::instance();
    for (std::size_t i = 0; i < m_positions.size(); ++i) {
        const PackGrid* slot = bag->getGridByPos(m_positions[i]);
        if (slot && slot->item) {
            const std::string pic = slot->item->pic();
            if (!pic.empty()) KvRCManager::cacheResource(this, pic.c_str(), nullptr, nullptr);
        }
        PackItem* row = PackItem::create();
        if (!row) continue;
        // The scroll content places its children from its top: row i lies 48 x i below it.
        row->setAnchorPoint(eng::Point(0, 0));
        row->setPosition(0, kRowStep * static_cast<float>(i));
        row->setRes(slot);
        row->getButton()->m_delegate = this;
        m_scroll->addChild(row);
        m_items.push_back(row);
    }
    m_scroll->scrollToTop();
}

void PackListNode::onScrollY(float offset) {
    clearSelection();
    m_arrow->setVisible(offset != 0);
}

void PackListNode::onButtonClick(KvButton* button) {
    auto found = std::find_if(m_items.begin(), m_items.end(),
                              [button](PackItem* row) { return row->getButton() == button; });
    if (found == m_items.end() || *found == m_selected) return;
    PackItem* row = *found;
    m_selected = row;
    m_selectedIndex = static_cast<int>(found - m_items.begin());
    m_selectionFrame->retain();
    m_selectionFrame->removeFromParent();
    row->addChild(m_selectionFrame, 5);
    m_selectionFrame->release();
    m_selectionFrame->setVisible(true);
    if (m_delegate) m_delegate->onPackItemListSel(row, row->getPosition());
    const float width = eng::Director::instance()->getWinSize().width;
    const float x = row->getPositionX() + (width - 48) / 2 + 80;
    const float y = m_scroll->getPositionY() + row->getPositionY() + PackMenu::kHeight / 2 + 20;
    m_menu->setPosition(x, std::max(y, kLowestMenuY));
    m_menu->setRes(PackList::instance()->getGridByPos(row->getPos()));
    m_menu->setVisible(true);
}

} // namespace Korvane
