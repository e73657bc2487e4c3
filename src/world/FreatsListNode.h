// The feats shop's row of three cards, laid out across the window; a tapped card reaches the
// delegate. Cards without an entry are empty and take no taps. Owned by the panel; main thread only.
#pragma once

#include "ui/KvButtonDelegate.h"
#include "world/WarReplies.h"

#include "engine/Node.h"

#include <vector>

namespace Korvane {

class FreatsItem;
class FreatsListDelegate;

class FreatsListNode : public eng::Node, public KvButtonDelegate {
public:
    static constexpr int kCards = 3;

    static FreatsListNode* create();
    void setRes(const std::vector<ItemIndexInfo>& cards) { m_cards = cards; }
    void show() { layout(false); }
    void animShow() { layout(true); }
    void onButtonClick(KvButton* button) override;

    const std::vector<FreatsItem*>& getItems() const { return m_items; }
    // The first card's x and the distance between cards for a window width.
    static int firstX(float windowWidth);
    static int pitch(float windowWidth);

    FreatsListDelegate* m_delegate = nullptr; // not owned: the panel

private:
    FreatsListNode() = default;

    void layout(bool animated);

    std::vector<ItemIndexInfo> m_cards;
    std::vector<FreatsItem*> m_items; // children
};

} // namespace Korvane
