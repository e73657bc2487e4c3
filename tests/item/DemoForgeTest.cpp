// The demo world's forging answers for the demo role, as the forging tabs send them: the role's bag
// holds the stones a quality upgrade and a re-roll spend, so the bronze sword it buys and enhances
// becomes the iron spear, and the armour its general wears re-rolls an attribute and keeps the roll.
#include "DemoWorld.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class DemoForgeTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(answer("user/doPassportLogin", "act=demo&pwd=demo").find("\"state\":\"1\"") !=
                    std::string::npos);
        ASSERT_TRUE(answer("user/doLogin", "sess_id=S-1&account=demo").find("\"ret\":1") !=
                    std::string::npos);
    }
    // The body of the world's answer to a request of the logged-in role ("(none)" when it has none).
    std::string answer(const std::string& route, const std::string& form) {
        const std::string body = route.compare(0, 5, "user/") == 0 ? form : "sess_id=S-1&" + form;
        std::optional<devserver::GameReply> reply = world.answer({"POST", route, "", body});
        return reply ? reply->body : "(none)";
    }
    static bool has(const std::string& body, const std::string& part) {
        return body.find(part) != std::string::npos;
    }
    // The bag entry of a prop stack with that count, as the bag update block writes it.
    static std::string stack(int propId, int count) {
        return "\"item_id\":" + std::to_string(propId) +
               ",\"item_type\":3,\"item_num\":" + std::to_string(count);
    }

    devserver::DemoWorld world;
};

TEST_F(DemoForgeTest, TheRoleHoldsTheStonesThatQualityUpgradesAndReRollsSpend) {
    const std::string bag = answer("package/getPackageInfo", "");
    EXPECT_TRUE(has(bag, stack(3002, 8))) << bag;
    EXPECT_TRUE(has(bag, stack(3004, 6))) << bag;
}

TEST_F(DemoForgeTest, ABoughtSwordEnhancedToTenBecomesTheIronSpear) {
    // The beginner's pack's coin pays for the sword and its ten steps: 8000 + 10000 - 500 - 11000.
    ASSERT_TRUE(has(answer("package/doUse", "pos=4&num=1"), "\"state\":\"1\""));
    const std::string bought = answer("equipment/doBuyUse", "e_id=101&g_id=1&e_pos=1");
    ASSERT_TRUE(has(bought, "\"id\":9003,\"e_id\":101")) << bought;
    // Below enhancement 10 the server refuses, as the tab does.
    EXPECT_TRUE(has(answer("equipment/doRecasting", "id=9003"), "\"state\":\"0\""));
    for (int level = 1; level <= 10; ++level)
        ASSERT_TRUE(has(answer("equipment/doEnhanced", "id=9003&use_gold=0"), "equipment|doenhanced"))
            << level;

    const std::string upgraded = answer("equipment/doRecasting", "id=9003");
    ASSERT_TRUE(has(upgraded, "\"equipment|dorecasting\":{\"is_ok\":1}")) << upgraded;
    EXPECT_TRUE(has(upgraded, "\"id\":9003,\"e_id\":102,\"quality\":2,\"enhanced_lv\":10")) << upgraded;
    // Five stones and 5000 coin spent.
    EXPECT_TRUE(has(upgraded, stack(3002, 3))) << upgraded;
    EXPECT_TRUE(has(upgraded, "{\"r_id\":5001,\"num\":1500}")) << upgraded;
}

TEST_F(DemoForgeTest, TheIronSpearInTheBagAtTwentyThreeBecomesTheHalberd) {
    const std::string upgraded = answer("equipment/doRecasting", "id=9001");
    ASSERT_TRUE(has(upgraded, "\"equipment|dorecasting\":{\"is_ok\":1}")) << upgraded;
    EXPECT_TRUE(has(upgraded, "\"id\":9001,\"e_id\":106,\"quality\":3,\"enhanced_lv\":23")) << upgraded;
    EXPECT_TRUE(has(upgraded, stack(3002, 3))) << upgraded;
    // The halberd is the top of the table.
    EXPECT_TRUE(has(answer("equipment/doRecasting", "id=9001"), "\"state\":\"0\""));
}

TEST_F(DemoForgeTest, TheWornArmourReRollsAnAttributeForOneStoneAndKeepsTheRoll) {
    const std::string rolled = answer("equipment/getResetInfo", "id=9002&pos=1&lot=0");
    ASSERT_TRUE(has(rolled, "\"equipment|getresetinfo\":{\"is_ok\":1}")) << rolled;
    EXPECT_TRUE(has(rolled, stack(3004, 5))) << rolled;
    EXPECT_TRUE(has(rolled, "\"reset_info\":\"1-1:14\"")) << rolled;
    const std::string kept = answer("equipment/useResetInfo", "id=9002&ai=1");
    ASSERT_TRUE(has(kept, "\"equipment|useresetinfo\":{\"is_ok\":1}")) << kept;
    EXPECT_TRUE(has(kept, "\"attribute\":\"1:14\",\"reset_info\":\"0-\"")) << kept;
}

} // namespace
