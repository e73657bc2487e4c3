// The quest dialog of one officer quest, opened from the officer rank window: its title,
// description, targets with their progress and rewards, a go button to where the first target is
// done and, once the server marks the quest complete, a claim button (command 218). Owned by its
// parent; main thread only.
#pragma once

#include "frame/net/KvHttpPost1Delegate.h"
#include "quest/TaskDialog.h"

#include <memory>
#include <string>

namespace eng {
class LabelTTF;
}

namespace Korvane {

class KvButton;

class OfficerTaskPanel : public TaskDialog, public KvHttpPost1Delegate {
public:
    // Autoreleased; null when init fails.
    static OfficerTaskPanel* create(const MainErrandInfo& row);
    OfficerTaskPanel();
    ~OfficerTaskPanel() override;
    using TaskDialog::init;
    // Shows the officer quest model's quest of the row's id; nothing when the model lacks it.
    bool init(const MainErrandInfo& row);
    void onButtonClick(KvButton* button) override;
    // Command 218 for the shown quest; nothing without one.
    void getHandler();
    void onHttpPostBack(PostInfo* info) override;

    const TaskItemModel* getModel() const { return m_model.get(); }
    KvButton* getGoButton() const { return m_goButton; }
    KvButton* getClaimButton() const { return m_claimButton; }
    const std::string& getTitleText() const { return m_titleText; }
    const std::string& getTargetText() const { return m_targetText; }
    const std::string& getRewardText() const { return m_rewardText; }
    const std::string& getClaimText() const { return m_claimText; }

private:
    void setRes(std::unique_ptr<TaskItemModel> model);

    std::unique_ptr<TaskItemModel> m_model;
    eng::LabelTTF* m_title = nullptr; // children of the content
    eng::LabelTTF* m_desc = nullptr;
    eng::LabelTTF* m_targets = nullptr;
    eng::LabelTTF* m_rewards = nullptr;
    KvButton* m_goButton = nullptr;
    KvButton* m_claimButton = nullptr;
    std::string m_titleText;
    std::string m_targetText;
    std::string m_rewardText;
    std::string m_claimText;
};

} // namespace Korvane
