// The main quest panel: the current main quest's title, description, the progress of each target
// and the rewards, with a go button (goes to where the first target is done) and, once every
// target is complete, a reward button that ends the quest (command 218). It asks for the quests
// again when it opens (command 3) and follows the main quest model. Created by the quest
// controller with itself as delegate; main thread only.
#pragma once

#include "frame/net/KvHttpPost1Delegate.h"
#include "model/MainErrandDelegate.h"
#include "quest/TaskDialog.h"

#include <string>
#include <vector>

namespace eng {
class LabelTTF;
}

namespace Korvane {

class KvButton;

class MainTaskPanel : public TaskDialog, public KvHttpPost1Delegate, public MainErrandDelegate {
public:
    // Autoreleased; null when init fails.
    static MainTaskPanel* create();
    MainTaskPanel() = default;
    ~MainTaskPanel() override;
    bool init() override;

    static constexpr int kClaimGuideId = 205007;
    static constexpr int kClaimGuideSub = 14;

    void onButtonClick(KvButton* button) override;
    // Command 218 for the current main quest; nothing without one.
    void getHandler();
    void onHttpPostBack(PostInfo* info) override;
    // The main quest changed (9000): shown anew.
    void onMainErrandSel(unsigned code) override;

    KvButton* getRewardButton() const { return m_claimButton; }
    // The target lines as shown.
    const std::vector<std::string>& getTargetTexts() const { return m_targetTexts; }
    eng::LabelTTF* getNameLabel() const { return m_titleLabel; }
    // The rewards announced by the last accepted claim.
    const std::string& getClaimText() const { return m_claimText; }

private:
    void refresh();
    std::vector<int> firstTarget() const;

    std::vector<std::string> m_targetTexts;
    std::string m_claimText;
};

} // namespace Korvane
