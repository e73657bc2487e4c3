/*
 * Checks the replaceable clock, whose test mode moves only through advance(), and the arithmetic
 * of transforms and rectangles.
 */
#include "engine/Clock.h"
#include "engine/Geometry.h"

#include <gtest/gtest.h>

namespace {

TEST(Clock, TestClockMovesOnlyWhenAdvanced) {
    eng::Clock::installTestClock(100.0, 1700000000);
    EXPECT_DOUBLE_EQ(eng::Clock::monotonic(), 100.0);
    EXPECT_EQ(eng::Clock::unixTime(), 1700000000);
    // Sixty small steps add up to one whole wall second.
    for (int i = 0; i < 60; ++i)
        eng::Clock::advance(1.0 / 60.0);
    // 1/60 has no exact binary form, so the sum may miss 101 by a hair; the wall clock must still
    // reach the full second.
    EXPECT_NEAR(eng::Clock::monotonic(), 101.0, 1e-9);
    EXPECT_EQ(eng::Clock::unixTime(), 1700000001);
    eng::Clock::uninstallTestClock();
    eng::Clock::advance(1000);
    EXPECT_GT(eng::Clock::unixTime(), 1700000000);
}

TEST(Geometry, TransformConcatInvertAndRect) {
    // The operation added last acts first: (1, 1) is scaled to (2, 3), then moved to (12, 23).
    eng::AffineTransform t = eng::AffineTransform::identity().translated(10, 20).scaled(2, 3);
    eng::Point p = t.apply(eng::Point(1, 1));
    EXPECT_FLOAT_EQ(p.x, 12);
    EXPECT_FLOAT_EQ(p.y, 23);
    eng::Point back = t.inverted().apply(p);
    EXPECT_NEAR(back.x, 1, 1e-5);
    EXPECT_NEAR(back.y, 1, 1e-5);
    eng::AffineTransform rot = eng::AffineTransform::identity().rotated(eng::kPi / 2);
    // Here rot acts first: (1, 0) turns to (0, 1), which t takes to (10, 23).
    eng::Point r = rot.concat(t).apply(eng::Point(1, 0));
    EXPECT_NEAR(r.x, 10, 1e-5);
    EXPECT_NEAR(r.y, 23, 1e-5);
    // The turned corners span x from -2 to 0 and y from 0 to 4, and the result is the upright box
    // around them.
    eng::Rect box = rot.apply(eng::Rect(0, 0, 4, 2));
    EXPECT_NEAR(box.origin.x, -2, 1e-5);
    EXPECT_NEAR(box.size.width, 2, 1e-5);
    EXPECT_NEAR(box.size.height, 4, 1e-5);
    EXPECT_TRUE(eng::Rect(0, 0, 10, 10).containsPoint({10, 10}));
    EXPECT_FALSE(eng::Rect(0, 0, 10, 10).intersectsRect(eng::Rect(10, 0, 5, 5)));
    EXPECT_EQ(eng::Rect(0, 0, 10, 10).intersection(eng::Rect(5, 5, 10, 10)), eng::Rect(5, 5, 5, 5));
}

} // namespace
