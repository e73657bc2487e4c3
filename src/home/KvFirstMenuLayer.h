// The main menu on the town hub, the navigation hub of the game: the menu button's two drawers, the
// four round buttons, two rows of top icons, the info bar, the gift and contest toolbars with the
// gifts that can be claimed, the event icons and the unread-mail badge. The feature windows above
// the hub open through the hub's openers seam. Created once by the hub and owned by it; main thread only.
#pragma once

#include "frame/KvWaitingDelegate.h"
#include "frame/net/KvHttpPost1Delegate.h"
#include "model/CallbackFriendDelegate.h"
#include "model/CallbackLoginGiftDelegate.h"
#include "model/CallbackMailDelegate.h"
#include "model/CallbackUserActivityDelegate.h"
#include "model/CallbackUserHeartDelegate.h"
#include "model/HaveMailDelegate.h"
#include "model/PostLeagueGiftDelegate.h"
#include "ui/KvDialogPanelDelegate.h"
#include "ui/KvMenuLayer.h"
#include "world/CountryInfo.h"

#include <cstdint>
#include <string>
#include <vector>

namespace eng {
class LabelTTF;
}

namespace Korvane {

class KvAwardBtn;
class KvButton;
class KvDialogPanel;
class KvFriendDelegate;
class KvGiftTip;
class KvSprite;
class KvToolsBar;
class KvUserInfoBar;

class KvFirstMenuLayer : public KvMenuLayer,
                         public KvWaitingDelegate,
                         public KvHttpPost1Delegate,
                         public CallbackFriendDelegate,
                         public KvDialogPanelDelegate,
                         public HaveMailDelegate,
                         public PostLeagueGiftDelegate,
                         public CallbackLoginGiftDelegate,
                         public CallbackMailDelegate,
                         public CallbackUserActivityDelegate,
                         public CallbackUserHeartDelegate {
public:
    static constexpr int kDrawerButtons = 4;
    static constexpr int kRoundButtons = 4;
    static constexpr int kTopIcons = 10;
    static constexpr int kGiftItems = 6;
    static constexpr int kContestItems = 4;
    // The top icon of the main quest.
    static constexpr int kQuestIcon = 4;
    // The top icons of the union gift and of the daily activity.
    static constexpr int kUnionGiftIcon = 3;
    static constexpr int kDailyActivityIcon = 5;
    // The gift items that are claimed.
    static constexpr int kUnionGiftItem = 2;
    static constexpr int kActionGiftItem = 3;
    static constexpr int kOnlineGiftItem = 4;
    static constexpr int kBadgeTag = 10;
    static constexpr int kBadgeLabelTag = 8;

    // Autoreleased; null when init fails.
    static KvFirstMenuLayer* create();
    ~KvFirstMenuLayer() override;
    bool init() override;

    void setFriendDelegate(KvFriendDelegate* delegate) { m_friendDelegate = delegate; }
    KvFriendDelegate* getFriendDelegate() const { return m_friendDelegate; }

    void touchesBegan(const std::vector<eng::Touch*>& touches, eng::Event* event) override;
    void onBeginExpand(bool opening) override { (void)opening; }
    void onAfterExpand(bool opened) override { (void)opened; }
    void onButtonClick(KvButton* button) override;
    void onWaitingOver(KvWaiting* waiting, WaitBack* back) override;
    void HaveMailBack() override;
    void onDialogPanelClose(KvDialogPanel* panel) override;
    void onDialogButtonClick(KvDialog* dialog, int index) override {
        (void)dialog;
        (void)index;
    }
    void onHttpPostBack(PostInfo* info) override { (void)info; }
    void onRelation(relation kind, bool success) override;
    void PostLeagueGift(bool waiting) override;
    void callbackLoginGift() override;
    void onCallbackfunction(int operation, bool ok) override;
    void callbackUserActivity(bool ok) override;
    void onCallbackUserHeart() override;

    void createGeneralPanel(int page);
    void goGeneralEquip() { createGeneralPanel(1); }
    void goGeneralRecruit() { createGeneralPanel(2); }
    void goGeneralBuy() { createGeneralPanel(3); }
    void goGeneralTrain() { createGeneralPanel(4); }
    void goGeneralSoul() { createGeneralPanel(5); }
    void createEquipPanel(int page);
    void goEquipCompose() { createEquipPanel(1); }
    void goEquipStar() { createEquipPanel(2); }
    void goEquipBaptize() { createEquipPanel(3); }
    void createLegionPanel(int page);
    void goSoldier() { createLegionPanel(1); }
    void goSoldierTrain() { createLegionPanel(2); }
    // Country joining from a copy of the joinable countries (the world map clears its request first).
    void addCountry(std::vector<CountryInfo> countries);
    // The event icons after login, then the re-layout.
    void dealActiveBtn();
    // Re-lays the drawers, the top icons and the round buttons' step marks.
    void resetBottuon();
    // Highlights the union gift icon when any gift can be taken; returns 1.
    int GiftIsGanget();
    bool actionIsCanget() const;
    bool inLinegiftIsGanget(std::int32_t timer) const;
    // Offers one gift item on the toolbar when it may be.
    void onPackageWithAwards(int index);
    // Claims the gift of the item's tag through a waiting box.
    void onPackageWithKvWaiting(int index);
    // The online gift's contents from the configuration; empty when none.
    std::string getGiftName(int id) const;
    // Not used by the menu itself.
    void onPackageWithDialog(const char* text, const char* first, const char* second, int tag);
    // The friends window the friends opener made, kept until it closes.
    void friendPanelOpened(KvDialogPanel* panel);

    KvButton* getBottomButton(int i) const { return i >= 0 && i < kDrawerButtons ? m_bottom[i] : nullptr; }
    KvButton* getRightButton(int i) const { return i >= 0 && i < kDrawerButtons ? m_right[i] : nullptr; }
    KvButton* getRoundButton(int i) const { return i >= 0 && i < kRoundButtons ? m_round[i] : nullptr; }
    // The pressable button of a top icon (icon 3's award button's own button).
    KvButton* getTopIcon(int i) const;
    // The node that sits on the menu for a top icon (icon 3 is the award button).
    eng::Node* getTopNode(int i) const;
    // The pressable button of a gift or contest item.
    KvButton* getGiftButton(int i) const;
    eng::Node* getGiftItem(int i) const { return i >= 0 && i < kGiftItems ? m_gift[i] : nullptr; }
    KvButton* getContestItem(int i) const { return i >= 0 && i < kContestItems ? m_contest[i] : nullptr; }
    KvButton* getOfficerButton() const;
    KvButton* getShareButton() const { return m_share; }
    KvUserInfoBar* getInfoBar() const { return m_infoBar; }
    KvToolsBar* getToolsBar() const { return m_toolsBar; }
    KvAwardBtn* getUnionGift() const { return m_unionGift; }
    KvAwardBtn* getActionGift() const { return m_actionGift; }
    KvAwardBtn* getOnlineGift() const { return m_onlineGift; }
    KvGiftTip* getGiftTip() const { return m_giftTip; }
    eng::Node* getRoundCluster() const { return m_roundCluster; }
    eng::Node* getMailBadge() const { return m_mailBadge; }
    std::int32_t getKnownMailNum() const { return m_mailNum; }
    // The open friends window, or null.
    KvDialogPanel* getFriendPanel() const { return m_friendPanel; }

private:
    KvFirstMenuLayer() = default;
    KvButton* makeButton(const char* format, int index, eng::Node* parent);
    void buildRoundCluster();
    void buildTopIcons();
    void buildToolbarItems();
    void registerLocks();
    eng::Point topSlot(int slot) const;
    void open(int window);
    void showToolbar(eng::Node* under);
    KvToolsBar* toolbar();

    KvButton* m_bottom[kDrawerButtons] = {};
    KvButton* m_right[kDrawerButtons] = {};
    KvButton* m_round[kRoundButtons] = {};
    KvButton* m_top[kTopIcons] = {};         // icon 3 is the union gift's button
    eng::Node* m_gift[kGiftItems] = {};      // retained
    KvButton* m_contest[kContestItems] = {}; // retained
    KvButton* m_share = nullptr;
    KvFriendDelegate* m_friendDelegate = nullptr; // not owned
    KvAwardBtn* m_actionGift = nullptr;           // gift item 3
    KvAwardBtn* m_onlineGift = nullptr;           // gift item 4
    KvUserInfoBar* m_infoBar = nullptr;           // child
    KvToolsBar* m_toolsBar = nullptr;             // child, made on first use
    KvDialogPanel* m_friendPanel = nullptr;       // descendant while open
    eng::Node* m_roundCluster = nullptr;          // child
    KvAwardBtn* m_unionGift = nullptr;            // child, top icon 3
    std::int32_t m_mailNum = 0;
    KvGiftTip* m_giftTip = nullptr;   // retained, made on first use
    eng::Node* m_mailBadge = nullptr; // child of round 0
    eng::Size m_ringSize;
};

} // namespace Korvane
