// A sweep of every open elite stage of one difficulty at once: the cost, then a countdown that passes
// one stage each half second and adds up the rewards of each stage as it passes. It sends no request
// of its own and nothing opens it yet; it is there for an elite sweep screen. Main thread only.
#pragma once

#include "model/StageAward.h"
#include "ui/KvPanel.h"
#include "ui/KvScrollYDelegate.h"

#include <cstdint>
#include <vector>

namespace eng {
class LabelTTF;
}

namespace Korvane {

class KvButton;
class KvColorLabel;
struct KvChatperRes;
struct StageModel;

class KvEliteHangUp : public KvPanel, public KvScrollYDelegate {
public:
    static constexpr int kRewardLines = 12;
    static constexpr int kActionPerStage = 5;

    KvEliteHangUp() = default;

    using KvPanel::init;
    // difficultyIndex is 0-based.
    bool init(int difficultyIndex);
    // Appends the elite stages of the chapters in order, up to the chapter being fought.
    void setChatper(const std::vector<KvChatperRes*>& chapters);
    void onButtonClick(KvButton* button) override;
    void updateTime(float dt);
    void showResult();

    eng::Node* getSetupPage() const { return m_setup; }
    eng::Node* getResultPage() const { return m_result; }
    KvButton* getHangupButton() const { return m_hangup; }
    KvButton* getCancelButton() const { return m_cancel; }
    KvButton* getResultClose() const { return m_close; }
    KvColorLabel* getProgress() const { return m_progress; }
    eng::LabelTTF* getCurrentStage() const { return m_current; }
    eng::LabelTTF* getCaption() const { return m_caption; }
    eng::LabelTTF* getCountdown() const { return m_countdown; }
    eng::LabelTTF* getCost() const { return m_cost; }
    KvColorLabel* getRewardLine(int i) const { return m_lines[i]; }
    const std::vector<StageAward>& getAwards() const { return m_awards; }
    std::size_t stagesLeft() const { return m_stages.size(); }
    int getTotal() const { return m_total; }
    int getDone() const { return m_done; }
    int getSecondsLeft() const { return m_seconds; }

private:
    void setClosing(bool enabled);

    eng::Node* m_setup = nullptr;                              // child of the content
    eng::Node* m_result = nullptr;                             // child of the content
    KvButton* m_hangup = nullptr;                              // child of the set-up page
    KvButton* m_cancel = nullptr;                              // child of the set-up page
    KvButton* m_close = nullptr;                               // child of the result page
    KvColorLabel* m_progress = nullptr;                        // child of the result page
    eng::LabelTTF* m_current = nullptr;                        // child of the result page
    eng::LabelTTF* m_samples[3] = {nullptr, nullptr, nullptr}; // children of the result page
    eng::LabelTTF* m_caption = nullptr;                        // child of the result page
    KvColorLabel* m_lines[kRewardLines] = {};                  // children of the result page
    eng::LabelTTF* m_cost = nullptr;                           // child of the set-up page
    eng::LabelTTF* m_countdown = nullptr;                      // child of the result page
    std::vector<StageAward> m_awards;
    std::vector<StageModel*> m_stages; // the stage model's
    std::uint16_t m_total = 0;
    int m_done = 0;
    int m_seconds = 0;
    int m_difficulty = 0;
};

} // namespace Korvane
