// The base of the quest panels: a framed window (tag 3) that can close asking the quest controller
// to go to the quest's current target, with the go list naming it, and the table of where a target
// is done from each scene. Owned by its parent; main thread only.
#pragma once

#include "frame/KvSeamRegistry.h"
#include "model/TaskWindow.h"
#include "quest/TaskItemModel.h"
#include "ui/KvPanelV2.h"
#include "ui/KvScrollYDelegate.h"

#include <string>
#include <vector>

namespace eng {
class LabelTTF;
}

namespace Korvane {

class KvButton;
class KvClipLayer;
class KvScrollLayer;
class KvSprite;

class TaskDialog : public KvPanelV2, public TaskWindow, public KvScrollYDelegate {
public:
    // Where the player is when a target is gone to.
    enum class Place { Home, Campaign, Elsewhere };
    // What going to a target does there.
    struct Go {
        enum class Kind {
            Nothing,
            // KvFirstScene::Goto(code).
            Goto,
            // Keep the target, then Goto(code): the dialog reopens on it in the scene reached.
            RememberGoto,
            // Keep the target and leave the running scene by its return button.
            RememberLeave,
            // The home city's own page `code` on tab `tab`.
            HomeGoto,
            // The stage of the target, limited to the player's progress.
            WarStage,
        };
        Kind kind = Kind::Nothing;
        int code = 0;
        int tab = 0;
        bool operator==(const Go& o) const { return kind == o.kind && code == o.code && tab == o.tab; }
    };
    // The moves the dialog makes in scenes it may not name, filled by the seams above (and by
    // tests): kGoto (code) goes through the hub's numbered navigation, kHomeGoto (page, tab),
    // kLeaveHome and kLeaveCampaign (none), kWarStage (chapter, stage, difficulty).
    using Moves = KvSeamRegistry<std::string, void(const std::vector<int>&)>;
    static constexpr const char* kGoto = "goto";
    static constexpr const char* kHomeGoto = "home goto";
    static constexpr const char* kLeaveHome = "leave home";
    static constexpr const char* kLeaveCampaign = "leave campaign";
    static constexpr const char* kWarStage = "war stage";
    static Moves& moves();

    // The row of the table for target type t (first parameter a) in that place.
    static Go goFor(int t, int a, Place place);
    // The place the controller's scene checks report.
    static Place currentPlace();
    // The stage to open for a stage target: chapter, stage id and difficulty, each no further than
    // the player has reached.
    static std::vector<int> clampedStage(int stageId);

    // The dialog's texts for a quest: the title ("guide_220" or "guide_219" and the name, by the
    // quest's type), the description without its mark-up, one line per target with its progress
    // ("guide_210" after a done one; a target without progress counts as not done) and the rewards
    // ("%s%d" joined by ",", types 12 and 14 left out).
    static std::string titleOf(const MainErrandInfo& row);
    static std::string descriptionOf(const MainErrandInfo& row);
    static std::string targetLines(const TaskItemModel& model, bool& allDone);
    static std::string rewardText(const MainErrandInfo& row);

    // Caches the quest sheet for the dialog's life.
    TaskDialog();
    ~TaskDialog() override;

    // The down arrow shows while the texts are scrolled.
    void onScrollY(float offset) override;

    eng::LabelTTF* getTitleLabel() const { return m_titleLabel; }
    KvScrollLayer* getScroll() const { return m_scroll; }
    KvSprite* getDownArrow() const { return m_downArrow; }
    KvSprite* getHint() const { return m_hint; }
    KvButton* getGoButton() const { return m_goButton; }
    KvButton* getClaimButton() const { return m_claimButton; }
    const std::string& getTitleText() const { return m_titleText; }
    const std::string& getDescText() const { return m_descText; }
    const std::string& getTargetText() const { return m_targetText; }
    const std::string& getRewardText() const { return m_rewardText; }

    KvDialogPanel* asPanel() override { return this; }
    bool isGo() const override { return m_go; }
    const std::vector<int>& getGoList() const override { return m_goList; }
    // Clears the go flag; with a target handed over, goes there from the scene now running.
    void goCurrent(const std::vector<int>& goList) override;

    // The dim cover spread over the whole window, whatever the frame's place.
    void afterShowCall() override;

protected:
    // The panel framed by "task_background.png": as wide as the picture and 1.2 times as high,
    // centred at the bottom of the window (its centre 57.2 up), dimmed once shown. The sample
    // size stands in, logged, when the picture is missing.
    bool initDialog();
    // The dialog's body in the content: the title, the texts' scroll view in its clip layer, the
    // down arrow, the hint icon and the go and claim buttons, both reporting to the dialog. False
    // when a button cannot be made.
    bool buildBody();
    // The quest's texts laid out in a new scroll view; every text empty for none. Returns whether
    // every target is done.
    bool fillBody(const TaskItemModel* model);
    // The hint shows while either button does.
    void showButtons(bool go, bool claim);

    // Goes to where the target is done (keeping it when the way leads through a scene change),
    // then closes. An empty target only closes.
    void gotoPanel(const std::vector<int>& target);

    bool m_go = false;
    std::vector<int> m_goList;
    eng::LabelTTF* m_titleLabel = nullptr; // children of the content
    KvClipLayer* m_clip = nullptr;
    KvSprite* m_downArrow = nullptr;
    KvSprite* m_hint = nullptr;
    KvButton* m_goButton = nullptr;
    KvButton* m_claimButton = nullptr;
    KvScrollLayer* m_scroll = nullptr; // in the clip layer, replaced at every filling
    std::string m_titleText;
    std::string m_descText;
    std::string m_targetText;
    std::string m_rewardText;
};

} // namespace Korvane
