// The consorts window: a carousel of the game's consorts, the unlock box of a locked one, the info box
// of an unlocked one with its favour and buffs, chatting, flowers and outings (or, for another player's
// consorts, visiting and flirting), and the news of who flirted with one's own. Everything comes from
// the consort model; the panel is its one listener while open and lets go of it only when it still is.
// Its delayed steps run on its own nodes, so closing it stops them. Main thread only.
#pragma once

#include "frame/KvTouchDelegate.h"
#include "frame/net/KvHttpPost1Delegate.h"
#include "model/BeautyModelListDelegate.h"
#include "model/ResourceListDelegate.h"
#include "ui/KvDialogDelegate.h"
#include "ui/KvDialogPanel.h"
#include "ui/KvScrollLayerDelegate.h"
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
class KvXScrollLayer;
struct KvBeautyInfo;
struct KvBeautyRes;

class KvBeautyPanel : public KvDialogPanel,
                      public KvScrollLayerDelegate,
                      public KvDialogDelegate,
                      public BeautyModelListDelegate,
                      public ResourceListDelegate,
                      public KvHttpPost1Delegate,
                      public KvScrollYDelegate,
                      public KvTouchDelegate {
public:
    static constexpr int kConsortTag = 1000;
    static constexpr int kNewsTag = 2000;
    static constexpr int kUnlockBoxTag = 3000;
    static constexpr float kTurnTime = 0.8f;
    static constexpr float kSpeechTime = 3;

    KvBeautyPanel();
    ~KvBeautyPanel() override;
    using KvDialogPanel::init;
    bool init() override;
    void onClose() override;
    void onButtonClick(KvButton* button) override;
    void onButtonDown(KvButton* button) override;
    void onDialogButtonClick(KvDialog* dialog, int index) override;
    void onResourceListSel(unsigned char code) override;

    void getBeautyListBack() override;
    void getBeautyInfoBack() override;
    void unlockBack() override;
    void sendFlowerBack() override;
    void chatBack() override;
    void outingActivityBack() override;
    void visitBack() override;
    void dallianceBack() override;
    void getDallianceListBack() override;

    void onTouchDown(eng::Node* node, KvTouchEvent* event) override;
    void onTouchMove(eng::Node* node, KvTouchEvent* event) override;
    void onTouchUp(eng::Node* node, KvTouchEvent* event) override;

    void sendAction(int command);
    void turnBeautyPos(eng::Node* button);
    void loadUnlockInfo(eng::Node* button);
    void removeUnlockInfo();
    void loadDownFrameInfo(bool keep);
    void removeDownFrame();
    void loadDialogTwo(const char* prefix);
    void loadFlirtInfo();
    void addLikingHint(int amount);

    // The owner whose consorts are shown, set before init; 0 for the player's own.
    int m_otherUid = 0;

    int getCurrentIndex() const { return m_current; }
    int getCount() const { return m_count; }
    bool canTurn() const { return m_turnAllowed; }
    bool showsCurrentBuffs() const { return m_currentBuffs; }
    const std::vector<KvButton*>& getConsorts() const { return m_consorts; }
    eng::Node* getUnlockBox() const { return m_unlockBox; }
    KvButton* getUnlockButton() const { return m_unlock; }
    const std::vector<eng::LabelTTF*>& getConditionLines() const { return m_conditions; }
    KvButton* getInfoBox() const { return m_infoBox; }
    KvButton* getChatButton() const { return m_chat; }
    KvButton* getFlowerButton() const { return m_flower; }
    KvButton* getOutingButton() const { return m_outing; }
    KvButton* getVisitButton() const { return m_visit; }
    KvButton* getFlirtButton() const { return m_flirt; }
    KvButton* getFriendsButton() const { return m_friends; }
    KvButton* getLeftArrow() const { return m_left; }
    KvButton* getRightArrow() const { return m_right; }
    KvButton* getNameButton() const { return m_name; }
    eng::Node* getNewsBox() const { return m_newsBox; }
    const std::vector<KvButton*>& getNewsEntries() const { return m_newsEntries; }
    eng::LabelTTF* getFavourLabel() const { return m_favourText; }
    eng::LabelTTF* getLevelLabel() const { return m_levelText; }
    eng::Node* getFavourFill() const { return m_fill; }
    const std::vector<std::string>& getBuffTexts() const { return m_buffTexts; }
    const std::string& getBuffHeading() const { return m_buffHeading; }
    eng::LabelTTF* getMoneyLabel() const { return m_money; }
    eng::LabelTTF* getFlowerLabel() const { return m_flowers; }
    eng::Node* getSpeech() const { return m_speech; }
    eng::Node* getDescription() const { return m_description; }

private:
    static eng::Size win();
    // A button of one picture (a plain face of the fallback size without it) reporting to the panel.
    KvButton* faceButton(const std::string& frame, const eng::Size& fallback);
    const KvBeautyRes* currentRes() const;
    KvBeautyInfo* currentInfo() const;
    void buildCarousel();
    void showAt(KvButton* consort, const eng::Point& at, float scale, std::uint8_t opacity);
    eng::Point slot(int index) const;
    void ask(int tag, const std::string& question);
    void playEffect(eng::Node* parent, const char* atlas, const char* frames, const eng::Point& at);
    std::string line(const std::string& key) const;
    void updateLabels();

    int m_current = 1;
    int m_count = 0;
    int m_newsCount = 0;
    int m_lastLevel = -1;
    bool m_turnAllowed = true;
    bool m_currentBuffs = true;
    float m_downX = 0;
    float m_moveX = 0;
    bool m_moved = false;

    eng::Node* m_background = nullptr; // child
    KvClipLayer* m_clip = nullptr;     // child of the background
    KvXScrollLayer* m_pager = nullptr; // child of the clip layer
    std::vector<KvButton*> m_consorts; // in the pager, by consort row
    KvButton* m_friends = nullptr;
    KvButton* m_left = nullptr;
    KvButton* m_right = nullptr;
    KvButton* m_name = nullptr;
    eng::Node* m_unlockBox = nullptr;
    KvButton* m_unlock = nullptr;
    std::vector<eng::LabelTTF*> m_conditions;
    KvButton* m_infoBox = nullptr;
    KvButton* m_chat = nullptr;
    KvButton* m_flower = nullptr;
    KvButton* m_outing = nullptr;
    KvButton* m_visit = nullptr;
    KvButton* m_flirt = nullptr;
    eng::Node* m_favourIcon = nullptr;
    eng::Node* m_bar = nullptr;
    eng::Node* m_fill = nullptr;
    eng::LabelTTF* m_favourText = nullptr;
    eng::LabelTTF* m_levelText = nullptr;
    std::vector<std::string> m_buffTexts;
    std::string m_buffHeading;
    eng::LabelTTF* m_money = nullptr;
    eng::LabelTTF* m_flowers = nullptr;
    eng::Node* m_newsBox = nullptr;
    KvButton* m_newsClose = nullptr;
    std::vector<KvButton*> m_newsEntries;
    eng::Node* m_speech = nullptr;
    eng::Node* m_description = nullptr;
    bool m_listening = false;
};

} // namespace Korvane
