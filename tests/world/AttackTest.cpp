// Tapping a city that is not the player's, against the stand-in: the attack panel without defenders
// (siege or attack by the capital's state, the regeneration in whole numbers), the defenders' panel
// with its refresh cool-down counted once however often it opens, the attack (122), its replay over
// the world scene and the way back to a rebuilt map.
#include "WorldNetFixture.h"

#include "frame/KvTextManage.h"
#include "home/KvHomeLayer.h"
#include "home/KvHubSeams.h"
#include "model/FriendInfo.h"
#include "model/ReportSample.h"
#include "model/StageModelList.h"
#include "ui/KvButton.h"
#include "ui/KvDialog.h"
#include "world/AttackItem.h"
#include "world/AttackListNode.h"
#include "world/AttackPanel.h"
#include "world/AttackRandom.h"
#include "world/City.h"
#include "world/CityLayer.h"
#include "world/WorldArt.h"
#include "world/WorldImageLayer.h"
#include "world/WorldUI.h"

#include "battle/KvFightDelegate.h"

#include "engine/LabelTTF.h"

#include <gtest/gtest.h>

namespace KvWorldTest {
namespace {

using Korvane::AttackPanel;
using Korvane::AttackRandom;
using Korvane::CityLayer;
using Korvane::WorldScene;

// Drives the world scene from a tap on a city to the fight and back, with scripted server replies.
// A click asks for the city's defenders; the reply opens AttackPanel when there are none and
// AttackRandom otherwise, and an attack then takes the map down until the fight closes and the map
// is loaded anew. A test scripts a reply before the action that asks for it, then calls settle()
// before looking at the result. The refresh cool-down is static and the fight layer factory is
// global, so TearDown resets both.
class AttackTest : public WorldNetFixture {
protected:
    void SetUp() override {
        WorldNetFixture::SetUp();
        // A standing reply for the city's current hit points, the 700 in the "700/1500" shown by
        // the attack panel.
        always("country/getCityHp", ok("\"country|getcityhp\":{\"hp\":\"700\"}"));
        WorldScene::timeInterval = 0;
    }
    void TearDown() override {
        WorldScene::timeInterval = 0;
        // The factories installed below capture locals of their test by reference, so one left in
        // place would point at dead variables once the test returns.
        Korvane::KvHubSeams::fightLayers().install(Korvane::KvHubSeams::kFightLayer, nullptr);
        WorldNetFixture::TearDown();
    }
    static CityLayer* cities(WorldScene* world) { return world->getMapLayer()->getCityLayer(); }
    // war_info is a list written inside a string here and in corps(), but a real array in
    // players(), so the tests cover both forms.
    static std::string noDefenders() {
        return ok("\"country|dogetwarid\":{\"npc\":\"0\",\"war_info\":\"[]\"}");
    }
    // With npc "1" the entries are bare ids. Names and scores are not in this reply, so what the
    // items show for them has to come from elsewhere.
    static std::string corps() {
        return ok("\"country|dogetwarid\":{\"npc\":\"1\",\"war_info\":\"[101,102]\"}");
    }
    // With npc "0" and a filled list the entries are players, and the uid becomes the item's
    // defender id.
    static std::string players() {
        return ok("\"country|dogetwarid\":{\"npc\":\"0\",\"war_info\":[{\"uid\":\"31\",\"name\":\"Ann\","
                  "\"prestige\":"
                  "\"40\",\"war_score\":\"9\"}]}");
    }
    // Finds the first request on the route, not the latest. A test that repeats a route calls
    // allRoutes() beforehand to drop the earlier requests.
    std::string bodyOf(const std::string& route) {
        for (const devserver::GameRequest& r : game.requests())
            if (r.route == route) return r.body;
        // Without such a request the body is empty, so the callers' search for a field fails the
        // test.
        return "";
    }
    // Calls the button's delegate directly, so neither the button's place on screen nor its
    // enabled state plays a part. A failed ASSERT leaves this helper but not the test that called
    // it.
    static void press(Korvane::KvButton* button) {
        ASSERT_NE(button, nullptr);
        ASSERT_NE(button->m_delegate, nullptr);
        button->m_delegate->onButtonClick(button);
    }
};

TEST_F(AttackTest, ACityWithoutDefendersOpensTheAttackPanelWithItsRegenerationInWholeNumbers) {
    WorldScene* world = enter(1);
    // Drops the requests made while entering the world, leaving the click's own to be examined.
    allRoutes();
    answer("country/doGetWarId", noDefenders());
    cities(world)->click(5);
    settle();
    EXPECT_NE(bodyOf("country/doGetWarId").find("&id=5&refresh=0"), std::string::npos);
    AttackPanel* panel = cities(world)->getAttackPanel();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(cities(world)->getAttackRandom(), nullptr);
    EXPECT_EQ(panel->getTag(), 3);
    EXPECT_TRUE(panel->getSiegeButton()->isVisible());
    EXPECT_FALSE(panel->getAttackButton()->isVisible());
    EXPECT_EQ(panel->getHpLabel()->getString(), "700/1500");
    // 5 % of 1500 every 50 minutes.
    EXPECT_EQ(panel->getRegenerationLabel()->getString(), "每50分钟恢复75点城防");
    // A second reply updates the open panel instead of opening another.
    answer("country/doGetWarId", noDefenders());
    cities(world)->click(5);
    settle();
    // Comparing pointers shows that the open panel was reused; a second panel with the same
    // content would fail here.
    EXPECT_EQ(cities(world)->getAttackPanel(), panel);
    EXPECT_EQ(shownDialog(), nullptr);
}

TEST_F(AttackTest, TheHitPointsRegainedAreTheConfiguredPercentageInWholeNumbers) {
    // Five percent with the fraction dropped: 2900 gives 145, 30 gives 1 from 1.5, and 19 gives 0
    // from 0.95.
    const struct {
        int hp;
        const char* text;
    } cases[] = {{1500, "每50分钟恢复75点城防"},
                 {2900, "每50分钟恢复145点城防"},
                 {30, "每50分钟恢复1点城防"},
                 {19, "每50分钟恢复0点城防"},
                 {0, "每50分钟恢复0点城防"}};
    for (const auto& c : cases) {
        Korvane::CityInfoFromLocal row;
        row.hp = c.hp;
        EXPECT_EQ(Korvane::WorldArt::regeneration(row), c.text) << c.hp;
    }
}

TEST_F(AttackTest, ACapitalFallsBySiegeOnlyAsItsCountrysLastCity) {
    // The same capital is tried twice: with two cities left to its country it offers the attack
    // button, with one left the siege button.
    for (int liangCities : {2, 1}) {
        WorldScene* world = enter(1, 3, liangCities, 3);
        answer("country/doGetWarId", noDefenders());
        cities(world)->click(3);
        settle();
        AttackPanel* panel = cities(world)->getAttackPanel();
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(panel->getSiegeButton()->isVisible(), liangCities == 1) << liangCities;
        EXPECT_EQ(panel->getAttackButton()->isVisible(), liangCities != 1) << liangCities;
        // After the close and some steps the city layer must hold no pointer to the panel, yet it
        // still remembers city 3 as the one clicked.
        panel->onClose();
        eng::TestKit::step(30);
        EXPECT_EQ(cities(world)->getAttackPanel(), nullptr);
        EXPECT_EQ(cities(world)->click_city(), 3);
        // The second round needs a world with another city count, so an empty scene replaces the
        // running one before the old world is released.
        eng::TestKit::runScene(eng::Scene::create());
        WorldScene::releasescene();
        settle();
    }
}

TEST_F(AttackTest, DefendersAreListedByCorpsOrByPlayer) {
    WorldScene* world = enter(1);
    answer("country/doGetWarId", corps());
    cities(world)->click(7);
    settle();
    AttackRandom* panel = cities(world)->getAttackRandom();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(cities(world)->getAttackPanel(), nullptr);
    EXPECT_EQ(panel->getTag(), 2);
    const std::vector<Korvane::AttackItem*>& items = panel->getList()->getItems();
    ASSERT_EQ(items.size(), 2u);
    // The reply held just the ids 101 and 102, so this name was looked up by id.
    EXPECT_EQ(items[0]->getNameLabel()->getString(), "Border Guard");
    EXPECT_EQ(items[1]->getScoreLabel()->getString(), "2400");
    EXPECT_EQ(items[1]->getPositionX(), 111);
    EXPECT_FALSE(panel->getCountdown()->isVisible());

    answer("country/doGetWarId", players());
    cities(world)->click(7);
    settle();
    // The open panel is filled again, and its two corps give way to the single player.
    ASSERT_EQ(cities(world)->getAttackRandom(), panel);
    ASSERT_EQ(panel->getList()->getItems().size(), 1u);
    EXPECT_EQ(panel->getList()->getItems()[0]->getNameLabel()->getString(), "Ann");
    EXPECT_EQ(panel->getList()->getItems()[0]->getDefenderId(), 31);
}

TEST_F(AttackTest, AListOfMoreDefendersThanTheScreenHoldsShowsThoseItCanAndTheyStillAttack) {
    WorldScene* world = enter(1);
    std::string ids;
    // Even places get 101 and odd ones 102, so the item at index 3 must carry 102.
    for (int i = 0; i < 10000; ++i)
        ids += (i ? "," : "") + std::string(i % 2 ? "102" : "101");
    answer("country/doGetWarId", ok("\"country|dogetwarid\":{\"npc\":\"1\",\"war_info\":\"[" + ids + "]\"}"));
    cities(world)->click(7);
    settle();
    AttackRandom* panel = cities(world)->getAttackRandom();
    ASSERT_NE(panel, nullptr);
    // 111 points apart on a 480-point window: the five that start on it.
    const std::vector<Korvane::AttackItem*>& items = panel->getList()->getItems();
    // Items start at 0, 111, 222, 333 and 444; a sixth would start at 555, past the window's 480.
    // The other 9995 defenders get no item.
    ASSERT_EQ(items.size(), 5u);
    EXPECT_EQ(items[4]->getPositionX(), 444);
    EXPECT_EQ(items[3]->getDefenderId(), 102);
    allRoutes();
    // The reply lacks the attack's own member because this test is about the request being sent,
    // not about the fight.
    answer("country/doWar", ok("\"other\":{}"));
    Korvane::KvButton* attack = items[3]->getAttackButton();
    attack->m_delegate->onButtonClick(attack);
    settle();
    EXPECT_EQ(allRoutes(), std::vector<std::string>{"country/doWar"});
    closeDialogs();
}

TEST_F(AttackTest, TheRefreshCoolsDownTenSecondsCountedOnceHoweverOftenThePanelOpens) {
    WorldScene* world = enter(1);
    answer("country/doGetWarId", corps());
    cities(world)->click(7);
    settle();
    AttackRandom* panel = cities(world)->getAttackRandom();
    ASSERT_NE(panel, nullptr);
    // The opening request used the same route, and bodyOf() would find it first instead of the
    // refresh.
    allRoutes();
    answer("country/doGetWarId", corps());
    press(panel->getRefreshButton());
    settle();
    EXPECT_NE(bodyOf("country/doGetWarId").find("&id=7&refresh=1"), std::string::npos);
    EXPECT_FALSE(panel->getRefreshButton()->isEnable());
    EXPECT_TRUE(panel->getCountdown()->isVisible());
    EXPECT_EQ(panel->getCountdown()->getString(), "00:00:10");
    // Two more openings while it runs: each shows the time left at once, and it still falls by one a second.
    for (int i = 0; i < 2; ++i) {
        answer("country/doGetWarId", corps());
        cities(world)->click(7);
        settle();
    }
    // Three seconds off ten leave 7, and 6 allows for one more tick while the replies settled. If
    // the refresh and both openings had each started a count, three a second would be taken off
    // and about 1 would be left.
    eng::TestKit::advance(3.0f);
    EXPECT_GE(WorldScene::timeInterval, 6);
    EXPECT_LE(WorldScene::timeInterval, 7);
    // The fixed "0" before the number works because fewer than ten seconds are left here.
    EXPECT_EQ(panel->getCountdown()->getString(), "00:00:0" + std::to_string(WorldScene::timeInterval));
    // Closed and opened again: the time left shows at once.
    panel->onClose();
    eng::TestKit::step(30);
    answer("country/doGetWarId", corps());
    cities(world)->click(7);
    settle();
    // The closed panel may be gone, so the pointer is fetched again. The time left survives
    // because it is kept in WorldScene and not in the panel.
    panel = cities(world)->getAttackRandom();
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(panel->getRefreshButton()->isEnable());
    EXPECT_EQ(panel->getCountdown()->getString(), "00:00:0" + std::to_string(WorldScene::timeInterval));
    // Ten seconds are more than the 7 at most that remain, so this also checks that the count
    // stops at 0 and does not go below it.
    eng::TestKit::advance(10.0f);
    EXPECT_EQ(WorldScene::timeInterval, 0);
    EXPECT_FALSE(panel->getCountdown()->isVisible());
    EXPECT_TRUE(panel->getRefreshButton()->isEnable());
}

TEST_F(AttackTest, RepliesWithoutTheirMemberShowTheBoxAndLeaveThePanelsAsTheyWere) {
    WorldScene* world = enter(1);
    answer("country/doGetWarId", ok("\"country|other\":{}"));
    cities(world)->click(7);
    settle();
    ASSERT_NE(shownDialog(), nullptr);
    EXPECT_EQ(shownDialog()->getText(), Korvane::commonText("CURLE_BADDATA"));
    EXPECT_EQ(cities(world)->getAttackRandom(), nullptr);
    EXPECT_EQ(cities(world)->getAttackPanel(), nullptr);
    // The first box has to go, or the check at the end of the test could be met by it instead of
    // by a new one.
    closeDialogs();
    // Corps entries that are not ids and player entries that are not objects are skipped.
    answer("country/doGetWarId", ok("\"country|dogetwarid\":{\"npc\":\"1\",\"war_info\":[\"{}\",101]}"));
    // Replaces the standing reply from SetUp, so this opening gets a valid defenders' list but no
    // hit points.
    game.setDefaultReply("country/getCityHp", devserver::GameReply::json(ok("\"country|nothing\":{}")));
    cities(world)->click(7);
    settle();
    AttackRandom* panel = cities(world)->getAttackRandom();
    ASSERT_NE(panel, nullptr);
    ASSERT_EQ(panel->getList()->getItems().size(), 1u);
    EXPECT_EQ(panel->getList()->getItems()[0]->getDefenderId(), 101);
    // The two replies are handled apart: without hit points the label stays empty and a box
    // appears, while the list is still filled.
    EXPECT_EQ(panel->getHpLabel()->getString(), "");
    ASSERT_NE(shownDialog(), nullptr);
    EXPECT_EQ(shownDialog()->getText(), Korvane::commonText("CURLE_BADDATA"));
}

// An empty node is enough, as the tests check which layer the scene holds and when it lets go of
// it, not the battle itself.
class FakeFight : public eng::Node {};

TEST_F(AttackTest, AnAttackIsReplayedOverTheSceneAndTheMapComesBackOnTheClickedCity) {
    eng::Node* made = nullptr;
    Korvane::KvFightDelegate* told = nullptr;
    Korvane::KvHubSeams::fightLayers().install(
        Korvane::KvHubSeams::kFightLayer, [&](int mode, Korvane::KvFightDelegate* delegate) -> eng::Node* {
            EXPECT_EQ(mode, 1);
            // Kept to check that the scene passes itself as the fight's delegate.
            told = delegate;
            made = new FakeFight();
            made->init();
            return made;
        });
    WorldScene* world = enter(1);
    answer("country/doGetWarId", corps());
    cities(world)->click(7);
    settle();
    AttackRandom* panel = cities(world)->getAttackRandom();
    ASSERT_NE(panel, nullptr);
    allRoutes();
    answer("country/doWar",
           ReportSample::reply("country|dowar",
                               ReportSample::report(1, 1, 1, 1, "\"medal\":\"3\",\"atk_city\":\"1\"")));
    // The second item belongs to corps 102, sent as c_id, while id stays the clicked city 7.
    press(panel->getList()->getItems()[1]->getAttackButton());
    settle();
    EXPECT_NE(bodyOf("country/doWar").find("&id=7&c_id=102"), std::string::npos);
    // The map and its panels are down once the reply is handled, before the fight layer is looked
    // for. From here until the rebuild cities(world) must not be called, since it goes through the
    // null map layer.
    EXPECT_EQ(world->getMapLayer(), nullptr);
    EXPECT_EQ(world->getHud(), nullptr);
    EXPECT_EQ(world->getFocusCity(), 7);
    // Drops the attack's request, so that routes() further down lists just those of the way back.
    allRoutes();
    eng::TestKit::advance(3.0f);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(told, world);
    EXPECT_EQ(world->getFightLayer(), made);
    EXPECT_EQ(made->getParent(), world);

    // A capture pushed during the fight changes nothing and breaks nothing.
    world->setCityCountry(8, 1, 3);
    // There is no map layer at this point, so the capture arrives with no city on screen to
    // change.
    world->captrue(8, 1);

    // Closing the fight leads to three requests, for the cities, the countries and the base data,
    // so their replies are scripted before the close.
    answerChain();
    // The fake fight never ends by itself; the test reports its end to the scene.
    world->onFightClose();
    EXPECT_EQ(world->getFightLayer(), nullptr);
    eng::TestKit::advance(3.0f);
    settle();
    settle();
    ASSERT_NE(world->getMapLayer(), nullptr);
    ASSERT_NE(world->getHud(), nullptr);
    EXPECT_EQ(routes(),
              (std::vector<std::string>{"country/getCityList", "country/getCountry", "country/getBaseInfo"}));
    EXPECT_EQ(cities(world)->getCityByID(8)->getCountry(), 3);
}

TEST_F(AttackTest, WithoutAReplayTheMapComesBackAtOnce) {
    WorldScene* world = enter(1);
    answer("country/doWar",
           ReportSample::reply("country|dowar",
                               ReportSample::report(1, 1, 1, 1, "\"medal\":\"3\",\"atk_city\":\"1\"")));
    // Started on the scene itself with no panel open. The report is the same as in the replay
    // test, but the last argument is true and this test installs no fight layer.
    world->doWar(5, 0, true);
    settle();
    EXPECT_EQ(world->getMapLayer(), nullptr);
    // Nobody calls onFightClose() here: the scene has to load the map again by itself, so the
    // replies must be ready before time runs on.
    answerChain();
    eng::TestKit::advance(3.0f);
    settle();
    settle();
    EXPECT_NE(world->getMapLayer(), nullptr);
    EXPECT_EQ(world->getFightLayer(), nullptr);
}

TEST_F(AttackTest, AFriendsDuelAndVisitLeaveTheMapAndComeBackToIt) {
    eng::Node* made = nullptr;
    Korvane::KvHubSeams::fightLayers().install(Korvane::KvHubSeams::kFightLayer,
                                               [&](int, Korvane::KvFightDelegate*) -> eng::Node* {
                                                   made = new FakeFight();
                                                   made->init();
                                                   return made;
                                               });
    WorldScene* world = enter(1);
    allRoutes();
    answer("relation/doFriendPK",
           ReportSample::reply("relation|dofriendpk", ReportSample::report(1, 1, 1, 1)));
    // The first argument is the friend's uid, which must reach the server as o_id.
    world->onFriendFight(55, 3);
    settle();
    EXPECT_NE(bodyOf("relation/doFriendPK").find("&o_id=55"), std::string::npos);
    EXPECT_EQ(world->getMapLayer(), nullptr);
    EXPECT_EQ(Korvane::StageModelList::instance()->returnMode, 4);
    eng::TestKit::advance(3.0f);
    EXPECT_EQ(world->getFightLayer(), made);
    // The way back from a duel loads the map just as after a city attack, so it needs the same set
    // of replies.
    answerChain();
    world->onFightClose();
    eng::TestKit::advance(3.0f);
    settle();
    settle();
    ASSERT_NE(world->getMapLayer(), nullptr);

    // The scene is handed this card's address, and the card stays in scope until the test ends.
    // Its v_id of 9, not the uid of 55, must become the home layer's city id.
    Korvane::FriendInfo card;
    card.uid = 55;
    card.v_id = 9;
    card.name = "Bo";
    world->onFriendVisit(&card, 3);
    // No settle() comes before this check: a visit takes the map and the HUD down within the call,
    // without waiting for a reply.
    EXPECT_EQ(world->getMapLayer(), nullptr);
    EXPECT_EQ(world->getHud(), nullptr);
    eng::TestKit::advance(3.0f);
    ASSERT_NE(world->getHomeLayer(), nullptr);
    EXPECT_TRUE(world->getHomeLayer()->isVisit());
    EXPECT_EQ(world->getHomeLayer()->getCityId(), 9);
    // The earlier replies served the return from the duel, so the return from the visit gets its
    // own before the home layer is closed.
    answerChain();
    world->onHomeClose();
    // The home layer is let go within the call, while the map is expected only after the time and
    // replies that follow.
    EXPECT_EQ(world->getHomeLayer(), nullptr);
    eng::TestKit::advance(3.0f);
    settle();
    settle();
    EXPECT_NE(world->getMapLayer(), nullptr);
    EXPECT_NE(world->getHud(), nullptr);
}

} // namespace
} // namespace KvWorldTest
