// The reward list of the national war's daily windows: two columns 130 points apart, rows 36 points
// apart, one entry per item. Owned by its parent; main thread only.
#pragma once

#include "model/ItemInfo.h"

#include "engine/Node.h"

#include <vector>

namespace Korvane {

class CountryRationsItem;

class CountryRationsListNode : public eng::Node {
public:
    static CountryRationsListNode* create();

    void setList(std::vector<ItemInfo> items) { m_list = std::move(items); }
    // Replaces the entries by those of the list.
    void show();

    const std::vector<ItemInfo>& getList() const { return m_list; }
    const std::vector<CountryRationsItem*>& getItems() const { return m_items; }

protected:
    CountryRationsListNode() = default;
    virtual CountryRationsItem* makeItem();

private:
    std::vector<ItemInfo> m_list;
    std::vector<CountryRationsItem*> m_items; // children
};

} // namespace Korvane
