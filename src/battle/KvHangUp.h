// The sweep window of a cleared campaign stage: the player picks a number of runs (five action
// points each), the server decides them all at once, and the window reveals them one every half
// second, summing the items won and the experience of each general. Closing is disabled while the
// runs are revealed. Owned by its parent like every panel; main thread only.
#pragma once

#include "model/KvReportInfoDelegate.h"
#include "model/StageAward.h"
#include "ui/KvNumSliderDelegate.h"
#include "ui/KvPanelV2.h"

#include <cstdint>
#include <vector>

namespace eng {
class LabelTTF;
}

namespace Korvane {

class KvButton;
class KvColorLabel;
class KvNumSlider;
struct StageModel;

class KvHangUp : public KvPanelV2, public KvNumSliderDelegate, public KvReportInfoDelegate {
public:
    static constexpr int kActionPerRun = 5;
    static constexpr int kMaxRuns = 40;
    static constexpr int kGeneralLines = 3;

    KvHangUp() = default;
    ~KvHangUp() override;

    // Copies of the stage's reward entries; each counts in "gained" what the runs won.
    void setAward(const std::vector<StageAward>& rewards);
    using KvPanelV2::init;
    bool init(StageModel* stage);
    void onNumSliderSel(int count) override;
    void onButtonClick(KvButton* button) override;
    void commonRaidBack() override;
    void updateTime(float dt);
    void showResult();
    void showStatus();

    eng::Node* getSettingsNode() const { return m_settings; }
    eng::Node* getResultNode() const { return m_result; }
    KvNumSlider* getPicker() const { return m_picker; }
    eng::LabelTTF* getCostLabel() const { return m_cost; }
    KvButton* getStartButton() const { return m_start; }
    KvButton* getResultClose() const { return m_close; }
    KvColorLabel* getProgressLine() const { return m_progress; }
    eng::LabelTTF* getTimerLabel() const { return m_timer; }
    KvColorLabel* getGeneralLine(int i) const { return m_generalLines[i]; }
    eng::LabelTTF* getRewardsCaption() const { return m_rewardsCaption; }
    const std::vector<KvColorLabel*>& getRewardLines() const { return m_rewardLines; }
    const std::vector<StageAward>& getRewards() const { return m_rewards; }
    int getChosen() const { return m_chosen; }
    int getDone() const { return m_done; }
    int getRemaining() const { return m_remaining; }

private:
    void buildSettings();
    void buildResult();
    void setClosing(bool enabled);
    void setProgress(int done);

    StageModel* m_stage = nullptr; // the stage model's
    std::vector<StageAward> m_rewards;
    eng::Node* m_settings = nullptr; // child of the content
    eng::Node* m_result = nullptr;   // child of the content
    KvNumSlider* m_picker = nullptr;
    eng::LabelTTF* m_cost = nullptr;
    KvButton* m_start = nullptr;
    KvButton* m_close = nullptr;
    KvColorLabel* m_progress = nullptr;
    eng::LabelTTF* m_timer = nullptr;
    KvColorLabel* m_generalLines[kGeneralLines] = {nullptr, nullptr, nullptr};
    eng::LabelTTF* m_rewardsCaption = nullptr;
    std::vector<KvColorLabel*> m_rewardLines;
    int m_chosen = 0;
    std::uint8_t m_done = 0;
    int m_remaining = 0;
};

} // namespace Korvane
