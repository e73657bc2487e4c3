// The main menu on the hub with every seam installed: the layout (top icons packed from the right,
// rings and step marks following visibility, the city level hiding the daily activity icon), the lock
// ids and guide targets handed to the quest controller, presses reaching their windows or their
// requests on the game server stand-in, the action-point gift's hour rule and the online gift under
// the test clock, award countdowns, the toolbars with the outside touch, claims, and the mail badge.
#include "support/SampleAssets.h"

#include "frame/KvJsonParser.h"
#include "frame/KvWaiting.h"
#include "frame/net/KvHttpPost1.h"
#include "general/KvBeautyPanel.h"
#include "general/KvSkillLearnPanel.h"
#include "general/TacticalPanel.h"
#include "home/KvAwardBtn.h"
#include "home/KvFirstMenuLayer.h"
#include "home/KvFirstScene.h"
#include "home/KvGiftTip.h"
#include "home/KvMailPanel.h"
#include "home/KvSetPanel.h"
#include "home/KvToolsBar.h"
#include "home/KvUserInfoBar.h"
#include "item/PackPanel.h"
#include "item/TraderPanel.h"
#include "model/Errand.h"
#include "model/LeagueGiftInfo.h"
#include "model/MailModelList.h"
#include "model/MainErrandModel.h"
#include "model/ReceiveGiftInfo.h"
#include "model/SetFile.h"
#include "model/UserData.h"
#include "quest/ActiveRewardPanel.h"
#include "quest/ActivityPanel.h"
#include "quest/KvCheckinsPanel.h"
#include "quest/KvTopUpPanel.h"
#include "quest/OfficerPanel.h"
#include "ui/KvButton.h"
#include "ui/KvDialog.h"
#include "ui/KvMenuButton.h"
#include "ui/KvMessageTip.h"
#include "union/ApplayUnionPanel.h"
#include "union/BestUnionScene.h"
#include "union/BestUserScene.h"
#include "union/RankPanel.h"
#include "union/SportsScene.h"
#include "union/UnionPanel.h"

#include "engine/Clock.h"
#include "engine/Director.h"
#include "engine/LabelBMFont.h"
#include "engine/LabelTTF.h"
#include "engine/Scene.h"
#include "engine/TestKit.h"

#include "GameServer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <climits>
#include <cstdlib>
#include <ctime>
#include <functional>
#include <string>
#include <thread>
#include <vector>

namespace Korvane {
namespace {

// 2026-03-02 00:00:00 UTC.
constexpr long long kMidnight = 1772409600;

class KvFirstMenuLayerTest : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("TZ", "UTC", 1);
        tzset();
        eng::TestKit::reset();
        KvTest::useSampleAssets(eng::TestKit::writableFolder());
        hub = KvFirstScene::scene();
        eng::TestKit::runScene(hub);
        menu = hub->getMenu();
        ASSERT_NE(menu, nullptr);
        KvHttpPost1::instance()->clearPostList();
        ASSERT_TRUE(server.start());
        SetFile::instance()->domin = server.host();
        UserData::instance()->setSessId("S-1");
        UserData::instance()->setUid(101);
    }
    void TearDown() override {
        settle();
        KvHttpPost1::instance()->clearPostList();
        server.stop();
        UserData::instance()->clearData();
        ReceiveGiftInfo::instance()->clearData();
        LeagueGiftInfo::instance()->setIsHave(false);
        MailModelList::instance()->setMailNum(-1, -1);
        // Each test builds its own hub, so the menu's observers are those of this test.
        KvFirstScene::reset();
        eng::TestKit::reset();
    }
    static void settle() {
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (std::chrono::steady_clock::now() < deadline &&
               (KvHttpPost1::instance()->getChannelState() != KvHttpPost1::Idle ||
                KvHttpPost1::instance()->getQueueLength() != 0)) {
            eng::TestKit::step();
            // Each frame is 1/60 s of the test clock: without a pause a loaded machine runs the
            // channel's 29-second time-out out before the loopback stand-in has answered.
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
    // Local clock and server clock at the same moment, the hour and minute of the test day.
    static void clockAt(int hour, int minute) {
        eng::Clock::installTestClock(eng::Clock::monotonic(), kMidnight + hour * 3600 + minute * 60);
        UserData::instance()->setServerTimeAtLogin(static_cast<int>(kMidnight + hour * 3600 + minute * 60));
    }
    template <typename Window> Window* windowIn(eng::Node* parent) {
        for (eng::Node* child : parent->getChildren())
            if (auto* window = dynamic_cast<Window*>(child)) return window;
        return nullptr;
    }
    std::vector<std::string> routes() const {
        std::vector<std::string> out;
        for (const devserver::GameRequest& r : server.requests())
            out.push_back(r.route);
        return out;
    }
    eng::Node* ringOf(int icon) const {
        return static_cast<eng::Node*>(menu->getTopIcon(icon)->getUserData());
    }

    KvFirstScene* hub = nullptr;
    KvFirstMenuLayer* menu = nullptr;
    devserver::GameServer server;
};

TEST_F(KvFirstMenuLayerTest, TopIconsPackFromTheRightAndMarksFollowVisibility) {
    const eng::Size win = menu->getContentSize();
    const eng::Size ring = ringOf(0)->getContentSize();
    for (int i = 0; i < KvFirstMenuLayer::kTopIcons; ++i)
        menu->getTopNode(i)->setVisible(i == 0 || i == 4 || i == 7);
    menu->resetBottuon();
    const int shown[] = {0, 4, 7};
    for (int slot = 0; slot < 3; ++slot) {
        SCOPED_TRACE(slot);
        const eng::Point at = menu->getTopNode(shown[slot])->getPosition();
        EXPECT_EQ(at.x, static_cast<int>(win.width - (ring.width / 2 + 5) - slot * (ring.width + 8)));
        EXPECT_EQ(at.y, static_cast<int>(win.height - ring.height / 2 - 3));
        EXPECT_EQ(ringOf(shown[slot])->getPosition(), at);
        EXPECT_TRUE(ringOf(shown[slot])->isVisible());
    }
    EXPECT_FALSE(ringOf(1)->isVisible());
    EXPECT_FALSE(ringOf(3)->isVisible());

    // Six icons: the sixth opens the second row.
    for (int i = 0; i < KvFirstMenuLayer::kTopIcons; ++i)
        menu->getTopNode(i)->setVisible(i != 5 && i < 8);
    UserData::instance()->setLv(5);
    menu->resetBottuon();
    EXPECT_EQ(menu->getTopNode(6)->getPosition().y,
              static_cast<int>(win.height - ring.height / 2 - 3 - (ring.height + 3)));

    // The daily activity icon stays hidden at city level 2, even when its feature is open.
    menu->getTopNode(KvFirstMenuLayer::kDailyActivityIcon)->setVisible(true);
    UserData::instance()->setLv(2);
    menu->resetBottuon();
    EXPECT_FALSE(menu->getTopNode(KvFirstMenuLayer::kDailyActivityIcon)->isVisible());
    EXPECT_FALSE(ringOf(KvFirstMenuLayer::kDailyActivityIcon)->isVisible());
    menu->getTopNode(KvFirstMenuLayer::kDailyActivityIcon)->setVisible(true);
    UserData::instance()->setLv(3);
    menu->resetBottuon();
    EXPECT_TRUE(menu->getTopNode(KvFirstMenuLayer::kDailyActivityIcon)->isVisible());

    // A hidden round button shows its step mark.
    menu->getRoundButton(1)->setVisible(false);
    menu->resetBottuon();
    for (int i = 0; i < KvFirstMenuLayer::kRoundButtons; ++i) {
        auto* step = static_cast<eng::Node*>(menu->getRoundButton(i)->getUserData());
        ASSERT_NE(step, nullptr);
        EXPECT_EQ(step->isVisible(), i == 1) << i;
    }
    // The drawers are the menu button's rows, in the order of the table.
    ASSERT_EQ(menu->getMenuButton()->getBottomItems().size(), 4u);
    EXPECT_EQ(menu->getMenuButton()->getBottomItems()[0], menu->getBottomButton(3));
    EXPECT_EQ(menu->getMenuButton()->getRightItems()[0], menu->getRightButton(0));
    EXPECT_FALSE(menu->getBackButton()->isVisible());
}

TEST_F(KvFirstMenuLayerTest, LockIdsAndGuideTargetsGoToTheQuestController) {
    Errand* errand = Errand::instance();
    EXPECT_EQ(errand->getGuideButton(104001), menu->getBottomButton(1));
    EXPECT_EQ(errand->getGuideButton(147001), menu->getBottomButton(2));
    EXPECT_EQ(errand->getGuideButton(109001), menu->getRightButton(2));
    EXPECT_EQ(errand->getGuideButton(107001), menu->getRoundButton(1));
    EXPECT_EQ(errand->getGuideButton(201001), menu->getTopNode(2));
    EXPECT_EQ(errand->getGuideButton(152001), menu->getTopNode(6));
    EXPECT_EQ(errand->getGuideButton(142001), menu->getContestItem(3));
    EXPECT_EQ(errand->getGuideButton(145001), menu->getGiftItem(5));
    EXPECT_EQ(errand->getGuideButton(205071), menu->getGiftItem(5));
    // The controller applied each feature's lock state.
    EXPECT_EQ(menu->getBottomButton(1)->isVisible(), errand->isUnLock(104001));
    const struct {
        int id;
        eng::Node* node;
    } targets[] = {{205023, menu->getRightButton(2)},
                   {111001, menu->getRightButton(1)},
                   {113001, menu->getRightButton(0)},
                   {110001, menu->getRightButton(3)},
                   {122001, menu->getOfficerButton()}};
    for (const auto& t : targets) {
        Errand::GuideBtnData* data = errand->getGuideBtnData(t.id, 0);
        ASSERT_NE(data, nullptr) << t.id;
        EXPECT_EQ(data->node, t.node) << t.id;
    }
}

TEST_F(KvFirstMenuLayerTest, PressesReachTheirWindowsAndRequests) {
    eng::Scene* scene = eng::Director::instance()->getRunningScene();
    menu->onButtonClick(menu->getBottomButton(0));
    EXPECT_NE(windowIn<PackPanel>(menu), nullptr);
    // The altar opens inside the menu.
    menu->onButtonClick(menu->getBottomButton(1));
    EXPECT_NE(windowIn<TacticalPanel>(menu), nullptr);
    menu->onButtonClick(menu->getRightButton(3));
    EXPECT_NE(windowIn<KvSkillLearnPanel>(scene), nullptr);
    // The settings window is made anew at each press and opens in place.
    menu->onButtonClick(menu->getBottomButton(3));
    KvSetPanel* settings = windowIn<KvSetPanel>(menu);
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(settings, KvSetPanel::current());
    settings->removeFromParent();
    menu->onButtonClick(menu->getBottomButton(3));
    EXPECT_NE(windowIn<KvSetPanel>(menu), nullptr);
    EXPECT_EQ(windowIn<KvSetPanel>(menu), KvSetPanel::current());
    windowIn<KvSetPanel>(menu)->removeFromParent();
    KvSetPanel::freeInstance();
    menu->onButtonClick(menu->getTopIcon(6));
    ASSERT_NE(windowIn<KvBeautyPanel>(scene), nullptr);
    EXPECT_EQ(windowIn<KvBeautyPanel>(scene)->m_otherUid, 0);
    menu->onButtonClick(menu->getRoundButton(2));
    EXPECT_NE(windowIn<RankPanel>(scene), nullptr);
    menu->onButtonClick(menu->getOfficerButton());
    EXPECT_NE(windowIn<OfficerPanel>(menu), nullptr);
    menu->onButtonClick(menu->getGiftButton(5));
    EXPECT_NE(windowIn<KvCheckinsPanel>(menu), nullptr);
    std::vector<int> kinds;
    for (int icon : {7, 8, 9}) {
        menu->onButtonClick(menu->getTopIcon(icon));
        for (eng::Node* child : menu->getChildren())
            if (auto* rewards = dynamic_cast<ActiveRewardPanel*>(child)) {
                kinds.push_back(rewards->getRewardType());
                child->removeFromParent();
            }
    }
    EXPECT_EQ(kinds, (std::vector<int>{1, 2, 10}));
    Errand::instance()->closeFirstOpenPanel();

    // Presses that ask the server first.
    UserData::instance()->setAction(10);
    menu->onButtonClick(menu->getTopIcon(KvFirstMenuLayer::kUnionGiftIcon));
    menu->onButtonClick(menu->getGiftButton(1));
    menu->onButtonClick(menu->getTopIcon(KvFirstMenuLayer::kDailyActivityIcon));
    menu->onButtonClick(menu->getInfoBar()->getAddButton());
    menu->onButtonClick(menu->getRoundButton(3));
    settle();
    // The bag fetches the pieces (33) and, once they are in, the bag (12); the altar, the skill learning
    // window (155) and the consorts window load their state as they open (the depot, the altar, the
    // skills, the consorts and their news), the event-reward windows their counters (207, 203, 195),
    // and the rankings window its first tab. The officer window's quest request (3) goes out only when
    // the channel reached it before the window was closed again.
    std::vector<std::string> seen = routes();
    seen.erase(std::remove(seen.begin(), seen.end(), "errand/getCurErrand"), seen.end());
    EXPECT_EQ(seen,
              (std::vector<std::string>{
                  "equipment/getItemsInfo", "depot/getDepotResInfo", "tactical/getStudy",
                  "skill/getSkillInfo", "beauty/getBeautyList", "beauty/getDallianceList", "rank/getVRank",
                  "activity/getUseGoldInfo", "activity/getPayInfo", "activity/getAidLTInfo",
                  "union/getDayReward", "activity/getLoginReward", "errand/getEverydayErrand",
                  "war/getBuyActionNeed", "relation/getFriend", "package/getPackageInfo"}));
    // The mail window opens in place once its first page has come.
    server.reply("mail/getMailInfo", devserver::GameReply::json(
                                         R"({"state":"1","mail|getmailinfo":{"count_page":1,"info":[]}})"));
    menu->onButtonClick(menu->getRoundButton(0));
    EXPECT_EQ(windowIn<KvMailPanel>(menu), nullptr);
    settle();
    EXPECT_EQ(routes().back(), "mail/getMailInfo");
    EXPECT_NE(windowIn<KvMailPanel>(menu), nullptr);
}

// One press of the menu and what it must bring: a window in place or in the scene, a scene change,
// a loading screen, a call to the Java side. Each case on a hub of its own.
struct PressCase {
    const char* name;
    std::function<KvButton*(KvFirstMenuLayer*)> button;
    // What the press brought, read right after it and after a second of frames.
    std::function<bool(KvFirstMenuLayer*, const std::string& log)> seen;
    std::function<void()> prepare = [] {};
};

template <typename Window> bool hasChild(eng::Node* parent) {
    if (!parent) return false;
    for (eng::Node* child : parent->getChildren())
        if (dynamic_cast<Window*>(child)) return true;
    return false;
}

eng::Scene* runningScene() {
    return eng::Director::instance()->getRunningScene();
}

void giveMainQuest() {
    const char* reply = R"({"state":1,"Errand|upCurErrandInfo":{"info":[{"id":7,"e_id":1,"e_type":1,)"
                        R"("status":0,"completion_status":[[0,0]]}],"del":[]}})";
    Errand::instance()->updateCurErrandInfo(KvJsonParser::readJsonObject(reply));
}

class KvFirstMenuPressTest : public KvFirstMenuLayerTest, public testing::WithParamInterface<PressCase> {
protected:
    void TearDown() override {
        MainErrandModel::instance()->clearData();
        if (runningScene() != hub) eng::TestKit::runScene(hub);
        BestUserScene::releasescene();
        BestUnionScene::releasescene();
        SportsScene::releasescene();
        KvFirstMenuLayerTest::TearDown();
    }
};

TEST_P(KvFirstMenuPressTest, ThePressBringsItsWindowOrRequest) {
    const PressCase& c = GetParam();
    c.prepare();
    KvButton* button = c.button(menu);
    ASSERT_NE(button, nullptr);
    testing::internal::CaptureStderr();
    menu->onButtonClick(button);
    eng::TestKit::advance(1.0f);
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_TRUE(c.seen(menu, log)) << c.name;
}

const PressCase kPresses[] = {
    {"trader", [](KvFirstMenuLayer* m) { return m->getBottomButton(2); },
     [](KvFirstMenuLayer* m, const std::string&) { return hasChild<TraderPanel>(m); }},
    {"events", [](KvFirstMenuLayer* m) { return m->getTopIcon(0); },
     [](KvFirstMenuLayer* m, const std::string&) { return hasChild<ActivityPanel>(m); }},
    {"task", [](KvFirstMenuLayer* m) { return m->getTopIcon(KvFirstMenuLayer::kQuestIcon); },
     [](KvFirstMenuLayer*, const std::string&) { return Errand::instance()->getTaskPanel() != nullptr; },
     giveMainQuest},
    {"share", [](KvFirstMenuLayer* m) { return m->getShareButton(); },
     [](KvFirstMenuLayer*, const std::string& log) { return log.find("clickShareBt") != std::string::npos; }},
    {"player contest", [](KvFirstMenuLayer* m) { return m->getContestItem(0); },
     [](KvFirstMenuLayer*, const std::string&) { return BestUserScene::IsMyRun(); }},
    {"union contest", [](KvFirstMenuLayer* m) { return m->getContestItem(1); },
     [](KvFirstMenuLayer*, const std::string&) { return BestUnionScene::IsMyRun(); }},
    {"world map", [](KvFirstMenuLayer* m) { return m->getContestItem(2); },
     [](KvFirstMenuLayer*, const std::string&) {
         KvFirstScene* hub = KvFirstScene::current();
         return hub && hub->lastLoadingTag() == KvFirstScene::kWorldMap;
     }},
    {"arena", [](KvFirstMenuLayer* m) { return m->getContestItem(3); },
     [](KvFirstMenuLayer*, const std::string&) { return SportsScene::IsMyRun(); }},
    {"top-up", [](KvFirstMenuLayer* m) { return m->getGiftButton(0); },
     [](KvFirstMenuLayer*, const std::string&) { return hasChild<KvTopUpPanel>(runningScene()); }},
};

INSTANTIATE_TEST_SUITE_P(MenuButtons, KvFirstMenuPressTest, testing::ValuesIn(kPresses),
                         [](const testing::TestParamInfo<PressCase>& info) {
                             std::string name;
                             for (const char* p = info.param.name; *p; ++p)
                                 if (std::isalnum(static_cast<unsigned char>(*p))) name += *p;
                             return name;
                         });

TEST_F(KvFirstMenuLayerTest, TheUnionButtonOpensTheHomeForAMemberAndTheListOtherwise) {
    eng::Scene* scene = eng::Director::instance()->getRunningScene();
    server.reply(
        "union/getSelfUnionInfo",
        devserver::GameReply::json("{\"state\":\"1\",\"union|getselfunioninfo\":{\"union_info\":{\"id\":31,"
                                   "\"name\":\"Red Cliff\"}}}"));
    menu->onButtonClick(menu->getRoundButton(1));
    settle();
    EXPECT_EQ(routes(), std::vector<std::string>{"union/getSelfUnionInfo"});
    EXPECT_NE(windowIn<UnionPanel>(scene), nullptr);
    EXPECT_EQ(windowIn<ApplayUnionPanel>(scene), nullptr);
    Errand::instance()->closeFirstOpenPanel();

    server.reply("union/getSelfUnionInfo",
                 devserver::GameReply::json("{\"state\":\"1\",\"union|getselfunioninfo\":{\"union_info\":0},"
                                            "\"union|getunionlist\":{\"info\":[{\"id\":32}]}}"));
    menu->onButtonClick(menu->getRoundButton(1));
    settle();
    EXPECT_EQ(UserData::instance()->getUnionId(), 0);
    ASSERT_NE(windowIn<ApplayUnionPanel>(scene), nullptr);
    EXPECT_EQ(windowIn<ApplayUnionPanel>(scene)->getUnions().size(), 1u);
}

TEST_F(KvFirstMenuLayerTest, ActionGiftHourRule) {
    UserData* user = UserData::instance();
    struct Case {
        int receivedHour, receivedMinute, nowHour, nowMinute;
        bool free;
    } cases[] = {
        {11, 30, 13, 0, true},   {11, 30, 12, 59, false}, {12, 30, 13, 0, false},
        {12, 30, 18, 59, false}, {12, 30, 19, 0, true},   {18, 0, 23, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.receivedHour) + ":" + std::to_string(c.receivedMinute) + " at " +
                     std::to_string(c.nowHour) + ":" + std::to_string(c.nowMinute));
        clockAt(c.nowHour, c.nowMinute);
        user->setReceiveActionTime(
            static_cast<int>(kMidnight + c.receivedHour * 3600 + c.receivedMinute * 60));
        EXPECT_EQ(menu->actionIsCanget(), c.free);
    }
    // Never received, or received more than 64799 s before login: free at any hour.
    clockAt(12, 0);
    user->setReceiveActionTime(0);
    EXPECT_TRUE(menu->actionIsCanget());
    user->setReceiveActionTime(static_cast<int>(kMidnight + 12 * 3600 - 64800));
    EXPECT_TRUE(menu->actionIsCanget());
    user->setReceiveActionTime(static_cast<int>(kMidnight + 12 * 3600 - 64799));
    EXPECT_FALSE(menu->actionIsCanget());
    // A receive time at the far end of the int range is long ago, not an overflow.
    user->setReceiveActionTime(INT_MIN);
    EXPECT_TRUE(menu->actionIsCanget());
}

TEST_F(KvFirstMenuLayerTest, OnlineGiftAndItsCountdown) {
    clockAt(10, 0);
    ReceiveGiftInfo* heart = ReceiveGiftInfo::instance();
    const int now = static_cast<int>(kMidnight + 10 * 3600);
    EXPECT_FALSE(menu->inLinegiftIsGanget(now - 1)); // status not 1
    heart->setBagState(1);
    EXPECT_TRUE(menu->inLinegiftIsGanget(now));
    EXPECT_FALSE(menu->inLinegiftIsGanget(now + 1));

    KvAwardBtn* online = menu->getOnlineGift();
    online->startTime(now + 3);
    EXPECT_FALSE(online->isIdle());
    EXPECT_EQ(online->getRemaining(), 3);
    EXPECT_TRUE(online->getCountdown()->isVisible());
    // Off the toolbar the button is not running; on it, it ticks to its end.
    menu->addChild(online);
    online->startTime(now + 3);
    eng::TestKit::advance(1.05f);
    EXPECT_EQ(online->getRemaining(), 2);
    eng::TestKit::advance(3.0f);
    EXPECT_TRUE(online->isIdle());
    EXPECT_FALSE(online->getCountdown()->isVisible());
    online->removeFromParent();
    // A target already reached ends at once; -1 does nothing.
    online->startTime(now - 5);
    EXPECT_TRUE(online->isIdle());
    online->startTime(-1);
    EXPECT_EQ(online->getTarget(), now - 5);
}

TEST_F(KvFirstMenuLayerTest, GiftToolbarContentsAndTheOutsideTouch) {
    clockAt(10, 0);
    UserData::instance()->setReceiveActionTime(0);
    ReceiveGiftInfo::instance()->setBagState(0);
    menu->PostLeagueGift(false);
    KvToolsBar* bar = menu->getToolsBar();
    ASSERT_NE(bar, nullptr);
    EXPECT_TRUE(bar->isVisible());
    std::vector<int> tags;
    for (eng::Node* item : bar->items())
        tags.push_back(item->getTag());
    EXPECT_EQ(tags, (std::vector<int>{0, 1, 3, 5}));
    EXPECT_EQ(bar->getContentSize(), eng::Size(4 * 45 + 35, 55));
    EXPECT_EQ(bar->items()[1]->getPosition(), eng::Point(85, 25));
    EXPECT_EQ(bar->getPositionX(), menu->getUnionGift()->getPositionX());

    // With the union gift waiting and the online gift counting, both join; the action gift is not free.
    UserData::instance()->setReceiveActionTime(static_cast<int>(kMidnight + 9 * 3600));
    ReceiveGiftInfo::instance()->setBagState(1);
    ReceiveGiftInfo::instance()->setBagTime(static_cast<int>(kMidnight + 10 * 3600 + 60));
    menu->PostLeagueGift(true);
    tags.clear();
    for (eng::Node* item : bar->items())
        tags.push_back(item->getTag());
    EXPECT_EQ(tags, (std::vector<int>{0, 1, 2, 4, 5}));
    EXPECT_FALSE(menu->getOnlineGift()->isIdle());

    // The online gift while counting shows its tip instead of a claim.
    menu->onButtonClick(menu->getGiftButton(KvFirstMenuLayer::kOnlineGiftItem));
    ASSERT_NE(menu->getGiftTip(), nullptr);
    EXPECT_TRUE(menu->getGiftTip()->isVisible());
    settle();
    EXPECT_TRUE(routes().empty());

    // The contest toolbar holds the visible contest items.
    menu->getContestItem(1)->setVisible(false);
    menu->onButtonClick(menu->getTopIcon(2));
    EXPECT_EQ(bar->items().size(), 3u);

    // A touch outside the bar hides it; one inside leaves it.
    eng::TestKit::touchBegin(1, eng::Point(5, 5));
    eng::TestKit::touchEnd(1, eng::Point(5, 5));
    EXPECT_FALSE(bar->isVisible());
}

TEST_F(KvFirstMenuLayerTest, ClaimsGoThroughTheWaitingBox) {
    server.reply(
        "war/receiveAction",
        devserver::GameReply::json(R"({"state":1,"war|receiveaction":{"action":30,"receive_a_time":5}})"));
    UserData::instance()->setAction(10);
    menu->onButtonClick(menu->getGiftButton(KvFirstMenuLayer::kActionGiftItem));
    eng::Scene* scene = eng::Director::instance()->getRunningScene();
    EXPECT_NE(windowIn<KvWaiting>(scene), nullptr);
    settle();
    EXPECT_EQ(UserData::instance()->getAction(), 30);
    EXPECT_EQ(windowIn<KvWaiting>(scene), nullptr);
    settle();
    // Success asks again for the union gift and the heartbeat.
    const std::vector<std::string> seen = routes();
    ASSERT_GE(seen.size(), 3u);
    EXPECT_EQ(seen[0], "war/receiveAction");
    EXPECT_EQ(seen[1], "union/getDayReward");
    EXPECT_EQ(seen[2], "user/doHeartbeat");

    // A claim answered with an error leaves no box and asks nothing more.
    server.clearRequests();
    server.reply("union/doGetDayReward", devserver::GameReply::stateError("report_msg_9"));
    menu->onButtonClick(menu->getGiftButton(KvFirstMenuLayer::kUnionGiftItem));
    for (int i = 0; i < 300 && KvHttpPost1::instance()->getChannelState() != KvHttpPost1::Idle; ++i) {
        for (KvDialog* dialog : std::vector<KvDialog*>(KvDialog::s_allDialogs))
            if (dialog->isShown()) dialog->onButtonIndex(0);
        eng::TestKit::step();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    for (KvDialog* dialog : std::vector<KvDialog*>(KvDialog::s_allDialogs))
        if (dialog->isShown()) dialog->onButtonIndex(0);
    settle();
    EXPECT_EQ(windowIn<KvWaiting>(scene), nullptr);
    EXPECT_EQ(routes(), (std::vector<std::string>{"union/doGetDayReward"}));
}

TEST_F(KvFirstMenuLayerTest, MailToastAndBadge) {
    MailModelList* mail = MailModelList::instance();
    eng::Node* badge = menu->getMailBadge();
    ASSERT_NE(badge, nullptr);
    auto count = [&] {
        return static_cast<eng::LabelTTF*>(badge->getChildByTag(KvFirstMenuLayer::kBadgeLabelTag))
            ->getString();
    };
    auto toast = [] { return KvMessageTip::sharedTip() && KvMessageTip::sharedTip()->getParent(); };
    if (KvMessageTip::sharedTip()) KvMessageTip::sharedTip()->removeFromParent();
    mail->setMailNum(0, 0);
    EXPECT_FALSE(badge->isVisible());
    mail->setMailNum(0, 2);
    EXPECT_TRUE(badge->isVisible());
    EXPECT_EQ(count(), "2");
    EXPECT_FALSE(toast());
    mail->setMailNum(3, 2);
    EXPECT_EQ(count(), "5");
    EXPECT_TRUE(toast());
    EXPECT_EQ(menu->getKnownMailNum(), 3);
    KvMessageTip::sharedTip()->removeFromParent();
    // The same first count again: the badge, no toast.
    mail->setMailNum(3, 0);
    EXPECT_EQ(count(), "3");
    EXPECT_FALSE(toast());
}

TEST_F(KvFirstMenuLayerTest, InfoBarFollowsThePlayer) {
    KvUserInfoBar* bar = menu->getInfoBar();
    EXPECT_EQ(bar->getPosition(), eng::Point(0, menu->getContentSize().height));
    EXPECT_EQ(bar->getContentSize(), eng::Size(245, 61));
    UserData* user = UserData::instance();
    user->setAction(42);
    EXPECT_EQ(bar->getActionLabel()->getString(), "42/200");
    user->setPrestige(77);
    EXPECT_EQ(bar->getPrestigeLabel()->getString(), "77");
    ASSERT_NE(bar->getVipLabel(), nullptr);
    user->setVipLv(3);
    EXPECT_EQ(bar->getVipLabel()->getString(), "3");
    // Its buttons are the menu's: the VIP window opens from here.
    menu->onButtonClick(bar->getVipButton());
    EXPECT_EQ(bar->getVipButton()->m_delegate, menu);
}

} // namespace
} // namespace Korvane
