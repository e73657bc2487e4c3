// A strip of talent icons, eight places a row (a ninth lands on the first place), with one selection
// frame on the chosen talent, which the strip's owner hears of. The info page's row and the troops
// detail's strip differ only in their pitch, the scale of their items and whom they tell. Caches the
// talent pictures under itself. Main thread only.
#pragma once

#include "model/TalentInfo.h"
#include "ui/KvButtonDelegate.h"

#include "engine/Node.h"

#include <vector>

namespace Korvane {

class TalentItem;

class TalentStripNode : public eng::Node, public KvButtonDelegate {
public:
    static constexpr int kPerRow = 8;

    ~TalentStripNode() override;
    bool init() override;
    // The talents of those ids, in order; an id without a talent row gives an empty record.
    void setRes(const std::vector<int>& ids);
    // Rebuilds the items; none is chosen afterwards.
    void show();
    // Clamped to the last item; nothing without items.
    void setChoose(unsigned char index);
    void onButtonClick(KvButton* button) override;
    virtual void onScrollY(float offset) { (void)offset; }

    const std::vector<TalentItem*>& getItems() const { return m_items; }
    eng::Node* getSelection() const { return m_selection; }

protected:
    // Items stand (window width - margin) / slots apart, at the scale given.
    TalentStripNode(float margin, int slots, float itemScale)
        : m_margin(margin), m_slots(slots), m_itemScale(itemScale) {}

    virtual TalentItem* newItem() = 0;
    virtual void onChosen(TalentItem* item) = 0;
    TalentItem* chosen() const { return m_current; }

private:
    void choose(TalentItem* item);

    float m_margin = 0;
    int m_slots = kPerRow;
    float m_itemScale = 1;
    std::vector<TalentItem*> m_items; // children
    eng::Node* m_selection = nullptr; // child of the strip or of the chosen item
    TalentItem* m_current = nullptr;
    std::vector<TalentInfo> m_talents;
};

} // namespace Korvane
