// The reward row of an event's detail, 281 x 63: one reward item per event item, 78 apart, whose
// pictures are cached under the row. Main thread only.
#pragma once

#include "model/ItemInfo.h"

#include "engine/Node.h"

#include <vector>

namespace Korvane {

class ActivityRwItem;

class ActivityRwListNode : public eng::Node {
public:
    static ActivityRwListNode* create();
    ~ActivityRwListNode() override;
    bool init() override;

    void setRes(const std::vector<ItemInfo>& items) { m_list = items; }
    virtual void show();

    const std::vector<ActivityRwItem*>& getItems() const { return m_items; }

private:
    ActivityRwListNode() = default;

    std::vector<ItemInfo> m_list;
    std::vector<ActivityRwItem*> m_items; // children
};

} // namespace Korvane
