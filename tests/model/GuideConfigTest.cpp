// The quest sheet lookups on the sample rows: one table of quest targets to their line of text with
// the progress shown, the count rules, the feature lists around the current quest and the officer
// quests of a rank.
#include "model/GuideConfig.h"

#include "engine/AutoreleasePool.h"

#include <gtest/gtest.h>

#include "ModelTestEnv.h"

using namespace Korvane;

namespace {

class GuideConfigTest : public ::testing::Test {
protected:
    void SetUp() override { ModelTestEnv::ensure(); }
    // The readers and texts the lookups made are autoreleased; no frame runs here to free them.
    void TearDown() override { eng::AutoreleasePool::instance().drain(); }
    GuideConfig* config = GuideConfig::instance();
};

TEST_F(GuideConfigTest, TargetsReadAsTextWithTheirProgress) {
    struct Case {
        std::vector<int> target;
        int progress;
        const char* text;
    };
    const Case cases[] = {
        {{1, 1001, 2}, 1, "建造2座民居[1/2]"},
        {{1, 1001, 2}, 5, "建造2座民居[2/2]"},
        {{1, 1001, 2}, -1, "建造2座民居"},
        {{2, 3001, 3, 4}, 0, "将4座3级农田[0/4]"},
        // A stage target never counts, even with a known progress.
        {{7, 101, 1}, 1, "攻克涿郡"},
        {{7, 102, 3}, 2, "攻克广宗3次"},
        {{8, 101, 1, 3}, 2, "在涿郡取得3星[2/3]"},
        {{8, 103, 2, 3}, 9, "在曲阳第2关取得3星[3/3]"},
        {{9, 2}, 0, "招募骑兵"},
        {{12, 10}, 4, "主城达到10级"},
        {{16, 0, 3}, 1, "学习3个技能[1/3]"},
        {{16, 2, 5}, 1, "将5级横扫[1/5]"},
        {{17, 6}, 2, "6[2/6]"},
        {{23, 1, 4}, 4, "学会突击[4/4]"},
        {{24}, 0, "任命一名将领"},
        {{35, 102}, 1, "攻克精英关卡广宗"},
        {{43, 0, 2}, 1, "研究兵种科技2次[1/2]"},
        {{43, 102, 2}, 1, "研究骑兵科技2次[1/2]"},
        {{42, 0, 20, 3}, 1, "3名将领达到20级[1/3]"},
        {{44, 500}, 100, "声望达到500"},
        {{46, 12001, 1}, 0, "拥有1座官府[0/1]"},
        // No text for these, nor for a type the sheet does not know.
        {{14, 1, 1}, 1, ""},
        {{18}, 1, ""},
        {{99, 1, 1}, 1, ""},
        {{}, 1, ""},
        // A short target reads its missing numbers as 0.
        {{1}, 0, "建造0座[0/0]"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(config->getTargetDescribe(c.target, c.progress), c.text)
            << "type " << (c.target.empty() ? -1 : c.target[0]) << " progress " << c.progress;
    }
}

TEST_F(GuideConfigTest, ProgressIsClampedAndMinusOneHidesIt) {
    EXPECT_EQ(config->getProgressStr(5, 3), "[3/3]");
    EXPECT_EQ(config->getProgressStr(0, 3), "[0/3]");
    EXPECT_EQ(config->getProgressStr(-1, 3), "");
}

TEST_F(GuideConfigTest, MissingRowsGiveEmptyNames) {
    EXPECT_EQ(config->getTargetDescribe({23, 404, 1}, 0), "学会[0/1]");
    EXPECT_EQ(config->getBuildName(404), "");
    EXPECT_EQ(config->getSolderByScienceID(404), 0);
}

TEST_F(GuideConfigTest, FeaturesOpenOnlyOnceTheQuestIsBehind) {
    // Quest 4 is the current one: its own features are still locked.
    std::vector<int> open = config->getUnLockData(4);
    std::vector<int> locked = config->getLockData(4);
    EXPECT_EQ(open, (std::vector<int>{12, 13, 101, 102, 103}));
    for (int id : {104, 202001, 143001, 203001, 114010, 148001}) {
        EXPECT_NE(std::find(locked.begin(), locked.end(), id), locked.end()) << id;
        EXPECT_EQ(std::find(open.begin(), open.end(), id), open.end()) << id;
    }
    // "0" opens nothing, two ids joined by '|' open both.
    EXPECT_TRUE(config->getCurrentData(25).empty());
    EXPECT_EQ(config->getCurrentData(3), (std::vector<int>{102, 103}));
    EXPECT_TRUE(config->getCurrentData(404).empty());
}

TEST_F(GuideConfigTest, RowsAndOfficerQuests) {
    MainErrandInfo row = config->getMainErrandInfo(4);
    EXPECT_EQ(row.e_id, 4);
    EXPECT_EQ(row.type, 1);
    EXPECT_EQ(row.target(), (std::vector<std::vector<int>>{{7, 101, 1}, {7, 102, 1}}));
    EXPECT_EQ(config->getMainErrandInfo(404).e_id, 0);

    std::vector<MainErrandInfo> rank5 = config->getOfficerTasks(5);
    ASSERT_FALSE(rank5.empty());
    for (const MainErrandInfo& task : rank5)
        EXPECT_EQ(task.need_lv, 5);
    EXPECT_TRUE(config->getOfficerTasks(999).empty());

    SignInGiftBagInfo bag = config->getSigInGiftBagInfo(1);
    EXPECT_EQ(bag.id, 0);
    EXPECT_TRUE(bag.items.empty());
}

} // namespace
