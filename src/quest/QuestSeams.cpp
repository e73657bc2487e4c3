#include "quest/QuestSeams.h"

#include "model/Errand.h"

#include "engine/Log.h"

namespace Korvane {

namespace {

// The quest panels and the guide overlay are not built yet: the task panel is only logged and there is
// never an overlay to close.
class ErrandView : public ErrandViewDelegate {
public:
    void openTaskPanel(bool direct) override {
        eng::logWarning("ErrandView", "quest controller: task panel (direct %d) has no screen yet",
                        direct ? 1 : 0);
    }
    void closeGuide() override {}
};

} // namespace

void installQuestSeams() {
    static ErrandView s_view;
    Errand::view().install(&s_view);
}

} // namespace Korvane
