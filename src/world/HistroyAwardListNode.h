// The unification rewards' rank bands in a clipped scroll layer, with the arrow below shown while
// the list is scrolled. Main thread only.
#pragma once

#include "ui/KvScrollYDelegate.h"
#include "world/WorldConfigRows.h"

#include "engine/Node.h"

#include <vector>

namespace Korvane {

class HistroyAwardItem;
class KvClipLayer;
class KvScrollLayer;

class HistroyAwardListNode : public eng::Node, public KvScrollYDelegate {
public:
    static HistroyAwardListNode* create();
    bool init() override;
    void onScrollY(float offset) override;
    void setRes(const std::vector<UnifyAwardInfo>& bands) { m_bands = bands; }
    virtual void show();

    const std::vector<HistroyAwardItem*>& getItems() const { return m_items; }
    eng::Node* getArrow() const { return m_arrow; }

private:
    HistroyAwardListNode() = default;

    std::vector<UnifyAwardInfo> m_bands;
    KvClipLayer* m_clip = nullptr;     // child
    eng::Node* m_arrow = nullptr;      // child
    KvScrollLayer* m_scroll = nullptr; // child of the clip layer
    std::vector<HistroyAwardItem*> m_items;
};

} // namespace Korvane
