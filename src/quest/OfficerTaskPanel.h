// The quest dialog of one officer quest, opened from the officer rank window: its title,
// description, targets with their progress and rewards, a go button to where the first target is
// done and, once the server marks the quest complete, a claim button (command 218). Owned by its
// parent; main thread only.
#pragma once

#include "frame/net/KvHttpPost1Delegate.h"
#include "quest/TaskDialog.h"

#include <memory>
#include <string>

namespace Korvane {

class KvButton;

class OfficerTaskPanel : public TaskDialog, public KvHttpPost1Delegate {
public:
    // Autoreleased; null when init fails.
    static OfficerTaskPanel* create(const MainErrandInfo& row);
    OfficerTaskPanel() = default;
    ~OfficerTaskPanel() override;
    using TaskDialog::init;
    // Shows the officer quest model's quest of the row's id; nothing when the model lacks it.
    bool init(const MainErrandInfo& row);
    void onButtonClick(KvButton* button) override;
    // Command 218 for the shown quest; nothing without one.
    void getHandler();
    void onHttpPostBack(PostInfo* info) override;

    const TaskItemModel* getModel() const { return m_model.get(); }
    const std::string& getClaimText() const { return m_claimText; }

private:
    void setRes(std::unique_ptr<TaskItemModel> model);

    std::unique_ptr<TaskItemModel> m_model;
    std::string m_claimText;
};

} // namespace Korvane
