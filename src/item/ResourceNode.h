// The market window's resources page: the depot resources the player holds (coin and money left
// out) with the depot capacity, and the Sell button that opens the sale panel for the chosen one.
// It listens to the resource model and redraws the list and the capacity on each of its notices;
// it keeps the chosen resource's id, not the record. Main thread only.
#pragma once

#include "item/ResourceDelegate.h"
#include "model/ResourceListDelegate.h"
#include "ui/KvButtonDelegate.h"

#include "engine/Node.h"

#include <vector>

namespace eng {
class LabelTTF;
}

namespace Korvane {

class KvButton;
class ResourceListNode;
struct ResourceModel;

class ResourceNode : public eng::Node,
                     public KvButtonDelegate,
                     public ResourceDelegate,
                     public ResourceListDelegate {
public:
    static constexpr int kFirstRowGuide = 205017;
    static constexpr int kCapacityGuide = 205016;
    static constexpr int kGuideSub = 26;

    static ResourceNode* create();
    ~ResourceNode() override;
    bool init() override;

    void onButtonClick(KvButton* button) override;
    void onResourceSel(ResourceItem* item) override;
    void onResourceListSel(unsigned char code) override;

    // Fills the list from the resource model.
    void updateList();
    void renderDepotMax();
    // Without a chosen resource a toast; else the sale panel over the scene.
    void buyHandler();
    void guideFinish(float dt);
    // Drops, in place, the records of amount 0 and those of coin and money.
    static void checkEmptyAndCoin(std::vector<ResourceModel*>& list);

    KvButton* getSellButton() const { return m_sell; }
    ResourceListNode* getList() const { return m_list; }
    eng::LabelTTF* getCapacityLabel() const { return m_capacity; }
    int getSelectedId() const { return m_selectedId; }

private:
    ResourceNode() = default;

    KvButton* m_sell = nullptr;          // child
    ResourceListNode* m_list = nullptr;  // child
    eng::LabelTTF* m_capacity = nullptr; // child
    int m_selectedId = 0;
};

} // namespace Korvane
