// The elite stages' screen inside the elite scene: for one difficulty a strip of chapter tiles,
// three tiles wide, the last one being the chapter still being fought (closed); for the chapter in
// front up to three elite stages as statues with the attempts left today, a button that buys one
// more attempt, the enemy war score, the challenge and scouts buttons. Attempts come from the stage
// model; a challenge goes to the scene (the delegate, not owned). Main thread only.
#pragma once

#include "battle/KvEliteGroudV2Delegate.h"
#include "battle/KvEliteTipDelegate.h"
#include "model/KvChatperRes.h"
#include "model/StageModelListDelegate.h"
#include "model/UserDataDelegate.h"
#include "ui/KvButtonDelegate.h"
#include "ui/KvDialogDelegate.h"
#include "ui/KvScrollLayerDelegate.h"

#include "engine/Color.h"
#include "engine/Geometry.h"
#include "engine/Node.h"

#include <cstdint>
#include <vector>

namespace eng {
class LabelTTF;
}

namespace Korvane {

class KvButton;
class KvCartoon;
class KvClipLayer;
class KvColorLabel;
class KvEliteGroudV2;
class KvElitePanelV2Delegate;
class KvEliteTip;
class KvSprite;
class KvXScrollLayer;
struct StageModel;

class KvElitePanelV2 : public eng::Node,
                       public KvButtonDelegate,
                       public KvScrollLayerDelegate,
                       public KvEliteGroudV2Delegate,
                       public KvEliteTipDelegate,
                       public StageModelListDelegate,
                       public KvDialogDelegate,
                       public UserDataDelegate {
public:
    static constexpr int kStatues = 3;
    static constexpr int kDifficulties = 3;
    static constexpr int kBuyDialogTag = 1;
    static constexpr int kChallengeGuideButton = 205040;
    static constexpr int kStatueGuideButton = 205039;

    // Autoreleased; null when init fails.
    static KvElitePanelV2* create();
    ~KvElitePanelV2() override;

    bool init() override;
    // The scene's loading or entering is over: the difficulty is chosen and its chapters shown.
    void onLoadOver();
    void selDiff(int difficulty);
    void show(int difficulty);
    void setNowCharpter(unsigned char index);
    void refreshStage();
    void openTip();
    void setDisabled(bool disabled);
    void rotate();
    void moveRotateOver();
    void playAmiation();
    void AnimFinish();

    void onButtonClick(KvButton* button) override;
    void onUserDataSel() override;
    void onScrollPageChanged(int page) override;
    void onEliteGroudSel(KvChatperRes* chapter, StageModel* stage, bool fromTile) override;
    void onEliteTipFight() override;
    void getEliteStageBack() override;
    void buyEliteBack() override;
    void onDialogButtonClick(KvDialog* dialog, int index) override;

    KvButton* getStatue(int i) const { return m_statues[i]; }
    eng::LabelTTF* getAttemptLabel(int i) const { return m_attempts[i]; }
    KvButton* getBuyButton() const { return m_buy; }
    KvButton* getChallengeButton() const { return m_challenge; }
    KvButton* getScoutsButton() const { return m_scouts; }
    KvButton* getLeftArrow() const { return m_left; }
    KvButton* getRightArrow() const { return m_right; }
    KvButton* getDiffButton(int i) const { return m_diffButtons[i]; }
    KvButton* getActionButton() const { return m_actionButton; }
    KvXScrollLayer* getPager() const { return m_pager; }
    const std::vector<KvEliteGroudV2*>& getTiles() const { return m_tiles; }
    eng::LabelTTF* getStageName() const { return m_stageName; }
    eng::LabelTTF* getVitality() const { return m_vitality; }
    KvColorLabel* getEnemyScore() const { return m_enemyScore; }
    KvColorLabel* getOurScore() const { return m_ourScore; }
    KvSprite* getLine() const { return m_line; }
    KvEliteTip* getTip() const { return m_tip; }
    StageModel* getSelectedStage() const { return m_selStage; }
    const KvChatperRes& getSelectedChapter() const { return m_selChapter; }
    int getDifficultyIndex() const { return m_difficulty; }
    int getLastIndex() const { return m_lastIndex; }
    int getFront() const { return m_front; }
    bool isDisabled() const { return m_blocker != nullptr; }

    KvElitePanelV2Delegate* m_delegate = nullptr; // not owned
    // Further turns of the statues after the one running; nothing starts a turn yet.
    int m_pendingSpins = 0;

private:
    KvElitePanelV2() = default;
    void resetStatues();
    void selectStatue(int k);

    eng::Color3B m_colors[4] = {{12, 255, 0}, {4, 152, 255}, {255, 0, 255}, {255, 0, 0}};
    KvSprite* m_line = nullptr;                                           // child
    KvButton* m_statues[kStatues] = {nullptr, nullptr, nullptr};          // children
    KvButton* m_diffButtons[kDifficulties] = {nullptr, nullptr, nullptr}; // children
    KvButton* m_challenge = nullptr;                                      // child
    KvButton* m_left = nullptr;                                           // child
    KvButton* m_right = nullptr;                                          // child
    KvButton* m_scouts = nullptr;                                         // child
    KvButton* m_actionButton = nullptr;                                   // child
    KvXScrollLayer* m_pager = nullptr;                                    // child of the clip
    KvClipLayer* m_clip = nullptr;                                        // child
    std::vector<KvEliteGroudV2*> m_tiles;                                 // children of the pager
    KvSprite* m_title = nullptr;                                          // child
    eng::LabelTTF* m_stageName = nullptr;                                 // child
    eng::LabelTTF* m_vitality = nullptr;                                  // child
    KvColorLabel* m_ourScore = nullptr;                                   // child
    KvColorLabel* m_enemyScore = nullptr;                                 // child
    eng::LabelTTF* m_attempts[kStatues] = {nullptr, nullptr, nullptr};    // children
    KvButton* m_buy = nullptr;                                            // child
    KvSprite* m_background = nullptr;                                     // child
    eng::Node* m_ambient = nullptr;                                       // child
    KvCartoon* m_cartoons[4] = {nullptr, nullptr, nullptr, nullptr};      // children of the ambient node
    int m_lastIndex = 0;
    int m_front = 0;
    int m_difficulty = 0;
    KvEliteTip* m_tip = nullptr; // retained, made on first use
    StageModel* m_selStage = nullptr;
    KvChatperRes m_selChapter;
    eng::Node* m_blocker = nullptr; // child while disabled
    int m_spinDone = 0;
    std::vector<KvChatperRes> m_chapters;
};

} // namespace Korvane
