// The monthly sign-in window: 27 days in rows of five on six pages, day 28's big gift in the
// bottom strip, the rewards of one VIP level (browsable 1 to 15) from the configuration table, and
// the sign-in itself (command 226), which also pays the officer wage. It reads the player state
// once when built; only the sign-in reply changes it. Owned by its parent; main thread only.
#pragma once

#include "frame/net/KvHttpPost1Delegate.h"
#include "ui/KvPanelV2.h"

#include <vector>

namespace Korvane {

class CGiftInfo;
class CheckinsGift;
class KvColorLabel;

class KvCheckinsPanel : public KvPanelV2, public KvHttpPost1Delegate {
public:
    static constexpr int kRows = 5;
    static constexpr int kPages = 6;
    static constexpr int kMaxVip = 15;
    static constexpr int kBigGiftDay = 28;

    // Autoreleased and initialised; null on failure.
    static KvCheckinsPanel* create();
    KvCheckinsPanel() = default;
    ~KvCheckinsPanel() override;
    using KvPanelV2::init;
    bool init() override;

    void afterShowCall() override {}
    void onButtonClick(KvButton* button) override;
    void onClose() override;
    void onHttpPostBack(PostInfo* info) override;

    void loadBigGiftInfo(int vip);
    void loadGiftInfo(int vip, int page);
    void setGiftInfo();
    void initWithBigGift();
    void setBigGift();
    void setDaylist(int page);
    void setIsCanGet();

    // The page that shows the first day not yet signed: S / 5 + 1 past day 4, kept in 1..6.
    static int pageOf(int signDays);

    int getShownVip() const { return m_vip; }
    int getPage() const { return m_page; }
    int getSentRow() const { return m_sentRow; }
    CheckinsGift* getRow(int i) const { return m_rows[i]; }
    eng::Node* getBigCell(int i) const { return m_bigCells[i]; }
    CGiftInfo* getBigGift() const { return m_bigGift; }
    KvButton* getBigGiftButton() const { return m_bigButton; }
    KvButton* getVipButton() const { return m_vipButton; }
    KvButton* getPreviousButton() const { return m_previous; }
    KvButton* getNextButton() const { return m_next; }
    KvButton* getMinusButton() const { return m_minus; }
    KvButton* getPlusButton() const { return m_plus; }
    KvColorLabel* getVipCaption() const { return m_vipCaption; }
    const std::vector<CGiftInfo*>& getPageList() const { return m_pageList; }

private:
    void sendSignIn();
    void changeVip(int delta);
    void changePage(int delta);
    void clearPageList();
    static int todayOfMonth();
    static bool signedToday();

    KvButton* m_vipButton = nullptr;
    eng::Node* m_bigCells[6] = {};
    KvButton* m_bigButton = nullptr;
    int m_vip = 1;
    int m_page = 1;
    KvButton* m_previous = nullptr;
    KvButton* m_next = nullptr;
    KvButton* m_minus = nullptr;
    KvButton* m_plus = nullptr;
    KvColorLabel* m_vipCaption = nullptr;
    CheckinsGift* m_rows[kRows] = {};
    std::vector<CGiftInfo*> m_pageList; // retained
    CGiftInfo* m_bigGift = nullptr;     // retained
    // The row whose sign-in was sent; -1 for none or the big gift.
    int m_sentRow = -1;
};

} // namespace Korvane
