// The resources list.
#include "item/ResourceListNode.h"

#include "frame/KvRCManager.h"
#include "item/ResourceDelegate.h"
#include "item/ResourceItem.h"
#include "model/ResourceListModel.h"
#include "model/ResourceModel.h"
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

namespace Korvane {

namespace {

eng::Node* frameOrEmpty(const char* name) {
    if (eng::SpriteFrameCache::instance()->spriteFrameByName(name))
        return eng::Sprite::createWithSpriteFrameName(name);
    return eng::Node::create();
}

} // namespace

ResourceListNode* ResourceListNode::create() {
    auto* node = new ResourceListNode();
    return eng::finishCreate(node, node->init());
}

ResourceListNode::~ResourceListNode() {
    if (m_selectionFrame) m_selectionFrame->release();
    KvRCManager::releaseResources(this, false);
}

bool ResourceListNode::init() {
    return initWithSize(eng::Size(eng::Director::instance()->getWinSize().width - 45, kHeight));
}

bool ResourceListNode::initWithSize(const eng::Size& size) {
    if (!eng::Node::init()) return false;
    const float width = size.width;
    setContentSize(size);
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
    m_selectionFrame = frameOrEmpty("com_grid_sel_lit.png");
    m_selectionFrame->retain();
    m_selectionFrame->setAnchorPoint(eng::Point(0, 1));
    m_selectionFrame->setVisible(false);
    return true;
}

void ResourceListNode::setRes(const std::vector<ResourceModel*>& records) {
    m_ids.clear();
    for (const ResourceModel* record : records)
        if (record) m_ids.push_back(record->ID());
}

void ResourceListNode::show() {
    m_selectionFrame->removeFromParent();
    addChild(m_selectionFrame, 1);
    m_selectionFrame->setVisible(false);
    m_selected = nullptr;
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
    m_scroll->setPosition(5, 0);
    m_clip->addChild(m_scroll);
    m_scroll->setContentSize(eng::Size(getContentSize().width, contentHeight(m_ids.size())));
    ResourceListModel* depot = ResourceListModel::instance();
    for (std::size_t i = 0; i < m_ids.size(); ++i) {
        ResourceModel* record = depot->getResourceModel(m_ids[i]);
        const std::string pic = record ? record->info.getPic60_60() : std::string();
        if (!pic.empty()) KvRCManager::cacheResource(this, pic.c_str(), nullptr, nullptr);
        ResourceItem* row = makeRow();
        if (!row) continue;
        // The scroll content places its children from its top.
        row->setAnchorPoint(eng::Point(0, 0));
        placeRow(row, i);
        row->setRes(record);
        row->getButton()->m_delegate = this;
        m_scroll->addChild(row);
        m_items.push_back(row);
    }
    m_scroll->scrollToTop();
}

ResourceItem* ResourceListNode::makeRow() {
    return ResourceItem::create();
}

void ResourceListNode::placeRow(ResourceItem* row, std::size_t i) {
    const float cell = getContentSize().width / 4;
    row->setPosition(static_cast<float>(i % 4) * cell + (cell - kCellItemWidth) / 2,
                     static_cast<float>(i / 4) * kRowStep);
}

float ResourceListNode::contentHeight(std::size_t count) const {
    // A partly filled last row counts whole.
    return kRowStep * static_cast<float>((count + 3) / 4);
}

void ResourceListNode::onScrollY(float offset) {
    m_arrow->setVisible(offset != 0);
}

void ResourceListNode::onButtonClick(KvButton* button) {
    auto found = std::find_if(m_items.begin(), m_items.end(),
                              [button](ResourceItem* row) { return row->getButton() == button; });
    if (found == m_items.end() || *found == m_selected) return;
    m_selected = *found;
    m_selectionFrame->retain();
    m_selectionFrame->removeFromParent();
    m_selected->addChild(m_selectionFrame, 5);
    m_selectionFrame->release();
    m_selectionFrame->setPosition(1, ResourceItem::kHeight - 1);
    m_selectionFrame->setVisible(true);
    if (m_delegate) m_delegate->onResourceSel(m_selected);
}

} // namespace Korvane
