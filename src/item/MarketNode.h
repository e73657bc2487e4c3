// The market window's levy page: the goods the market takes now with their limits and the home
// city's demand (command 51), and the levy button that hands in what the player holds within those
// limits (command 9), showing the prosperity, skill points and coin gained. It leaves the request
// channel when destroyed. Main thread only.
#pragma once

#include "frame/net/KvHttpPost1Delegate.h"
#include "item/CommonUseUnit.h"
#include "item/MarketListDelegate.h"
#include "ui/KvButtonDelegate.h"

#include "engine/Node.h"

#include <string>
#include <vector>

namespace eng {
class Dictionary;
}

namespace Korvane {

class KvButton;
class MarketListNode;

class MarketNode : public eng::Node,
                   public KvButtonDelegate,
                   public MarketListDelegate,
                   public KvHttpPost1Delegate {
public:
    static constexpr int kLevyGuide = 205021;
    static constexpr int kFirstRowGuide = 205020;
    static constexpr int kGuideSub = 26;

    static MarketNode* create();
    ~MarketNode() override;
    bool init() override;

    void onButtonClick(KvButton* button) override;
    void onMarketListSel(MarketItem* item) override;
    void onHttpPostBack(PostInfo* info) override;

    // Command 51.
    void getCommonUse();
    void updataCommonUses(const std::vector<CommonUseUnit>& units);
    // The levy: every listed good the player holds, up to its limit; a toast when there is none.
    void buyHandler();
    // The query pairs of the levy, "" when nothing would be handed in.
    std::string levyQuery() const;
    bool isHaveSellRes() const;
    // The coin entry of the reply's depot block; 0 without one.
    static int getLevySilve(const eng::Dictionary* reply);
    // The lines of the gains message.
    static std::string gainsText(int boom, int skillPoint, int coin);

    KvButton* getLevyButton() const { return m_levy; }
    MarketListNode* getList() const { return m_list; }

private:
    MarketNode() = default;
    void levyBack(const eng::Dictionary* reply);

    KvButton* m_levy = nullptr;       // child
    MarketListNode* m_list = nullptr; // child
    // The coin held when the levy went out: the reply's depot block holds the new balance.
    int m_coinBeforeLevy = 0;
};

} // namespace Korvane
