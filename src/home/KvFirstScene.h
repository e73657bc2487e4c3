// The town hub: the root scene of the game, created on first use and alive for the whole run. It
// shows the town with its six entrances, the main menu, the server clock and the chat strip, opens
// the login panel at start and after every logout or session loss, runs the one-second global
// tick, and is the hub of scene changes: every feature scene is reached through a numbered loading
// tag and returns here, and entering here releases the feature scenes. Main thread only.
#pragma once

#include "battle/KvFightDelegate.h"
#include "frame/KvLoadingDelegate.h"
#include "home/KvHomeDelegate.h"
#include "home/KvLoginDelegate.h"
#include "model/KvReportInfoDelegate.h"
#include "ui/KvButtonDelegate.h"
#include "ui/KvDialogPanelDelegate.h"
#include "ui/KvScene.h"
#include "ui/KvSceneSingleton.h"
#include "model/FriendInfo.h"
#include "union/KvFriendDelegate.h"

#include <cstdint>
#include <vector>

namespace eng {
class Node;
class Scene;
} // namespace eng

namespace Korvane {

class KvCartoonEx;
class KvDialogPanel;
class KvFirstMenuLayer;
class KvHomeHouse;
class KvLoading;
class KvScrollLayer;
class KvStrokeLabel;

class KvFirstScene : public KvScene,
                     public KvButtonDelegate,
                     public KvLoadingDelegate,
                     public KvLoginDelegate,
                     public KvFriendDelegate,
                     public KvFightDelegate,
                     public KvHomeDelegate,
                     public KvReportInfoDelegate,
                     public KvDialogPanelDelegate,
                     private KvSceneSingleton<KvFirstScene> {
public:
    // Loading tags: what a scene change through the loading screen leads to.
    enum LoadingTag {
        kLoginDone = 0,
        kHomeCity = 1,
        kCampaign = 2,
        kTeamCampaign = 3,
        kInvasion = 4,
        kTributeShips = 5,
        kEliteStages = 6,
        kDuel = 7,
        kDuelBack = 8,
        kVisit = 9,
        kVisitBack = 10,
        kWorldMap = 11,
    };
    static constexpr int kHouseCount = 6;

    // The current loading screen, null when none; retained while it is the current one.
    static KvLoading* s_Loading;

    // The singleton, built on first use (construct, load, init); the game never releases it.
    using KvSceneSingleton<KvFirstScene>::scene;
    // The singleton, or null; never creates it.
    using KvSceneSingleton<KvFirstScene>::current;
    // Lets go of the hub, so the next scene() builds a fresh one (test fixtures, between tests).
    static void reset();
    // Numbered navigation to features from anywhere; an unknown code does nothing.
    static void Goto(int code);
    // Opens a campaign stage (through loading tag 2) and closes the windows opened in front of the guide.
    static void GotoWarStage(std::uint16_t chapterId, std::uint32_t stageId, std::uint8_t difficulty,
                             std::int8_t returnMode);

    bool init() override;
    // Replaces the scene base's loading step; does nothing.
    virtual void load() {}
    void load(eng::Array* params) override { (void)params; }
    void onEnterTransitionDidFinish() override;
    void onExitTransitionDidStart() override;
    void onExit() override;

    // Releases the feature-scene singletons and any pending loading screen.
    void onClearSence();
    // Hides the town and shows the login panel over it.
    void onLogin();
    // Set when the session was lost away from the hub: entering the hub then shows the login panel.
    void setLoginPending(bool pending) { m_loginPending = pending; }
    bool isLoginPending() const { return m_loginPending; }
    // Set by the chat room before it returns here: 1 duel, 2 visit the visited friend.
    void setFriendAction(int action, const FriendInfo& friendInfo);

    void onButtonClick(KvButton* button) override;
    void onLoadingHalf(KvLoading* loading) override;
    void onLoadingCompleted(KvLoading* loading) override;
    void onLoginSuc() override;
    void onFriendFight(int userId, int returnMode) override;
    void onFriendVisit(FriendInfo* info, int returnMode) override;
    void friendPKBack() override;
    void onFightClose() override;
    void onHomeClose() override;
    void onDialogPanelClose(KvDialogPanel* panel) override;

    // The half point: builds what the tag leads to (null for tags 0 and 7 to 10).
    eng::Scene* loadingHalf(int tag);
    // The end: shows what the tag leads to.
    void loadingCompleted(int tag, eng::Scene* built);

    void closeNotice();
    void setNotice(KvDialogPanel* panel);
    // A payment finished or was abandoned: without the chat channel no top-up push can come, so
    // the money is polled instead.
    void toWaitUpMoney();
    void checkTarget();
    void checkTask();
    void showMarquee();
    // The one-second global tick.
    void secTime(float dt);

    KvScrollLayer* getTownView() const { return m_townView; }
    eng::Node* getTownMap() const { return m_townMap; }
    const std::vector<KvHomeHouse*>& getHouses() const { return m_houses; }
    const std::vector<KvCartoonEx*>& getTownLoops() const { return m_townLoops; }
    const std::vector<KvCartoonEx*>& getWanderers() const { return m_wanderers; }
    KvFirstMenuLayer* getMenu() const { return m_menu; }
    KvStrokeLabel* getClock() const { return m_clock; }
    bool isPollingBusy() const { return m_pollingBusy; }
    std::int32_t getPollingTries() const { return m_pollingTries; }
    // The last loading screen asked for: its tag and its start and end percentages.
    int lastLoadingTag() const { return m_lastTag; }
    int lastLoadingFrom() const { return m_lastFrom; }
    int lastLoadingTo() const { return m_lastTo; }
    // The tick counters shared by every entry into the hub (they are not reset on entry).
    static int s_wandererTicks;
    static int s_minuteTicks;

private:
    friend class KvSceneSingleton<KvFirstScene>;
    KvFirstScene() = default;
    ~KvFirstScene() override;

    void buildTown();
    eng::Point randomPlace() const;
    void openLoading(int tag, int from, int to);
    void showTown(bool shown);
    void backFromFriend();

    KvScrollLayer* m_townView = nullptr; // child
    eng::Node* m_townMap = nullptr;      // child of the town view
    std::vector<KvHomeHouse*> m_houses;  // children of the town map
    eng::Node* m_duelLayer = nullptr;    // one reference owned
    eng::Node* m_visitLayer = nullptr;   // one reference owned
    std::vector<KvCartoonEx*> m_townLoops;
    std::vector<KvCartoonEx*> m_wanderers;
    bool m_pollingBusy = false;
    std::int32_t m_pollingTries = 0;
    KvFirstMenuLayer* m_menu = nullptr; // child
    KvDialogPanel* m_notice = nullptr;  // not owned
    KvStrokeLabel* m_clock = nullptr;   // child of the menu
    FriendInfo m_visitedFriend;
    std::int32_t m_friendAction = 0;
    bool m_loginPending = false;
    int m_lastTag = -1;
    int m_lastFrom = 0;
    int m_lastTo = 0;
};

} // namespace Korvane
