// The world map singleton as the hub and the player state reach it: created on demand, the same
// object until released, valid exactly while it exists, and not running until a scene change.
#include "world/WorldScene.h"

#include "frame/net/KvHttpPost1.h"

#include "engine/TestKit.h"

#include <gtest/gtest.h>

using Korvane::WorldScene;

TEST(WorldSceneTest, SingletonLivesFromSceneUntilRelease) {
    EXPECT_EQ(WorldScene::current(), nullptr);
    WorldScene* first = WorldScene::scene();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(WorldScene::scene(), first);
    EXPECT_TRUE(WorldScene::isValid());
    EXPECT_FALSE(WorldScene::IsMyRun());
    first->setCityCountry(3, 1, 2);
    first->captrue(3, 1);

    WorldScene::releasescene();
    EXPECT_FALSE(WorldScene::isValid());
    EXPECT_EQ(WorldScene::current(), nullptr);
    WorldScene::releasescene();
    EXPECT_FALSE(WorldScene::isValid());
    // The scene's HUD asked for its props and figures: nothing of it may outlive the test.
    Korvane::KvHttpPost1::instance()->clearPostList();
    eng::TestKit::reset();
}
