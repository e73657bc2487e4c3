// The quest windows behind the tutorial's view.
#include "quest/QuestSeams.h"

#include "model/Errand.h"
#include "quest/GuidePanel.h"
#include "quest/MainTaskPanel.h"
#include "quest/UnLockPanel.h"

namespace Korvane {

namespace {

class QuestWindows : public ErrandViewDelegate {
public:
    GuideOverlay* createGuidePanel(KvDialogPanelDelegate* delegate) override {
        GuidePanel* panel = GuidePanel::create();
        if (panel) panel->m_panelDelegate = delegate;
        return panel;
    }
    TaskWindow* createMainTaskPanel(KvDialogPanelDelegate* delegate) override {
        MainTaskPanel* panel = MainTaskPanel::create();
        if (!panel) return nullptr;
        panel->m_panelDelegate = delegate;
        panel->showInScene(true);
        return panel;
    }
    KvDialogPanel* createUnLockPanel(UnLockPanelDelegate* delegate, const std::vector<int>& ids,
                                     int kind) override {
        auto* panel = new UnLockPanel();
        panel->autorelease();
        if (!panel->init(ids, kind)) return nullptr;
        panel->m_unlockDelegate = delegate;
        panel->showInScene();
        return panel;
    }
};

} // namespace

void installQuestSeams() {
    static QuestWindows s_windows;
    Errand::view().install(&s_windows);
}

} // namespace Korvane
