// The quest windows behind the tutorial's view.
#include "quest/QuestSeams.h"

#include "home/KvFirstScene.h"
#include "home/KvHomeScene.h"
#include "home/KvHomeSeams.h"
#include "home/KvHubSeams.h"
#include "home/KvMenuWindows.h"
#include "quest/ActiveRewardPanel.h"
#include "quest/ActivityPanel.h"
#include "quest/KvActivePanel.h"
#include "quest/KvCheckinsPanel.h"
#include "quest/KvLoginGiftPanel.h"
#include "quest/KvTopUpPanel.h"
#include "quest/KvVipPanel.h"
#include "quest/OfficerPanel.h"

#include "model/ActivityListModel.h"
#include "model/Errand.h"
#include "quest/GuidePanel.h"
#include "quest/MainTaskPanel.h"
#include "quest/TaskDialog.h"
#include "quest/UnLockPanel.h"

#include "engine/FinishCreate.h"

namespace Korvane {

namespace {

// Connects the quest folder's windows to the layers below, which reach them by key or through an
// interface. installQuestSeams() fills the dialog moves, the hub openers, the home windows and the
// quest controller's view; the functions it stores run later, when a lower layer calls their key.
// Most openers build a fresh panel at each call and hand it on together with the result of its
// init(). The moves receive plain lists of numbers, so they check the length before reading an
// element. QuestWindows is the exception to the keyed functions: one object whose methods create
// panels and return them to the caller.
class QuestWindows : public ErrandViewDelegate {
public:
    // The guide is returned without being shown, unlike the other two panels here, so putting it
    // on screen is left to the caller. The delegate is set only on a panel that was really
    // created, and null is passed on.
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
        // Handed to the autorelease pool before init(), so the early return on a failed init()
        // needs no delete.
        panel->autorelease();
        if (!panel->init(ids, kind)) return nullptr;
        panel->m_unlockDelegate = delegate;
        panel->showInScene();
        return panel;
    }
};

} // namespace

void installQuestSeams() {
    TaskDialog::Moves& moves = TaskDialog::moves();
    moves.install(TaskDialog::kGoto, [](const std::vector<int>& code) {
        if (!code.empty()) KvFirstScene::Goto(code[0]);
    });
    // Takes page and tab in that order, as gotoPanel() sends them: target type 26 from home
    // arrives as {1, 0}.
    moves.install(TaskDialog::kHomeGoto, [](const std::vector<int>& page) {
        if (page.size() >= 2) KvHomeScene::Goto(page[0], page[1]);
    });
    moves.install(TaskDialog::kLeaveHome, [](const std::vector<int>&) {
        if (KvHomeScene* home = KvHomeScene::current()) home->exitHome();
    });
    // The campaign scene is a sibling's: its exit comes through the controller's calls.
    moves.install(TaskDialog::kLeaveCampaign,
                  [](const std::vector<int>&) { Errand::calls().call(Errand::kLeaveCampaign, false); });
    // Expects the order clampedStage() returns: chapter, stage id, difficulty. The casts narrow to
    // 16, 32 and 8 bits, so a chapter of 65536 would wrap to 0.
    moves.install(TaskDialog::kWarStage, [](const std::vector<int>& stage) {
        if (stage.size() < 3) return;
        KvFirstScene::GotoWarStage(static_cast<std::uint16_t>(stage[0]), static_cast<std::uint32_t>(stage[1]),
                                   static_cast<std::uint8_t>(stage[2]), 0);
    });
    KvHubSeams::Openers& openers = KvHubSeams::openers();
    openers.install(KvHubSeams::kEvents, [](KvFirstScene* hub) {
        auto* panel = new ActivityPanel();
        showMenuWindow(hub, panel, panel->init(), KvMenuShow::InPlace, false);
    });
    openers.install(KvHubSeams::kDailyActivity, [](KvFirstScene* hub) {
        auto* panel = new KvActivePanel();
        showMenuWindow(hub, panel, panel->init(), KvMenuShow::InScene, false);
    });
    // Each pair is an opener key and the reward kind its panel starts with.
    const int rewardKinds[][2] = {
        {KvHubSeams::kEventRewards1, 1}, {KvHubSeams::kEventRewards2, 2}, {KvHubSeams::kEventRewards10, 10}};
    for (const auto& entry : rewardKinds) {
        // Copied into the lambda by value, because the table and the loop entry are gone by the
        // time the opener runs.
        const int kind = entry[1];
        openers.install(entry[0], [kind](KvFirstScene* hub) {
            auto* panel = new ActiveRewardPanel();
            // The paid-gold icon also stands for the single-payment event (39) while only that one runs.
            ActivityListModel* events = ActivityListModel::instance();
            // Asked again at each opening. With kind 2, event 19 absent and 39 running, the type
            // becomes 3; while 19 runs it stays 2, whatever 39 does.
            const bool single =
                kind == 2 && !events->getHaveActive(19, nullptr) && events->getHaveActive(39, nullptr);
            // Set before the next line calls init(), so the type is already in place while the
            // panel builds itself.
            panel->setRewardType(single ? 3 : kind);
            showMenuWindow(hub, panel, panel->init(), KvMenuShow::InPlace, false);
        });
    }
    openers.install(KvHubSeams::kOfficer, [](KvFirstScene* hub) {
        auto* panel = new OfficerPanel();
        showMenuWindow(hub, panel, panel->init(), KvMenuShow::InPlace, true);
    });
    openers.install(KvHubSeams::kVip, [](KvFirstScene*) { KvVipPanel::openVipPanel(); });
    // The home city's officer window over its menu, and the VIP window from its build queue.
    KvHomeSeams::windows().install(KvHomeSeams::kOfficer, [](eng::Node* parent, int) {
        auto* panel = new OfficerPanel();
        // A failed init() ends here, before the panel is given a parent.
        if (!eng::finishCreate(panel, panel->init())) return;
        panel->showInParent(parent, true);
    });
    KvHomeSeams::windows().install(KvHomeSeams::kVip, [](eng::Node*, int) { KvVipPanel::openVipPanel(); });
    openers.install(KvHubSeams::kTopUp, [](KvFirstScene* hub) {
        auto* panel = new KvTopUpPanel();
        showMenuWindow(hub, panel, panel->init(), KvMenuShow::InScene, false);
    });
    openers.install(KvHubSeams::kLoginGift, [](KvFirstScene*) {
        if (KvLoginGiftPanel* panel = KvLoginGiftPanel::create()) panel->showInScene(true);
    });
    openers.install(KvHubSeams::kCheckins, [](KvFirstScene* hub) {
        // A missing hub or a hub without its menu gives a null menu, and then no panel is created
        // at all.
        KvFirstMenuLayer* menu = hub ? hub->getMenu() : nullptr;
        KvCheckinsPanel* panel = menu ? KvCheckinsPanel::create() : nullptr;
        if (!panel) return;
        panel->showInParent(menu, true);
        Errand::instance()->addFirstOpenPanel(panel);
    });
    // The view is installed by pointer, so the object has to outlive this call. Being static, it
    // lasts until the program exits, and a second installation hands over the same object.
    static QuestWindows s_windows;
    Errand::view().install(&s_windows);
}

} // namespace Korvane
