// The VIP window: the player's badge and level, the recharge still needed for the next level on
// a bar and a line, one privilege page per entry of "vip_right.json" on a dotted pager, and the
// Charge button that hands the player to the platform's payment screen. It listens to the resource
// model while open, so a credited top-up redraws the header. Owned by its parent; main thread only.
#pragma once

#include "home/KvChargeWjDelegate.h"
#include "model/ResourceListDelegate.h"
#include "quest/KvScrollDot1Delegate.h"
#include "ui/KvPanelV2.h"

#include <vector>

namespace eng {
class LabelTTF;
}

namespace Korvane {

class KvColorLabel;
class KvScrollDot1;
class KvSprite;
class KvUIRateLayer;
class KvUILayer;
class KvVip1Item;

class KvVipPanelV1 : public KvPanelV2,
                     public KvScrollDot1Delegate,
                     public KvChargeWjDelegate,
                     public ResourceListDelegate {
public:
    KvVipPanelV1() = default;
    ~KvVipPanelV1() override;
    using KvPanelV2::init;
    // False only when the panel base fails.
    bool init() override;

    void onButtonClick(KvButton* button) override;
    void onPageChanged(int page) override;
    void onChargeFinish(const char* text) override;
    void onChargePlatformLeaved(int code, const char* text) override;
    void onResourceListSel(unsigned char code) override;

    const std::vector<KvVip1Item*>& getPages() const { return m_pages; }
    KvScrollDot1* getPager() const { return m_pager; }
    KvSprite* getBadgeBackground() const { return m_badgeBackground; }
    KvSprite* getBadge() const { return m_badge; }
    KvUIRateLayer* getBar() const { return m_bar; }
    eng::LabelTTF* getProgressLabel() const { return m_progressLabel; }
    eng::LabelTTF* getLevelLabel() const { return m_levelLabel; }
    KvColorLabel* getNextLine() const { return m_nextLine; }
    KvButton* getChargeButton() const { return m_chargeButton; }
    bool isMoneyWaitAsked() const { return m_moneyWaitAsked; }

private:
    void loadPages(float width);
    // The header from the player state: badge, bar, labels and the next-level line.
    void refresh();
    void askMoneyWait();

    std::vector<KvVip1Item*> m_pages; // children of the pager
    KvScrollDot1* m_pager = nullptr;
    KvSprite* m_badgeBackground = nullptr;
    KvSprite* m_badge = nullptr;
    KvUIRateLayer* m_bar = nullptr;
    eng::LabelTTF* m_progressLabel = nullptr;
    eng::LabelTTF* m_levelLabel = nullptr;
    KvColorLabel* m_nextLine = nullptr;
    KvButton* m_chargeButton = nullptr;
    bool m_moneyWaitAsked = false;
    bool m_listening = false;
};

} // namespace Korvane
