// The town hub on the sample assets: the town it builds at start-up, each entrance and numbered
// destination leading to its loading tag and scene, the release of feature scenes on return, the
// one-second tick under the test clock (wanderers, minute block, action points, the 00:00 and 22:00
// resets, the server clock), the money polling after a top-up, and resume before and after login.
#include "support/SampleAssets.h"

#include "GameServer.h"

#include "app/KvApplication.h"
#include "app/KvWiring.h"
#include "battle/KvEliteScene.h"
#include "battle/KvFightLayer.h"
#include "battle/KvInvadeScene.h"
#include "battle/KvWarScene.h"
#include "battle/KvYangSanScene.h"
#include "engine/Scene.h"
#include "frame/KvJavaBridge.h"
#include "frame/KvLoading.h"
#include "frame/KvNodeHelper.h"
#include "frame/net/KvHttpConnection.h"
#include "frame/net/KvHttpPost1.h"
#include "frame/net/PostInfo.h"
#include "general/GeneralPanel.h"
#include "general/KvLegionPanel.h"
#include "general/KvSkillLearnPanel.h"
#include "general/TacticalPanel.h"
#include "home/KvChatRoom.h"
#include "home/KvChatRoomBtn.h"
#include "home/KvFirstMenuLayer.h"
#include "home/KvFirstScene.h"
#include "home/KvHomeHouse.h"
#include "home/KvHomeScene.h"
#include "home/KvQrLoginPanel.h"
#include "home/KvSetPanel.h"
#include "item/EquipPanel.h"
#include "item/GetColdToCoinPanel.h"
#include "item/KvTributeScene.h"
#include "model/Errand.h"
#include "model/FriendInfo.h"
#include "model/FriendInfoList.h"
#include "model/SetFile.h"
#include "model/StageModelList.h"
#include "model/UserData.h"
#include "quest/OfficerPanel.h"
#include "ui/KvButton.h"
#include "ui/KvCartoonEx.h"
#include "ui/KvDialog.h"
#include "ui/KvScrollLayer.h"
#include "ui/KvStrokeLabel.h"
#include "ui/KvUIRateLayer.h"
#include "union/KvFriendTip.h"
#include "world/AddCountryPanel.h"
#include "world/WorldScene.h"

#include "engine/Director.h"
#include "engine/GLView.h"
#include "engine/TestKit.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <functional>
#include <string>
#include <thread>
#include <type_traits>

namespace Korvane {
namespace {

// Each test starts with the hub as the running scene, nobody logged in and no request queued. The
// tests then call the hub's entry points directly and read the outcome from lastLoadingTag, the
// static s_Loading and the model singletons. Those singletons outlive a test, so the user id and
// login flag are put back both before and after it.
class KvFirstSceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        eng::TestKit::reset();
        // The assets go in after the kit's reset and before the hub is created, because the hub
        // builds its town from them while starting.
        KvTest::useSampleAssets(eng::TestKit::writableFolder());
        // A fixed seed makes draws from the drand48 family repeat, so a failure that depends on
        // one can be reproduced.
        srand48(7);
        // A fresh hub on a fresh session each time, however often the test runs in one process.
        SetFile::clearData();
        KvFirstScene::reset();
        hub = KvFirstScene::scene();
        eng::TestKit::runScene(hub);
        // Cleared only after the hub has started, so that nothing queued on the way counts in
        // tests that look at the queue length or the current request.
        KvHttpPost1::instance()->clearPostList();
        UserData::instance()->setUid(0);
        UserData::instance()->setLoginFinished(0);
    }
    void TearDown() override {
        // Settling comes first because it steps the engine and closes boxes in the running scene;
        // the engine's own reset therefore has to be last.
        settleChannel();
        UserData::instance()->setUid(0);
        UserData::instance()->setLoginFinished(0);
        eng::TestKit::reset();
    }
    // Lets a request of the tick end (no game server here: it fails at once) and empties the queue.
    static void settleChannel() {
        KvHttpPost1* channel = KvHttpPost1::instance();
        channel->clearPostList();
        // The limit is five real seconds on a clock that ignores changes of the system time. A
        // transfer that never ends makes the loop give up quietly instead of hanging the run.
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        // Both conditions are needed: the channel must be idle and no transfer may still be
        // running, or its answer could reach the next test.
        while (
            (channel->getChannelState() != KvHttpPost1::Idle || KvHttpConnection::runningTransfers() != 0) &&
            std::chrono::steady_clock::now() < deadline) {
            closeFailureBoxes();
            eng::TestKit::step();
            std::this_thread::yield();
        }
        // Stepping the engine can run the hub's tick again and queue something new, hence the
        // second clearing.
        channel->clearPostList();
        channel->hide();
    }
    // The failed request's box waits for the player; closing it is what lets the channel go on.
    static void closeFailureBoxes() {
        eng::Scene* scene = eng::Director::instance()->getRunningScene();
        if (!scene) return;
        // The list is copied because removeFromParent changes the scene's own child list, which
        // must not happen under a running loop.
        std::vector<eng::Node*> children = scene->getChildren();
        for (eng::Node* child : children)
            if (dynamic_cast<KvDialog*>(child)) child->removeFromParent();
    }
    void logIn() {
        UserData::instance()->setUid(7);
        UserData::instance()->setLoginFinished(1);
    }
    // Server time at the given local hour and minute today.
    static int serverAt(int hour, int minute, int second = 0) {
        // Takes today's date in the local zone, replaces the time of day and converts back to Unix
        // seconds. serverAt(22, 1) is today's 22:01:00 local time, so the expected clock texts
        // hold in whatever zone the machine uses.
        std::time_t now = std::time(nullptr);
        std::tm local{};
        localtime_r(&now, &local);
        local.tm_hour = hour;
        local.tm_min = minute;
        local.tm_sec = second;
        return static_cast<int>(std::mktime(&local));
    }
    // Steps until the loading screen has gone and any fade has ended.
    static void finishLoading() { eng::TestKit::advance(6.0f); }
    static eng::Scene* running() { return eng::Director::instance()->getRunningScene(); }
    static std::string clockText(KvFirstScene* hub) { return hub->getClock()->getString(); }

    KvFirstScene* hub = nullptr;
};

TEST_F(KvFirstSceneTest, BuildsTheTownOnTheSampleAssetsWithTheLoginPanelOverIt) {
    ASSERT_EQ(hub->getHouses().size(), 6u);
    for (int i = 0; i < 6; ++i) {
        KvHomeHouse* house = hub->getHouses()[i];
        EXPECT_EQ(house->getId(), i + 1);
        ASSERT_NE(house->getButton(), nullptr) << "house " << i + 1;
        // With the hub as delegate, a tap on the house's button ends in the hub's onButtonClick.
        EXPECT_EQ(house->getButton()->m_delegate, hub);
        EXPECT_EQ(house->getParent(), hub->getTownMap());
        // Index 2 is the house with id 3. It is built with a button like the others but stays
        // hidden, so the tap test leaves it out while the entrance test still presses it by a
        // direct call.
        EXPECT_EQ(house->isVisible(), i != 2) << "house " << i + 1;
    }
    EXPECT_EQ(hub->getHouses()[0]->getPosition(), eng::Point(153, 94));
    EXPECT_EQ(hub->getTownMap()->getContentSize(), eng::Size(800, 350));
    EXPECT_EQ(hub->getTownLoops().size(), 6u);
    EXPECT_EQ(hub->getWanderers().size(), 4u);
    for (KvCartoonEx* wanderer : hub->getWanderers()) {
        eng::Point p = wanderer->getPosition();
        // Only a range is checked for the positions. In the 800 by 350 town it leaves a margin of
        // 50 on each side: 800 - 750 and 350 - 300.
        EXPECT_TRUE(p.x >= 50 && p.x <= 750 && p.y >= 50 && p.y <= 300);
        EXPECT_TRUE(wanderer->m_hideAfterRun);
    }
    ASSERT_NE(hub->getMenu(), nullptr);
    EXPECT_EQ(hub->getMenu()->getZOrder(), 10000);
    EXPECT_EQ(hub->getClock()->getParent(), hub->getMenu());
    // This is the starting text; no tick of a logged-in session has run yet to write the server
    // time.
    EXPECT_EQ(clockText(hub), "00:00:00");
    EXPECT_TRUE(hub->isScheduled(&KvFirstScene::secTime));

    // Before login the town and menu are hidden and the login panel lies over the hub.
    EXPECT_FALSE(hub->getTownView()->isVisible());
    EXPECT_FALSE(hub->getMenu()->isVisible());
    ASSERT_NE(KvQrLoginPanel::current(), nullptr);
    EXPECT_EQ(KvQrLoginPanel::current()->getParent(), hub);
    EXPECT_EQ(KvQrLoginPanel::current()->getLoginDelegate(), hub);
}

TEST_F(KvFirstSceneTest, LoginDoneShowsTheTown) {
    hub->onLoginSuc();
    EXPECT_EQ(hub->lastLoadingTag(), 0);
    // s_Loading is null again once the screen has gone, while lastLoadingTag keeps its value.
    // Tests read the first to learn whether a load is going on and the second to learn which one
    // came last.
    ASSERT_NE(KvFirstScene::s_Loading, nullptr);
    EXPECT_EQ(KvFirstScene::s_Loading->getTag(), 0);
    finishLoading();
    EXPECT_EQ(KvFirstScene::s_Loading, nullptr);
    EXPECT_TRUE(hub->getTownView()->isVisible());
    EXPECT_TRUE(hub->getMenu()->isVisible());
    EXPECT_EQ(running(), hub);
}

// One expected load. The start value is a range because the hub may begin anywhere in it: {1, 10,
// 19, 99} accepts a start from 10 to 19 and needs an end at 99. The scene comes from a function,
// not a pointer, because it does not exist before the load and is gone after the return.
struct Destination {
    int tag;
    int fromMin, fromMax, to;
    std::function<eng::Scene*()> current;
};

// Expects the load to have been started just before the call, follows it to the feature scene and
// returns to the hub. It leaves the hub running with no loading screen, so callers can use it in a
// loop. A failed ASSERT leaves only this helper, and the caller goes on.
void expectLoadsTo(KvFirstScene* hub, const Destination& d, const std::string& what) {
    SCOPED_TRACE(what);
    EXPECT_EQ(hub->lastLoadingTag(), d.tag);
    EXPECT_GE(hub->lastLoadingFrom(), d.fromMin);
    EXPECT_LE(hub->lastLoadingFrom(), d.fromMax);
    EXPECT_EQ(hub->lastLoadingTo(), d.to);
    ASSERT_NE(KvFirstScene::s_Loading, nullptr);
    EXPECT_EQ(KvFirstScene::s_Loading->getTag(), d.tag);
    eng::TestKit::advance(6.0f);
    // Built at the half point.
    ASSERT_NE(d.current(), nullptr);
    // Three cases. Campaign and team campaign loads to 99 end by themselves; the home city counts
    // among them only if its screen has already gone, and otherwise takes the next branch. A load
    // to 100 needs neither branch, as the six seconds above have finished it.
    if (d.to == 99 && (d.tag == KvFirstScene::kCampaign || d.tag == KvFirstScene::kTeamCampaign ||
                       (d.tag == KvFirstScene::kHomeCity && !KvFirstScene::s_Loading))) {
        // The campaign map, the team panel and the home city end the load themselves once they are built.
        eng::TestKit::advance(1.0f);
    } else if (d.to == 99) {
        // A long load waits at 99 % for the feature scene, which ends it once it is ready.
        ASSERT_NE(KvFirstScene::s_Loading, nullptr);
        EXPECT_EQ(eng::Director::instance()->getRunningScene(), hub);
        // Setting the value to 100 plays the part of the feature scene reporting that it is ready;
        // the second after it gives the scene change time to happen.
        KvFirstScene::s_Loading->getRateLayer()->setValue(100);
        eng::TestKit::advance(1.0f);
    }
    EXPECT_EQ(KvFirstScene::s_Loading, nullptr);
    EXPECT_EQ(eng::Director::instance()->getRunningScene(), d.current());
    // Back at the hub, its entry releases the feature scene.
    eng::TestKit::runScene(hub);
    // The release needs a step after the hub is entered. Were the scene still there, the next load
    // of the same kind would pass its not-null check on the old object.
    eng::TestKit::step();
    EXPECT_EQ(d.current(), nullptr);
}

TEST_F(KvFirstSceneTest, AHouseTapReachesItsButtonOnceTheTownIsShown) {
    hub->onLoginSuc();
    // The login chain's last step: the panel leaves the hub once it has told it.
    ASSERT_NE(KvQrLoginPanel::current(), nullptr);
    KvQrLoginPanel::current()->removeFromParent();
    finishLoading();
    ASSERT_TRUE(hub->getTownView()->isVisible());
    // Every open entrance inside the window (the fourth lies to the right, behind a scroll), the
    // one next to the menu's round buttons included, takes a tap at its centre through the touch
    // router and opens its own loading screen.
    for (int id : {1, 2, 5, 6}) {
        SCOPED_TRACE(id);
        // Houses are stored by id counting from one, so id 5 is at index 4. Id 3 is missing from
        // the list because that house is hidden.
        KvButton* button = hub->getHouses()[id - 1]->getButton();
        eng::Point corner = KvNodeHelper::getPositionInScreen(button, false);
        eng::Size size = button->getContentSize();
        // The position is the button's corner, so half the size is added to reach the centre: a
        // corner at (100, 40) with a size of 60 by 30 gives a tap at (130, 55).
        eng::TestKit::tap(eng::Point(corner.x + size.width / 2, corner.y + size.height / 2));
        EXPECT_EQ(hub->lastLoadingTag(), id);
        ASSERT_NE(KvFirstScene::s_Loading, nullptr);
        EXPECT_EQ(KvFirstScene::s_Loading->getTag(), id);
        // Drops the loading screen at once, without waiting for the load, so that the next tap
        // meets the town and not the screen of the previous house.
        hub->onClearSence();
    }
}

TEST_F(KvFirstSceneTest, EachEntranceLeadsToItsLoadingTagAndScene) {
    // The rows follow the order of getHouses, and each tag equals the house's id. The first three
    // stop at 99 and wait for their scene, the last three run to 100.
    const Destination houses[] = {
        {1, 10, 19, 99, [] { return static_cast<eng::Scene*>(KvHomeScene::current()); }},
        {2, 10, 19, 99, [] { return static_cast<eng::Scene*>(KvWarScene::current()); }},
        {3, 10, 19, 99, [] { return static_cast<eng::Scene*>(KvYangSanScene::current()); }},
        {4, 40, 49, 100, [] { return static_cast<eng::Scene*>(KvInvadeScene::current()); }},
        {5, 40, 49, 100, [] { return static_cast<eng::Scene*>(KvTributeScene::current()); }},
        {6, 40, 49, 100, [] { return static_cast<eng::Scene*>(KvEliteScene::current()); }},
    };
    for (int i = 0; i < 6; ++i) {
        // Calls the delegate method directly instead of tapping, which also covers the hidden
        // third house and the fourth one outside the window.
        hub->onButtonClick(hub->getHouses()[i]->getButton());
        expectLoadsTo(hub, houses[i], "house " + std::to_string(i + 1));
    }
    // A button that is no house's does nothing.
    int before = hub->lastLoadingTag();
    // The last load was house 6, so the tag must still be 6 after this press.
    hub->onButtonClick(hub->getMenu()->getTopIcon(0));
    EXPECT_EQ(hub->lastLoadingTag(), before);
}

TEST_F(KvFirstSceneTest, GotoCodesLeadToLoadingTagsOrMenuWindows) {
    const Destination loads[] = {
        {1, 10, 19, 99, [] { return static_cast<eng::Scene*>(KvHomeScene::current()); }},
        {2, 10, 19, 99, [] { return static_cast<eng::Scene*>(KvWarScene::current()); }},
        {6, 40, 49, 100, [] { return static_cast<eng::Scene*>(KvEliteScene::current()); }},
        {11, 40, 49, 100, [] { return static_cast<eng::Scene*>(WorldScene::current()); }},
    };
    // Pairs with the rows above by index. A code is not a loading tag: code 3 leads to tag 6 and
    // code 23 to tag 11.
    const int loadCodes[] = {1, 2, 3, 23};
    for (int i = 0; i < 4; ++i) {
        KvFirstScene::Goto(loadCodes[i]);
        expectLoadsTo(hub, loads[i], "Goto " + std::to_string(loadCodes[i]));
    }

    // The menu's windows of the codes: in place in the menu or over the running scene, on their page.
    auto takeWindow = [&](auto* kind) -> decltype(kind) {
        using Window = std::remove_pointer_t<decltype(kind)>;
        // The argument's value is never used; its type alone picks the window class. The menu is
        // searched before the running scene, and the first window of that class is taken out of
        // its parent.
        for (eng::Node* parent :
             {static_cast<eng::Node*>(hub->getMenu()), static_cast<eng::Node*>(running())}) {
            for (eng::Node* child : parent->getChildren()) {
                if (auto* window = dynamic_cast<Window*>(child)) {
                    // The retain keeps the window alive when its parent lets go of it. The
                    // autorelease then hands that reference to the pool, so the caller can still
                    // read the page without having to release anything.
                    window->retain();
                    window->removeFromParent();
                    window->autorelease();
                    return window;
                }
            }
        }
        return nullptr;
    };
    // The check runs after Goto and removes the window it finds. That matters for codes 5 to 10,
    // which share one window class: a window left behind would be found again by the next code.
    struct Press {
        int code;
        std::function<bool()> opened;
    };
    auto general = [&](int page) {
        // The page is captured by value because the outer parameter is gone by the time the check
        // runs; takeWindow may be captured by reference since it lives as long as the test.
        return [&, page] {
            GeneralPanel* w = takeWindow(static_cast<GeneralPanel*>(nullptr));
            return w && w->getPage() == page;
        };
    };
    auto equip = [&](int page) {
        return [&, page] {
            EquipPanel* w = takeWindow(static_cast<EquipPanel*>(nullptr));
            return w && w->getPage() == page;
        };
    };
    auto legion = [&](int page) {
        return [&, page] {
            KvLegionPanel* w = takeWindow(static_cast<KvLegionPanel*>(nullptr));
            return w && w->getPage() == page;
        };
    };
    auto any = [&](auto* kind) { return [&, kind] { return takeWindow(kind) != nullptr; }; };
    // The page cannot be worked out from the code: 8 opens page 4 and 9 opens page 3, and in the
    // equipment window 12 opens page 2 and 13 opens page 1.
    const Press presses[] = {{4, any(static_cast<GetColdToCoinPanel*>(nullptr))},
                             {17, any(static_cast<GetColdToCoinPanel*>(nullptr))},
                             {5, general(0)},
                             {6, general(1)},
                             {7, general(2)},
                             {8, general(4)},
                             {9, general(3)},
                             {10, general(5)},
                             {11, equip(0)},
                             {12, equip(2)},
                             {13, equip(1)},
                             {14, equip(3)},
                             {15, any(static_cast<TacticalPanel*>(nullptr))},
                             {16, any(static_cast<KvSkillLearnPanel*>(nullptr))},
                             {18, any(static_cast<OfficerPanel*>(nullptr))},
                             {19, legion(0)},
                             {20, legion(1)},
                             {21, legion(2)},
                             {22, any(static_cast<AddCountryPanel*>(nullptr))}};
    // Still 11, from the last load above. It must not change below, because these codes open
    // windows and start no load.
    int tag = hub->lastLoadingTag();
    for (const auto& p : presses) {
        KvFirstScene::Goto(p.code);
        EXPECT_TRUE(p.opened()) << "Goto " << p.code;
        EXPECT_EQ(hub->lastLoadingTag(), tag) << "Goto " << p.code;
        Errand::instance()->closeFirstOpenPanel();
    }
    // The friends code asks for the friend list (no game server here: it fails); the window waits for
    // the list's answer.
    KvFirstScene::Goto(24);
    EXPECT_TRUE(FriendInfoList::instance()->isFriendListRequested());
    EXPECT_EQ(FriendInfoList::instance()->listener, hub->getMenu());
    settleChannel();
    // 0 and 25 lie just outside the codes 1 to 24 used above, and the other two are further off.
    // Such a code must add nothing to the menu and start no load.
    for (int code : {0, 25, -1, 99}) {
        std::size_t before = hub->getMenu()->getChildren().size();
        KvFirstScene::Goto(code);
        EXPECT_EQ(hub->getMenu()->getChildren().size(), before);
        EXPECT_EQ(KvFirstScene::s_Loading, nullptr);
    }
}

TEST_F(KvFirstSceneTest, APendingVisitFromTheChatRoomHappensOnceAndItsReturnRestoresTheTown) {
    hub->onLoginSuc();
    finishLoading();
    logIn();
    FriendInfo* other = FriendInfo::create();
    other->uid = 12;
    other->v_id = 34;
    // This only stores the visit. It is carried out when the hub is next entered, which is why the
    // test leaves for an empty scene and comes back.
    hub->setFriendAction(2, *other);
    eng::TestKit::runScene(eng::Scene::create());
    eng::TestKit::runScene(hub);
    EXPECT_EQ(hub->lastLoadingTag(), 9);
    EXPECT_EQ(StageModelList::instance()->returnMode, 5);
    EXPECT_FALSE(hub->getTownView()->isVisible());
    ASSERT_NE(KvFirstScene::s_Loading, nullptr);
    // Reaching 100 here ends the load inside the call: s_Loading is already null on the next line
    // with no engine step between.
    KvFirstScene::s_Loading->getRateLayer()->setValue(100);
    EXPECT_EQ(KvFirstScene::s_Loading, nullptr);

    // The visit's return button: back through tag 10, the town shown again.
    hub->onHomeClose();
    EXPECT_EQ(hub->lastLoadingTag(), 10);
    finishLoading();
    EXPECT_TRUE(hub->getTownView()->isVisible());
    EXPECT_EQ(StageModelList::instance()->returnMode, 0);

    // A later return to the hub does not repeat the visit.
    eng::TestKit::runScene(eng::Scene::create());
    eng::TestKit::runScene(hub);
    // A repeated visit would have set the tag to 9 again; 10 is left over from the return.
    EXPECT_EQ(hub->lastLoadingTag(), 10);
    EXPECT_EQ(KvFirstScene::s_Loading, nullptr);
}

TEST_F(KvFirstSceneTest, TheChatRoomsCardVisitsAndFightsFromAnotherSceneThroughTheHub) {
    installSeams();
    devserver::GameServer game;
    ASSERT_TRUE(game.start());
    // The server has to be running before its host is taken; from here on the requests go to it.
    SetFile::instance()->domin = game.host();
    hub->onLoginSuc();
    finishLoading();
    logIn();
    // The room over a feature scene: a sender's name, the menu's look button, the card the answer
    // opens, then one of the card's buttons.
    auto cardOverAnotherScene = [&]() -> std::pair<KvChatRoom*, KvFriendTip*> {
        eng::TestKit::runScene(eng::Scene::create());
        KvChatRoom* room = KvChatRoom::create();
        // ASSERT macros cannot be used in a lambda that returns a value, so a failure comes back
        // as a null pointer, and the caller asserts on the card before touching it.
        if (!room) return {nullptr, nullptr};
        running()->addChild(room);
        room->onChatRoomItemLook(5, "Wei", eng::Point(100, 100));
        if (!room->getSenderMenu()) return {room, nullptr};
        room->onButtonClick(room->getSenderMenu()->lookButton);
        // The player request made by the look button is dropped and its answer delivered by hand
        // on the next line, so the card does not depend on the server's reply.
        KvHttpPost1::instance()->clearPostList();
        room->onRelation(relation::GetFriendInfo, true);
        return {room, dynamic_cast<KvFriendTip*>(room->getCard())};
    };

    auto [room, card] = cardOverAnotherScene();
    ASSERT_NE(card, nullptr);
    EXPECT_TRUE(card->isVisible());
    room->onButtonClick(card->fightButton);
    // The scene change is carried out by the director during a step, not inside the button's
    // handler.
    eng::TestKit::step();
    ASSERT_EQ(running(), hub) << "the fight goes back to the hub";
    EXPECT_EQ(StageModelList::instance()->returnMode, 5);
    // Searches the requests the server has recorded for the duel route with the player 5, the
    // sender given to the room above.
    auto duelSent = [&] {
        for (const devserver::GameRequest& request : game.requests())
            if (request.route == "relation/doFriendPK" && request.body.find("o_id=5") != std::string::npos)
                return true;
        return false;
    };
    // The request travels over a real connection, so its arrival is polled while the engine is
    // stepped, for at most five seconds. The check after the loop looks once more and fails with
    // its message if nothing came.
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!duelSent() && std::chrono::steady_clock::now() < deadline) {
        eng::TestKit::step();
        std::this_thread::yield();
    }
    EXPECT_TRUE(duelSent()) << "the duel with the card's player was not asked for";
    settleChannel();

    // The scene holding the first room has been replaced by the hub, so a new room and card are
    // made and both pointers overwritten.
    std::tie(room, card) = cardOverAnotherScene();
    ASSERT_NE(card, nullptr);
    room->onButtonClick(card->visitButton);
    eng::TestKit::step();
    ASSERT_EQ(running(), hub) << "the visit goes back to the hub";
    EXPECT_EQ(hub->lastLoadingTag(), 9);
    EXPECT_EQ(StageModelList::instance()->returnMode, 5);
    EXPECT_FALSE(hub->getTownView()->isVisible());
    settleChannel();
    game.stop();
    SetFile::instance()->domin.clear();
}

TEST_F(KvFirstSceneTest, ALoadingScreenOutlivesTheSceneItWasShownInUntilTheHubLetsItGo) {
    hub->onLoginSuc();
    finishLoading();
    logIn();
    // A visit started while a feature scene runs shows its loading screen there; that scene then goes.
    eng::TestKit::runScene(eng::Scene::create());
    FriendInfo* other = FriendInfo::create();
    other->uid = 12;
    hub->onFriendVisit(other, 5);
    ASSERT_NE(KvFirstScene::s_Loading, nullptr);
    // The scene that showed the loading screen is replaced here. Reading the tag afterwards works
    // only if s_Loading still refers to a living screen, so the hub must hold on to it
    // independently of that scene.
    eng::TestKit::runScene(eng::Scene::create());
    eng::TestKit::step(2);
    ASSERT_NE(KvFirstScene::s_Loading, nullptr);
    EXPECT_EQ(KvFirstScene::s_Loading->getTag(), 9);
    hub->onClearSence();
    EXPECT_EQ(KvFirstScene::s_Loading, nullptr);
}

TEST_F(KvFirstSceneTest, TheDuelReplayComesOverTheHubAndItsCloseLeadsBack) {
    hub->onLoginSuc();
    finishLoading();
    logIn();
    // Searches the hub's children anew on each call, so a null result shows that the layer has
    // left the hub.
    auto duelLayer = [&]() -> KvFightLayer* {
        for (eng::Node* child : hub->getChildren())
            if (auto* layer = dynamic_cast<KvFightLayer*>(child)) return layer;
        return nullptr;
    };
    // Called directly, as if the duel's answer had come. The replay layer is added only when this
    // load, tag 7, has reached its end.
    hub->friendPKBack();
    EXPECT_EQ(hub->lastLoadingTag(), 7);
    ASSERT_NE(KvFirstScene::s_Loading, nullptr);
    KvFirstScene::s_Loading->getRateLayer()->setValue(100);
    EXPECT_EQ(KvFirstScene::s_Loading, nullptr);
    KvFightLayer* duel = duelLayer();
    ASSERT_NE(duel, nullptr);
    EXPECT_EQ(duel->getDelegate(), hub);
    EXPECT_EQ(duel->getMode(), 0);

    // Kept alive here so the second close can be tried on it.
    duel->retain();
    duel->closeResult();
    EXPECT_EQ(hub->lastLoadingTag(), 8);
    EXPECT_EQ(duelLayer(), nullptr);
    finishLoading();
    EXPECT_EQ(KvFirstScene::s_Loading, nullptr);
    duel->closeResult();
    EXPECT_EQ(KvFirstScene::s_Loading, nullptr);
    // The only reference left is the one taken by the test. The hub has let go of the layer, and
    // the second close has neither added nor dropped one; the release below therefore ends its
    // life.
    EXPECT_EQ(duel->getReferenceCount(), 1u);
    duel->release();
}

TEST_F(KvFirstSceneTest, CountryJoiningIsOpenedOnEntryWhileTheWorldMapAsksForIt) {
    // The flag is read on entering the hub, so the test sets it first and then leaves and returns.
    WorldScene::isAddCountry = true;
    eng::TestKit::runScene(eng::Scene::create());
    eng::TestKit::runScene(hub);
    bool shown = false;
    for (eng::Node* child : hub->getMenu()->getChildren())
        shown = shown || dynamic_cast<AddCountryPanel*>(child) != nullptr;
    EXPECT_TRUE(shown);
    // Entry clears the flag, otherwise the panel would open again on each return.
    EXPECT_FALSE(WorldScene::isAddCountry);
}

TEST_F(KvFirstSceneTest, TheTickMovesWanderersEverySixthAndRunsTheMinuteBlockEvery61st) {
    // Both counters are static and carry over from earlier tests, so the exact counts below need
    // them at zero.
    KvFirstScene::s_wandererTicks = 0;
    KvFirstScene::s_minuteTicks = 0;
    std::vector<eng::Point> before;
    for (KvCartoonEx* w : hub->getWanderers())
        before.push_back(w->getPosition());
    // secTime is called directly, which passes no engine time. Five calls leave the wanderers in
    // place; the sixth moves them and sets the counter back to 0.
    for (int i = 0; i < 5; ++i)
        hub->secTime(1);
    for (std::size_t i = 0; i < before.size(); ++i)
        EXPECT_EQ(hub->getWanderers()[i]->getPosition(), before[i]);
    hub->secTime(1);
    EXPECT_EQ(KvFirstScene::s_wandererTicks, 0);
    int moved = 0;
    for (std::size_t i = 0; i < before.size(); ++i)
        moved += hub->getWanderers()[i]->getPosition() != before[i];
    // One moved wanderer is enough, since a newly chosen place is not required to differ from the
    // old one for all four.
    EXPECT_GT(moved, 0);

    // Before login the rest does not run: no minute counting, no request.
    EXPECT_EQ(KvFirstScene::s_minuteTicks, 0);
    logIn();
    // Sixty calls only raise the counter from 0 to 60 and send nothing. The 61st puts it back to 0
    // and sends the request.
    for (int i = 0; i < 60; ++i)
        hub->secTime(1);
    EXPECT_EQ(KvHttpPost1::instance()->getQueueLength(), 0u);
    EXPECT_EQ(KvFirstScene::s_minuteTicks, 60);
    hub->secTime(1);
    EXPECT_EQ(KvFirstScene::s_minuteTicks, 0);
    ASSERT_NE(KvHttpPost1::instance()->getCurrent(), nullptr);
    EXPECT_EQ(KvHttpPost1::instance()->getCurrent()->cmdId, 254);
}

TEST_F(KvFirstSceneTest, ActionPointsRegenerateUnderTheTestClock) {
    logIn();
    UserData* user = UserData::instance();
    // The gain is five when at most 199 points are held: 198 becomes 203, going past 200, 0
    // becomes 5, and 200 stays as it is.
    for (int start : {198, 200, 0}) {
        SCOPED_TRACE(start);
        user->setAction(start);
        user->setActionTime(static_cast<int>(eng::TestKit::kUnixStart) + 1000000); // not yet
        hub->secTime(1);
        EXPECT_EQ(user->getAction(), start);
        // A due time of 1 becomes 1801, which is still long past, yet one tick grants one gain
        // only. The due time moves on by 1800 even when the points are already full.
        user->setActionTime(1); // long due
        int due = user->getActionTime();
        hub->secTime(1);
        EXPECT_EQ(user->getAction(), start <= 199 ? start + 5 : start);
        EXPECT_EQ(user->getActionTime(), due + 1800);
    }
    user->setActionTime(0);
}

TEST_F(KvFirstSceneTest, TheClockShowsServerTimeAndTheDailyResetsRunAtMidnightAndTwentyTwo) {
    logIn();
    UserData* user = UserData::instance();
    user->setServerTimeAtLogin(serverAt(13, 5, 9));
    // The text equals the login time to the second, because the direct call lets no time pass on
    // the test clock and its argument is not added.
    hub->secTime(1);
    EXPECT_EQ(clockText(hub), "13:05:09");

    // Values other than the reset ones, so that the change to 0 and true can be seen.
    user->setGoldTrain(3);
    user->setWage(false);
    // Half a minute past midnight: the reset applies during the minute 00:00, not only at its
    // first second.
    user->setServerTimeAtLogin(serverAt(0, 0, 30));
    hub->secTime(1);
    EXPECT_EQ(clockText(hub), "00:00:30");
    EXPECT_EQ(user->getGoldTrain(), 0);
    EXPECT_TRUE(user->getWage());

    user->setSportsDay(0);
    user->setUseSports(4);
    // The minute after the reset is tried first, because a reset at 22:00 would already have
    // cleared the count this check needs.
    user->setServerTimeAtLogin(serverAt(22, 1, 0));
    hub->secTime(1);
    EXPECT_EQ(user->getUseSports(), 4); // 22:01 is past the reset minute
    user->setServerTimeAtLogin(serverAt(22, 0, 5));
    hub->secTime(1);
    EXPECT_EQ(user->getUseSports(), 0);
    EXPECT_EQ(user->getSportsDay(), 1);
}

TEST_F(KvFirstSceneTest, MoneyIsPolledAtMostFiveTimesAfterATopUpOutsideTheChat) {
    logIn();
    UserData* user = UserData::instance();
    user->setTopUpWaitAmount(100);
    user->setTopUpWaitTime(1); // due
    for (int check = 1; check <= 5; ++check) {
        SCOPED_TRACE(check);
        hub->secTime(1);
        EXPECT_TRUE(hub->isPollingBusy());
        // A second tick during a check must not count as another try, which the count below
        // confirms.
        hub->secTime(1); // busy: no second request
        // Long enough for the busy state to end by itself, with no answer from a server.
        eng::TestKit::advance(3.1f);
        EXPECT_FALSE(hub->isPollingBusy());
        EXPECT_EQ(hub->getPollingTries(), check);
        // After checks 1 to 4 the time is set back to 1, so the next one is due at once. After the
        // fifth the hub's own value is kept, so the zeros below are the hub's doing.
        user->setTopUpWaitTime(check < 5 ? 1 : user->getTopUpWaitTime());
    }
    EXPECT_EQ(user->getTopUpWaitAmount(), 0);
    EXPECT_EQ(user->getTopUpWaitTime(), 0);
}

TEST_F(KvFirstSceneTest, ResumeBeforeLoginSendsNothingAndAfterLoginFetchesThePlayerState) {
    // As the platform starts: no GL view yet.
    eng::Director::instance()->reset();
    eng::GLView::sharedOpenGLView()->reset();
    KvApplication::nativeInit(960, 640);
    EXPECT_EQ(running(), hub);
    KvApplication* app = KvApplication::sharedApplication();
    ASSERT_NE(app, nullptr);
    // Starting the application can queue requests of its own, which would hide what the resume
    // sends.
    KvHttpPost1::instance()->clearPostList();
    app->applicationDidEnterBackground();
    EXPECT_TRUE(eng::Director::instance()->isPaused());
    app->applicationWillEnterForeground();
    EXPECT_FALSE(eng::Director::instance()->isPaused());
    EXPECT_EQ(KvHttpPost1::instance()->getQueueLength(), 0u);
    EXPECT_EQ(KvHttpPost1::instance()->getCurrent(), nullptr);

    // The same two calls follow once more, and only the login state differs, so the request with
    // command 2 comes from that alone.
    logIn();
    app->applicationDidEnterBackground();
    app->applicationWillEnterForeground();
    ASSERT_NE(KvHttpPost1::instance()->getCurrent(), nullptr);
    EXPECT_EQ(KvHttpPost1::instance()->getCurrent()->cmdId, 2);
    KvHttpPost1::instance()->clearPostList();
    KvHttpPost1::instance()->hide();
}

} // namespace
TEST_F(KvFirstSceneTest, LogoutOnTheHubClosesTheSettingsAndShowsTheLoginPanelAgain) {
    hub->onLoginSuc();
    ASSERT_NE(KvQrLoginPanel::current(), nullptr);
    // Taken away by hand, so that a panel found after the logout can only be one the logout itself
    // has opened. The next test does the same.
    KvQrLoginPanel::current()->removeFromParent();
    finishLoading();
    logIn();
    // The settings window is a single shared object that may be left from an earlier test; freeing
    // it first gives a new one that can be added to this hub.
    KvSetPanel::freeInstance();
    KvSetPanel* settings = KvSetPanel::instance();
    ASSERT_NE(settings, nullptr);
    hub->addChild(settings, 10000);
    ASSERT_NE(settings->getParent(), nullptr);

    logOut(); // the Java side's entry leads to the same logout
    EXPECT_EQ(UserData::instance()->getUid(), 0) << "the session is reset";
    EXPECT_EQ(settings->getParent(), nullptr) << "the settings window left the hub";
    ASSERT_NE(KvQrLoginPanel::current(), nullptr);
    EXPECT_EQ(KvQrLoginPanel::current()->getParent(), hub);
}

TEST_F(KvFirstSceneTest, LogoutFromAnotherSceneReturnsToTheHubWithTheLoginPanel) {
    hub->onLoginSuc();
    ASSERT_NE(KvQrLoginPanel::current(), nullptr);
    KvQrLoginPanel::current()->removeFromParent();
    finishLoading();
    logIn();
    eng::Director::instance()->replaceScene(eng::Scene::create());
    eng::TestKit::step(2);
    // Guards the starting point: if the hub were still running, the return checked below would
    // prove nothing.
    ASSERT_NE(running(), hub);

    // Called without a settings window having been opened, since a logout may also start while a
    // feature scene runs. The steps after it let the scene change take place.
    KvSetPanel::gameLogout();
    eng::TestKit::step(2);
    EXPECT_EQ(running(), hub);
    EXPECT_EQ(UserData::instance()->getUid(), 0);
    ASSERT_NE(KvQrLoginPanel::current(), nullptr);
    EXPECT_EQ(KvQrLoginPanel::current()->getParent(), hub);
}

} // namespace Korvane
