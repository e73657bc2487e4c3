// The item texts of every item type, each from its own sheet or text table, and the quality names.
#include "model/ItemHelpers.h"

#include "engine/AutoreleasePool.h"
#include "engine/FileUtils.h"
#include "model/PackColorConfig.h"

#include <gtest/gtest.h>

#include "ModelTestEnv.h"

using namespace Korvane;

TEST(ItemHelpersTest, NameDescriptionAndPictureByItemType) {
    ModelTestEnv::ensure();
    struct Case {
        int type;
        int id;
        const char* name;
        const char* desc;
        const char* pic;
    };
    // Id 4242 stands for an item without a row, and gives three empty texts. Types 13, 14, 15 and
    // 10001 get their texts with id 0, so the type alone is enough there. Type 7 has no text of
    // its own.
    const Case cases[] = {
        {1, 5003, "粮食", "", "res_food.png"},
        {1, 4242, "", "", ""},
        {2, 102, "铁枪", "精铁打造的长枪", "equip_102.png"},
        {2, 4242, "", "", ""},
        {3, 3001, "行军令", "恢复5点行动力", "prop_3001.png"},
        {3, 4242, "", "", ""},
        {4, 2, "猛攻", "攻击提升", "tac_atk_big.png"},
        {4, 4242, "", "", ""},
        {5, 8, "骑攻魂", "", "soul_8.png"},
        {5, 4242, "", "", ""},
        {13, 0, "声望", "声望可用于提升官职", "ui_prestige.png"},
        {14, 0, "功勋", "功勋可在功勋商店兑换物品", "ui_cachet.png"},
        {15, 0, "勋章", "勋章是国战荣誉的象征", ""},
        {10001, 0, "", "", "ui_skill_point.jpg"},
        {7, 5001, "", "", ""},
    };
    for (const Case& c : cases) {
        // Joins type and id into one number for the failure message: type 2 with id 102 shows as
        // 200102. The largest, 1000100000, still fits a 32-bit int.
        SCOPED_TRACE(c.type * 100000 + c.id);
        ItemInfo item;
        item.type = c.type;
        item.id = c.id;
        item.num = 3;
        EXPECT_EQ(getItemName(item), c.name);
        EXPECT_EQ(getItemDesc(item), c.desc);
        EXPECT_EQ(getItemPic(item), c.pic);
        // Every picture a helper names is in the sample assets.
        if (*c.pic) {
            // An empty path means the file was not found, so a misspelt picture name fails here
            // even if it matches the expected text.
            EXPECT_FALSE(eng::FileUtils::instance()->fullPathForFilename(c.pic).empty()) << c.pic;
        }
    }
    eng::AutoreleasePool::instance().drain();
}

TEST(ItemHelpersTest, QualityNamesAndColours) {
    ModelTestEnv::ensure();
    PackColorConfig* config = PackColorConfig::instance();
    // Names exist for fewer qualities than colours do: 0, 1 and 6 have none, though QUALITY_COLOR
    // has an entry at 6. A negative quality also gives an empty name.
    EXPECT_EQ(config->getQualityName(0), "");
    EXPECT_EQ(config->getQualityName(1), "");
    EXPECT_EQ(config->getQualityName(2), "优秀");
    EXPECT_EQ(config->getQualityName(5), "传说");
    EXPECT_EQ(config->getQualityName(6), "");
    EXPECT_EQ(config->getQualityName(-1), "");
    EXPECT_EQ(PackColorConfig::QUALITY_COLOR[6], 0xFE9700);
    EXPECT_EQ(PackColorConfig::general[5], 0xF80401);
    eng::AutoreleasePool::instance().drain();
}
