// The union officer rank names come from the union text table; other ranks have none. The world
// map's country tints are fixed.
#include "union/UnionDef.h"

#include "engine/AutoreleasePool.h"
#include "world/WorldDef.h"

#include <gtest/gtest.h>

#include "ModelTestEnv.h"

using Korvane::UnionDef;
using Korvane::WorldDef;

TEST(UnionDefTest, OfficerNamesOfTheThreeRanks) {
    ModelTestEnv::ensure();
    EXPECT_EQ(UnionDef::getOfficerName(1), "军团长");
    EXPECT_EQ(UnionDef::getOfficerName(9), "副军团长");
    EXPECT_EQ(UnionDef::getOfficerName(10), "精英");
    EXPECT_EQ(UnionDef::getOfficerName(2), "");
    EXPECT_EQ(UnionDef::getOfficerName(0), "");
    eng::AutoreleasePool::instance().drain();
}

TEST(WorldDefTest, AreaColoursByCountry) {
    EXPECT_EQ(WorldDef::AREA_COLOR[0], eng::Color3B(180, 159, 97));
    EXPECT_EQ(WorldDef::AREA_COLOR[3], eng::Color3B(26, 92, 171));
}
