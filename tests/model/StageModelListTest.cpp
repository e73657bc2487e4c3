// The campaign model's chapters and the normal stages of the position file: placement from the
// file, ids too large for a stage, rows loaded on demand and the next stage after a cleared one.
#include "model/StageModelList.h"

#include "engine/AutoreleasePool.h"

#include <gtest/gtest.h>

#include "ModelTestEnv.h"

using Korvane::StageModel;
using Korvane::StageModelList;

TEST(StageModelListTest, StagesFromThePositionFileWithRowsOnDemand) {
    ModelTestEnv::ensure();
    StageModelList* stages = StageModelList::instance();
    // Other tests of this program may have read rows already.
    stages->unloadRows();
    EXPECT_EQ(stages->stageCount(), 6u);
    EXPECT_EQ(stages->getStage(100000), nullptr);
    StageModel* first = stages->getStage(101);
    ASSERT_NE(first, nullptr);
    EXPECT_FLOAT_EQ(first->position.x, 60);
    EXPECT_FLOAT_EQ(first->position.y, 32);
    EXPECT_EQ(first->display, 1);
    EXPECT_EQ(first->res, nullptr);

    ASSERT_EQ(stages->getStageByID(101), first);
    ASSERT_NE(first->res, nullptr);
    EXPECT_EQ(first->res->name, "涿郡");
    EXPECT_EQ(first->res->rewards, (std::vector<int>{1, 13}));
    EXPECT_EQ(stages->getStageByID(1101), nullptr);

    EXPECT_EQ(stages->getStageByNeedID(101), stages->getStage(102));
    EXPECT_EQ(stages->getStageByNeedID(301), nullptr);
    EXPECT_EQ(stages->getChatperInfoByID(3).difficulty, 2);
    EXPECT_EQ(stages->getChatperInfoByID(1).pic0, "chapter_1.png");
    EXPECT_EQ(stages->getChatperInfoByID(9).id, 0);
    EXPECT_EQ(stages->getInvadeNum(), 3);
    eng::AutoreleasePool::instance().drain();
}
