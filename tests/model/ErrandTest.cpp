// The quest update block that replies carry, through the controller to the main and officer quest
// models: a new quest loads its sheet row, the same quest only refreshes progress, deletions by
// record id, and the logout reset.
#include "model/Errand.h"

#include "engine/AutoreleasePool.h"
#include "frame/KvJsonParser.h"
#include "model/MainErrandDelegate.h"
#include "model/MainErrandModel.h"
#include "model/OfficerTaskListModel.h"
#include "model/GuideConfig.h"

#include <gtest/gtest.h>

#include "ModelTestEnv.h"

using namespace Korvane;

namespace {

struct Listener : MainErrandDelegate {
    int calls = 0;
    void onMainErrandSel(unsigned code) override {
        ++calls;
        EXPECT_EQ(code, 9000u);
    }
};

class ErrandTest : public ::testing::Test {
protected:
    void SetUp() override {
        ModelTestEnv::ensure();
        Errand::instance()->clearData();
        MainErrandModel::instance()->listeners.push_back(&listener);
    }
    void TearDown() override {
        MainErrandModel::instance()->destroy(&listener);
        Errand::instance()->clearData();
        eng::AutoreleasePool::instance().drain();
    }
    void apply(const char* reply) {
        Errand::instance()->updateCurErrandInfo(KvJsonParser::readJsonObject(reply));
    }

    Listener listener;
};

} // namespace

TEST_F(ErrandTest, MainQuestLoadsItsRowAndRefreshesProgress) {
    MainErrandModel* main = MainErrandModel::instance();
    apply(R"({"Errand|upCurErrandInfo":{"info":[{"id":11,"e_id":2,"e_type":1,"status":0,"end_time":50,)"
          R"("completion_status":[[0,3]]}]}})");
    EXPECT_EQ(main->getQuestId(), 2);
    EXPECT_EQ(main->info().name, "广积粮草");
    EXPECT_EQ(main->info().open_fdo(), (std::vector<int>{101}));
    ASSERT_EQ(main->completion().size(), 1u);
    EXPECT_EQ(main->completion()[0].progress, 3);
    EXPECT_TRUE(Errand::instance()->isHaveMainTask());

    apply(R"({"Errand|upCurErrandInfo":{"info":[{"id":11,"e_id":2,"e_type":1,"status":1,)"
          R"("completion_status":[[1,5]]}]}})");
    EXPECT_TRUE(main->getStatus());
    EXPECT_TRUE(main->completion()[0].done);
    EXPECT_EQ(main->info().e_id, 2);
    EXPECT_EQ(listener.calls, 2);

    // Deleting the current record clears it; the model stays loaded.
    apply(R"({"Errand|upCurErrandInfo":{"del":[11]}})");
    EXPECT_EQ(main->getQuestId(), 0);
    EXPECT_TRUE(main->checkComplete(999));
    EXPECT_EQ(listener.calls, 3);
    apply(R"({"Errand|upCurErrandInfo":{"del":[11]}})");
    EXPECT_EQ(listener.calls, 3);
}

TEST_F(ErrandTest, OfficerQuestsAreKeptByQuestIdAndRemovedByRecordId) {
    OfficerTaskListModel* officer = OfficerTaskListModel::instance();
    apply(R"({"Errand|upCurErrandInfo":{"info":[{"id":21,"e_id":1,"e_type":2},{"id":22,"e_id":2,"e_type":2},)"
          R"({"id":23,"e_id":777,"e_type":2}]}})");
    EXPECT_EQ(officer->count(), 3u);
    EXPECT_EQ(officer->getOfficerTaskModelByEid(777)->info.e_id, 0);
    EXPECT_EQ(listener.calls, 0);
    apply(R"({"Errand|upCurErrandInfo":{"del":[22]}})");
    EXPECT_EQ(officer->count(), 2u);
    EXPECT_EQ(officer->getOfficerTaskModelByEid(2), nullptr);
    Errand::instance()->clearData();
    EXPECT_EQ(officer->count(), 0u);
}

TEST(MainErrandInfoTest, ListsSplitAtBarsAndColons) {
    MainErrandInfo info;
    info.target_text = "7:1001|3:5";
    info.reward_text = "0";
    EXPECT_EQ(info.target(), (std::vector<std::vector<int>>{{7, 1001}, {3, 5}}));
    EXPECT_TRUE(info.reward().empty());
}

// Broken quest blocks: lists that are not lists, ragged completion pairs and a quest the sheet
// lacks give empty or zero values, never a crash.
TEST_F(ErrandTest, BrokenQuestBlocksReadAsEmptyOrZero) {
    MainErrandModel* main = MainErrandModel::instance();
    const char* const replies[] = {
        R"({"Errand|upCurErrandInfo":{"info":5,"del":"x"}})",
        R"({"Errand|upCurErrandInfo":{"info":{"id":1},"del":{"a":1}}})",
        R"({"Errand|upCurErrandInfo":"not an object"})",
        R"({"Errand|upCurErrandInfo":{"info":[7,"x",[1,2]]}})",
    };
    for (const char* reply : replies) {
        apply(reply);
        EXPECT_EQ(main->getQuestId(), 0) << reply;
    }
    apply(R"({"Errand|upCurErrandInfo":{"info":[{"id":31,"e_id":4,"e_type":1,)"
          R"("completion_status":[[1],[],7,[1,9,9]]}]}})");
    ASSERT_EQ(main->getQuestId(), 4);
    ASSERT_EQ(main->completion().size(), 4u);
    EXPECT_TRUE(main->completion()[0].done);
    EXPECT_EQ(main->completion()[0].progress, 0);
    EXPECT_FALSE(main->completion()[1].done);
    EXPECT_FALSE(main->completion()[2].done);
    EXPECT_TRUE(main->completion()[3].done);
    EXPECT_EQ(main->completion()[3].progress, 9);
    // Quest 4 has two targets; the second is not done.
    EXPECT_FALSE(Errand::instance()->isMainComplete());

    apply(
        R"({"Errand|upCurErrandInfo":{"info":[{"id":32,"e_id":9999,"e_type":1,"completion_status":[[1,1]]}]}})");
    EXPECT_EQ(main->getQuestId(), 9999);
    EXPECT_EQ(main->info().e_id, 0);
    EXPECT_TRUE(main->info().name.empty());
    EXPECT_TRUE(Errand::instance()->isMainComplete());
}

// Feature locks follow the quest line: earlier quests' features open, the current and later ones
// locked, anything else open; a feature in both lists counts as open.
TEST_F(ErrandTest, UnlockListsFollowTheCurrentMainQuest) {
    Errand* errand = Errand::instance();
    EXPECT_TRUE(errand->isUnLock(101));
    apply(
        R"({"Errand|upCurErrandInfo":{"info":[{"id":11,"e_id":3,"e_type":1,"completion_status":[[0,0]]}]}})");
    EXPECT_EQ(errand->getOpenList(), (std::vector<int>{12, 13, 101}));
    EXPECT_TRUE(errand->isUnLock(12));
    EXPECT_TRUE(errand->isUnLock(101));
    EXPECT_FALSE(errand->isUnLock(102));
    EXPECT_FALSE(errand->isUnLock(148001));
    EXPECT_TRUE(errand->isUnLock(777));
    EXPECT_EQ(GuideConfig::instance()->getCurrentData(4), (std::vector<int>{104, 202001}));
    EXPECT_TRUE(GuideConfig::instance()->getCurrentData(404).empty());
}
