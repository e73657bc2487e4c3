// The resources list.
#include "item/ResourceListNode.h"

#include "frame/KvRCManager.h"
#include "item/ResourceDelegate.h"
#include "item/ResourceItem.h"
#include "model/ResourceListModel.h"
#include "model/ResourceModel.h"
#include "ui/KvButton.h"
#include "ui/KvScrollLayer.h"

#include "engine/Director.h"
#include "engine/FinishCreate.h"

#include <algorithm>

namespace Korvane {

ResourceListNode* ResourceListNode::create() {
    auto* node = new ResourceListNode();
    return eng::finishCreate(node, node->init());
}

// Gives back the pictures that show cached with this list as their holder.
ResourceListNode::~ResourceListNode() {
    KvRCManager::releaseResources(this, false);
}

bool ResourceListNode::init() {
    return initWithSize(eng::Size(eng::Director::instance()->getWinSize().width - 45, kHeight));
}

// Kept apart from init so that a derived list can set its own size and still get the same row
// frame.
bool ResourceListNode::initWithSize(const eng::Size& size) {
    if (!eng::Node::init()) return false;
    setContentSize(size);
    return m_rows.init(this, "com_grid_sel_lit.png", eng::Point(0, 1));
}

// Only ids are kept, and show looks each record up again, so a record freed in between is not
// touched. The rows on screen stay as they are until show runs.
void ResourceListNode::setRes(const std::vector<ResourceModel*>& records) {
    m_ids.clear();
    for (const ResourceModel* record : records)
        if (record) m_ids.push_back(record->ID());
}

// The row pointers are dropped before the new scroll is made, so even if that fails no press can
// match an old row. All rows are made anew, so anything a row keeps for itself, such as a buy
// count, starts over.
void ResourceListNode::show() {
    m_selected = nullptr;
    m_items.clear();
    KvScrollLayer* scroll = m_rows.freshScroll(this, this, eng::Point(5, 0), contentHeight(m_ids.size()));
    if (!scroll) return;
    ResourceListModel* depot = ResourceListModel::instance();
    for (std::size_t i = 0; i < m_ids.size(); ++i) {
        // An id the depot no longer knows still gets a row, blank and with id 0, and keeps its
        // place.
        ResourceModel* record = depot->getResourceModel(m_ids[i]);
        const std::string pic = record ? record->info.getPic60_60() : std::string();
        // The picture has to be cached before the row's setRes, which looks up its frame.
        if (!pic.empty()) KvRCManager::cacheResource(this, pic.c_str(), nullptr, nullptr);
        ResourceItem* row = makeRow();
        // Places go by i, so a row that could not be made leaves a gap and the others don't shift.
        if (!row) continue;
        // The scroll content places its children from its top.
        row->setAnchorPoint(eng::Point(0, 0));
        placeRow(row, i);
        row->setRes(record);
        row->getButton()->m_delegate = this;
        scroll->addChild(row);
        m_items.push_back(row);
    }
    scroll->scrollToTop();
}

ResourceItem* ResourceListNode::makeRow() {
    return ResourceItem::create();
}

// Four columns, each item centred in its cell: i = 5 lands in column 1 of row 1, counted from 0.
void ResourceListNode::placeRow(ResourceItem* row, std::size_t i) {
    const float cell = getContentSize().width / 4;
    row->setPosition(static_cast<float>(i % 4) * cell + (cell - kCellItemWidth) / 2,
                     static_cast<float>(i / 4) * kRowStep);
}

// Must match the four columns of placeRow: 8 ids need 2 steps, 9 need 3 and none need 0.
float ResourceListNode::contentHeight(std::size_t count) const {
    // A partly filled last row counts whole.
    return kRowStep * static_cast<float>((count + 3) / 4);
}

void ResourceListNode::onScrollY(float offset) {
    m_rows.showArrow(offset);
}

// A button of no row, or of the row already selected, does nothing, so the delegate hears of a
// choice once until another row is chosen or show runs again.
void ResourceListNode::onButtonClick(KvButton* button) {
    auto found = std::find_if(m_items.begin(), m_items.end(),
                              [button](ResourceItem* row) { return row->getButton() == button; });
    if (found == m_items.end() || *found == m_selected) return;
    m_selected = *found;
    // The frame moves into the row first, since its position counts from the row's corner; by its
    // top-left anchor it then starts at (1, 34).
    m_rows.frameInto(m_selected);
    m_rows.frame()->setPosition(1, ResourceItem::kHeight - 1);
    if (m_delegate) m_delegate->onResourceSel(m_selected);
}

} // namespace Korvane
