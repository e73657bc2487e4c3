// The rows of one history page, 48 points apart downwards from the node's origin. Main thread only.
#pragma once

#include "world/WarReplies.h"

#include "engine/Node.h"

#include <vector>

namespace Korvane {

class HistroyItem;

class HistroyItemListNode : public eng::Node {
public:
    static HistroyItemListNode* create();
    bool init() override;
    void setRes(const std::vector<HistroyInfo>& entries) { m_entries = entries; }
    // Replaces the rows shown before.
    virtual void show();

    const std::vector<HistroyItem*>& getItems() const { return m_items; }

private:
    HistroyItemListNode() = default;

    std::vector<HistroyInfo> m_entries;
    std::vector<HistroyItem*> m_items; // children
};

} // namespace Korvane
