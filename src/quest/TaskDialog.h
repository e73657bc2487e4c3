// The base of the quest panels: a framed window (tag 3) that can close asking the quest controller
// to go to the quest's current target, with the go list naming it. Owned by its parent; main
// thread only.
#pragma once

#include "model/TaskWindow.h"
#include "ui/KvPanelV2.h"

#include <vector>

namespace Korvane {

class TaskDialog : public KvPanelV2, public TaskWindow {
public:
    TaskDialog() = default;

    KvDialogPanel* asPanel() override { return this; }
    bool isGo() const override { return m_go; }
    const std::vector<int>& getGoList() const override { return m_goList; }
    // Takes the go list handed over and shows the panel on that target.
    void goCurrent(const std::vector<int>& goList) override;

protected:
    // Sets the go flag and list, then closes.
    void closeToGo(const std::vector<int>& goList);
    virtual void onGoCurrent() {}

    bool m_go = false;
    std::vector<int> m_goList;
};

} // namespace Korvane
