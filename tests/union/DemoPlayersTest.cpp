// The demo world's answers about other players, read as the game server's replies: fans, deletes,
// cards with and without union, the arena (state around the role, challenges, stored reports, the
// day reward once a day) and the rankings over pages; and the arena played end to end against it.
#include "UnionNetFixture.h"

#include "DemoWorld.h"
#include "battle/KvFightDelegate.h"
#include "home/KvHubSeams.h"
#include "model/KvReportInfo.h"
#include "union/SportsInfos.h"
#include "union/SportsItem.h"
#include "union/SportsListNode.h"
#include "union/SportsPanel.h"
#include "union/SportsScene.h"

#include "frame/KvJsonParser.h"
#include "model/ReplyValue.h"

#include "engine/AutoreleasePool.h"
#include "engine/Dictionary.h"
#include "engine/Layer.h"

#include <string>

using namespace Korvane;

namespace {

// Questions are put straight to the world object, with no server started and no client involved.
// Each test starts with Liang logged in and the world in its first state.
class DemoPlayersTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The passport login comes before the role login, which ties role 101 to session S-1.
        // Later requests send only the session. The asserts are fatal, so a failed login keeps the
        // test body from running.
        ASSERT_TRUE(world.answer({"POST", "user/doPassportLogin", "", "act=demo&pwd=demo"}).has_value());
        ASSERT_TRUE(
            world.answer({"POST", "user/doLogin", "", "sess_id=S-1&account=demo&use_id=101"}).has_value());
    }
    // The replies read here are autoreleased; no frame runs here to free them.
    void TearDown() override { eng::AutoreleasePool::instance().drain(); }
    // The reply body of one route for Liang (101).
    std::string ask(const std::string& route, const std::string& form = "") {
        // The extra form text is appended directly to the session, so it has to begin with "&", as
        // in "&id=201".
        std::optional<devserver::GameReply> reply = world.answer({"POST", route, "", "sess_id=S-1" + form});
        return reply ? reply->body : std::string();
    }
    // Takes one named object out of a reply body. Callers assert that it isn't null before they
    // read from it.
    static eng::Dictionary* member(const std::string& body, const char* key) {
        return replyObject(KvJsonParser::readJsonObject(body.c_str()), key);
    }

    devserver::DemoWorld world;
};

TEST_F(DemoPlayersTest, FansDeletesAndCards) {
    const std::string fans = ask("relation/getOFriend");
    // The quotes around the name make it match as a whole value. Solo is listed as a fan, and the
    // asking role itself must not be.
    EXPECT_NE(fans.find("\"name\":\"Solo\""), std::string::npos);
    EXPECT_EQ(fans.find("\"name\":\"Liang\""), std::string::npos);
    // Wei is Liang's friend from the start: deleted once, then no more.
    ask("relation/getFriend");
    // The first delete finds Wei and the second finds nobody, so the same request gives is_ok 1
    // and then 0. The list fetched afterwards is empty, which shows that the first one really took
    // effect.
    EXPECT_NE(ask("relation/delFriend", "&id=201").find("\"is_ok\":1"), std::string::npos);
    EXPECT_NE(ask("relation/delFriend", "&id=201").find("\"is_ok\":0"), std::string::npos);
    EXPECT_NE(ask("relation/getFriend").find("\"friend\":[]"), std::string::npos);
    ask("relation/addBlack", "&name=Shu");
    // Blocking goes by name but unblocking by id, so this passes only if the name Shu was resolved
    // to 202.
    EXPECT_NE(ask("relation/delBlack", "&id=202").find("\"is_ok\":1"), std::string::npos);
    // An unknown name is refused.
    EXPECT_NE(ask("relation/addFriend", "&name=nobody").find("\"is_ok\":0"), std::string::npos);
    // Starts at -1, a value the replies below don't use, so that the 3 must have been read from
    // Wei's card.
    int ranking = -1;
    std::string unionName;
    eng::Dictionary* wei = member(ask("relation/getFriendInfo", "&o_id=201"), "relation|getfriendinfo");
    ASSERT_NE(wei, nullptr);
    replyText(wei, "union_name", unionName);
    replyInt(wei, "ranking", ranking);
    EXPECT_EQ(unionName, "Tigers");
    EXPECT_EQ(ranking, 3);
    eng::Dictionary* shu = member(ask("relation/getFriendInfo", "&o_id=202"), "relation|getfriendinfo");
    ASSERT_NE(shu, nullptr);
    // Both variables still hold Wei's values, "Tigers" and 3. The empty name and the 0 expected
    // below can pass only if these two reads overwrite them.
    replyText(shu, "union_name", unionName);
    replyInt(shu, "ranking", ranking);
    EXPECT_EQ(unionName, "");
    EXPECT_EQ(ranking, 0);
    // An unknown player is answered with a message key instead of a card.
    EXPECT_NE(ask("relation/getFriendInfo", "&o_id=4444").find("report_msg_1"), std::string::npos);
}

TEST_F(DemoPlayersTest, ArenaAroundTheRoleWithChallengesReportsAndTheDayReward) {
    RspGetSportsInfo info;
    eng::Dictionary* state = member(ask("sports/getSportsInfo"), RspGetSportsInfo::kMember);
    ASSERT_NE(state, nullptr);
    info.decode(state);
    EXPECT_EQ(info.ranking, 12);
    EXPECT_EQ(info.list.size(), 10u);
    EXPECT_EQ(info.top.size(), 3u);
    // Fatal, because the next lines index the two log entries, and the report name for the next
    // request is taken from the first of them.
    ASSERT_EQ(info.log.size(), 2u);
    EXPECT_EQ(info.log[0].type, 1);
    EXPECT_EQ(info.log[1].type, 2);
    // A stored report, and an unknown one.
    EXPECT_NE(ask("sports/doGetSportsReport", "&name=" + info.log[0].report).find("sports|dogetsportsreport"),
              std::string::npos);
    // An unknown report name must be refused with the message rather than answered with some other
    // fight.
    EXPECT_NE(ask("sports/doGetSportsReport", "&name=none").find("report_msg_1"), std::string::npos);
    // A won challenge upwards takes the rank; the fight is logged and counted.
    EXPECT_NE(ask("sports/doSports", "&atk=9").find("sports|dosports"), std::string::npos);
    state = member(ask("sports/getSportsInfo"), RspGetSportsInfo::kMember);
    // Decodes into the record that is already filled. The log then counts 3, the two old fights
    // and the new one, and not 2 + 3 = 5, so decode replaces the lists instead of adding to them.
    info.decode(state);
    // The challenge was sent with atk=9, and the role moves from 12 to exactly that rank: the
    // field names the rank attacked, not a player's id.
    EXPECT_EQ(info.ranking, 9);
    EXPECT_EQ(info.log.size(), 3u);
    EXPECT_NE(ask("main/getInterface").find("\"use_sports\":1"), std::string::npos);
    // The day reward once a day.
    EXPECT_NE(ask("main/getInterface").find("\"sports_day\":1"), std::string::npos);
    // The order of these four requests matters: sports_day is 1 before the claim, the claim pays
    // 20, the repeated claim gets only report_msg_9, and sports_day is 0 afterwards.
    EXPECT_NE(ask("sports/doGetDayRank").find("\"get_prestige\":20"), std::string::npos);
    EXPECT_NE(ask("sports/doGetDayRank").find("report_msg_9"), std::string::npos);
    EXPECT_NE(ask("main/getInterface").find("\"sports_day\":0"), std::string::npos);
}

TEST_F(DemoPlayersTest, RankingsPageOnTheServerWithOwnPlaces) {
    // With show_num=5 the reply reports 5 pages, which means 21 to 25 rows in this ranking.
    eng::Dictionary* cities = member(ask("rank/getVRank", "&page=2&show_num=5"), "rank|getvrank");
    ASSERT_NE(cities, nullptr);
    int pages = 0;
    int self = 0;
    replyInt(cities, "page_num", pages);
    replyInt(cities, "user_village_rank", self);
    EXPECT_EQ(pages, 5);
    EXPECT_GT(self, 0);
    // No show_num is sent here, and page 2 still holds rank 6. The comma ends the number, so 60 or
    // 61 would not match.
    EXPECT_NE(ask("rank/getVRank", "&page=2").find("\"rank\":6,"), std::string::npos);
    // Pages past the end read as the last; the role has no union.
    EXPECT_NE(ask("rank/getCRank", "&page=99").find("\"rank\":23}"), std::string::npos);
    // A role without a union gets the place -1, while the page of unions is answered as usual.
    EXPECT_NE(ask("rank/getURank", "&page=1").find("\"user_union_rank\":-1"), std::string::npos);
    // A negative page is read as the first one, so rank 1 is on it.
    EXPECT_NE(ask("rank/getPRank", "&page=-3").find("\"rank\":1,"), std::string::npos);
}

class DemoArenaTest : public KvUnionTest::UnionNetFixture {
protected:
    void SetUp() override {
        UnionNetFixture::SetUp();
        game.stop();
        ASSERT_TRUE(world.start());
        SetFile::instance()->domin = world.host();
        ASSERT_TRUE(world.answer({"POST", "user/doPassportLogin", "", "act=demo&pwd=demo"}).has_value());
        ASSERT_TRUE(
            world.answer({"POST", "user/doLogin", "", "sess_id=S-1&account=demo&use_id=101"}).has_value());
        // The login above was made directly on the world, so the client knows nothing of it. The
        // same session and role are set here by hand, otherwise its requests would not belong to
        // Liang.
        UserData::instance()->setSessId("S-1");
        UserData::instance()->setUid(101);
        // Reset so that the 1 expected after the fight can come only from this test's challenge.
        UserData::instance()->setUseSports(0);
        // Puts a plain empty layer in the place of the real fight, so the test covers the scene's
        // handling and not the battle. The layer is retained before it is returned, which hands
        // the caller a reference of its own.
        KvHubSeams::fightLayers().install(KvHubSeams::kFightLayer, [](int, KvFightDelegate*) -> eng::Node* {
            eng::Layer* layer = eng::Layer::create();
            layer->retain();
            return layer;
        });
    }
    void TearDown() override {
        // The report record is static and outlives the test, so its delegate is cleared before the
        // scene is released.
        KvReportInfo::s_ReportInfo.setDelegate(nullptr);
        SportsScene::releasescene();
        // A static value as well: a waiting time left here would reach into the next test.
        SportsScene::fightCD = 0;
        closeDialogs();
        KvHttpPost1::instance()->clearPostList();
        // Requests still under way are finished and the kept connections closed while the world is
        // still there to answer; only then is it stopped.
        settle();
        closeKeptConnections();
        world.stop();
        ASSERT_TRUE(game.start());
        UnionNetFixture::TearDown();
    }
    devserver::DemoWorld world;
};

TEST_F(DemoArenaTest, AChallengeIsFoughtReplayedAndTheArenaReloaded) {
    SportsScene* scene = SportsScene::scene();
    eng::TestKit::runScene(scene);
    // Lets the arena's state arrive. Until then there may be no panel, which is why the next check
    // is fatal.
    settle();
    ASSERT_NE(scene->getPanel(), nullptr);
    ASSERT_EQ(scene->getPanel()->getRanking(), 12);
    SportsItem* target = scene->getPanel()->getListNode()->getRows().front();
    scene->onSportsListSel(target);
    // Once the challenge is answered the day's count has gone up, the report is loaded and the
    // panel is gone. The fight layer is not expected yet; it is checked after three more seconds.
    settle();
    EXPECT_EQ(UserData::instance()->getUseSports(), 1);
    EXPECT_TRUE(KvReportInfo::s_ReportInfo.isLoaded());
    EXPECT_EQ(scene->getPanel(), nullptr);
    eng::TestKit::advance(3.0f);
    ASSERT_NE(scene->getFightLayer(), nullptr);
    eng::Node* layer = scene->getFightLayer();
    // The test holds the layer itself, because closing the fight may drop the scene's hold on it
    // while removeFromParent is still to be called. The release below pairs with this.
    layer->retain();
    scene->onFightClose();
    layer->removeFromParent();
    layer->release();
    // Closing the fight makes the scene load the arena again, and the panel found after this is
    // built from the new state.
    settle();
    ASSERT_NE(scene->getPanel(), nullptr);
    // Only "better than 12" is asked for, since the target was whichever row stood first in the
    // list.
    EXPECT_LT(scene->getPanel()->getRanking(), 12);
}

} // namespace
