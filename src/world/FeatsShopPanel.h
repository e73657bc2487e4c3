// The feats shop: the player's feats, a draw ("refresh", command 138) that deals three reward cards
// for a configured cost, and taking one card (113); the cards on the table come with the opening
// (134). Opened by the HUD with tag 5; owned by its parent; main thread only; replies for a destroyed
// panel are dropped.
#pragma once

#include "frame/net/KvHttpPost1Delegate.h"
#include "ui/KvPanelV2.h"
#include "world/FreatsListDelegate.h"
#include "world/WarReplies.h"

namespace eng {
class LabelTTF;
}

namespace Korvane {

class FreatsListNode;

class FeatsShopPanel : public KvPanelV2, public FreatsListDelegate, public KvHttpPost1Delegate {
public:
    static constexpr int kTag = 5;

    ~FeatsShopPanel() override;
    using KvPanelV2::init;
    bool init() override;
    void onButtonClick(KvButton* button) override;
    void onFreatsListSel(FreatsItem* item) override;
    void onHttpPostBack(PostInfo* info) override;

    KvButton* getRefreshButton() const { return m_refresh; }
    eng::LabelTTF* getFeatsLabel() const { return m_feats; }
    eng::LabelTTF* getCostLabel() const { return m_cost; }
    FreatsListNode* getList() const { return m_list; }
    const ItemIndexInfo& getTaken() const { return m_taken; }

private:
    void post(int cmdId, const char* query = "");

    KvButton* m_refresh = nullptr; // children of the content
    eng::LabelTTF* m_feats = nullptr;
    eng::LabelTTF* m_cost = nullptr;
    FreatsListNode* m_list = nullptr;
    ItemIndexInfo m_taken;
};

} // namespace Korvane
