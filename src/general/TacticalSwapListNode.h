// The swap list: the tactics above the quality at which the altar sells, highest quality first and
// by id within a quality, one row each in a vertical scroll view, with a bobbing arrow once scrolled.
// Main thread only.
#pragma once

#include "model/TacticalInfo.h"
#include "ui/KvScrollYDelegate.h"

#include "engine/Node.h"

#include <vector>

namespace Korvane {

class KvClipLayer;
class KvScrollLayer;
class TacticalSwapItem;

class TacticalSwapListNode : public eng::Node, public KvScrollYDelegate {
public:
    static constexpr float kRowPitch = 46;

    static TacticalSwapListNode* create();

    TacticalSwapListNode() = default;
    bool init() override;
    void show();
    void onScrollY(float offset) override;

    // The rows of the sheet above the selling quality, in list order.
    static std::vector<TacticalInfo> chooseRows(const std::vector<TacticalInfo>& sheet, int sellQuality);

    const std::vector<TacticalInfo>& getRows() const { return m_rows; }
    const std::vector<TacticalSwapItem*>& getItems() const { return m_items; }
    eng::Node* getArrow() const { return m_arrow; }

private:
    KvClipLayer* m_clip = nullptr;     // child
    KvScrollLayer* m_scroll = nullptr; // child of the clip layer, rebuilt by show
    eng::Node* m_arrow = nullptr;      // child
    std::vector<TacticalInfo> m_rows;
    std::vector<TacticalSwapItem*> m_items; // in the scroll layer
};

} // namespace Korvane
