// The legion's soldier-type picker: the player's soldier types in three rows by tier, the legion's
// current type marked; a press on an owned type reports it (unless it is the current one) and closes.
// Owned by its parent; main thread only.
#pragma once

#include "ui/KvPanelV2.h"

#include <vector>

namespace Korvane {

class KvSelSoldierNode;
class KvSelSoldierPanelDelegate;
struct SoldierModel;

class KvSelSoldierPanel : public KvPanelV2 {
public:
    KvSelSoldierPanel() = default;
    ~KvSelSoldierPanel() override;
    using KvPanelV2::init;
    bool init(SoldierModel* current);
    void afterShowCall() override;
    void onButtonClick(KvButton* button) override;

    // The cells of tier 1..3 in the model's order; empty for any other tier.
    const std::vector<KvSelSoldierNode*>& getRow(int tier) const;
    eng::Node* getMark() const { return m_mark; }

    KvSelSoldierPanelDelegate* m_delegate = nullptr; // not owned; the opener outlives the modal picker

private:
    std::vector<KvSelSoldierNode*> m_rows[3]; // descendants
    eng::Node* m_mark = nullptr;              // descendant, may be null
    SoldierModel* m_current = nullptr;        // not owned
};

} // namespace Korvane
