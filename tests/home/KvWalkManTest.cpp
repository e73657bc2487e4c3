// Walkers and clouds of the home city: how many walk for the city's people, how they follow straight
// roads, bends and dead ends with seeded lrand48, what happens when their road goes, and how clouds
// drift off the map and are seeded again.
#include "HomeCityFixture.h"

#include "frame/KvRCManager.h"
#include "home/KvCloud.h"
#include "home/KvWalkMan.h"

#include "engine/SpriteBatchNode.h"

#include <cmath>
#include <cstdlib>
#include <set>

namespace Korvane {

class KvWalkManTest : public HomeCityFixture {
protected:
    // The sample map with only the given road tiles, and the building sheet to walk in.
    eng::Node* roads(const std::string& list) {
        KvHomeInfo* home = KvHomeInfo::getHomeInfo();
        home->clearbuild();
        EXPECT_TRUE(home->load());
        home->loadbuildText(list);
        KvRCManager::cacheResource(this, "surface_v2.png", "surface_v2.plist", nullptr);
        eng::SpriteBatchNode* sheet = eng::SpriteBatchNode::create("surface_v2.png", 29);
        scene->addChild(sheet);
        return sheet;
    }
    void TearDown() override {
        KvHomeInfo::getHomeInfo()->clearbuild();
        HomeCityFixture::TearDown();
        KvRCManager::releaseResources(this, false);
    }
    // Runs the walker until it arrives at another tile; the frames it took, or -1.
    static int walkToNextTile(KvWalkMan* w, int limit = 800) {
        const KvBuildId* from = w->getCurrent();
        for (int i = 1; i <= limit; ++i) {
            w->autoMove();
            if (w->getCurrent() != from) return i;
        }
        return -1;
    }
};

TEST_F(KvWalkManTest, HowManyWalkFollowsThePeopleOfTheCity) {
    struct Case {
        int civy;
        int useCivy;
        std::size_t walkers;
        std::size_t workers;
    };
    // The default city has producers and no house of level 8.
    const Case cases[] = {{605, 0, 60, 0}, {59, 0, 5, 0}, {9, 0, 0, 0}, {0, 600, 0, 120}, {0, 14, 0, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.civy << " / " << c.useCivy);
        UserData::instance()->setCivy(c.civy);
        UserData::instance()->setUseCivy(c.useCivy);
        KvHomeLayer* layer = KvHomeLayer::create(0, false);
        ASSERT_NE(layer, nullptr);
        scene->addChild(layer);
        ASSERT_TRUE(runUntil([&] { return layer->isLoaded(); }));
        std::size_t walkers = 0;
        std::size_t workers = 0;
        for (KvWalkMan* w : layer->getWalkers()) {
            if (w->getType() == 2) {
                ++workers;
                EXPECT_GE(w->getKind(), 6);
                EXPECT_LE(w->getKind(), 8);
            } else {
                ++walkers;
                EXPECT_EQ(w->getType(), 1) << "no house of level 8";
            }
        }
        EXPECT_EQ(walkers, c.walkers);
        EXPECT_EQ(workers, c.workers);
        layer->removeFromParent();
        layer->release();
    }
}

TEST_F(KvWalkManTest, LandformOfAProductionTypeBringsNoWorkers) {
    // Built without people, so the default city's map starts with no walkers at all.
    KvHomeLayer* layer = KvHomeLayer::create(0, false);
    ASSERT_NE(layer, nullptr);
    scene->addChild(layer);
    ASSERT_TRUE(runUntil([&] { return layer->isLoaded(); }));
    ASSERT_TRUE(layer->getWalkers().empty());
    // Only roads on the sample map, whose rock is a landform kind of type 3.
    KvHomeInfo* home = KvHomeInfo::getHomeInfo();
    home->clearbuild();
    ASSERT_TRUE(home->load());
    home->loadbuildText("88101,12,24|88101,12,25|88101,13,26|88101,13,27");
    bool rock = false;
    for (const auto& object : home->getObjects())
        rock = rock || (object->id <= kLandformMaxId && object->res && object->res->type == 3);
    ASSERT_TRUE(rock);
    EXPECT_FALSE(home->haveProduct());
    UserData::instance()->setCivy(59);
    UserData::instance()->setUseCivy(600);
    layer->createWalkMan();
    std::size_t workers = 0;
    for (KvWalkMan* w : layer->getWalkers())
        workers += w->getType() == 2;
    EXPECT_EQ(layer->getWalkers().size(), 5u);
    EXPECT_EQ(workers, 0u);
    layer->removeFromParent();
    layer->release();
}

TEST_F(KvWalkManTest, ACityWithoutRoadsOrWithLoneRoadsGetsNoWalkers) {
    eng::Node* sheet = roads("88101,10,10|88101,20,20");
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(KvHomeInfo::getHomeInfo()->getRandRoad(), nullptr);
    KvWalkMan* w = KvWalkMan::ManWithKind(sheet, 1, 1);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->getNext(), nullptr);
    EXPECT_FALSE(w->isVisible());
    for (int i = 0; i < 10; ++i)
        w->autoMove();
    EXPECT_EQ(w->getCurrent(), nullptr) << "stands nowhere, draws nothing";
}

TEST_F(KvWalkManTest, OnAStraightRoadAWalkerNeverTurnsBackAndTakesAHundredFramesATile) {
    // A line going down and right: even rows step to the same column, odd rows to the next.
    eng::Node* sheet = roads("88101,10,10|88101,10,11|88101,11,12|88101,11,13|88101,12,14|88101,12,15");
    srand48(7);
    KvWalkMan* w = KvWalkMan::ManWithKind(sheet, 6, 2);
    ASSERT_NE(w, nullptr);
    ASSERT_NE(w->getNext(), nullptr);
    EXPECT_NEAR(w->getStep().x, 0.175f, 1e-5);
    EXPECT_NEAR(w->getStep().y, 0.0875f, 1e-5);
    // Kind 6 stands on the tile centre itself.
    EXPECT_EQ(w->getPosition(), w->getCurrent()->getCenterPt());
    std::vector<const KvBuildId*> visited{w->getCurrent()};
    for (int i = 0; i < 12; ++i) {
        const KvBuildId* before = w->getCurrent();
        const bool wasInner = before->roadCount == 2;
        const KvBuildId* previous = visited.size() > 1 ? visited[visited.size() - 2] : nullptr;
        const int frames = walkToNextTile(w);
        ASSERT_GT(frames, 0);
        if (w->getPause() == 0 && frames < 300) {
            EXPECT_GE(frames, 100);
        }
        visited.push_back(w->getCurrent());
        if (wasInner && previous && w->getPause() == 0) {
            EXPECT_NE(w->getNext(), before) << "no turning back on a straight road";
        }
        EXPECT_GE(w->getKind(), 6);
        EXPECT_LE(w->getKind(), 8);
    }
    std::set<const KvBuildId*> distinct(visited.begin(), visited.end());
    EXPECT_EQ(distinct.size(), 6u) << "it walked the whole line";
}

TEST_F(KvWalkManTest, AtADeadEndAWalkerHidesWaitsAndComesBackTheOtherWay) {
    eng::Node* sheet = roads("88101,10,10|88101,10,11|88101,11,12");
    srand48(3);
    KvWalkMan* w = KvWalkMan::ManWithKind(sheet, 1, 1);
    ASSERT_NE(w, nullptr);
    // Kind 1 stands five points right of and above the centre.
    const eng::Point c = w->getCurrent()->getCenterPt();
    EXPECT_EQ(w->getPosition(), eng::Point(c.x + 5, c.y + 5));
    bool sawPause = false;
    for (int i = 0; i < 6 && !sawPause; ++i) {
        ASSERT_GT(walkToNextTile(w, 1200), 0);
        if (w->getCurrent()->roadCount == 1 && w->getPause() > 0) {
            sawPause = true;
            EXPECT_FALSE(w->isVisible());
            EXPECT_GE(w->getPause(), 1);
            EXPECT_LE(w->getPause(), 359);
            EXPECT_GE(w->getKind(), 1);
            EXPECT_LE(w->getKind(), 5);
            const eng::Point at = w->getPosition();
            const int pause = w->getPause();
            for (int f = 0; f < pause; ++f)
                w->autoMove();
            EXPECT_EQ(w->getPosition(), at) << "it waits on the spot";
            EXPECT_TRUE(w->isVisible());
            EXPECT_EQ(w->getNext()->roadCount, 2) << "back along the only road";
        }
    }
    EXPECT_TRUE(sawPause);
}

TEST_F(KvWalkManTest, AWalkerWhoseRoadIsDemolishedStartsAgainOnAnother) {
    eng::Node* sheet = roads("88101,10,10|88101,10,11|88101,11,12|88101,20,30|88101,20,31");
    srand48(11);
    KvWalkMan* w = KvWalkMan::ManWithKind(sheet, 2, 1);
    ASSERT_NE(w, nullptr);
    KvHomeInfo* home = KvHomeInfo::getHomeInfo();
    KvBuildId* gone = w->getCurrent();
    home->removeBuild(gone);
    home->arrayRoad();
    w->forgetRoad(gone);
    for (int i = 0; i < 5; ++i) {
        ASSERT_NE(w->getCurrent(), nullptr);
        EXPECT_NE(w->getCurrent(), gone);
        EXPECT_NE(w->getNext(), gone);
        ASSERT_GT(walkToNextTile(w, 1200), 0);
    }
    // Its tile loses its last road side: it draws from no empty set.
    KvBuildId* here = w->getCurrent();
    for (KvBuildId* road : std::vector<KvBuildId*>(home->getRoads()))
        if (road != here) home->removeBuild(road);
    home->arrayRoad();
    w->setRoad(here);
    EXPECT_EQ(w->getNext(), nullptr);
    w->autoMove();
}

TEST_F(KvWalkManTest, CloudsDriftOffTheLeftEdgeAndAreSeededBeyondTheRight) {
    KvHomeLayer* layer = enterHome();
    ASSERT_NE(layer, nullptr);
    ASSERT_EQ(layer->getClouds().size(), 4u);
    KvCloud* cloud = layer->getClouds()[0];
    ASSERT_FLOAT_EQ(cloud->getContentSize().width, 200);
    cloud->setPositionX(-49.9f);
    cloud->setCanMove();
    EXPECT_FALSE(cloud->autoMove());
    EXPECT_NEAR(cloud->getPositionX(), -50.05f, 1e-4);
    EXPECT_TRUE(cloud->autoMove()) << "x + width / 4 reached 0";
    EXPECT_FALSE(cloud->isVisible());
    EXPECT_FALSE(cloud->isMoving());
    EXPECT_FALSE(cloud->autoMove()) << "a cloud at rest stays";

    // With a player, the layer's frames drift all four; when the last has left, all four come back
    // right of the map.
    UserData::instance()->setUid(4711);
    for (KvCloud* c : layer->getClouds()) {
        c->setPositionX(-49.95f);
        c->setCanMove();
    }
    eng::TestKit::step(2);
    EXPECT_EQ(layer->getCloudsDone(), 0);
    for (KvCloud* c : layer->getClouds()) {
        EXPECT_TRUE(c->isMoving());
        EXPECT_GE(c->getPositionX(), MAP_SIZE.width);
    }
    UserData::instance()->setUid(0);
}

} // namespace Korvane
