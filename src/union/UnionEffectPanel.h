// The union effects window: one row per union level, each listing only the effect pairs that no
// lower level already has, open up to the union's level. Built from the sheets; sends nothing.
#pragma once

#include "model/UnionLvInfo.h"
#include "ui/KvPanelV2.h"

#include <vector>

namespace Korvane {

class UnionLevEffectListNode;

class UnionEffectPanel : public KvPanelV2 {
public:
    using KvPanelV2::init;
    bool init() override;
    void createEffectList();
    // Drops from each level every pair (id and value both) that a lower level holds.
    static void resetPN(std::vector<UnionLvInfo>& levels);

    UnionLevEffectListNode* getListNode() const { return m_list; }

private:
    UnionLevEffectListNode* m_list = nullptr; // descendant
};

} // namespace Korvane
