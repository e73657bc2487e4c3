// The demo world's event and reward answers, asked directly: the events with their tiers, the login
// gift and the gift code once, the sign-in once a day, login-day and top-up packs with their states,
// and a cumulative event's counters moved by its claim.
#include "DemoWorld.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Sends form posts to an in-process demo world and searches the raw reply text, with no window or
// network between. The world remembers what was claimed, so the order of the calls is part of each
// test: the same request is granted first and refused later. Each test gets a fresh fixture, and
// with it a fresh world.
class DemoRewardsTest : public ::testing::Test {
protected:
    // Passport login comes first, then the game login that names session S-1 and user 101, the
    // pair that ask() sends with every request. A failed assertion here skips the test body.
    void SetUp() override {
        ASSERT_TRUE(world.answer({"POST", "user/doPassportLogin", "", "act=demo&pwd=demo"}).has_value());
        ASSERT_TRUE(
            world.answer({"POST", "user/doLogin", "", "sess_id=S-1&account=demo&use_id=101"}).has_value());
    }
    // The form is appended to the session fields as it stands, so it has to begin with an
    // ampersand.
    std::string ask(const std::string& route, const std::string& form = "") {
        std::optional<devserver::GameReply> reply =
            world.answer({"POST", route, "", "sess_id=S-1&use_id=101" + form});
        return reply ? reply->body : "";
    }
    // A plain text search, so the expected fragments depend on the member order and spacing of the
    // world's JSON.
    static bool has(const std::string& body, const std::string& part) {
        return body.find(part) != std::string::npos;
    }

    devserver::DemoWorld world;
};

} // namespace

TEST_F(DemoRewardsTest, EventsLoginGiftAndGiftCode) {
    const std::string list = ask("main/getActivityList");
    for (const char* type :
         {"\"a_id\":8,", "\"a_id\":20,", "\"a_id\":19,", "\"a_id\":30,", "\"a_id\":31,", "\"a_id\":33,"})
        EXPECT_TRUE(has(list, type)) << type;
    EXPECT_TRUE(has(ask("activity/getLoginSend"), "\"login_send\":1"));
    EXPECT_TRUE(has(ask("activity/doGetLoginSend"), "\"get_prestige\":20"));
    EXPECT_TRUE(has(ask("activity/doGetLoginSend"), "report_msg_4")) << "once";
    EXPECT_TRUE(has(ask("activity/getLoginSend"), "\"login_send\":0"));
    EXPECT_TRUE(has(ask("verify/verifyActivationCode", "&code=WRONG"), "report_msg_4"));
    EXPECT_TRUE(has(ask("verify/verifyActivationCode", "&code=KORVANE2026"), "\"reward\":[1,5001,1000]"));
    EXPECT_TRUE(has(ask("verify/verifyActivationCode", "&code=KORVANE2026"), "report_msg_4")) << "once";
    EXPECT_TRUE(has(ask("main/getWage"), "\"wage_item\""));
    EXPECT_TRUE(has(ask("main/getWage"), "report_msg_4")) << "once a day";
}

TEST_F(DemoRewardsTest, PacksAndCounters) {
    EXPECT_TRUE(has(ask("spree/getSpreeInfo"), "\"type\":2,\"pos\":2,\"use_time\":0"));
    EXPECT_TRUE(has(ask("spree/useSpree", "&type=2&pos=2"), "\"is_ok\":1"));
    EXPECT_TRUE(has(ask("spree/useSpree", "&type=2&pos=2"), "\"is_ok\":0")) << "taken";
    EXPECT_TRUE(has(ask("spree/useSpree", "&type=2&pos=7"), "\"is_ok\":0")) << "not reached";
    // The same fragment was found at the start; it is gone because use_time is no longer 0 after
    // the claim.
    EXPECT_FALSE(has(ask("spree/getSpreeInfo"), "\"type\":2,\"pos\":2,\"use_time\":0"));
    EXPECT_TRUE(has(ask("activity/getPaySpree"), "\"activity|getpayspree\""));
    EXPECT_TRUE(has(ask("spree/useSpree", "&type=1&pos=1"), "\"is_ok\":1"));
    EXPECT_TRUE(has(ask("spree/getSpreeInfo"), "\"type\":1,\"pos\":1"));
    EXPECT_TRUE(has(ask("spree/useSpree", "&type=3&pos=1"), "\"is_ok\":0")) << "nothing recharged";

    EXPECT_TRUE(has(ask("activity/getUseGoldInfo"), "\"num\":120,\"use_num\":0"));
    EXPECT_TRUE(has(ask("activity/useUseGoldNum"), "\"is_ok\":1"));
    // The claim moves use_num to 100, the tier reached, and not to the full 120. The remaining 20
    // reach no further tier, so the next claim is refused.
    EXPECT_TRUE(has(ask("activity/getUseGoldInfo"), "\"use_num\":100"));
    EXPECT_TRUE(has(ask("activity/useUseGoldNum"), "\"is_ok\":0"));
    EXPECT_TRUE(has(ask("activity/getGoldStudyLTInfo"), "\"num\":6"));
}
