// The whole screen of the team campaign: the stage strip with the selected stage's pictures and war
// score, the list page of the stage's teams and the member page that slide in over it. Loads the stage sheet,
// asks whether the player is in a team, polls every 5 s while a team page is shown and hands battle starts
// and polled reports to the scene. Main thread only.
#pragma once

#include "battle/KvYangSanTeamDisplayDelegate.h"
#include "battle/KvYangSanTeamListDelegate.h"
#include "battle/KvYangSanTipDelegate.h"
#include "model/YangSanModelListDelegate.h"
#include "ui/KvButtonDelegate.h"
#include "ui/KvDirectLayerDelegate.h"
#include "ui/KvScrollLayerDelegate.h"

#include "engine/Node.h"

#include <vector>

namespace eng {
class LabelTTF;
}

namespace Korvane {

class KvButton;
class KvCartoon;
class KvColorLabel;
class KvDirectLayer;
class KvUILayer;
class KvClipLayer;
class KvMenuLayer;
class KvSprite;
class KvXScrollLayer;
class KvYangSanGroud;
class KvYangSanPanelDelegate;
class KvYangSanTeamDisplay;
class KvYangSanTeamList;
class KvYangSanTip;
struct YangSanModel;

class KvYangSanPanel : public eng::Node,
                       public KvButtonDelegate,
                       public KvScrollLayerDelegate,
                       public KvYangSanTipDelegate,
                       public KvYangSanTeamListDelegate,
                       public KvYangSanTeamDisplayDelegate,
                       public YangSanModelListDelegate,
                       public KvDirectLayerDelegate {
public:
    enum Page { kStagePage = 0, kListPage = 1, kMemberPage = 2 };
    static constexpr float kPollInterval = 5.0f;
    static constexpr float kTickInterval = 0.005f;

    // Autoreleased; null when the panel cannot be built. The heads-up layer is kept, not used.
    static KvYangSanPanel* create(KvMenuLayer* hud);
    ~KvYangSanPanel() override;
    bool init() override;
    void onExit() override;

    void onButtonClick(KvButton* button) override;
    void onSliderSel(int index);
    // The stage's team list: shown as the list page.
    void onYangSanTipFight() override;
    void onYangSanTeamListBack() override;
    // A team was created or joined: the member page slides in.
    void onYangSanTeamListSel() override;
    void onYangSanTeamDisplayOut() override;
    void onYangSanTeamDisplayFight() override;
    void getTeamReportBack(eng::Dictionary* reply) override;
    void getUserStageBack() override;
    void getDataInfoBack(int kind, bool changed) override;
    void getTeamListBack() override;
    void onScrollPageChanged(int page) override;

    void show();
    // The three pictures spin out and back; when the third is done on the stage page they flash.
    void rotate();
    void moveRotateOver();
    void AniOverCall(KvCartoon* cartoon);
    // A layer over the whole panel that takes every touch while shown.
    void setDisabled(bool disabled);
    // The selected stage's tip, its button fitting the page.
    void openTip();
    void updateTime(float dt);
    void update5Sec(float dt);
    void setDelegate(KvYangSanPanelDelegate* delegate) { m_delegate = delegate; }

    int getPage() const { return m_page; }
    const std::vector<KvYangSanGroud*>& getTiles() const { return m_tiles; }
    KvYangSanGroud* getSelectedTile() const { return m_selected; }
    KvYangSanTeamDisplay* getTeamDisplay() const { return m_display; }
    KvYangSanTeamList* getTeamList() const { return m_list; }
    KvYangSanTip* getTip() const { return m_tip; }
    KvButton* getJoinButton() const { return m_join; }
    KvButton* getScoutsButton() const { return m_scouts; }
    // The enemy war score: the caption in gold, then the number in green.
    KvColorLabel* getWarScoreLine() const { return m_warScore; }
    // The number run of that line.
    eng::LabelTTF* getWarScoreLabel() const;
    KvSprite* getPicture(int k) const { return m_pictures[k < 0 || k > 2 ? 0 : k]; }
    eng::Node* getStagePage() const { return m_stagePage; }
    bool isPolling() const { return m_polling; }
    KvCartoon* getFlash(int k) const { return m_flashes[k < 0 || k > 2 ? 0 : k]; }
    KvDirectLayer* getSwipeLayer() const { return m_swipe; }
    KvUILayer* getBlockingLayer() const { return m_blocking; }
    int getSpinCount() const { return m_spins; }

private:
    KvYangSanPanel() = default;
    YangSanModel* selectedStage() const;
    void slide(eng::Node* in, float inX, eng::Node* out, float outX);
    void moveOver();
    // The list page, made on first use for the selected stage; null when it cannot be built.
    KvYangSanTeamList* listPage();

    KvMenuLayer* m_hud = nullptr;                          // not owned
    KvYangSanPanelDelegate* m_delegate = nullptr;          // not owned
    KvButton* m_join = nullptr;                            // child of the stage page
    KvButton* m_scouts = nullptr;                          // child
    KvColorLabel* m_warScore = nullptr;                    // child
    eng::Node* m_stagePage = nullptr;                      // child
    KvClipLayer* m_clip = nullptr;                         // child
    KvXScrollLayer* m_pager = nullptr;                     // child of the clip layer
    KvSprite* m_pictures[3] = {nullptr, nullptr, nullptr}; // children of the stage page
    KvCartoon* m_flashes[3] = {nullptr, nullptr, nullptr}; // children of the stage page, may be null
    KvDirectLayer* m_swipe = nullptr;                      // child of the stage page
    KvUILayer* m_blocking = nullptr;                       // child once made
    int m_spins = 0;
    KvYangSanTeamDisplay* m_display = nullptr; // child once made
    KvYangSanTeamList* m_list = nullptr;       // child once made
    KvYangSanTip* m_tip = nullptr;             // retained once made
    std::vector<KvYangSanGroud*> m_tiles;      // children of the pager
    KvYangSanGroud* m_selected = nullptr;
    std::vector<YangSanModel*> m_stages;
    std::vector<YangSanModel*> m_ticks;
    int m_page = kStagePage;
    bool m_polling = false;
};

} // namespace Korvane
