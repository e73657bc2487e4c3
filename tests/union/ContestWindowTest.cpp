// The weekly join window of the contests on the server clock (UTC here): the window is
// weekday + hour / 24 from open (inclusive) to close (exclusive); a short or wrapping one is never open.
#include "model/ContestWindow.h"
#include "union/BestUnionScene.h"
#include "union/BestUserScene.h"
#include "union/SportsScene.h"

#include "engine/AutoreleasePool.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

using Korvane::contestWindowOpen;

namespace {

// 2026-03-01 00:00:00 UTC, a Sunday.
constexpr long long kSunday = 1772323200;

long long at(int weekday, int hour) {
    return kSunday + weekday * 86400LL + hour * 3600LL;
}

} // namespace

TEST(ContestWindowTest, OpenFromTheOpeningUntilTheClosingMoment) {
    setenv("TZ", "UTC", 1);
    tzset();
    struct Case {
        std::vector<std::string> parts;
        long long time;
        bool open;
    };
    const Case cases[] = {
        {{"1", "3", "0", "12"}, at(3, 12), false},
        {{"1", "3", "0", "12"}, at(2, 23), true},
        {{"1", "3", "0", "12"}, at(1, 0), true},
        {{"1", "3", "0", "12"}, at(0, 10), false},
        {{"1", "3", "0", "24"}, at(3, 23), true},
        {{"1", "3", "0", "0"}, at(3, 1), false},
        {{"5", "1", "0", "0"}, at(6, 1), false},
        {{"1", "3", "0"}, at(2, 1), false},
        {{}, at(2, 1), false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(contestWindowOpen(c.parts, c.time), c.open) << c.time;
}

TEST(ContestScenesTest, EachSingletonLivesUntilReleased) {
    auto* unionScene = Korvane::BestUnionScene::scene();
    EXPECT_EQ(Korvane::BestUnionScene::scene(), unionScene);
    Korvane::BestUnionScene::releasescene();
    EXPECT_EQ(Korvane::BestUnionScene::current(), nullptr);
    Korvane::BestUnionScene::releasescene();

    EXPECT_NE(Korvane::BestUserScene::scene(), nullptr);
    Korvane::BestUserScene::releasescene();
    EXPECT_EQ(Korvane::BestUserScene::current(), nullptr);
    EXPECT_NE(Korvane::SportsScene::scene(), nullptr);
    Korvane::SportsScene::releasescene();
    EXPECT_EQ(Korvane::SportsScene::current(), nullptr);
    // No frame runs here: what the scenes' panels autoreleased goes now.
    eng::AutoreleasePool::instance().drain();
}
