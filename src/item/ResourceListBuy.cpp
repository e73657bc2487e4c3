/*
 * Turns the four-column resources list into a single column of rows with counts, by overriding the
 * steps that the inherited show calls to make, place and measure rows.
 */
#include "item/ResourceListBuy.h"

#include "item/ResourceBuyItem.h"
#include "model/ResourceModel.h"

#include "engine/FinishCreate.h"

#include <algorithm>

namespace Korvane {

ResourceListBuy* ResourceListBuy::create() {
    auto* node = new ResourceListBuy();
    return eng::finishCreate(node, node->init());
}

bool ResourceListBuy::init() {
    return initWithSize(eng::Size(166, 162));
}

// Ids 7, 3, 7 are kept as 7, 3.
void ResourceListBuy::setRes(const std::vector<ResourceModel*>& records) {
    m_ids.clear();
    for (const ResourceModel* record : records)
        if (record && std::find(m_ids.begin(), m_ids.end(), record->ID()) == m_ids.end())
            m_ids.push_back(record->ID());
}

ResourceItem* ResourceListBuy::makeRow() {
    return ResourceBuyItem::create();
}

// Shares kRowStep with contentHeight, so the scroll fits its rows: three start at 0, 40.378 and
// 80.756 in a height of 121.134.
void ResourceListBuy::placeRow(ResourceItem* row, std::size_t i) {
    row->setPosition(0, kRowStep * static_cast<float>(i));
}

float ResourceListBuy::contentHeight(std::size_t rows) const {
    return kRowStep * static_cast<float>(rows);
}

} // namespace Korvane
