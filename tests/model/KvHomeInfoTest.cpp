// The home city model: grid points and snapping, placement tests, road shapes by row parity, the
// server's building, road, decoration and queue blocks, and the catalogue and level records read
// from the sample configuration database.
#include "model/KvHomeInfo.h"

#include "engine/AutoreleasePool.h"
#include "frame/KvDatabase.h"
#include "model/UserData.h"

#include "HomeMapFixture.h"
#include "ModelTestEnv.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Korvane {
namespace {

constexpr int kHouse = 101001; // 2 x 2, type 1
constexpr int kFarm = 103001;  // 2 x 2, type 3

class KvHomeInfoTest : public ::testing::Test {
protected:
    KvHomeInfo* home = nullptr;

    // An empty map of 20 columns and 40 rows: 700 x 350 points.
    void SetUp() override {
        ModelTestEnv::ensure();
        home = KvHomeInfo::getHomeInfo();
        home->clearbuild();
        const std::string bytes = HomeMapFixture::mapFile(20, 40);
        ASSERT_TRUE(home->loadMapData(bytes.data(), bytes.size()));
    }
    void TearDown() override {
        home->clearbuild();
        eng::AutoreleasePool::instance().drain();
    }

    // A building of a kind added at a cell, as the map layer places a new one.
    KvBuildId* addAt(int kind, int col, int row) {
        KvBuildId* b = home->getNewBuild(home->getBuildRes(kind));
        b->col = col;
        b->row = row;
        eng::Point anchor = nodeToPoint(col, row);
        anchor.y -= (b->size() - 1) * kHalfTile;
        b->setPt(anchor);
        home->addNewBuild(b);
        return b;
    }

    static std::string block(const char* member, const std::vector<std::string>& records) {
        std::string text = std::string("\"") + member + "\":{\"info\":[";
        for (std::size_t i = 0; i < records.size(); ++i)
            text += (i ? "," : "") + records[i];
        return text + "]}";
    }
};

void expectPoint(const eng::Point& p, float x, float y) {
    EXPECT_FLOAT_EQ(p.x, x);
    EXPECT_FLOAT_EQ(p.y, y);
}

TEST_F(KvHomeInfoTest, CellAnchorsInterlockByRowParity) {
    expectPoint(nodeToPoint(0, 0), 0, 350 - 8.75f);
    expectPoint(nodeToPoint(0, 1), 17.5f, 350 - 17.5f);
    expectPoint(nodeToPoint(3, 4), 105, 306.25f);
    expectPoint(nodeToPoint(3, 5), 122.5f, 297.5f);

    KvBuildId* house = addAt(kHouse, 5, 10);
    ASSERT_EQ(house->size(), 2);
    expectPoint(house->corners[KvSurfaceId::Bottom], 175, 236.25f);
    expectPoint(house->corners[KvSurfaceId::Left], 140, 253.75f);
    expectPoint(house->corners[KvSurfaceId::Top], 175, 271.25f);
    expectPoint(house->corners[KvSurfaceId::Right], 210, 253.75f);
    expectPoint(house->getCenterPt(), 175, 253.75f);
    house->setTouchPt();
    expectPoint(house->touchRect[0], 122.5f, 227.5f);
    expectPoint(house->touchRect[2], 227.5f, 280);
}

TEST_F(KvHomeInfoTest, PointsSnapToTheAnchorOfTheirRow) {
    struct SnapCase {
        float x, y;
        int size;
        float sx, sy;
        int row;
    };
    const SnapCase cases[] = {
        {105, 306.25f, 1, 105, 306.25f, 4},  // an anchor stays where it is
        {110, 310, 1, 105, 306.25f, 4},      // a point inside a tile goes to its anchor
        {120, 300, 1, 122.5f, 297.5f, 5},    // odd rows are half a tile to the right
        {175, 236.25f, 2, 175, 236.25f, 10}, // a larger object's row counts its height
        {215, 250, 2, 227.5f, 245, 9},
    };
    for (const SnapCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
        int row = -1;
        expectPoint(KvBuildId::snapToGrid(eng::Point(c.x, c.y), c.size, &row), c.sx, c.sy);
        EXPECT_EQ(row, c.row);
    }

    KvBuildId* house = addAt(kHouse, 5, 10);
    // Within a half tile of the anchor no move is needed.
    expectPoint(house->getGZPoint(eng::Point(185, 241)), 0, 0);
    expectPoint(house->getGZPoint(eng::Point(215, 250)), 227.5f, 245);

    house->setPt(eng::Point(190, 240));
    EXPECT_FALSE(house->moveTarge());
    house->setPt(eng::Point(215, 250));
    house->dragging = 1;
    ASSERT_TRUE(house->moveTarge());
    EXPECT_EQ(house->targetCol, 6);
    EXPECT_EQ(house->targetRow, 9);
    house->moveOverAndJust();
    EXPECT_EQ(house->col, 6);
    EXPECT_EQ(house->row, 9);
    EXPECT_EQ(house->zOrder, 2 + 9 + 137);
    EXPECT_EQ(house->dragging, 0);
    const eng::Point cell = nodeToPoint(6, 9);
    expectPoint(house->anchor(), cell.x, cell.y - 17.5f);
}

TEST_F(KvHomeInfoTest, PlacementInsideOutsideAndOverOthers) {
    KvBuildId* house = addAt(kHouse, 5, 10);
    // Sharing only an edge with the house (its left corner on the house's bottom corner).
    KvBuildId* farm = addAt(kFarm, 6, 12);
    EXPECT_TRUE(home->canMoveTo(farm));
    EXPECT_TRUE(home->canMoveTo(house));

    // The house a little lower puts its right corner a quarter point inside the farm's test footprint.
    house->setPt(house->anchor() + eng::Point(0, -0.5f));
    EXPECT_FALSE(home->canMoveTo(farm));
    house->setPt(house->anchor() + eng::Point(0, 0.5f));

    // On the same cell.
    KvBuildId* second = addAt(kHouse, 5, 10);
    EXPECT_FALSE(home->canMoveTo(second));
    home->removeBuild(second);

    // Over the left edge and over the top of the map.
    EXPECT_FALSE(home->canMoveTo(addAt(kHouse, 0, 20)));
    EXPECT_FALSE(home->canMoveTo(addAt(kFarm, 10, 0)));
    EXPECT_TRUE(home->canMoveTo(addAt(kFarm, 10, 3)));

    // Landform tiles take their cells too.
    home->clearbuild();
    const std::string bytes = HomeMapFixture::mapFile(20, 40, {{{8, 20}, 1}});
    ASSERT_TRUE(home->loadMapData(bytes.data(), bytes.size()));
    EXPECT_FALSE(home->canMoveTo(addAt(kHouse, 8, 20)));
    EXPECT_TRUE(home->canMoveTo(addAt(kHouse, 8, 30)));
}

TEST_F(KvHomeInfoTest, RoadShapesFollowTheMarkedSidesOnBothRowParities) {
    // Offsets of the 16 shapes by marked sides (bit k for side k).
    const int offsets[16] = {10, 9, 6, 5, 7, 1, 2, 15, 8, 4, 0, 14, 3, 13, 12, 11};
    struct Parity {
        int col, row;
        int sides[4][2];
    };
    const Parity parities[] = {
        {5, 10, {{4, 9}, {5, 9}, {5, 11}, {4, 11}}},   // even row: neighbours in columns c - 1 and c
        {5, 11, {{5, 10}, {6, 10}, {6, 12}, {5, 12}}}, // odd row: in columns c and c + 1
    };
    for (const Parity& p : parities) {
        for (int mask = 0; mask < 16; ++mask) {
            SCOPED_TRACE(testing::Message() << "row " << p.row << " mask " << mask);
            home->clearbuild();
            std::vector<std::string> roads = {"[1," + std::to_string(p.col) + "," + std::to_string(p.row) +
                                              ",88301,1]"};
            for (int k = 0; k < 4; ++k) {
                if (!(mask & (1 << k))) continue;
                roads.push_back("[" + std::to_string(10 + k) + "," + std::to_string(p.sides[k][0]) + "," +
                                std::to_string(p.sides[k][1]) + ",88105,1]");
            }
            home->readbuildJosn(("{" + block("Build|upRoadBuild", roads) + "}").c_str());
            KvBuildId* road = home->getBuildByBid(1, 2);
            ASSERT_NE(road, nullptr);
            for (int k = 0; k < 4; ++k) {
                expectPoint(road->sideCells[k], static_cast<float>(p.sides[k][0]),
                            static_cast<float>(p.sides[k][1]));
                EXPECT_EQ(road->roadSides[k], (mask >> k) & 1);
            }
            EXPECT_EQ(road->roadCount, __builtin_popcount(mask));
            // The grade stays: a third-grade road shows a third-grade shape.
            EXPECT_EQ(road->id, 188301 + offsets[mask]);
            ASSERT_NE(road->res, nullptr);
            EXPECT_EQ(road->res->id, road->id);
        }
    }
}

TEST_F(KvHomeInfoTest, RoadShapeExamplesAndRandomRoads) {
    home->readbuildJosn(
        ("{" + block("Build|upRoadBuild", {"[1,5,10,88201,1]", "[2,5,9,88101,1]", "[3,4,11,88101,1]"}) + "}")
            .c_str());
    EXPECT_EQ(home->getBuildByBid(1, 2)->id, 188201);
    ASSERT_NE(home->getRandRoad(), nullptr);

    home->clearbuild();
    home->readbuildJosn(
        ("{" + block("Build|upRoadBuild", {"[1,5,10,88101,1]", "[2,9,20,88101,0]"}) + "}").c_str());
    EXPECT_EQ(home->getBuildByBid(1, 2)->id, 188111);
    EXPECT_EQ(home->getRandRoad(), nullptr);
}

TEST_F(KvHomeInfoTest, ServerBlocksMergeInOrder) {
    UserData::instance()->setLv(7);
    const std::string reply =
        "{" +
        block("Build|upFuncBuild",
              {"[1,8,14,12001,2,0,0,-1,0,\"0\"]", "[2,12,20,3001,0,0,1,1000,1600,\"0\"]",
               "[3,14,24,3001,3,0,1,1000,1600,\"0\"]", "[4,10,30,3004,2,0,0,500,900,\"3003:1000:60:10\"]",
               "[5,4,30,3004,1,0,0,500,900,\"-1\"]", "[6,999,5,1001,1,0,0,-1,0,\"0\"]"}) +
        "," + block("Build|upRoadBuild", {"[20,9,16,88101,1]", "[21,9,17,88101,0]"}) + "," +
        block("Build|upShowBuild", {"[30,2,6,8002]"}) + "}";
    home->readbuildJosn(reply.c_str());

    // Functional buildings, then roads, then decorations; the one outside the map is refused.
    const auto& objects = home->getObjects();
    std::vector<uint32_t> order;
    for (const auto& o : objects)
        order.push_back(o->serverId);
    EXPECT_EQ(order, (std::vector<uint32_t>{1, 2, 3, 4, 5, 20, 21, 30}));
    EXPECT_EQ(home->getRoads().size(), 2u);

    KvBuildId* main = home->getBuildByBid(1, 1);
    ASSERT_NE(main, nullptr);
    EXPECT_EQ(main->id, KvBuildId::kMainBuilding);
    EXPECT_EQ(main->level, 7);
    ASSERT_NE(main->res, nullptr);
    EXPECT_EQ(main->res->name, "官府");
    ASSERT_NE(main->levelRecord, nullptr);
    EXPECT_EQ(main->levelRecord->lv, 7);

    KvBuildId* building = home->getBuildByBid(2, 1);
    EXPECT_EQ(building->state, KvBuildId::Building);
    EXPECT_EQ(building->start, 1000);
    EXPECT_EQ(building->end, 1600);
    ASSERT_NE(building->levelRecord, nullptr);
    EXPECT_EQ(building->levelRecord->lv, 1);
    EXPECT_EQ(home->getBuildByBid(3, 1)->state, KvBuildId::Upgrading);
    KvBuildId* producing = home->getBuildByBid(4, 1);
    EXPECT_EQ(producing->state, KvBuildId::Producing);
    EXPECT_EQ(producing->product.out1, 3003);
    EXPECT_EQ(producing->product.out4, 1000u);
    EXPECT_EQ(producing->product.out2, 60);
    EXPECT_EQ(producing->product.out3, 10);
    KvBuildId* started = home->getBuildByBid(5, 1);
    EXPECT_EQ(started->state, KvBuildId::Producing);
    EXPECT_EQ(started->product.out1, 0);
    EXPECT_EQ(home->getBuildByBid(1, 1)->state, KvBuildId::Idle);
    EXPECT_EQ(home->getBuildByBid(30, 3)->level, 1);
    EXPECT_EQ(home->getBuildByBid(30, 1), nullptr);
    EXPECT_EQ(home->getBuildByBid(20, 2)->joined, 1);
    EXPECT_EQ(home->getBuildByBid(21, 2)->joined, 0);
    EXPECT_TRUE(home->haveProduct());

    // Updates: negative values and cells outside the map keep what was there.
    home->UpFuncBuild(
        ("{" + block("Build|upFuncBuild", {"[4,-1,-1,-1,3,0,1,2000,2600,\"0\"]"}) + "}").c_str());
    EXPECT_EQ(producing->col, 10);
    EXPECT_EQ(producing->row, 30);
    EXPECT_EQ(producing->level, 3);
    EXPECT_EQ(producing->state, KvBuildId::Upgrading);
    EXPECT_EQ(home->UpFuncBuild(
                  ("{" + block("Build|upFuncBuild", {"[4,500,30,3004,3,0,0,-1,0,\"0\"]"}) + "}").c_str()),
              producing);
    EXPECT_EQ(producing->col, 10);
    EXPECT_EQ(home->UpFuncBuild("{\"Build|upFuncBuild\":{\"info\":[]}}"), nullptr);
    EXPECT_EQ(home->UpFuncBuild(
                  ("{" + block("Build|upFuncBuild", {"[99,1,1,3004,3,0,0,-1,0,\"0\"]"}) + "}").c_str()),
              nullptr);

    home->readAllRoad(
        ("{" + block("Build|upRoadBuild", {"[21,-1,-1,-1,1]", "[77,1,1,88101,1]"}) + "}").c_str());
    EXPECT_EQ(home->getBuildByBid(21, 2)->joined, 1);
    EXPECT_FALSE(home->readbuildInfo(main, "{}", 1));
    EXPECT_FALSE(home->readbuildInfo(main, reply.c_str(), 4));
    EXPECT_TRUE(home->readbuildInfo(home->getBuildByBid(30, 3),
                                    ("{" + block("Build|upShowBuild", {"[30,3,7,8002]"}) + "}").c_str(), 3));
    EXPECT_EQ(home->getBuildByBid(30, 3)->col, 3);
}

TEST_F(KvHomeInfoTest, QueueEntriesMergeAcrossReplies) {
    home->readbuildJosn(
        ("{" +
         block("Build|upFuncBuild", {"[3,5,10,1001,1,0,0,-1,0,\"0\"]", "[4,9,10,3001,1,0,0,-1,0,\"0\"]"}) +
         "}")
            .c_str());
    home->readqueueJosn("{\"queue\":[{\"id\":1,\"v_id\":9,\"b_l_id\":3,\"end_time\":2000,\"type\":1},"
                        "{\"id\":2,\"v_id\":9,\"b_l_id\":0,\"end_time\":0,\"type\":2}]}");
    home->readqueueJosn("{\"queue\":[{\"id\":2,\"v_id\":9,\"b_l_id\":4,\"end_time\":3000,\"type\":1},"
                        "{\"id\":5,\"v_id\":9,\"b_l_id\":-1,\"end_time\":0,\"type\":2}]}");
    const auto& queue = home->getQueueList();
    ASSERT_EQ(queue.size(), 3u);
    EXPECT_EQ(queue[0]->id, 1);
    EXPECT_EQ(queue[0]->build, home->getBuildByBid(3, 1));
    EXPECT_EQ(queue[1]->id, 2);
    EXPECT_EQ(queue[1]->end_time, 3000);
    EXPECT_EQ(queue[1]->build, home->getBuildByBid(4, 1));
    EXPECT_EQ(queue[2]->build, nullptr);
    EXPECT_EQ(home->getQueue(5), queue[2].get());
    EXPECT_EQ(home->getQueue(6), nullptr);

    // A removed building leaves no queue entry pointing at it.
    home->removeBuild(home->getBuildByBid(3, 1));
    EXPECT_EQ(queue[0]->build, nullptr);
}

TEST_F(KvHomeInfoTest, BuildingsJoinConnectedRoadsAlongTheirSides) {
    // A road tile touching the house's lower-left edge, then the same unconnected.
    home->readbuildJosn(("{" + block("Build|upFuncBuild", {"[3,5,10,1001,1,0,0,-1,0,\"0\"]"}) + "," +
                         block("Build|upRoadBuild", {"[20,4,12,88101,1]", "[21,15,30,88101,1]"}) + "}")
                            .c_str());
    KvBuildId* house = home->getBuildByBid(3, 1);
    KvBuildId* road = home->getBuildByBid(20, 2);
    EXPECT_TRUE(house->roadAtBulidSide(road));
    EXPECT_FALSE(house->roadAtBulidSide(home->getBuildByBid(21, 2)));
    home->setAllBuildJoin();
    EXPECT_EQ(house->joined, 1);
    road->joined = 0;
    home->setBuildJoin(house);
    EXPECT_EQ(house->joined, 0);
}

TEST_F(KvHomeInfoTest, CatalogueAndLevelRecordsFromTheDatabase) {
    std::vector<KvBuildRes*> tab;
    home->getcatelist(0, tab, true);
    std::vector<int> ids;
    for (const KvBuildRes* r : tab)
        ids.push_back(r->id);
    EXPECT_EQ(ids, (std::vector<int>{101001, 111001, 112101}));
    tab.clear();
    home->getcatelist(1, tab, false);
    ASSERT_EQ(tab.size(), 3u);
    EXPECT_EQ(tab[0]->id, 103001);
    EXPECT_EQ(tab[0]->statePic2, "build_3001_2.png");
    EXPECT_EQ(tab[2]->need_lv, 5);
    for (const KvBuildRes* r : home->getCatalogue()) {
        EXPECT_NE(r->id, 188201);
        EXPECT_NE(r->id, 188301);
    }
    std::vector<int> opened;
    home->getcatelist(5, opened);
    EXPECT_EQ(opened, (std::vector<int>{3007, 4007}));
    EXPECT_EQ(home->getBuildCateType(home->getBuildRes(111001)), 0);
    EXPECT_EQ(home->getBuildCateType(home->getBuildRes(104007)), 2);
    EXPECT_EQ(home->getBuildCateType(home->getBuildRes(108002)), 3);

    // A kind outside the catalogue, and one with no row at all.
    EXPECT_EQ(home->getBuildRes(188105)->pic, "road_1_5.png");
    EXPECT_EQ(home->getBuildRes(188105)->pic3, "drawing_88101.jpg");
    EXPECT_EQ(home->getBuildRes(177777)->name, "xxx");
    EXPECT_EQ(home->getSurfaceRes(3)->size, 2);
    EXPECT_EQ(home->getSurfaceRes(42)->pic, "surface_1.png");

    KvBuildAttriRes* farm = home->getBuildAttriRes(kFarm, 2);
    ASSERT_NE(farm, nullptr);
    EXPECT_EQ(farm->need_user_lv, 2);
    ASSERT_EQ(farm->need_res.size(), 1u);
    EXPECT_EQ(farm->need_res[0].id, 5001);
    EXPECT_EQ(farm->need_res[0].amount, 400);
    EXPECT_EQ(farm->out1, 5003);
    EXPECT_EQ(farm->out2, 60);
    EXPECT_EQ(farm->out3, 10);
    EXPECT_EQ(farm->out4, 600u);
    EXPECT_EQ(home->getBuildAttriRes(kFarm, 2), farm);
    EXPECT_EQ(home->getBuildAttriRes(kFarm, 9), nullptr);
    // Rows, and levels without one, are asked once: a city full of them asks nothing more.
    const std::size_t asked = KvDatabase::shareDataBase()->statementsPrepared();
    for (int i = 0; i < 500; ++i) {
        EXPECT_EQ(home->getBuildAttriRes(kFarm, 9), nullptr);
        EXPECT_EQ(home->getBuildAttriRes(kFarm, 2), farm);
    }
    EXPECT_EQ(KvDatabase::shareDataBase()->statementsPrepared(), asked);

    ASSERT_NE(home->getBuildHouseRes(2), nullptr);
    EXPECT_EQ(home->getBuildHouseRes(2)->need.size(), 2u);
    EXPECT_EQ(home->getBuildHouseRes(9), nullptr);
    addAt(kHouse, 5, 10)->level = 2;
    addAt(kHouse, 9, 10)->level = 3;
    EXPECT_EQ(home->getNeedMaxResource(5004), 5 + 10);
    EXPECT_EQ(home->getNeedMaxResource(5003), 20 + 40);
    EXPECT_FALSE(home->have8House());

    const KvBuildCartoon* cartoon = home->getCartoon(12001);
    ASSERT_NE(cartoon, nullptr);
    EXPECT_EQ(cartoon->frames, (std::vector<int>{8, 6}));
    EXPECT_EQ(home->getCartoon(1001), nullptr);
}

TEST_F(KvHomeInfoTest, DefaultCityFromTheInitialBuildingList) {
    home->clearbuild();
    ASSERT_TRUE(home->load());
    const std::size_t tiles = home->getObjects().size();
    ASSERT_TRUE(home->loadbuild("builds.txt"));
    EXPECT_EQ(home->getObjects().size(), tiles + 18);
    EXPECT_EQ(home->getRoads().size(), 9u);
    KvBuildId* main = home->getObjects()[tiles].get();
    EXPECT_EQ(main->id, KvBuildId::kMainBuilding);
    EXPECT_EQ(main->level, 1);
    ASSERT_NE(main->levelRecord, nullptr);
    EXPECT_FALSE(home->loadbuild("no_such_builds.txt"));

    // Only three-part entries inside the map become objects.
    home->clearbuild();
    home->loadbuildText("1001,3,4|1001,3|x|1001,300,4|3001,5,6,7|8001,2,2");
    EXPECT_EQ(home->getObjects().size(), 2u);
}

// Ids near the int limit and roads in column 0 used to be undefined behaviour (signed overflow, a
// shifted negative); the sanitizer build of this test catches them.
TEST_F(KvHomeInfoTest, HostileIdsAndRoadsAtTheEdgeAreReadWithoutOverflow) {
    home->clearbuild();
    home->loadbuildText("2147483000,3,4|2147483647,3,5|-2147483648,3,6|1001,3,7");
    ASSERT_EQ(home->getObjects().size(), 1u);
    EXPECT_EQ(home->getObjects()[0]->id, 101001);

    home->clearbuild();
    home->readbuildJosn(
        ("{" + block("Build|upRoadBuild", {"[1,0,10,88101,1]", "[2,0,11,88101,1]", "[3,0,9,88101,1]"}) + "," +
         block("Build|upFuncBuild", {"[7,5,10,2147483647,1,0,0,-1,0,\"0\"]"}) + "}")
            .c_str());
    ASSERT_NE(home->getBuildByBid(1, 2), nullptr);
    // Row 10 is even: its sides lie in columns -1 and 0, and only the two in column 0 hold roads.
    EXPECT_EQ(home->getBuildByBid(1, 2)->roadCount, 2);
    // The building of a kind past the limit keeps no wrapped-around id.
    for (const auto& object : home->getObjects())
        EXPECT_GE(object->id, 0);
}

} // namespace
} // namespace Korvane
