// Naming reward lines against the sample configuration database and common texts: each named type,
// ids of 0 or missing ones, unknown types, and the line left alone when nothing is found.
#include "model/KvStageTip.h"
#include "support/TempFolder.h"

#include "engine/AutoreleasePool.h"
#include "model/StageAward.h"
#include "support/SampleAssets.h"

#include <gtest/gtest.h>

#include <cstdlib>

using namespace Korvane;

namespace {

void useAssetsOnce() {
    static bool done = false;
    if (done) return;
    done = true;
    const std::string& folder = KvTest::programTempFolder("kvstagetip");
    ASSERT_FALSE(folder.empty());
    KvTest::useSampleAssets(folder);
}

} // namespace

TEST(StageTipTest, NamesEachRewardTypeFromItsSource) {
    useAssetsOnce();
    struct Case {
        int type;
        int id;
        bool found;
        const char* name; // null: any non-empty name
        const char* pic;
    };
    const Case cases[] = {
        {13, 0, true, "声望", "ui_prestige.png"},
        {13, 100, true, "声望", "ui_prestige.png"},
        {3, 3001, true, "行军令", "prop_3001.png"},
        {1, 5001, true, "铜钱", "res_coin.png"},
        {5, 1, true, nullptr, "soul_1.png"},
        {3, 0, false, "", ""},
        {1, 0, false, "", ""},
        {5, 0, false, "", ""},
        {3, 99999, false, "", ""},
        {5, 99999, false, "", ""},
        {1, -1, false, "", ""},
        {2, 101, false, "", ""},
        {0, 5001, false, "", ""},
    };
    for (const Case& c : cases) {
        StageAward award;
        award.type = c.type;
        award.id = c.id;
        award.num = 7;
        EXPECT_EQ(KvStageTip::getAward(award), c.found) << c.type << ":" << c.id;
        if (c.name)
            EXPECT_EQ(award.name, c.name) << c.type << ":" << c.id;
        else
            EXPECT_FALSE(award.name.empty()) << c.type << ":" << c.id;
        EXPECT_EQ(award.pic, c.pic) << c.type << ":" << c.id;
        EXPECT_EQ(award.num, 7);
        EXPECT_EQ(award.id, c.id);
    }
    eng::AutoreleasePool::instance().drain();
}
