// The star-upgrade list: one row per entry, 25 px apart, rebuilt by every show; the chosen row's
// check box is ticked. Main thread only.
#pragma once

#include "item/CheckedRows.h"
#include "item/UpStartItemInfo.h"
#include "ui/KvButtonDelegate.h"

#include "engine/Node.h"

#include <vector>

namespace Korvane {

class UpStarItem;
class UpStarListDelegate;

class UpStarListNode : public eng::Node, public KvButtonDelegate {
public:
    static UpStarListNode* create();
    bool init() override;
    void onButtonClick(KvButton* button) override;
    virtual void show();
    void setRes(const std::vector<UpStartItemInfo>& entries) { m_entries = entries; }
    // Negative clears the choice; otherwise clamped to the last row, then resetChoose.
    void setChoose(int index);
    void resetChoose();

    const std::vector<UpStarItem*>& getItems() const { return m_choice.rows(); }
    UpStarItem* getCurrent() const { return m_choice.current(); }
    int getIndex() const { return m_choice.index(); }

    UpStarListDelegate* m_delegate = nullptr; // not owned

private:
    std::vector<UpStartItemInfo> m_entries;
    CheckedRows<UpStarItem> m_choice; // the row nodes, children
};

} // namespace Korvane
