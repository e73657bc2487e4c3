// The national war's daily rations: how many cities of each kind the player's country holds and
// what they yield, the rations reward (the server's items plus a coin and a feats amount by
// formula) and a take button that collects them once a day (command 119). It loads its content
// itself (command 132). Nothing opens it yet. Owned by its parent; main thread only.
#pragma once

#include "frame/net/KvHttpPost1Delegate.h"
#include "model/ItemInfo.h"
#include "ui/KvPanelV2.h"
#include "world/CountryDailyReplies.h"

#include <array>
#include <vector>

namespace eng {
class LabelTTF;
}

namespace Korvane {

class CountryRationsListNode;

class CountryRationsPanel : public KvPanelV2, public KvHttpPost1Delegate {
public:
    // The value rows: the yield of a type-2 city, the count and total of type-3 and of type-4 cities,
    // and the capital's yield.
    enum Row { NormalYield = 0, Type3Count, Type3Total, Type4Count, Type4Total, CapitalYield, kRows };

    CountryRationsPanel() = default;
    ~CountryRationsPanel() override;

    using KvPanelV2::init;
    // False when the panel base fails.
    bool init() override;
    void onButtonClick(KvButton* button) override;
    virtual void onHttpPostBack(PostInfo* info) override;

    void getRewardHandler();
    void renderRations(const std::vector<CityCount>& counts);
    void renderReward(const std::vector<ItemInfo>& items);
    void getCountryRationsFinish(const RspGetCountryRations& record);
    void getRewardFinish(const RspDoGetRations& record);

    int getCoin() const { return m_coin; }
    int getFeats() const { return m_feats; }
    eng::LabelTTF* getValue(Row row) const { return m_values[row]; }
    eng::LabelTTF* getCoinLabel() const { return m_coinLabel; }
    eng::LabelTTF* getFeatsLabel() const { return m_featsLabel; }
    KvButton* getTakeButton() const { return m_takeButton; }
    CountryRationsListNode* getRewardList() const { return m_rewardList; }

private:
    std::array<eng::LabelTTF*, kRows> m_values{}; // children of the content
    eng::LabelTTF* m_coinLabel = nullptr;
    eng::LabelTTF* m_featsLabel = nullptr;
    KvButton* m_takeButton = nullptr;
    CountryRationsListNode* m_rewardList = nullptr;
    int m_coin = 0;
    int m_feats = 0;
};

} // namespace Korvane
