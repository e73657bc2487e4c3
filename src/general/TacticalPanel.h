// The tactic altar: five altars of which the server lights one, worships that pay the lit altar's
// cost (or gold) and add a drawn tactic to a temporary row, batch worships played step by step, and
// collecting or selling the row (commands 57 to 61, 64). Links to the soul page and to the swap. Its
// delayed steps run on the panel itself, so closing it stops them. Leaves the tactics and resource
// models and the channel and releases its sheets and texts when destroyed. Main thread only.
#pragma once

#include "frame/net/KvHttpPost1Delegate.h"
#include "general/BatchData.h"
#include "general/RspGetStudy.h"
#include "general/TacticalItemDelegate.h"
#include "model/ResourceListDelegate.h"
#include "model/TacticalListDelegate.h"
#include "ui/KvDialogDelegate.h"
#include "ui/KvDialogPanel.h"

#include <array>
#include <string>
#include <vector>

namespace eng {
class LabelTTF;
class Sprite;
} // namespace eng

namespace Korvane {

class KvButton;
class KvColorLabel;
class MergeItem;
class TacticalListNode;

class TacticalPanel : public KvDialogPanel,
                      public TacticalItemDelegate,
                      public KvDialogDelegate,
                      public KvHttpPost1Delegate,
                      public ResourceListDelegate,
                      public TacticalListDelegate {
public:
    static constexpr int kAltars = 5;
    static constexpr int kGoldTag = 1;
    static constexpr float kStepDelay = 0.1f;
    static constexpr float kMergeDelay = 0.5f;
    static constexpr float kFlightSpeed = 800;

    TacticalPanel();
    ~TacticalPanel() override;
    using KvDialogPanel::init;
    bool init() override;
    void showInParent(eng::Node* parent, bool animated) override;
    void showInScene(bool animated) override;

    void onTacticalkSel(unsigned char code) override;
    void onResourceListSel(unsigned char code) override;
    void onTacticalItemSel(TacticalItem* item) override;
    void onButtonClick(KvButton* button) override;
    void onDialogButtonClick(KvDialog* dialog, int index) override;
    void onHttpPostBack(PostInfo* info) override;

    void setBtIsEnable(bool on);
    void renderQuality();
    void renderTactical();
    // The altar level shown for the server's: 14 and 15 stand for 4 and 5; anything outside 1..5 is 0.
    static int shownLevel(int quality);

    const RspGetStudy& getStudy() const { return m_study; }
    bool isBatchRunning() const { return m_batchRunning; }
    int getBatchPlayed() const { return m_batchPlayed; }
    int getBatchCount() const { return m_batchCount; }
    eng::Node* getContent() const { return m_content; }
    TacticalListNode* getList() const { return m_list; }
    MergeItem* getMerge() const { return m_merge; }
    KvColorLabel* getCostLabel() const { return m_cost; }
    const std::string& getCostText() const { return m_costText; }
    eng::Node* getFlash(int i) const { return m_flash[static_cast<std::size_t>(i)]; }
    eng::Node* getUnselected(int i) const { return m_unselected[static_cast<std::size_t>(i)]; }
    KvButton* getUseButton() const { return m_use; }
    KvButton* getWorshipButton() const { return m_worship; }
    KvButton* getPickButton() const { return m_pick; }
    KvButton* getSellButton() const { return m_sell; }
    KvButton* getBatchButton() const { return m_batch; }
    KvButton* getGoldButton() const { return m_gold; }
    KvButton* getSwapLink() const { return m_link; }
    eng::LabelTTF* getFreeLabel() const { return m_freeCount; }
    eng::LabelTTF* getPropLabel() const { return m_propCount; }
    eng::LabelTTF* getCoinLabel() const { return m_coin; }
    eng::LabelTTF* getGoldLabel() const { return m_goldAmount; }

private:
    void buildButtons(const eng::Size& size);
    void requestStudy();
    void requestGold();
    void collect(int pos, int all);
    void sellAll();
    void playStep();
    void afterBatch();
    void takePositions(eng::Dictionary* body, bool selling);
    void renderFree();
    void renderProp();
    void renderMoney();
    void addBlackCover();
    void later(float delay, const std::function<void()>& step);

    RspGetStudy m_study;
    std::vector<BatchData> m_steps;
    bool m_batchRunning = false;
    int m_batchCount = 0;
    int m_batchPlayed = 0;
    int m_freeNum = 0;
    int m_sellQuality = 0;
    std::string m_costText;

    eng::Node* m_content = nullptr; // child
    KvColorLabel* m_cost = nullptr; // child of the content
    std::array<eng::Node*, kAltars> m_flash{};
    std::array<eng::Node*, kAltars> m_unselected{};
    KvButton* m_use = nullptr;
    KvButton* m_worship = nullptr;
    KvButton* m_pick = nullptr;
    KvButton* m_sell = nullptr;
    KvButton* m_batch = nullptr;
    KvButton* m_gold = nullptr;
    KvButton* m_link = nullptr;
    eng::LabelTTF* m_freeCount = nullptr;
    eng::LabelTTF* m_propCount = nullptr;
    eng::LabelTTF* m_coin = nullptr;
    eng::LabelTTF* m_goldAmount = nullptr;
    MergeItem* m_merge = nullptr;
    TacticalListNode* m_list = nullptr;
    eng::Node* m_black = nullptr;
    bool m_listening = false;
};

} // namespace Korvane
