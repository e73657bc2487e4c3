// The star-upgrade list: one row per entry, 25 px apart, rebuilt by every show; the chosen row's
// check box is ticked. Main thread only.
#pragma once

#include "item/UpStartItemInfo.h"
#include "ui/KvButtonDelegate.h"

#include "engine/Node.h"

#include <vector>

namespace Korvane {

class KvCheckBox;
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

    const std::vector<UpStarItem*>& getItems() const { return m_items; }
    UpStarItem* getCurrent() const { return m_current; }
    int getIndex() const { return m_index; }

    UpStarListDelegate* m_delegate = nullptr; // not owned

private:
    void choose(UpStarItem* item);

    std::vector<UpStartItemInfo> m_entries;
    std::vector<UpStarItem*> m_items;  // children
    std::vector<KvCheckBox*> m_checks; // the rows' boxes, null where a row has none
    UpStarItem* m_current = nullptr;
    int m_index = -1;
};

} // namespace Korvane
