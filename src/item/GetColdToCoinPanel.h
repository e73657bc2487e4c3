// The gold-to-coin exchange window: shows the server's offer (price, coin and prosperity yield,
// exchanges left in the period), asks before each exchange unless purchase confirmations are off,
// and sends one exchange or, where the VIP level grants it, a batch. It holds its own picture sheet
// from construction to destruction and leaves the request channel when destroyed. Main thread only.
#pragma once

#include "frame/net/KvHttpPost1Delegate.h"
#include "item/RspGetGoldToCoin.h"
#include "ui/KvDialogDelegate.h"
#include "ui/KvPanelV2.h"

namespace Korvane {

class KvButton;
class KvColorLabel;

class GetColdToCoinPanel : public KvPanelV2, public KvHttpPost1Delegate, public KvDialogDelegate {
public:
    static constexpr int kSingleTag = 1;
    static constexpr int kBatchTag = 2;

    GetColdToCoinPanel();
    ~GetColdToCoinPanel() override;

    bool init() override;
    void onButtonClick(KvButton* button) override;
    void onHttpPostBack(PostInfo* info) override;
    void onDialogButtonClick(KvDialog* dialog, int index) override;

    void showBatchBtn();
    void initGetGoldToCoinCommand();
    void initDoGoldToCoinCommand(bool batch);
    // The gold a batch costs as previewed: always ten exchanges from the player's current count.
    int getBatchNeedGold() const;

    KvButton* getSingleButton() const { return m_single; }
    KvButton* getBatchButton() const { return m_batch; }
    KvColorLabel* getVipHint() const { return m_vipHint; }
    KvColorLabel* getRemainLabel() const { return m_remain; }
    KvColorLabel* getOfferLabel() const { return m_offer; }
    int getBatchSize() const { return m_batchSize; }

private:
    void getGoldToCoinFinishHanler(const RspGetGoldToCoin& offer);
    void doGoldToCoinFinishHandler(const RspGetGoldToCoin& offer);
    void showOffer(const RspGetGoldToCoin& offer);
    void confirm(const char* text, int tag);

    KvButton* m_single = nullptr;      // child of the content
    KvButton* m_batch = nullptr;       // child of the content
    KvColorLabel* m_vipHint = nullptr; // child of the content
    KvColorLabel* m_remain = nullptr;  // child of the content, made by the first offer
    KvColorLabel* m_offer = nullptr;   // child of the content, made by the first offer
    int m_needGold = 0;
    bool m_batchInFlight = false;
    int m_batchSize = 0;
};

} // namespace Korvane
