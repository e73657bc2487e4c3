// Named configuration values are looked up by a bound name: quotes in a name match exactly that
// row and can never widen the query.
#include "model/GlobalConfig.h"

#include "engine/AutoreleasePool.h"

#include <gtest/gtest.h>

#include "ModelTestEnv.h"

using Korvane::GlobalConfig;

TEST(GlobalConfigTest, LooksUpNamesExactly) {
    ModelTestEnv::ensure();
    EXPECT_EQ(GlobalConfig::getValueByName("invade_Num"), "3");
    EXPECT_EQ(GlobalConfig::getValueByName("refresh_npc_ship_time"), "12:00|20:30");
    EXPECT_EQ(GlobalConfig::getValueByName("sample_it's_quoted"), "quoted");
    EXPECT_EQ(GlobalConfig::getValueByName("no_such_name"), "");
    EXPECT_EQ(GlobalConfig::getValueByName("x' or '1'='1"), "");
    EXPECT_EQ(GlobalConfig::getValueByName(""), "");
    eng::AutoreleasePool::instance().drain();
}
