// The goods of one trader assortment, three to a row. It caches the goods' pictures under itself
// and releases them when destroyed. Main thread only.
#pragma once

#include "item/NowResInfo.h"

#include "engine/Node.h"

#include <vector>

namespace Korvane {

class TraderItem;

class TraderListNode : public eng::Node {
public:
    static TraderListNode* create();
    ~TraderListNode() override;
    bool init() override;

    void setRes(const std::vector<NowResInfo>& goods) { m_goods = goods; }
    // Replaces the rows by one per good.
    void show();

    const std::vector<TraderItem*>& getItems() const { return m_items; }

private:
    std::vector<NowResInfo> m_goods;
    std::vector<TraderItem*> m_items; // children
};

} // namespace Korvane
