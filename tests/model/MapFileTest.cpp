// The home city's binary map file: cells decoded one by one, the first layer skipped, and files
// whose data cannot hold what their header announces refused before anything is placed.
#include "engine/AutoreleasePool.h"
#include "model/KvBuildRes.h"
#include "model/KvByteReader.h"
#include "model/KvHomeInfo.h"

#include "HomeMapFixture.h"
#include "ModelTestEnv.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

namespace Korvane {
namespace {

class MapFileTest : public ::testing::Test {
protected:
    KvHomeInfo* home = nullptr;

    void SetUp() override {
        ModelTestEnv::ensure();
        home = KvHomeInfo::getHomeInfo();
        home->clearbuild();
    }
    void TearDown() override {
        home->clearbuild();
        eng::AutoreleasePool::instance().drain();
    }

    bool loadBytes(const std::string& bytes) { return home->loadMapData(bytes.data(), bytes.size()); }
};

TEST_F(MapFileTest, SmallMapDecodedCellByCell) {
    // Row by row from row 0, each row from column 0; only 1 to 99999 place a landform tile.
    const std::string bytes = HomeMapFixture::mapFile(
        3, 4, {{{0, 0}, 1}, {{2, 0}, 100000}, {{1, 1}, 99999}, {{0, 2}, -5}, {{2, 2}, 3}, {{1, 3}, 2}});
    ASSERT_TRUE(loadBytes(bytes));
    EXPECT_TRUE(home->isMapLoaded());
    EXPECT_EQ(MAP_WIDTH, 3);
    EXPECT_EQ(MAP_HEIGHT, 4);
    EXPECT_FLOAT_EQ(MAP_SIZE.width, 105.0f);
    EXPECT_FLOAT_EQ(MAP_SIZE.height, 35.0f);

    struct Cell {
        int id, col, row;
    };
    const Cell expected[] = {{1, 0, 0}, {99999, 1, 1}, {3, 2, 2}, {2, 1, 3}};
    const auto& objects = home->getObjects();
    ASSERT_EQ(objects.size(), 4u);
    for (std::size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        const KvBuildId& tile = *objects[i];
        EXPECT_EQ(tile.id, expected[i].id);
        EXPECT_EQ(tile.col, expected[i].col);
        EXPECT_EQ(tile.row, expected[i].row);
        ASSERT_NE(tile.res, nullptr);
        EXPECT_EQ(tile.serverId, 0u);
        // Anchored at its cell, lowered by the footprint beyond one tile.
        const int s = tile.size();
        const eng::Point cell = nodeToPoint(tile.col, tile.row);
        EXPECT_FLOAT_EQ(tile.anchor().x, cell.x);
        EXPECT_FLOAT_EQ(tile.anchor().y, cell.y - (s - 1) * 17.5f);
        EXPECT_EQ(tile.zOrder, s + tile.row + 137);
    }
    // Kinds come from the surface table in one query; unknown ones get the stand-in picture.
    EXPECT_EQ(objects[0]->res->name, "草地");
    EXPECT_EQ(objects[2]->res->size, 2);
    EXPECT_EQ(objects[2]->res->pic, "surface_3.png");
    EXPECT_EQ(objects[1]->res->name, "xxx");
    EXPECT_EQ(objects[1]->res->pic, "surface_1.png");
    EXPECT_TRUE(home->getRoads().empty());
}

TEST_F(MapFileTest, FilesThatCannotHoldTheirGridAreRefused) {
    ASSERT_TRUE(loadBytes(HomeMapFixture::mapFile(2, 2, {{{0, 0}, 1}})));
    home->clearbuild();

    std::string shortByOneCell = HomeMapFixture::mapFile(5, 5, {{{4, 4}, 1}});
    shortByOneCell.resize(shortByOneCell.size() - 4);
    std::string huge;
    HomeMapFixture::putInt(huge, 0x7fffffff);
    HomeMapFixture::putInt(huge, 0x7fffffff);
    huge.append(64, '\1');
    std::string negative;
    HomeMapFixture::putInt(negative, -3);
    HomeMapFixture::putInt(negative, 4);
    negative.append(200, '\0');
    std::string zero;
    HomeMapFixture::putInt(zero, 0);
    HomeMapFixture::putInt(zero, 0);
    // 91 x 91 cells need 66,256 bytes: more than a map file can hold.
    const std::string tooLong = HomeMapFixture::mapFile(91, 91);

    const std::string cases[] = {"",     std::string("\x02\0\0\0", 4), shortByOneCell, huge, negative, zero,
                                 tooLong};
    for (const std::string& bytes : cases) {
        SCOPED_TRACE(bytes.size());
        EXPECT_FALSE(loadBytes(bytes));
        EXPECT_TRUE(home->getObjects().empty());
        EXPECT_EQ(MAP_WIDTH, 2);
        EXPECT_EQ(MAP_HEIGHT, 2);
    }
    // The largest grid that fits in 65,535 bytes still loads.
    ASSERT_TRUE(loadBytes(HomeMapFixture::mapFile(90, 91, {{{89, 90}, 4}})));
    ASSERT_EQ(home->getObjects().size(), 1u);
    EXPECT_EQ(home->getObjects()[0]->col, 89);
    EXPECT_EQ(home->getObjects()[0]->row, 90);
}

TEST_F(MapFileTest, ByteReaderNeverReadsPastItsLength) {
    const char bytes[6] = {1, 0, 0, 0, 9, 9};
    KvByteReader* reader = KvByteReader::create(bytes, sizeof bytes);
    ASSERT_NE(reader, nullptr);
    EXPECT_EQ(reader->getLength(), 6);
    int32_t v = 0;
    EXPECT_TRUE(reader->readInt32(v));
    EXPECT_EQ(v, 1);
    EXPECT_FALSE(reader->readInt32(v));
    EXPECT_EQ(v, 1);
    EXPECT_FALSE(reader->skip(3));
    EXPECT_TRUE(reader->skip(2));
    EXPECT_EQ(reader->remaining(), 0u);
    const std::string big(65536, 'x');
    EXPECT_EQ(KvByteReader::create(big.data(), big.size()), nullptr);
    EXPECT_NE(KvByteReader::create(big.data(), 65535), nullptr);
}

TEST_F(MapFileTest, SampleMapIsFoundThroughTheFileSearch) {
    ASSERT_TRUE(home->load());
    EXPECT_EQ(MAP_WIDTH, 30);
    EXPECT_EQ(MAP_HEIGHT, 60);
    // The sample's readable source says what each cell holds.
    std::ifstream source(std::string(KV_SOURCE_DIR) + "/assets/cmake/home_map.txt");
    int width = 0;
    int height = 0;
    source >> width >> height;
    std::size_t tiles = 0;
    for (int i = 0; i < width * height; ++i) {
        int v = 0;
        source >> v;
        if (v > 0) ++tiles;
    }
    EXPECT_EQ(home->getObjects().size(), tiles);
    EXPECT_EQ(home->getObjects()[0]->id, 2);
}

} // namespace
} // namespace Korvane
