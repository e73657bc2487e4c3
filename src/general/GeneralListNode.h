// The roster of the generals window: the player's generals, one 33-unit row each, in a clipped
// scroll view 58 x 198 with an arrow below it that jumps between the ends. Rebuilt whole by every
// `show`; the chosen row shows its button disabled. Also embedded by the equipment window. The rows'
// generals belong to the generals model. Main thread only.
#pragma once

#include "ui/KvButtonDelegate.h"
#include "ui/KvScrollYDelegate.h"

#include "engine/Node.h"

#include <vector>

namespace Korvane {

class GeneralItem;
class GeneralItemListDelegate;
class KvButton;
class KvClipLayer;
class KvScrollLayer;

class GeneralListNode : public eng::Node, public KvButtonDelegate, public KvScrollYDelegate {
public:
    static constexpr float kRowPitch = 33;
    static constexpr int kVisibleRows = 6;

    static GeneralListNode* create();
    ~GeneralListNode() override;
    bool init() override;
    void show();
    void setChoose(unsigned char row);
    void setVisiblecanGenrals(bool visible) { m_withCandidates = visible; }
    void onButtonClick(KvButton* button) override;
    void onScrollY(float offset) override;

    const std::vector<GeneralItem*>& getItems() const { return m_items; }
    GeneralItem* getCurrent() const { return m_current; }
    KvButton* getArrow() const { return m_arrow; }
    KvScrollLayer* getScroll() const { return m_scroll; }
    bool isTop() const { return m_top; }

    GeneralItemListDelegate* m_delegate = nullptr; // not owned

private:
    void choose(GeneralItem* item);
    void flipArrow();

    KvClipLayer* m_clip = nullptr;     // child
    KvScrollLayer* m_scroll = nullptr; // child of the clip layer
    std::vector<GeneralItem*> m_items; // descendants, in row order
    GeneralItem* m_current = nullptr;
    KvButton* m_arrow = nullptr; // child
    bool m_top = true;
    bool m_withCandidates = false;
};

} // namespace Korvane
