// What the quest controller asks of the main quest panel, which lives with the quest windows above
// the model: the target to go to when it closed asking to, and going there.
#pragma once

#include <vector>

namespace Korvane {

class KvDialogPanel;

class TaskWindow {
public:
    virtual ~TaskWindow() = default;

    virtual KvDialogPanel* asPanel() = 0;
    virtual bool isGo() const = 0;
    virtual const std::vector<int>& getGoList() const = 0;
    // Goes to the target of the go list handed over.
    virtual void goCurrent(const std::vector<int>& goList) = 0;
};

} // namespace Korvane
