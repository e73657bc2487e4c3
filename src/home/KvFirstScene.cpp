/*
 * Runs the town hub: a scrolling map with house buttons, animated figures, the main menu on top
 * and a login panel shown before the town appears. House taps and Goto codes become loading tags
 * for openLoading, or menu presses, or go to the hub's seams. The loading screen calls back twice:
 * at the half point the destination is built, at completion it is shown, as a new scene or as a
 * layer on the hub. StageModelList's returnMode survives a friend visit or duel and decides which
 * window reopens afterwards. A one-second timer, running while the hub is on stage, drives the
 * figures, the top-up polling, the heartbeat and the clock.
 */
#include "home/KvFirstScene.h"

#include "frame/KvLoading.h"
#include "frame/KvRCManager.h"
#include "frame/KvSound.h"
#include "frame/KvString.h"
#include "frame/KvTextManage.h"
#include "frame/net/KvNetMonitor.h"
#include "home/KvChatMenu.h"
#include "home/KvChatRoom.h"
#include "home/KvFirstMenuLayer.h"
#include "home/KvHomeHouse.h"
#include "home/KvHomeLayer.h"
#include "home/KvHomeScene.h"
#include "home/KvHubSeams.h"
#include "home/KvMarquee.h"
#include "home/KvQrLoginPanel.h"
#include "home/Marquee.h"
#include "model/Errand.h"
#include "model/KvReportInfo.h"
#include "model/ReceiveGiftInfo.h"
#include "model/ResourceListModel.h"
#include "model/SetFile.h"
#include "model/ShipModelList.h"
#include "model/StageModelList.h"
#include "model/UserData.h"
#include "ui/KvButton.h"
#include "ui/KvCartoonEx.h"
#include "ui/KvDialogPanel.h"
#include "ui/KvMessageTip.h"
#include "ui/KvScrollLayer.h"
#include "ui/KvSprite.h"
#include "ui/KvStrokeLabel.h"

#include "engine/CallFunc.h"
#include "engine/Clock.h"
#include "engine/DelayTime.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Sequence.h"
#include "engine/TransitionFade.h"

#include <cstdlib>
#include <ctime>

namespace Korvane {

namespace {
constexpr int kMenuZ = 10000;
constexpr int kClockZ = 10000;
constexpr int kHouseZ = 1;
constexpr float kFadeTime = 0.3f;
constexpr float kDelayedCall = 0.2f;
constexpr float kMoneyCheckDelay = 3.0f;
constexpr int kTopUpWaitSeconds = 5;
constexpr int kMoneyChecks = 5;
constexpr int kWandererEvery = 5; // the counter's last value: every sixth tick
constexpr int kMinuteEvery = 60;  // every 61st tick
constexpr int kNoticeTag = 10;

// Indexed by house id minus 1, so house 3 stands at (591, 93). The order must follow the ids.
const eng::Point kHousePlaces[KvFirstScene::kHouseCount] = {{153, 94},  {317, 175}, {591, 93},
                                                            {497, 193}, {136, 202}, {366.5f, 92}};
const eng::Point kLoopPlaces[6] = {{46, 75},     {121, 176},    {423, 83},
                                   {229.5f, 19}, {118.5f, 221}, {162.5f, 252}};
// Frame counts of home_g_b1 to home_g_b4, in that order.
const int kWandererFrames[4] = {16, 15, 15, 14};

// Gives 0 to 9, so long loads start at 10 to 19 percent and short ones at 40 to 49.
int r10() {
    return static_cast<int>(lrand48() % 10);
}

// The top-up deadline is both set and tested with this clock; the clock label uses the server's
// time instead.
int localNow() {
    return static_cast<int>(eng::Clock::unixTime());
}

// The start percentage of a loading screen: 10 + r for the long loads, 40 + r for the short ones.
int fromLong() {
    return 10 + r10();
}
int fromShort() {
    return 40 + r10();
}

// The guide and the windows opened in front of it close before the town is left.
void leaveTown(Errand* errand) {
    errand->closeGuide();
    errand->closeFirstOpenPanel();
}

// Sends the click straight to the menu's handler, as if the button had been touched. The getters
// return null for an index out of range, hence the check.
void press(KvFirstMenuLayer* menu, KvButton* button) {
    if (menu && button) menu->onButtonClick(button);
}

// The loading tags that change to a scene of their own, built by its folder's seams.
const int kSceneTags[] = {KvFirstScene::kHomeCity, KvFirstScene::kCampaign,     KvFirstScene::kTeamCampaign,
                          KvFirstScene::kInvasion, KvFirstScene::kTributeShips, KvFirstScene::kEliteStages,
                          KvFirstScene::kWorldMap};

// Both loading callbacks ask this, so they agree on whether a tag means a new scene or a layer on
// the hub. A scene tag left out of kSceneTags would reach the switches instead, and neither would
// open it.
bool isSceneTag(int tag) {
    for (int sceneTag : kSceneTags) {
        if (sceneTag == tag) return true;
    }
    return false;
}
} // namespace

// The loading screen in progress, held with a reference of its own. It is static, so reset() can
// detach it before the hub is released.
KvLoading* KvFirstScene::s_Loading = nullptr;
// Static like the minute counter below, so the count carries on when the hub is created anew.
int KvFirstScene::s_wandererTicks = 0;
int KvFirstScene::s_minuteTicks = 0;

// onFightClose and onHomeClose clear the pointer after their release, so a layer that was closed
// earlier is not released again here.
KvFirstScene::~KvFirstScene() {
    if (m_duelLayer) m_duelLayer->release();
    if (m_visitLayer) m_visitLayer->release();
    KvRCManager::releaseResources(this, false);
}

// The order matters: the login hides the town and the menu, so both are built before onLogin, and
// the guide entries need the houses from buildTown.
bool KvFirstScene::init() {
    if (!KvScene::init()) return false;
    buildTown();
    m_menu = KvFirstMenuLayer::create();
    if (m_menu) {
        m_menu->setFriendDelegate(this);
        addChild(m_menu, kMenuZ);
        KvChatRoom::getMenu()->show(m_menu);
    }
    SetFile::instance()->open();
    onLogin();
    if (!m_clock) {
        m_clock = KvStrokeLabel::create("00:00:00", "Arial", 12, eng::Color3B::WHITE, eng::Color3B::BLACK, 1);
        // The label is placed by its centre: half its size plus 4 leaves a margin of 4 to the left
        // and top edges. In a window 320 high, a label 14 high gets y = 320 - 7 - 4 = 309. As a
        // child of the menu it is hidden along with it by showTown.
        eng::Size win = eng::Director::instance()->getWinSize();
        eng::Size size = m_clock->getContentSize();
        m_clock->setPosition(eng::Point(size.width / 2 + 4, win.height - size.height / 2 - 4));
        if (m_menu)
            m_menu->addChild(m_clock, kClockZ);
        else
            addChild(m_clock, kClockZ);
    }
    Errand* errand = Errand::instance();
    // m_houses is filled in id order, so m_houses[5] is house 6. These fixed indexes rely on
    // buildTown adding six houses.
    errand->checkGuideButton(114010, m_houses[5]);
    errand->checkGuideButton(148001, m_houses[2]);
    errand->checkGuideButton(202001, m_houses[4]);
    errand->checkGuideButton(203001, m_houses[3]);
    errand->registerGuideData(205001, 0, m_houses[0]);
    errand->registerGuideData(114001, 0, m_houses[1]);
    errand->registerGuideData(141001, 0, m_houses[5]);
    // The lock check shows every button it does not know to be locked; the team campaign's
    // entrance stays closed until the quest line unlocks it.
    m_houses[2]->setVisible(false);
    eng::logInfo("KvFirstScene", "town hub: ready");
    return true;
}

void KvFirstScene::buildTown() {
    // Cached under this scene as the key; the destructor gives the resources back with the same
    // key.
    KvRCManager::cacheResource(this, "home_ground.jpg", nullptr, nullptr);
    KvRCManager::cacheResource(this, "first.png", "first.plist", nullptr);
    KvRCManager::cacheResource(this, "playerinfo.pvr.ccz", "playerinfo.plist", nullptr);

    eng::Size win = eng::Director::instance()->getWinSize();
    m_townView = new KvScrollLayer();
    m_townView->initWithFrameSize(win);
    // Hands the reference from new to the autorelease pool; addChild below takes the one that
    // keeps the view alive.
    m_townView->autorelease();
    m_townView->setPosition(eng::Point(0, 0));
    addChild(m_townView);

    m_townMap = eng::Node::create();
    KvSprite* ground = KvSprite::spriteWithFile("home_ground.jpg");
    if (ground) {
        // With the anchor in the corner, the picture starts at the map's origin and the house and
        // figure places are points on the picture.
        ground->setAnchorPoint(eng::Point(0, 0));
        m_townMap->addChild(ground);
        m_townMap->setContentSize(ground->getContentSize());
    } else {
        // Without the picture the town keeps the window's size so the places stay inside it.
        m_townMap->setContentSize(win);
    }
    m_townView->setContentSize(m_townMap->getContentSize());
    m_townMap->setPosition(eng::Point(0, 0));
    m_townView->addChild(m_townMap);

    for (int id = 1; id <= kHouseCount; ++id) {
        KvHomeHouse* house = KvHomeHouse::create(static_cast<std::uint8_t>(id));
        if (house->getButton()) house->getButton()->m_delegate = this;
        house->setPosition(kHousePlaces[id - 1]);
        m_townMap->addChild(house, kHouseZ);
        // Plain pointers: the map owns the houses as its children, and this list serves to look
        // them up by button or index.
        m_houses.push_back(house);
    }
    // The team campaign's entrance stays closed.
    m_houses[2]->setVisible(false);

    for (int i = 1; i <= 6; ++i) {
        KvCartoonEx* loop =
            KvCartoonEx::create(KvString::format("home_g_t%d", i)->getCString(), 15, nullptr, 0.08f);
        // A cartoon that cannot be made is skipped, so positions in m_townLoops need not match the
        // picture numbers. The same holds for m_wanderers.
        if (!loop) continue;
        loop->setPosition(kLoopPlaces[i - 1]);
        // Stays hidden until onEnterTransitionDidFinish starts it.
        loop->setVisible(false);
        m_townMap->addChild(loop);
        m_townLoops.push_back(loop);
    }
    for (int i = 1; i <= 4; ++i) {
        KvCartoonEx* wanderer = KvCartoonEx::create(KvString::format("home_g_b%d", i)->getCString(),
                                                    kWandererFrames[i - 1], nullptr, 0.1f);
        if (!wanderer) continue;
        // Goes with single runs: secTime moves a figure, makes it visible again and plays it once
        // more.
        wanderer->m_hideAfterRun = true;
        wanderer->setPosition(randomPlace());
        wanderer->setVisible(false);
        m_townMap->addChild(wanderer);
        m_wanderers.push_back(wanderer);
    }
}

// Picks a point at least 50 inside the map's edges. The random factor runs from 0 to 0.999, so on
// a map 960 wide x lies between 50 and about 909.
eng::Point KvFirstScene::randomPlace() const {
    eng::Size size = m_townMap ? m_townMap->getContentSize() : eng::Size();
    float x = 50 + (size.width - 100) * static_cast<float>((lrand48() % 1000) * 0.001);
    float y = 50 + (size.height - 100) * static_cast<float>((lrand48() % 1000) * 0.001);
    return eng::Point(x, y);
}

// Town and menu are switched together: hidden for the login, a visit or a duel, and shown again by
// loadingCompleted.
void KvFirstScene::showTown(bool shown) {
    if (m_townView) m_townView->setVisible(shown);
    if (m_menu) m_menu->setVisible(shown);
}

// Hides the town and puts a fresh login panel over it. The town comes back when the kLoginDone
// loading opened by onLoginSuc completes.
void KvFirstScene::onLogin() {
    showTown(false);
    // A panel still on screen from before would stay over the new one.
    if (KvQrLoginPanel* old = KvQrLoginPanel::current()) {
        if (old->getParent()) old->removeFromParentAndCleanup(true);
    }
    KvQrLoginPanel::freeInstance();
    KvQrLoginPanel::instance()->showOver(this, this);
}

// The town is still hidden here, so the event icons are laid out before the player sees the menu.
void KvFirstScene::onLoginSuc() {
    openLoading(kLoginDone, 0, 100);
    if (m_menu) m_menu->dealActiveBtn();
}

// Runs on each arrival at the hub, not just the first. What it starts, onExitTransitionDidStart
// and onExit stop again.
void KvFirstScene::onEnterTransitionDidFinish() {
    KvScene::onEnterTransitionDidFinish();
    eng::logInfo("KvFirstScene", "town hub: entered");
    if (m_townView) m_townView->scrollToTop();
    // Done after the transition, when the scene that was left is no longer being drawn and can be
    // released.
    onClearSence();
    for (KvCartoonEx* loop : m_townLoops) {
        loop->play(true);
        loop->setVisible(true);
    }
    for (KvCartoonEx* wanderer : m_wanderers) {
        wanderer->play(false);
        wanderer->setVisible(true);
    }
    schedule(&KvFirstScene::secTime, 1.0f);
    // A login that was put off starts now that the hub is on stage.
    if (m_loginPending) {
        onLogin();
        m_loginPending = false;
    }
    UserData* user = UserData::instance();
    Errand* errand = Errand::instance();
    // While isFirstOpen() holds, the task panel is left to the kLoginDone step of
    // loadingCompleted, which opens it and clears the flag, so the two places do not both open it.
    if (user->getUid() != 0 && (errand->isMainComplete() || errand->isGO() || errand->isGuide()) &&
        !errand->isFirstOpen()) {
        runAction(eng::Sequence::createWithTwoActions(eng::DelayTime::create(kDelayedCall),
                                                      eng::CallFunc::create(this, &KvFirstScene::checkTask)));
    }
    if (m_menu) {
        m_menu->resetBottuon();
        KvChatRoom::getMenu()->show(m_menu);
    }
    runAction(eng::Sequence::createWithTwoActions(eng::DelayTime::create(kDelayedCall),
                                                  eng::CallFunc::create(this, &KvFirstScene::showMarquee)));
    KvSound::instance()->playBackMusic("city.mp3");
    if (user->isInGame() && m_friendAction != 0) {
        // Taken and cleared before acting, so the next arrival does not repeat the visit or duel.
        // Action 2 visits the friend's city, action 1 starts a duel; return mode 5 makes
        // backFromFriend reopen the chat room.
        int action = m_friendAction;
        m_friendAction = 0;
        if (action == 2) {
            showTown(false);
            StageModelList::instance()->returnMode = 5;
            openLoading(kVisit, fromLong(), 99);
        } else if (action == 1) {
            KvReportInfo::s_ReportInfo.friendPK(this, m_visitedFriend.uid);
            StageModelList::instance()->returnMode = 5;
        }
    }
    KvHubSeams::entryChecks().callAll(this);
}

void KvFirstScene::onExitTransitionDidStart() {
    for (KvCartoonEx* loop : m_townLoops) {
        loop->stop();
        loop->setVisible(false);
    }
    for (KvCartoonEx* wanderer : m_wanderers) {
        wanderer->stop();
        wanderer->setVisible(false);
    }
    KvSound::instance()->stopBackMusic(true);
    KvScene::onExitTransitionDidStart();
}

// Ends the timer started on arrival, so secTime does not tick while another scene is shown.
void KvFirstScene::onExit() {
    unschedule(&KvFirstScene::secTime);
    KvScene::onExit();
}

void KvFirstScene::reset() {
    // A loading screen of the old hub reports to it; the fresh one starts without any.
    if (s_Loading) {
        KvLoading* loading = s_Loading;
        // The static is cleared and the delegate detached before the screen is removed, so nothing
        // that happens during removal can call back into the hub about to be released. The last
        // release drops the hub's own reference.
        s_Loading = nullptr;
        loading->setDelegate(nullptr);
        if (loading->getParent()) loading->removeFromParentAndCleanup(true);
        loading->release();
    }
    KvSceneSingleton<KvFirstScene>::releasescene();
}

// Releases the scenes left behind, the city's own and those registered with the hub's seams, then
// drops a leftover loading screen in the same order as reset().
void KvFirstScene::onClearSence() {
    KvHomeScene::releasescene();
    KvHubSeams::releases().callAll();
    // A loading screen still pending belongs to a change that will not happen now.
    if (s_Loading) {
        KvLoading* loading = s_Loading;
        s_Loading = nullptr;
        loading->setDelegate(nullptr);
        loading->removeFromParentAndCleanup(true);
        loading->release();
    }
}

// Remembers a friend and what to do on the next arrival: 0 for nothing, 1 for a duel, 2 for a
// visit. Four fields are copied, so the caller's object need not outlive the call.
void KvFirstScene::setFriendAction(int action, const FriendInfo& friendInfo) {
    m_friendAction = action;
    m_visitedFriend.name = friendInfo.name;
    m_visitedFriend.officer = friendInfo.officer;
    m_visitedFriend.uid = friendInfo.uid;
    m_visitedFriend.v_id = friendInfo.v_id;
}

// Finds the house whose button was pressed and opens its loading. Houses 1, 2, 4 and 5 use their
// id as the loading tag, while 3 and 6 are mapped to other tags.
void KvFirstScene::onButtonClick(KvButton* button) {
    if (!button) return;
    for (KvHomeHouse* house : m_houses) {
        if (house->getButton() != button) continue;
        Errand* errand = Errand::instance();
        switch (house->getId()) {
        case 1:
        case 2:
            errand->closeGuide();
            errand->closeFirstOpenPanel();
            openLoading(house->getId(), fromLong(), 99);
            break;
        case 3:
            openLoading(kTeamCampaign, fromLong(), 99);
            break;
        case 4:
        case 5:
            openLoading(house->getId(), fromShort(), 100);
            break;
        case 6:
            errand->closeGuide();
            errand->closeFirstOpenPanel();
            openLoading(kEliteStages, fromShort(), 100);
            break;
        default:
            break;
        }
        return;
    }
}

// Opens a place or window by its code. The table is searched first, and a code not listed, such as
// 22, goes to the openers seam with the hub. It works on scene(), the current hub.
void KvFirstScene::Goto(int code) {
    // The routes are plain function pointers, so their lambdas cannot capture; this carries what
    // they need.
    struct Here {
        KvFirstScene* hub;
        KvFirstMenuLayer* menu;
        Errand* errand;
        int code;
    };
    struct Route {
        int code;
        // True for routes that use the menu without testing it. A route marked false must not
        // touch h.menu.
        bool needsMenu;
        void (*open)(const Here& here);
    };
    // The hub's own codes; the others belong to the features above the hub and come from their seams.
    static const Route kRoutes[] = {
        {1, false,
         [](const Here& h) {
             leaveTown(h.errand);
             h.hub->openLoading(h.code, fromLong(), 99);
         }},
        {2, false,
         [](const Here& h) {
             leaveTown(h.errand);
             h.hub->openLoading(h.code, fromLong(), 99);
         }},
        {3, false,
         [](const Here& h) {
             leaveTown(h.errand);
             h.hub->openLoading(kEliteStages, fromShort(), 100);
         }},
        {4, true, [](const Here& h) { press(h.menu, h.menu->getTopIcon(1)); }},
        {5, true, [](const Here& h) { press(h.menu, h.menu->getRightButton(0)); }},
        {6, true, [](const Here& h) { h.menu->goGeneralEquip(); }},
        {7, true, [](const Here& h) { h.menu->goGeneralRecruit(); }},
        {8, true, [](const Here& h) { h.menu->goGeneralTrain(); }},
        {9, true, [](const Here& h) { h.menu->goGeneralBuy(); }},
        {10, true, [](const Here& h) { h.menu->goGeneralSoul(); }},
        {11, true, [](const Here& h) { press(h.menu, h.menu->getRightButton(1)); }},
        {12, true, [](const Here& h) { h.menu->goEquipStar(); }},
        {13, true, [](const Here& h) { h.menu->goEquipCompose(); }},
        {14, true, [](const Here& h) { h.menu->goEquipBaptize(); }},
        {15, true, [](const Here& h) { press(h.menu, h.menu->getBottomButton(1)); }},
        {16, true, [](const Here& h) { press(h.menu, h.menu->getRightButton(3)); }},
        {17, true, [](const Here& h) { press(h.menu, h.menu->getTopIcon(1)); }},
        {18, true, [](const Here& h) { press(h.menu, h.menu->getOfficerButton()); }},
        {19, true, [](const Here& h) { press(h.menu, h.menu->getRightButton(2)); }},
        {20, true, [](const Here& h) { h.menu->goSoldier(); }},
        {21, true, [](const Here& h) { h.menu->goSoldierTrain(); }},
        {23, false, [](const Here& h) { h.hub->openLoading(kWorldMap, fromShort(), 100); }},
        {24, true, [](const Here& h) { press(h.menu, h.menu->getRoundButton(3)); }},
    };
    KvFirstScene* hub = scene();
    Here here{hub, hub->m_menu, Errand::instance(), code};
    for (const Route& route : kRoutes) {
        if (route.code != code) continue;
        // A known code that needs a missing menu is dropped here and does not fall through to the
        // seams.
        if (!route.needsMenu || here.menu) route.open(here);
        return;
    }
    KvHubSeams::openers().call(code, hub);
}

void KvFirstScene::GotoWarStage(std::uint16_t chapterId, std::uint32_t stageId, std::uint8_t difficulty,
                                std::int8_t returnMode) {
    StageModelList* stages = StageModelList::instance();
    // The target is stored before the loading opens, so it is in place when the campaign scene is
    // built at the half point.
    stages->jumpChapterId = chapterId;
    stages->jumpStageId = static_cast<int>(stageId);
    stages->jumpDifficulty = difficulty;
    stages->returnMode = returnMode;
    scene()->openLoading(kCampaign, fromLong(), 99);
    Errand::instance()->closeFirstOpenPanel();
}

void KvFirstScene::onFriendFight(int userId, int returnMode) {
    KvReportInfo::s_ReportInfo.friendPK(this, userId);
    // Kept until friendPKBack and backFromFriend read it. It is narrowed to eight bits, so modes
    // must stay within -128 to 127.
    StageModelList::instance()->returnMode = static_cast<std::int8_t>(returnMode);
}

void KvFirstScene::onFriendVisit(FriendInfo* info, int returnMode) {
    // Action 0 records the friend without planning anything for the next arrival. With null info,
    // the friend remembered before is visited.
    if (info) setFriendAction(0, *info);
    showTown(false);
    StageModelList::instance()->returnMode = static_cast<std::int8_t>(returnMode);
    openLoading(kVisit, fromLong(), 99);
}

// Clears the window the duel was started from: mode 3 is the friends window, mode 5 the chat room.
// backFromFriend opens the same one again.
void KvFirstScene::friendPKBack() {
    int mode = StageModelList::instance()->returnMode;
    if (mode == 3 && m_menu && m_menu->getFriendPanel()) {
        KvDialogPanel* panel = m_menu->getFriendPanel();
        // Pressing the window's own close button sends it through its normal closing path.
        if (panel->getCloseButton()) panel->onButtonClick(panel->getCloseButton());
    } else if (mode == 5) {
        KvChatRoom::getMenu()->closeChatRoom();
    }
    showTown(false);
    openLoading(kDuel, fromShort(), 100);
}

void KvFirstScene::onFightClose() {
    openLoading(kDuelBack, fromShort(), 100);
    if (m_duelLayer) {
        m_duelLayer->release();
        // Must be null again, because loadingHalf builds a new layer only when none is held;
        // otherwise the next duel would reuse this one. onHomeClose does the same for visits.
        m_duelLayer = nullptr;
    }
}

void KvFirstScene::onHomeClose() {
    openLoading(kVisitBack, fromShort(), 100);
    if (m_visitLayer) {
        m_visitLayer->release();
        m_visitLayer = nullptr;
    }
}

// Forgets the notice once it has closed, so closeNotice does not act on a window that is gone.
void KvFirstScene::onDialogPanelClose(KvDialogPanel* panel) {
    if (panel && panel->getTag() == kNoticeTag && m_notice) m_notice = nullptr;
}

// Keeps one notice at a time by closing the earlier one first; passing null just closes. The tag
// is not set here, so the panel must already carry kNoticeTag for onDialogPanelClose to recognise
// it.
void KvFirstScene::setNotice(KvDialogPanel* panel) {
    closeNotice();
    m_notice = panel;
    if (panel) panel->m_panelDelegate = this;
}

void KvFirstScene::closeNotice() {
    if (!m_notice) return;
    KvDialogPanel* notice = m_notice;
    // The pointer and the delegate are cleared before onClose, so the closing does not report back
    // to the hub.
    m_notice = nullptr;
    notice->m_panelDelegate = nullptr;
    notice->onClose();
}

// Starts a change of place: the tag says where, and the bar runs from one percentage to the other,
// for example 43 to 100 for a short load. The delegate and tag are set before the screen is shown,
// since both callbacks depend on them.
void KvFirstScene::openLoading(int tag, int from, int to) {
    m_lastTag = tag;
    m_lastFrom = from;
    m_lastTo = to;
    eng::logInfo("KvFirstScene", "town hub: loading tag %d (%d%% to %d%%)", tag, from, to);
    KvLoading* loading = KvLoading::creat();
    if (!loading) {
        eng::logWarning("KvFirstScene", "town hub: no loading screen for tag %d", tag);
        return;
    }
    loading->setDelegate(this);
    // Kept until it completes or is cleared: the scene showing it may go first (a scene change while
    // it loads), and the hub must never touch a freed screen.
    eng::setRef(s_Loading, loading);
    loading->setTag(tag);
    loading->setAutoLoad(0.02f, static_cast<unsigned char>(from), static_cast<unsigned char>(to));
    loading->showInScene(false);
}

void KvFirstScene::onLoadingHalf(KvLoading* loading) {
    if (!loading) return;
    // The built scene is parked on the loading screen, where onLoadingCompleted picks it up. Layer
    // tags park null, as their layers are kept in the hub's members.
    loading->setUserObject(loadingHalf(loading->getTag()));
}

void KvFirstScene::onLoadingCompleted(KvLoading* loading) {
    if (!loading) return;
    // Clearing s_Loading may drop the last reference while the tag and the parked scene are still
    // to be read, so one is held for the length of this call.
    loading->retain();
    // Cleared before loadingCompleted, so a loading opened from there keeps its own entry. A
    // screen that has since been replaced leaves the newer entry alone.
    if (s_Loading == loading) eng::clearRef(s_Loading);
    loadingCompleted(loading->getTag(), dynamic_cast<eng::Scene*>(loading->getUserObject()));
    loading->release();
}

// Builds the destination behind the loading screen. Scene tags return a new scene, the duel and
// visit prepare a layer for loadingCompleted to add, and the remaining tags have nothing to build.
eng::Scene* KvFirstScene::loadingHalf(int tag) {
    if (isSceneTag(tag)) return KvHubSeams::destinations().call(tag);
    switch (tag) {
    case kDuel:
        if (!m_duelLayer) m_duelLayer = KvHubSeams::layers().call(kDuel, this);
        return nullptr;
    case kVisit:
        if (!m_visitLayer) {
            if (KvHomeLayer* city = KvHomeLayer::create(m_visitedFriend.v_id, true)) {
                city->m_homeDelegate = this;
                m_visitLayer = city;
            }
        }
        return nullptr;
    default:
        return nullptr;
    }
}

void KvFirstScene::loadingCompleted(int tag, eng::Scene* built) {
    if (isSceneTag(tag)) {
        // When no scene could be built, the hub simply stays on screen.
        if (built)
            eng::Director::instance()->replaceScene(
                eng::TransitionFade::create(kFadeTime, built, eng::Color3B::WHITE));
        return;
    }
    switch (tag) {
    case kLoginDone: {
        showTown(true);
        UserData* user = UserData::instance();
        Errand* errand = Errand::instance();
        if (user->getUid() != 0 && errand->isFirstOpen() && errand->isHaveMainTask()) {
            errand->openTaskPanel(false);
            // Cleared so that later arrivals take the delayed checkTask path in
            // onEnterTransitionDidFinish.
            errand->setFirstOpen(false);
        }
        user->updateBestUnionStatus();
        user->updateBestUserStatus();
        closeNotice();
        break;
    }
    case kDuel:
        // The parent check keeps a layer that is already on screen from being added twice.
        if (m_duelLayer && !m_duelLayer->getParent()) addChild(m_duelLayer);
        break;
    case kVisit:
        if (m_visitLayer && !m_visitLayer->getParent()) {
            addChild(m_visitLayer);
            if (auto* city = dynamic_cast<KvHomeLayer*>(m_visitLayer)) city->setFriendInfo(m_visitedFriend);
        }
        break;
    case kDuelBack:
    case kVisitBack:
        backFromFriend();
        break;
    default:
        break;
    }
}

// Undoes what friendPKBack closed: mode 3 presses the round button for friends, mode 5 opens the
// chat room. The mode is read before initParam at the end.
void KvFirstScene::backFromFriend() {
    showTown(true);
    int mode = StageModelList::instance()->returnMode;
    if (mode == 3 && m_menu) {
        m_menu->onButtonClick(m_menu->getRoundButton(3));
    } else if (mode == 5) {
        KvChatRoom::getMenu()->openChatRoom();
    }
    StageModelList::instance()->initParam();
}

// Starts watching for a top-up: the present money is the baseline and the first poll is due in 5
// seconds. If it starts at second 100, secTime polls at about 105, 110, 115, 120 and 125, with
// checkTarget 3 seconds after each.
void KvFirstScene::toWaitUpMoney() {
    KvNetMonitor* monitor = KvNetMonitor::sharedNetMonitor();
    if (monitor->NetGetUserIsLogin()) return;
    UserData* user = UserData::instance();
    user->setTopUpWaitTime(localNow() + kTopUpWaitSeconds);
    user->setTopUpWaitAmount(ResourceListModel::instance()->getMoney());
    m_pollingBusy = false;
    m_pollingTries = 0;
}

// Compares the money with the baseline once the server has had time to answer. More money brings
// the success tip and ends the wait; otherwise another poll is planned.
void KvFirstScene::checkTarget() {
    UserData* user = UserData::instance();
    if (ResourceListModel::instance()->getMoney() > user->getTopUpWaitAmount()) {
        user->setTopUpWaitAmount(0);
        user->setTopUpWaitTime(0);
        KvMessageTip::showWithMessage(
            KvMessageTipSuccess, nullptr,
            KvTextManage::instance()->getLinked("txt_report_msg", "report_msg_210"));
        m_pollingBusy = false;
        return;
    }
    // The old value is compared and then raised, so tries 0 to 3 plan another poll and the fifth
    // check, at 4, gives up. Zeroing the amount and time is what stops secTime from polling.
    if (m_pollingTries++ == kMoneyChecks - 1) {
        user->setTopUpWaitAmount(0);
        user->setTopUpWaitTime(0);
    } else {
        // Counted from the old deadline rather than from now, so the 3-second check delay does not
        // stretch the 5-second rhythm.
        user->setTopUpWaitTime(user->getTopUpWaitTime() + kTopUpWaitSeconds);
    }
    m_pollingBusy = false;
}

void KvFirstScene::checkTask() {
    Errand::instance()->openTaskPanel(false);
}

void KvFirstScene::showMarquee() {
    KvMarquee::instance()->show();
}

// Ticks once a second. The figures move even before login; everything after the isInGame check
// waits for a player in the game, so the minute counter counts in-game seconds only.
void KvFirstScene::secTime(float dt) {
    (void)dt;
    if (s_wandererTicks == kWandererEvery) {
        for (KvCartoonEx* wanderer : m_wanderers) {
            // About one figure in three sits out a round, so they do not all appear together.
            if (lrand48() % 3 == 0) continue;
            wanderer->setPosition(randomPlace());
            wanderer->setVisible(true);
            wanderer->play(false);
        }
        s_wandererTicks = 0;
    } else {
        ++s_wandererTicks;
    }

    UserData* user = UserData::instance();
    if (!user->isInGame()) return;
    user->checkActionRegeneration();

    if (user->getTopUpWaitAmount() > 0 && user->getTopUpWaitTime() != 0 &&
        localNow() >= user->getTopUpWaitTime() && !m_pollingBusy) {
        // Blocks a second request during the 3 seconds until checkTarget runs, which clears it on
        // both of its ways out.
        m_pollingBusy = true;
        ResourceListModel::instance()->getMoneyFromSev();
        runAction(
            eng::Sequence::createWithTwoActions(eng::DelayTime::create(kMoneyCheckDelay),
                                                eng::CallFunc::create(this, &KvFirstScene::checkTarget)));
    }

    if (s_minuteTicks == kMinuteEvery) {
        s_minuteTicks = 0;
        ReceiveGiftInfo::instance()->ispostUserHeartbeat(true);
        user->updateBestUserStatus();
        user->updateBestUnionStatus();
        if (ShipModelList::instance()->startNPCShip()) {
            const char* text = KvTextManage::instance()->getLinked("txt_marquee", "marquee_29");
            KvMarquee::instance()->addInfo(Marquee::create(text ? text : "", 3), false);
            KvMarquee::instance()->show();
        }
    } else {
        ++s_minuteTicks;
    }

    // The server's time is shown in the device's time zone: at UTC+8, midnight UTC reads 08:00:00.
    // If the conversion fails, the daily reset check is skipped for this tick as well.
    std::time_t now = user->getServerTime();
    std::tm local{};
    if (!localtime_r(&now, &local)) return;
    if (m_clock)
        m_clock->setString(
            KvString::format("%02d:%02d:%02d", local.tm_hour, local.tm_min, local.tm_sec)->getCString());
    user->checkDailyResets();
}

} // namespace Korvane
