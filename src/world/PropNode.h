// The war-prop drawer of the world HUD: a narrow panel with a title, the column of grids and the
// draw-again button. It never takes touches from the map. The HUD sets itself as the delegate of the
// button and of the column. Owned by the HUD; main thread only.
#pragma once

#include "ui/KvPanelV2.h"
#include "world/PropData.h"

#include <vector>

namespace Korvane {

class KvButton;
class PropListNode;

class PropNode : public KvPanelV2 {
public:
    static constexpr float kWidth = 50;
    static constexpr float kHeight = 220;

    static PropNode* create();
    bool init() override;

    // Shows the owned grids, then empty ones up to the VIP allowance; never cuts the owned ones.
    void updateProp(const std::vector<PropData>& list);

    KvButton* getRefreshButton() const { return m_refresh; }
    PropListNode* getList() const { return m_list; }
    const std::vector<PropData>& getProps() const { return m_props; }

private:
    PropNode() = default;

    KvButton* m_refresh = nullptr; // children of the content
    PropListNode* m_list = nullptr;
    std::vector<PropData> m_props;
};

} // namespace Korvane
