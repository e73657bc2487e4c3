// The demo world's player contest as the client's records read it: the week's status through the
// player state's derivation, the join view without "is_owner", signing up once, the bracket of 32
// (this week's and last week's), a match's three fights, one support a week, the ranking's ids, the
// own results of status 1 (two- and three-fight matches, a bye) and 0, and each reward claimed once.
#include "DemoBestUser.h"

#include "frame/KvJsonParser.h"
#include "model/UserData.h"
#include "union/BSSelfMatchPanel.h"
#include "union/BetRankPanel.h"
#include "union/ContestReply.h"
#include "union/RspGetResultReward.h"
#include "union/RspGetSelfMatchResult.h"
#include "union/RspMatchResult.h"
#include "union/RspMatchShow.h"

#include "engine/AutoreleasePool.h"
#include "engine/Dictionary.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

using namespace Korvane;

namespace {

using Form = std::map<std::string, std::string>;

// Each test runs on a fixture object of its own, so the stage, the sign-up, the support and the
// claimed rewards start fresh. Within one test they build up in world, which makes the order of
// the requests part of the test.
class DemoBestUserTest : public ::testing::Test {
protected:
    void TearDown() override {
        // UserData is a singleton and would carry the contest status into the next test. The pool
        // is drained here because no frame loop runs to do it.
        UserData::instance()->clearData();
        eng::AutoreleasePool::instance().drain();
    }
    // An unhandled action becomes the text "(none)", so a search in it fails as an ordinary
    // expectation instead of reading an empty optional.
    std::string body(const std::string& action, const Form& form = {}, int role = 201) {
        std::optional<devserver::GameReply> answer = world.answer("best_user/" + action, form, role, "Wei");
        return answer ? answer->body : "(none)";
    }
    // Every call is a real request to the world, not a look at a stored reply: asking for doJoin
    // or getResultReward through it changes the state that later calls see.
    eng::Dictionary* member(const std::string& action, const std::string& name, const Form& form = {},
                            int role = 201) {
        return ContestReply::member(KvJsonParser::readJsonObject(body(action, form, role).c_str()), name);
    }
    devserver::DemoBestUser world;
};

TEST_F(DemoBestUserTest, TheWeekAndTheJoinView) {
    // An action outside "best_user/" gets no answer at all, which differs from an error reply.
    EXPECT_FALSE(world.answer("best_union/getBestUnion", {}, 201, "Wei").has_value());
    world.setStage("sixteen_end");
    // The update takes the whole reply, not one member of it, and the type flag is then derived
    // from the stored status: "sixteen_end" gives 1.
    UserData::instance()->updateBestUser(KvJsonParser::readJsonObject(body("getBestUserStatus").c_str()));
    EXPECT_EQ(UserData::instance()->bestUserStatus(), "sixteen_end");
    EXPECT_EQ(UserData::instance()->getBestUserTypeFlag(), 1);

    world.setStage("join");
    eng::Dictionary* join = member("getBestUser", "Best_User|joinShow");
    ASSERT_NE(join, nullptr);
    EXPECT_EQ(ContestReply::number(join, "is_can"), 1);
    // Searched in the raw body, so the absence of the key itself is tested and not a value read in
    // its place.
    EXPECT_EQ(body("getBestUser").find("is_owner"), std::string::npos);
    EXPECT_EQ(ContestReply::number(member("getBestUser", "Best_User|joinShow", {}, 202), "is_can"), 0);
    EXPECT_EQ(ContestReply::number(member("doJoin", "best_user|dojoin"), "is_ok"), 1);
    // The second sign-up still answers with the member, but with is_ok 0. The join view has to be
    // requested again afterwards, since the dictionary read earlier keeps its old values.
    EXPECT_EQ(ContestReply::number(member("doJoin", "best_user|dojoin"), "is_ok"), 0);
    join = member("getBestUser", "Best_User|joinShow");
    EXPECT_EQ(ContestReply::number(join, "status"), 1);
    world.setStage("knockout");
    // The same action answers under another member name once the stage changes: joinShow while
    // joining, knockoutShow in the knockout.
    EXPECT_NE(member("getBestUser", "Best_User|knockoutShow"), nullptr);
}

TEST_F(DemoBestUserTest, TheBracketFightsAndOneSupport) {
    world.setStage("knockout_end");
    RspMatchShow bracket;
    bracket.decode(member("matchShow", "best_user|matchshow", {{"old", "0"}}));
    ASSERT_EQ(bracket.match.size(), 32u);
    EXPECT_EQ(bracket.old, 0);
    // Slot 4 belongs to role 201 and carries the name handed to answer(), while the other slots
    // seen here hold made-up players with ids from 9000 on.
    EXPECT_EQ(bracket.match[4].id, 201);
    EXPECT_EQ(bracket.match[4].name, "Wei");
    EXPECT_EQ(bracket.match[0].rank, 32);
    RspMatchShow last;
    last.decode(member("matchShow", "best_user|matchshow", {{"old", "1"}}));
    EXPECT_EQ(last.old, 1);
    EXPECT_EQ(last.match[0].rank, 1);
    // Index 16 opens the second half of the 32 slots. First and second place stand in different
    // halves, as the two can meet only in the final.
    EXPECT_EQ(last.match[16].rank, 2);

    EXPECT_EQ(ContestReply::number(member("doBetUser", "Best_User|doBetUser", {{"id", "9003"}}), "is_ok"), 1);
    // The second support names another player and is still refused. The bracket is then fetched
    // again to show that 9003 was kept and not replaced by 9005.
    EXPECT_EQ(ContestReply::number(member("doBetUser", "Best_User|doBetUser", {{"id", "9005"}}), "is_ok"), 0);
    bracket.decode(member("matchShow", "best_user|matchshow", {{"old", "0"}}));
    EXPECT_EQ(bracket.bet_uid, 9003);

    RspMatchResult fights;
    fights.decode(member("matchResult", "best_user|matchresult", {{"pos", "2"}, {"old", "0"}}));
    // Position 2 gives the pair in slots 2 and 3: id 9002 is shown as Player 3, and the opponent
    // is Player 4. Ids count from 9000 and names from 1.
    EXPECT_EQ(fights.sideA.id, 9002);
    ASSERT_EQ(fights.wars.size(), 3u);
    EXPECT_EQ(fights.wars[2].num, 3);
    EXPECT_EQ(fights.wars[0].u_name, "Player 3");
    EXPECT_EQ(fights.wars[0].a_u_name, "Player 4");
    EXPECT_NE(member("getWarReport", "best_user|getwarreport", {{"id", "1"}, {"a_id", "2"}, {"num", "1"}}),
              nullptr);

    // The last argument names the key that holds the id in each entry, here "uid". Role 201 comes
    // out at index 4, the same place as in the bracket.
    const std::vector<RankInfo> ranks =
        BetRankPanel::decodeRanks(member("getBetRank", "Best_User|getBetRank"), "uid");
    ASSERT_EQ(ranks.size(), 32u);
    EXPECT_EQ(ranks[4].id, 201);
}

TEST_F(DemoBestUserTest, OwnResultsAndRewards) {
    RspGetSelfMatchResult own;
    own.decode(member("getSelfMatchResult", "Best_User|getSelfMatchResult"));
    EXPECT_EQ(own.status, 1);
    // setDecided marks the entries in place, so it works on a copy and own.info stays as decoded.
    std::vector<SelfMatchInfo> list = own.info;
    BSSelfMatchPanel::setDecided(list);
    // This has to stop the test on a mismatch, because the loop below indexes an array of eight
    // flags. The eight entries are 2 + 1 + 3 + 2 fights, and only the last fight of each match is
    // decided: indexes 1, 2, 5 and 7.
    ASSERT_EQ(list.size(), 8u);
    // Won 2 : 0 in the knockout, a bye, 2 : 1 in the round of 16, lost 0 : 2 in the round of 8.
    const bool decided[] = {false, true, true, false, false, true, false, true};
    for (std::size_t i = 0; i < list.size(); ++i)
        EXPECT_EQ(list[i].decided, decided[i]) << i;
    // The bye is a single entry whose opponent id is 0.
    EXPECT_EQ(list[2].a_id, 0);
    RspGetSelfMatchResult outsider;
    outsider.decode(member("getSelfMatchResult", "Best_User|getSelfMatchResult", {}, 202));
    EXPECT_EQ(outsider.status, 0);
    EXPECT_TRUE(outsider.info.empty());

    world.setStage("reward");
    // A support sent in the reward stage brings nothing to claim: bet stays 0 below, while the
    // reward for the own result is open.
    member("doBetUser", "Best_User|doBetUser", {{"id", "9000"}});
    eng::Dictionary* none = member("getHaveReward", "best_user|gethavereward");
    EXPECT_EQ(ContestReply::number(none, "bet"), 0);
    EXPECT_EQ(ContestReply::number(none, "result"), 1);
    RspGetResultReward result;
    result.decode(member("getResultReward", "best_user|getresultreward"));
    // Rank 8 agrees with the own results above, which end with the loss in the round of 8.
    EXPECT_EQ(result.rank, 8);
    EXPECT_EQ(result.get_prestige, 30);
    // A second claim has no result member at all, unlike doJoin, which answers with is_ok 0. A
    // null check is therefore the right test, and the claim above must come first.
    EXPECT_EQ(member("getResultReward", "best_user|getresultreward"), nullptr);
    EXPECT_EQ(ContestReply::number(member("getHaveReward", "best_user|gethavereward"), "result"), 0);
}

} // namespace
