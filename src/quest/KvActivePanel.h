// The daily activity window: the daily errands with their progress and a Goto button each, and
// three chests that open at activity-point thresholds, claimed one at a time from a chest's tip or
// all at once (one command 304 per claimable chest, then the chests open one per 0.3 s). It is the
// daily-errand model's listener only while it claims. Owned by its parent; main thread only.
#pragma once

#include "model/CallbackUserActivityDelegate.h"
#include "model/StageAward.h"
#include "quest/Everyaward.h"
#include "quest/Everyday.h"
#include "ui/KvDialogDelegate.h"
#include "ui/KvPanelV2.h"
#include "ui/KvTableViewDelegate.h"

#include <vector>

namespace eng {
class LabelTTF;
}

namespace Korvane {

class KvActiveAward;
class KvActiveTip;
class KvSprite;
class KvTableView;

class KvActivePanel : public KvPanelV2,
                      public KvTableViewDelegate,
                      public CallbackUserActivityDelegate,
                      public KvDialogDelegate {
public:
    static constexpr int kChests = 3;
    static constexpr float kBatchInterval = 0.3f;

    // One errand row.
    class ScrollItem : public eng::Node {
    public:
        static ScrollItem* create();
        bool init() override;
        void loadData(const Everyday& errand);

        KvButton* getGotoButton() const { return m_goto; }
        KvSprite* getDoneMark() const { return m_done; }
        eng::LabelTTF* getProgress() const { return m_progress; }
        const Everyday& getErrand() const { return m_errand; }

    private:
        ScrollItem() = default;
        Everyday m_errand;
        eng::LabelTTF* m_name = nullptr;
        eng::LabelTTF* m_progress = nullptr;
        eng::LabelTTF* m_points = nullptr;
        KvButton* m_goto = nullptr;
        KvSprite* m_done = nullptr;
    };

    KvActivePanel() = default;
    ~KvActivePanel() override;
    using KvPanelV2::init;
    bool init() override;

    void onExit() override;
    void onButtonClick(KvButton* button) override;
    float tableViewRowHeight(KvTableView* view) override;
    eng::Node* tableViewGetRow(KvTableView* view, eng::Array* reusable, unsigned row) override;
    int tableViewRowCount(KvTableView* view) override;
    void callbackUserActivity(bool ok) override;
    void onDialogButtonClick(KvDialog* dialog, int index) override { (void)dialog, (void)index; }

    void loadAward();
    void loadTask();
    // The tier a chest slot shows; newGroup tells that the next group of three has begun. Null
    // when the slot has no tier.
    const Everyaward* getAward(int slot, bool& newGroup);
    void setBtnGetVisible();
    void onGainAward(const Everyaward& tier, const std::vector<StageAward>& rewards);
    void updateTime(float dt);
    void getGift(float dt);

    const std::vector<Everyaward>& getTiers() const { return m_tiers; }
    const std::vector<Everyday>& getErrands() const { return m_errands; }
    KvActiveAward* getChest(int i) const { return m_chests[i]; }
    KvButton* getGetButton() const { return m_getButton; }
    eng::LabelTTF* getPointsLabel() const { return m_pointsLabel; }
    KvTableView* getTable() const { return m_table; }
    KvActiveTip* getTip() const { return m_tip; }
    int getPending() const { return m_pending; }

private:
    // Unclaimed tiers that the activity points reach.
    int claimable() const;
    void openTip(const Everyaward& tier);
    void stopBatch();
    void listen();

    KvActiveAward* m_chests[kChests] = {};
    std::vector<Everyday> m_errands;
    std::vector<Everyaward> m_tiers;
    KvButton* m_getButton = nullptr;
    eng::LabelTTF* m_pointsLabel = nullptr;
    KvTableView* m_table = nullptr;
    KvSprite* m_arrow = nullptr;
    KvActiveTip* m_tip = nullptr; // retained
    int m_pending = 0;
    bool m_ready = true;
};

} // namespace Korvane
