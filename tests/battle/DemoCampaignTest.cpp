// The demo world's campaign answers: the frontier moves on only with the next stage won, stage 102 is
// lost the first time, fights cost action points, and sweeps run what the points and the frontier
// allow, with the status that tells why they ran fewer.
#include "DemoCampaign.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Plays fights and sweeps straight against the campaign's answers, with no server, client or scene
// between. Each test has its own campaign and its own action points, which are passed by
// reference, so what one fight spends is gone for the next. Replies are compared as raw JSON text,
// so the spacing and key order of the body matter to these checks.
constexpr int kRole = 7;

bool contains(const std::string& text, const std::string& piece) {
    return text.find(piece) != std::string::npos;
}

// No reply becomes an empty string, so the caller's contains check fails instead of reading an
// empty result.
std::string fight(devserver::DemoCampaign& campaign, int stage, int& action) {
    auto reply = campaign.answer("war/campaign", {{"s_id", std::to_string(stage)}}, kRole, "Tester", action);
    return reply ? reply->body : std::string();
}

} // namespace

TEST(DemoCampaignTest, TheFrontierMovesOnWithTheNextStageOnly) {
    devserver::DemoCampaign campaign;
    int action = 100;
    EXPECT_TRUE(contains(fight(campaign, 102, action), "\"result\":{\"atk\":2}")) << "102 is lost first";
    EXPECT_EQ(campaign.lastStage(kRole), 0);
    EXPECT_TRUE(contains(fight(campaign, 101, action), "\"result\":{\"atk\":1}"));
    EXPECT_EQ(campaign.lastStage(kRole), 101);
    EXPECT_TRUE(contains(fight(campaign, 201, action), "\"result\":{\"atk\":1}"));
    EXPECT_EQ(campaign.lastStage(kRole), 101) << "201 is not the next stage";
    const std::string won = fight(campaign, 102, action);
    EXPECT_TRUE(contains(won, "\"result\":{\"atk\":1}"));
    EXPECT_TRUE(contains(won, "\"star\":3"));
    EXPECT_TRUE(contains(won, "\"add_exp\":[{\"g_id\":1"));
    EXPECT_EQ(campaign.lastStage(kRole), 102);
    // All four fights are paid for, the lost one and the one out of order included: at 5 points
    // each, 100 - 20 leaves the 80 that the reply reports.
    EXPECT_EQ(action, 100 - 4 * devserver::DemoCampaign::kActionPerFight);
    EXPECT_TRUE(contains(won, "\"action\":80"));
}

TEST(DemoCampaignTest, FightsNeedPointsAndAKnownStage) {
    devserver::DemoCampaign campaign;
    int action = 4;
    // 4 points are one short of a fight's 5.
    EXPECT_TRUE(contains(fight(campaign, 101, action), "report_msg_17"));
    action = 50;
    EXPECT_TRUE(contains(fight(campaign, 999, action), "report_msg_2"));
    EXPECT_EQ(action, 50);
}

// At the fight price of 5, 12 points cover two runs and not the third, hence status 2.
TEST(DemoCampaignTest, SweepsRunWhatThePointsAndTheFrontierAllow) {
    struct Case {
        int cleared;
        int asked;
        int action;
        const char* runs;
        const char* status;
    } cases[] = {
        {101, 3, 100, "\"war_num\":3", "\"status\":1"},
        {101, 3, 12, "\"war_num\":2", "\"status\":2"},
        {0, 3, 100, "\"war_num\":0", "\"status\":3"},
    };
    for (const Case& c : cases) {
        devserver::DemoCampaign campaign;
        campaign.state(kRole).lastStage = c.cleared;
        int action = c.action;
        auto reply = campaign.answer("war/commonRaid", {{"s_id", "101"}, {"num", std::to_string(c.asked)}},
                                     kRole, "Tester", action);
        ASSERT_TRUE(reply);
        EXPECT_TRUE(contains(reply->body, c.runs)) << reply->body;
        EXPECT_TRUE(contains(reply->body, c.status)) << reply->body;
    }
    int action = 100;
    EXPECT_FALSE(devserver::DemoCampaign().answer("war/other", {}, kRole, "Tester", action));
}
