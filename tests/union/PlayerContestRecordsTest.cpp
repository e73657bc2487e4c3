// The player contest's clocks and records without a screen: the join window counted with Sunday as
// 7 (and a Sunday written 0, short or textual parts never opening it), the round times in minutes of
// the week, the reward tables of the sample database, and the replies' records read with the player
// contest's keys, with what a broken reply lacks read as the Part's value.
#include "support/SampleAssets.h"

#include "frame/KvJsonParser.h"
#include "model/BestUserTime.h"
#include "model/ContestWindow.h"
#include "model/UserData.h"
#include "union/BestUserMatchTime.h"
#include "union/BestUserRewardList.h"
#include "union/RspGetBetReward.h"
#include "union/RspGetSelfMatchResult.h"
#include "union/RspMatchResult.h"
#include "union/RspMatchResult2.h"
#include "union/RspMatchShow.h"

#include "engine/AutoreleasePool.h"
#include "engine/Dictionary.h"
#include "engine/TestKit.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

using namespace Korvane;

namespace {

// 2026-03-01 00:00:00 UTC, a Sunday.
constexpr long long kSunday = 1772323200;

long long at(int daysAfterSunday, int hour, int minute = 0) {
    return kSunday + daysAfterSunday * 86400LL + hour * 3600LL + minute * 60LL;
}

eng::Dictionary* parse(const std::string& json) {
    return KvJsonParser::readJsonObject(json.c_str());
}

class PlayerContestRecordsTest : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("TZ", "UTC", 1);
        tzset();
    }
    void TearDown() override { eng::AutoreleasePool::instance().drain(); }
};

TEST_F(PlayerContestRecordsTest, TheJoinWindowCountsSundayAsSeven) {
    struct Case {
        std::vector<std::string> parts;
        long long time;
        bool open;
    };
    const std::vector<std::string> weekend = {"5", "7", "12", "24"};
    const Case cases[] = {
        {weekend, at(0, 23), true},  // Sunday 23:00 is 7 + 23/24
        {weekend, at(5, 11), false}, // Friday 11:00
        {weekend, at(5, 12), true},  // Friday 12:00, the opening moment
        {weekend, at(1, 0), false},  // Monday is 1
        {{"1", "2", "0", "0"}, at(1, 15), true},
        {{"1", "2", "0", "0"}, at(2, 0, 30), false},
        // Sunday written 0 closes the window before it opens.
        {{"5", "0", "12", "24"}, at(0, 10), false},
        {{"5", "0", "12", "24"}, at(6, 10), false},
        {{"5", "7", "12"}, at(6, 10), false},
        {{"Fri", "Sun", "noon", "late"}, at(6, 10), false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(contestWindowOpen(c.parts, c.time, 7), c.open) << c.parts[0] << "/" << c.time;
    // The union contest keeps its own numbering: Sunday is 0 there.
    EXPECT_FALSE(contestWindowOpen(weekend, at(0, 23)));
}

TEST_F(PlayerContestRecordsTest, TheCalculatorAnswersOnTheServerClock) {
    KvTest::useSampleAssets(eng::TestKit::writableFolder());
    BestUserTime* clock = BestUserTime::instance();
    const std::vector<std::string> configured = clock->joinTimeParts;
    // The sample week opens on Thursday and closes at the end of Friday.
    EXPECT_EQ(configured, (std::vector<std::string>{"4", "5", "0", "24"}));
    UserData* user = UserData::instance();
    clock->joinTimeParts = {"5", "7", "12", "24"};
    user->setServerTimeAtLogin(static_cast<int>(at(0, 23)));
    EXPECT_EQ(clock->currentStatus(), BestUserTime::BEST_USER_JOIN_TIME);
    user->setServerTimeAtLogin(static_cast<int>(at(1, 10)));
    EXPECT_EQ(clock->currentStatus(), BestUserTime::BEST_USER_TIME);
    clock->joinTimeParts = {"5", "7"};
    user->setServerTimeAtLogin(static_cast<int>(at(6, 10)));
    EXPECT_EQ(clock->currentStatus(), BestUserTime::BEST_USER_TIME);
    clock->joinTimeParts = configured;
    user->clearData();
}

TEST_F(PlayerContestRecordsTest, RoundTimesAndRewardTablesReadTheSampleConfiguration) {
    KvTest::useSampleAssets(eng::TestKit::writableFolder());
    EXPECT_EQ(BestUserMatchTime::minutesOfWeek("7|21"), (7 * 24 + 21) * 60);
    EXPECT_EQ(BestUserMatchTime::minutesOfWeek("7"), -1);
    EXPECT_EQ(BestUserMatchTime::minutesOfWeek(""), -1);
    BestUserMatchTime* times = BestUserMatchTime::instance();
    EXPECT_EQ(times->knockoutTime, (6 * 24 + 10) * 60);
    EXPECT_EQ(times->oneTime, (7 * 24 + 21) * 60);

    BestUserRewardList* rewards = BestUserRewardList::instance();
    rewards->clear();
    rewards->init();
    EXPECT_TRUE(rewards->loaded);
    ASSERT_EQ(rewards->betRewards.size(), 3u);
    EXPECT_EQ(rewards->getBetRewardInfo(2).id, 2);
    const ResultRewardInfo first = rewards->getResultRewardInfo(1);
    ASSERT_EQ(first.items.size(), 2u);
    EXPECT_EQ(first.items[1].type, 3);
    EXPECT_EQ(first.items[1].id, 4003);
    EXPECT_EQ(first.items[1].num, 5);
    EXPECT_EQ(rewards->getResultRewardInfo(99).id, 0);
    // The union contest's tables are its own.
    EXPECT_NE(static_cast<BestUnionRewardList*>(rewards), BestUnionRewardList::instance());
    rewards->clear();
    EXPECT_FALSE(rewards->loaded);
    EXPECT_TRUE(rewards->resultRewards.empty());
}

TEST_F(PlayerContestRecordsTest, TheBracketReadsPlayersByUidAndSkipsEntriesWithoutOne) {
    RspMatchShow rsp;
    rsp.decode(parse(R"({"bet_uid":905,"old":1,"match":[)"
                     R"({"pos":10,"uid":900,"name":"Cao","rank":2,"officer":4,"bet_num":17},)"
                     R"({"pos":11,"name":"NoId","rank":32},{"pos":20,"uid":902,"rank":16},)"
                     R"({"pos":10,"uid":903,"name":"Twice"},{"pos":999,"uid":904}]})"));
    EXPECT_EQ(rsp.bet_uid, 905);
    EXPECT_EQ(rsp.old, 1);
    ASSERT_EQ(rsp.match.size(), 2u);
    EXPECT_EQ(rsp.match[0].id, 900);
    EXPECT_EQ(rsp.match[0].officer, 4);
    EXPECT_EQ(rsp.match[0].bet_num, 17);
    EXPECT_EQ(rsp.match[0].rank, 2);
    EXPECT_EQ(rsp.match[0].name, "Cao");
    // Without a name the entry stays, nameless.
    EXPECT_EQ(rsp.match[1].id, 902);
    EXPECT_EQ(rsp.match[1].name, "");
    RspMatchShow empty;
    empty.decode(nullptr);
    EXPECT_EQ(empty.bet_uid, 0);
    EXPECT_TRUE(empty.match.empty());
}

TEST_F(PlayerContestRecordsTest, FightsReadNameAndANameAndOnlyNumbersOneToThree) {
    const std::string reply = R"({"match":[[900,"P0"],[901,"P1"]],"war_info":[)"
                              R"({"uid":1,"name":"Cao","a_uid":2,"a_name":"Liu","result":1,"num":2},)"
                              R"({"uid":3,"name":"Sun","a_uid":4,"a_name":"Ma","result":0,"num":1},)"
                              R"({"uid":5,"u_name":"Old","num":3},{"uid":6,"num":4},{"uid":7,"num":0}]})";
    RspMatchResult player;
    player.decode(parse(reply));
    EXPECT_EQ(player.sideA.id, 900);
    EXPECT_EQ(player.sideB.name, "P1");
    ASSERT_EQ(player.wars.size(), 3u);
    // A second fight first in the list stays where the server put it.
    EXPECT_EQ(player.wars[0].num, 2);
    EXPECT_EQ(player.wars[0].u_name, "Cao");
    EXPECT_EQ(player.wars[0].a_u_name, "Liu");
    EXPECT_EQ(player.wars[2].u_name, "");
    // The union contest's record reads its own names and keeps every fight.
    RspMatchResult2 unionRecord;
    unionRecord.decode(parse(reply));
    ASSERT_EQ(unionRecord.wars.size(), 5u);
    EXPECT_EQ(unionRecord.wars[0].u_name, "");
    EXPECT_EQ(unionRecord.wars[2].u_name, "Old");
    RspMatchResult none;
    EXPECT_EQ(none.sideA.id, 0);
    EXPECT_TRUE(none.wars.empty());
}

TEST_F(PlayerContestRecordsTest, OwnResultsAndTheSupportRewardReadThePlayersKeys) {
    RspGetSelfMatchResult rsp;
    rsp.decode(
        parse(R"({"status":1,"info":[{"uid":77,"name":"Liang","a_uid":9,"a_name":"Foe","rank":16,"num":2},)"
              R"({"uid":77,"result":0,"rank":8,"num":1},"x"]})"));
    EXPECT_EQ(rsp.status, 1);
    ASSERT_EQ(rsp.info.size(), 2u);
    EXPECT_EQ(rsp.info[0].a_id, 9);
    EXPECT_EQ(rsp.info[0].a_name, "Foe");
    EXPECT_EQ(rsp.info[0].num, 2);
    // "result" reads as won when the object does not say.
    EXPECT_EQ(rsp.info[0].result, 1);
    EXPECT_EQ(rsp.info[1].result, 0);
    EXPECT_EQ(rsp.info[1].a_id, 0);
    EXPECT_FALSE(rsp.info[0].decided);

    RspGetBetReward reward;
    reward.decode(parse(R"({"name":"P0","union_name":"U","reward":[[1,5001,20000],[3]]})"));
    EXPECT_EQ(reward.name, "P0");
    ASSERT_EQ(reward.reward.size(), 1u);
    EXPECT_EQ(reward.reward[0].num, 20000);
}

} // namespace
