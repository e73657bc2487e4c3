// The tutorial's view as the quest controller drives it: the guide overlay and the task panel belong to
// the quest screens above the model, which install it (Errand::view()). Main thread only.
#pragma once

namespace Korvane {

class ErrandViewDelegate {
public:
    virtual ~ErrandViewDelegate() = default;
    // Opens the quest panels; direct skips the list and shows the current main quest.
    virtual void openTaskPanel(bool direct) = 0;
    // Closes the guide overlay when one is shown.
    virtual void closeGuide() = 0;
};

} // namespace Korvane
