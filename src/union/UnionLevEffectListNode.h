// The level rows of the effects window in a clipped scroll layer, with the bobbing arrow that
// points down until the list is scrolled. Main thread only.
#pragma once

#include "model/UnionLvInfo.h"
#include "ui/KvScrollYDelegate.h"

#include "engine/Node.h"

#include <vector>

namespace Korvane {

class KvClipLayer;
class KvScrollLayer;
class UnionLevEffectItem;

class UnionLevEffectListNode : public eng::Node, public KvScrollYDelegate {
public:
    static UnionLevEffectListNode* create(const std::vector<UnionLvInfo>& levels);
    void onScrollY(float offset) override;
    virtual void show();
    using eng::Node::init;
    virtual bool init(const std::vector<UnionLvInfo>& levels);

    const std::vector<UnionLevEffectItem*>& getItems() const { return m_items; }
    eng::Node* getArrow() const { return m_arrow; }
    KvScrollLayer* getScroll() const { return m_scroll; }

private:
    std::vector<UnionLvInfo> m_levels;
    std::vector<UnionLevEffectItem*> m_items;
    KvClipLayer* m_clip = nullptr;
    KvScrollLayer* m_scroll = nullptr;
    eng::Node* m_arrow = nullptr;
};

} // namespace Korvane
