// One tier row of the event-reward window: the caption with the tier's threshold, the reward
// cells (a gift-bag prop shows its contents), and its state from the reward model's counters: not
// reached, claimable (the claim button) or claimed. Main thread only.
#pragma once

#include "model/ItemInfo.h"
#include "ui/KvButtonDelegate.h"

#include "engine/Node.h"

#include <vector>

namespace eng {
class LabelTTF;
}

namespace Korvane {

class KvColorLabel;

class ActiveRewardItem : public eng::Node, public KvButtonDelegate {
public:
    static ActiveRewardItem* create(int rewardType, int index);
    bool init() override;

    void setRes(const ItemInfo& tier);
    void setBtnState();
    void onButtonClick(KvButton* button) override;

    virtual int getRewardType() const { return m_rewardType; }
    virtual void setRewardType(int type) { m_rewardType = type; }

    // The items a tier gives: a gift bag's contents ("type:id:count" joined by "|"), else itself.
    static std::vector<ItemInfo> itemsOf(const ItemInfo& tier);

    const ItemInfo& getTier() const { return m_tier; }
    int getIndex() const { return m_index; }
    KvColorLabel* getCaption() const { return m_caption; }
    KvButton* getClaimButton() const { return m_claimButton; }
    eng::LabelTTF* getStateLabel() const { return m_stateLabel; }
    const std::vector<eng::Node*>& getCells() const { return m_cells; }

private:
    ActiveRewardItem() = default;

    ItemInfo m_tier;
    int m_index = 0;
    int m_rewardType = 1;
    eng::Node* m_background = nullptr;
    KvColorLabel* m_caption = nullptr;
    KvButton* m_claimButton = nullptr;
    eng::LabelTTF* m_stateLabel = nullptr;
    std::vector<eng::Node*> m_cells;
};

} // namespace Korvane
