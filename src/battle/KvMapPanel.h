// The campaign's chapter map inside the campaign scene: the chapters of one difficulty as pages of
// a horizontal pager, browsed with arrows or the year picker, each page a KvMapGroud with its stage
// buttons. The header shows the chapter title, the selected stage's name and both war scores, the
// footer the action points with a buy button. Fighting and sweeping go through the stage tip or the
// fight button to the scene (the delegate, not owned). While it preloads the chapter maps it keeps
// the pending loading screen waiting and completes it when done. Main thread only.
#pragma once

#include "battle/KvMapGroudDelegate.h"
#include "battle/KvMapTipDelegate.h"
#include "model/KvChatperRes.h"
#include "model/UserDataDelegate.h"
#include "ui/KvButtonDelegate.h"
#include "ui/KvNumSliderDelegate.h"
#include "ui/KvScrollLayerDelegate.h"

#include "engine/Node.h"

#include <cstdint>
#include <vector>

namespace eng {
class LabelTTF;
}

namespace Korvane {

class KvButton;
class KvColorLabel;
class KvMapGroud;
class KvMapPanelDelegate;
class KvMapTip;
class KvNumSlider;
class KvParallaxLayer;
class KvSprite;

class KvMapPanel : public eng::Node,
                   public KvButtonDelegate,
                   public KvScrollLayerDelegate,
                   public KvMapGroudDelegate,
                   public KvNumSliderDelegate,
                   public KvMapTipDelegate,
                   public UserDataDelegate {
public:
    static constexpr int kDifficulties = 3;
    static constexpr float kPreloadInterval = 0.05f;

    // Autoreleased; null when init fails.
    static KvMapPanel* create();
    ~KvMapPanel() override;

    bool init() override;
    void loadTime(float dt);
    // 1-based.
    void selDiff(int difficulty);
    // 1-based.
    void show(int difficulty);
    void setNowCharpter(int index);
    void onScrollPageChanged(int page) override;
    void onNumSliderSel(int year) override;
    void KvMapGroudSel(const KvChatperRes& chapter, StageModel* stage, bool notify) override;
    void KvMapTipFight() override;
    void KvMapTipHangup(const std::vector<StageAward>& rewards) override;
    void openTip();
    void onUserDataSel() override;
    void onButtonClick(KvButton* button) override;
    void shrink();
    void expand() {}

    KvParallaxLayer* getPager() const { return m_pager; }
    const std::vector<KvMapGroud*>& getPages() const { return m_pages; }
    KvButton* getFightButton() const { return m_fight; }
    KvButton* getPrevArrow() const { return m_prev; }
    KvButton* getNextArrow() const { return m_next; }
    KvButton* getScoutsButton() const { return m_scouts; }
    KvButton* getBuyButton() const { return m_buy; }
    KvButton* getDiffButton(int i) const { return m_diffButtons[i]; }
    KvNumSlider* getYearPicker() const { return m_years; }
    eng::LabelTTF* getStageNameLabel() const { return m_stageName; }
    eng::LabelTTF* getActionLabel() const { return m_action; }
    KvColorLabel* getEnemyScoreLine() const { return m_enemyScore; }
    KvColorLabel* getOurScoreLine() const { return m_ourScore; }
    KvSprite* getTitleSprite() const { return m_titleSprite; }
    KvMapTip* getTip() const { return m_tip; }
    int getCurrentPage() const { return m_currentPage; }
    int getLastReachablePage() const { return m_lastReachable; }
    int getDifficulty() const { return m_difficulty; }
    StageModel* getSelectedStage() const { return m_selectedStage; }
    const KvChatperRes& getSelectedChapter() const { return m_selectedChapter; }
    bool isPreloading() const {
        return !m_preload.empty() || isScheduled(static_cast<eng::SEL_SCHEDULE>(&KvMapPanel::loadTime));
    }

    KvMapPanelDelegate* m_delegate = nullptr; // not owned

private:
    KvMapPanel() = default;
    void toPage(int page);

    KvButton* m_diffButtons[kDifficulties] = {nullptr, nullptr, nullptr};
    KvButton* m_fight = nullptr;
    KvButton* m_prev = nullptr;
    KvButton* m_next = nullptr;
    KvButton* m_scouts = nullptr;
    KvButton* m_buy = nullptr;
    bool m_expanded = false;
    KvParallaxLayer* m_pager = nullptr; // child, replaced by show
    std::vector<KvMapGroud*> m_pages;   // children of the pager
    std::vector<KvChatperRes> m_preload;
    KvSprite* m_titleSprite = nullptr;
    eng::LabelTTF* m_stageName = nullptr;
    eng::LabelTTF* m_action = nullptr;
    KvColorLabel* m_ourScore = nullptr;
    KvColorLabel* m_enemyScore = nullptr;
    KvNumSlider* m_years = nullptr;
    std::vector<int> m_eras;
    int m_lastReachable = 0;
    int m_currentPage = 0;
    int m_difficulty = 0;
    KvMapTip* m_tip = nullptr; // retained
    StageModel* m_selectedStage = nullptr;
    KvChatperRes m_selectedChapter;
};

} // namespace Korvane
