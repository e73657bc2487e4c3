// The world scene's route planning over the sample cities' neighbours (own cities only, the target
// anyone's), which cities are open to a country, the march of a walker along a path on the map (its
// picture by heading, its speed, its end), rebuilding the world, and the capture animation for
// unsigned ids with and without a map.
#include "WorldNetFixture.h"

#include "ui/KvCartoon.h"
#include "ui/KvSprite.h"
#include "world/City.h"
#include "world/CityLayer.h"
#include "world/WorldImageLayer.h"
#include "world/WorldUI.h"

#include "engine/SpriteFrameCache.h"

#include <gtest/gtest.h>

#include <cmath>

namespace KvWorldTest {
namespace {

using Korvane::CityLayer;
using Korvane::WorldScene;

class RouteMarchTest : public WorldNetFixture {
protected:
    void SetUp() override {
        WorldNetFixture::SetUp();
        for (const char* name : kWalkers)
            addFrame(std::string(name) + "_0.png", 30, 20);
    }
    static CityLayer* cities(WorldScene* world) {
        return world->getMapLayer() ? world->getMapLayer()->getCityLayer() : nullptr;
    }
    static bool walkerShows(CityLayer* layer, const char* name) {
        Korvane::KvCartoon* walker = layer->getMarch();
        eng::SpriteFrame* frame =
            eng::SpriteFrameCache::instance()->spriteFrameByName(std::string(name) + "_0.png");
        return walker && frame && walker->getSprite()->isFrameDisplayed(frame);
    }
    static constexpr const char* kWalkers[] = {"world_left_anim", "world_topleft_anim", "world_up_anim",
                                               "world_lowerleft_anim", "world_down_anim"};
};

TEST_F(RouteMarchTest, ARouteStepsThroughOwnCitiesToAnyTarget) {
    // Wei (1) holds 1, 2, 4; Liang 3, 6; Wu 7, 8, 9; 5 is neutral.
    WorldScene* world = enter(1);
    const struct {
        int start;
        int target;
        std::vector<int> path;
    } cases[] = {
        {1, 5, {1, 2, 5}}, {1, 3, {1, 2, 3}}, {1, 7, {1, 4, 7}}, {4, 2, {4, 1, 2}},
        {1, 1, {1}},       {1, 9, {}},        {1, 42, {}},       {42, 1, {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(world->getPaths(c.start, c.target), c.path) << c.start << " to " << c.target;

    // From Wu's side the road runs through its own Harbour.
    Korvane::UserData::instance()->setCountry(3);
    EXPECT_EQ(world->getPaths(9, 5), (std::vector<int>{9, 8, 5}));
    EXPECT_EQ(world->getPaths(9, 1), std::vector<int>());
}

TEST_F(RouteMarchTest, ACityIsOpenToItsOwnCountryOrBesideOne) {
    WorldScene* world = enter(1);
    const struct {
        int city;
        int country;
        bool open;
    } cases[] = {{3, 1, true}, {5, 0, true}, {7, 3, true}, {9, 3, false}, {6, 2, false}, {42, 2, false}};
    for (const auto& c : cases)
        EXPECT_EQ(world->checkOpened(c.city, c.country), c.open) << "city " << c.city;
}

TEST_F(RouteMarchTest, TheWalkerHeadsByItsLegAndMirrorsTheRightHandSide) {
    const struct {
        float angle;
        const char* name;
        bool mirrored;
    } cases[] = {
        {0, "world_left_anim", true},
        {22.4f, "world_left_anim", true},
        {22.5f, "world_topleft_anim", true},
        {67.5f, "world_up_anim", false},
        {135, "world_topleft_anim", false},
        {180, "world_left_anim", false},
        {202.5f, "world_lowerleft_anim", false},
        {270, "world_down_anim", false},
        {300, "world_lowerleft_anim", true},
        {337.5f, "world_left_anim", true},
        {359.9f, "world_left_anim", true},
    };
    for (const auto& c : cases) {
        bool mirrored = !c.mirrored;
        EXPECT_STREQ(CityLayer::marchAnimation(c.angle, mirrored), c.name) << c.angle;
        EXPECT_EQ(mirrored, c.mirrored) << c.angle;
    }
    // Straight up is up and straight down is down; one point twice heads nowhere in particular.
    const struct {
        eng::Point to;
        float angle;
    } legs[] = {{{0, 10}, 90}, {{0, -10}, 270}, {{-10, 0}, 180}, {{10, -10}, 315}, {{0, 0}, 0}};
    for (const auto& leg : legs)
        EXPECT_NEAR(CityLayer::marchAngle(eng::Point(0, 0), leg.to), leg.angle, 1e-3) << leg.angle;
}

TEST_F(RouteMarchTest, AMarchWalksEachLegAtAHundredPointsASecondAndEnds) {
    WorldScene* world = enter(1);
    CityLayer* layer = cities(world);
    ASSERT_NE(layer, nullptr);
    const eng::Point p1 = layer->getCityPoint(1);
    const eng::Point p4 = layer->getCityPoint(4);
    const eng::Point p2 = layer->getCityPoint(2);
    // 1 lies above 4, and 2 to the right of 1 and a little higher.
    world->move({4, 1, 2});
    EXPECT_EQ(layer->getMarchPath(), (std::vector<int>{4, 1, 2}));
    ASSERT_NE(layer->getMarch(), nullptr);
    EXPECT_EQ(layer->getMarch()->getParent(), static_cast<eng::Node*>(layer));
    EXPECT_TRUE(walkerShows(layer, "world_up_anim"));
    EXPECT_EQ(layer->getMarch()->getPosition(), p4);

    const float up = std::hypot(p1.x - p4.x, p1.y - p4.y) / CityLayer::kMarchSpeed;
    eng::TestKit::advance(up / 2);
    EXPECT_EQ(layer->getMarchPath().size(), 3u);
    EXPECT_NEAR(layer->getMarch()->getPositionY(), (p1.y + p4.y) / 2, 2);
    eng::TestKit::advance(up / 2 + 0.05f);
    EXPECT_EQ(layer->getMarchPath(), (std::vector<int>{1, 2}));
    // The leg to the right mirrors the left-hand walker, moved right by its width.
    EXPECT_TRUE(walkerShows(layer, "world_left_anim"));
    EXPECT_EQ(layer->getMarch()->getScaleX(), -1);
    // (The new leg may have begun to move since.)
    EXPECT_NEAR(layer->getMarch()->getPositionX(), p1.x + 30, 6);

    eng::TestKit::advance(std::hypot(p2.x - p1.x, p2.y - p1.y) / CityLayer::kMarchSpeed + 0.1f);
    EXPECT_TRUE(layer->getMarchPath().empty());
    EXPECT_EQ(layer->getMarch(), nullptr);
    for (eng::Node* child : layer->getChildren())
        EXPECT_EQ(dynamic_cast<Korvane::KvCartoon*>(child), nullptr);
}

TEST_F(RouteMarchTest, ANewMarchStopsTheOneRunningAndAPathOfOneCityIsNoMarch) {
    WorldScene* world = enter(1);
    CityLayer* layer = cities(world);
    ASSERT_NE(layer, nullptr);
    layer->move({1, 2, 5});
    Korvane::KvCartoon* first = layer->getMarch();
    ASSERT_NE(first, nullptr);
    layer->move({5, 2});
    EXPECT_EQ(layer->getMarchPath(), (std::vector<int>{5, 2}));
    EXPECT_TRUE(walkerShows(layer, "world_topleft_anim")); // up and to the left
    EXPECT_EQ(layer->getMarch()->getScaleX(), 1);
    int walkers = 0;
    for (eng::Node* child : layer->getChildren())
        if (dynamic_cast<Korvane::KvCartoon*>(child)) ++walkers;
    EXPECT_EQ(walkers, 1);
    layer->move({5});
    EXPECT_EQ(layer->getMarch(), nullptr);
    EXPECT_TRUE(layer->getMarchPath().empty());
    // Rebuilding the world takes the map, and the march on it, away; the map comes back centred on the
    // capital and the chain is asked again.
    layer->move({1, 2});
    allRoutes();
    answerChain();
    world->reset();
    EXPECT_EQ(world->getFocusCity(), 0);
    ASSERT_NE(cities(world), nullptr);
    EXPECT_EQ(cities(world)->getMarch(), nullptr);
    ASSERT_NE(world->getHud(), nullptr);
    settle();
    settle();
    EXPECT_EQ(routes(),
              (std::vector<std::string>{"country/getCityList", "country/getCountry", "country/getBaseInfo"}));
}

TEST_F(RouteMarchTest, TheUnsignedCaptureAnimatesOnTheMapAndIsIgnoredWithoutOne) {
    WorldScene* world = enter(1);
    Korvane::City* city = cities(world)->getCityByID(6);
    ASSERT_NE(city, nullptr);
    world->captrue(6u, 1u);
    EXPECT_TRUE(city->isCapturing());
    eng::TestKit::advance(1.1f);
    EXPECT_FALSE(city->isCapturing());
    world->captrue(6u, 4294967295u); // no country's banner; nothing read out of range
    eng::TestKit::advance(1.1f);
    // A fight takes the map off; a capture then finds nothing to animate.
    world->countryReportBack();
    ASSERT_EQ(world->getMapLayer(), nullptr);
    world->captrue(6u, 2u);
    world->move({1, 2});
    EXPECT_EQ(world->getMapLayer(), nullptr);
}

} // namespace
} // namespace KvWorldTest
