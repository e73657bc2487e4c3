// The quest windows behind the tutorial's view.
#include "quest/QuestSeams.h"

#include "model/ErrandView.h"
#include "quest/GuidePanel.h"
#include "quest/MainTaskPanel.h"
#include "quest/UnLockPanel.h"

namespace Korvane {

void installQuestSeams() {
    ErrandView& view = ErrandView::instance();
    view.createGuidePanel = [](KvDialogPanelDelegate* delegate) -> GuideOverlay* {
        GuidePanel* panel = GuidePanel::create();
        if (panel) panel->m_panelDelegate = delegate;
        return panel;
    };
    view.createMainTaskPanel = [](KvDialogPanelDelegate* delegate) -> TaskWindow* {
        MainTaskPanel* panel = MainTaskPanel::create();
        if (!panel) return nullptr;
        panel->m_panelDelegate = delegate;
        panel->showInScene(true);
        return panel;
    };
    view.createUnLockPanel = [](UnLockPanelDelegate* delegate, const std::vector<int>& ids,
                                int kind) -> KvDialogPanel* {
        auto* panel = new UnLockPanel();
        panel->autorelease();
        if (!panel->init(ids, kind)) return nullptr;
        panel->m_unlockDelegate = delegate;
        panel->showInScene();
        return panel;
    };
}

} // namespace Korvane
