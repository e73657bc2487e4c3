// The altar's temporary row: the drawn tactics, ten to a line in a vertical scroll view, with a bobbing
// arrow that hints at more lines. A pressed item is reported to the delegate once until the row is
// rebuilt. Main thread only.
#pragma once

#include "ui/KvButtonDelegate.h"
#include "ui/KvScrollYDelegate.h"

#include "engine/Node.h"

#include <vector>

namespace Korvane {

class KvClipLayer;
class KvScrollLayer;
class TacticalItem;
class TacticalItemDelegate;

class TacticalListNode : public eng::Node, public KvButtonDelegate, public KvScrollYDelegate {
public:
    static constexpr int kPerLine = 10;
    static constexpr float kWidth = 365;
    static constexpr float kHeight = 76.7f;

    static TacticalListNode* create();

    TacticalListNode() = default;
    bool init() override;
    void setRes(const std::vector<int>& ids);
    void show();
    TacticalItem* getItemAt(int index) const;
    void onButtonClick(KvButton* button) override;
    void onScrollY(float offset) override;

    // The place of item i in the scroll content (its top left corner).
    eng::Point itemPosition(int index) const;
    float scrollOffset() const;
    const std::vector<TacticalItem*>& getItems() const { return m_items; }
    eng::Node* getArrow() const { return m_arrow; }
    KvScrollLayer* getScroll() const { return m_scroll; }

    TacticalItemDelegate* m_delegate = nullptr; // not owned, the altar

private:
    float gap() const { return (kWidth - 360) / 9; }
    float contentHeight() const;

    KvClipLayer* m_clip = nullptr;     // child
    KvScrollLayer* m_scroll = nullptr; // child of the clip layer, rebuilt by show
    eng::Node* m_arrow = nullptr;      // child
    std::vector<int> m_ids;
    std::vector<TacticalItem*> m_items; // in the scroll layer
    TacticalItem* m_pressed = nullptr;  // one of m_items
};

} // namespace Korvane
