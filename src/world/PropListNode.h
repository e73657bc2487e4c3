// The column of war-prop grids, one every 32 points downwards; a tapped grid becomes the selected
// one and reaches the delegate. The selected index survives a rebuild. Owned by the prop column.
#pragma once

#include "ui/KvButtonDelegate.h"
#include "world/PropData.h"

#include "engine/Node.h"

#include <vector>

namespace Korvane {

class PropItem;
class PropListDelegate;

class PropListNode : public eng::Node, public KvButtonDelegate {
public:
    static constexpr float kPitch = 32;

    static PropListNode* create();

    void onButtonClick(KvButton* button) override;
    virtual void show(const std::vector<PropData>& list);
    // The item at the selected index, or null.
    PropItem* selectItem() const;
    void setSelectIndex(int index);

    const std::vector<PropItem*>& getItems() const { return m_items; }
    int getSelectedIndex() const { return m_selectedIndex; }

    PropListDelegate* m_delegate = nullptr; // not owned

private:
    PropListNode() = default;

    std::vector<PropData> m_list;
    std::vector<PropItem*> m_items; // children
    int m_selectedIndex = -1;
    PropItem* m_selected = nullptr;
};

} // namespace Korvane
