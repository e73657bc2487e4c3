// The campaign model's chapters and the normal stages of the position file: placement from the
// file, ids too large for a stage, rows loaded on demand and the next stage after a cleared one.
#include "model/StageModelList.h"

#include "engine/AutoreleasePool.h"
#include "frame/KvRCHelper.h"
#include "frame/net/PostInfo.h"
#include "model/PackList.h"
#include "model/StageModelListDelegate.h"
#include "model/UserData.h"

#include <gtest/gtest.h>

#include "ModelTestEnv.h"

#include <string>
#include <vector>

using Korvane::StageModel;
using Korvane::StageModelList;

// Checks the shared stage model from two sides: what it reads from the position file and the sheet
// rows, and what it does with server replies handed straight to onHttpPostBack. The first test
// queries the model directly, while the fixture tests start from unloaded rows and record the
// delegate's callbacks. The model, bag and user data are singletons that outlive each test, so
// their state has to be reset around a test. Call order matters too: rows load on demand, and a
// chapter's list depends on whether it was asked for before.
TEST(StageModelListTest, StagesFromThePositionFileWithRowsOnDemand) {
    ModelTestEnv::ensure();
    StageModelList* stages = StageModelList::instance();
    // Other tests of this program may have read rows already.
    stages->unloadRows();
    EXPECT_EQ(stages->stageCount(), 9u);
    EXPECT_EQ(stages->getStage(100000), nullptr);
    StageModel* first = stages->getStage(101);
    ASSERT_NE(first, nullptr);
    EXPECT_FLOAT_EQ(first->position.x, 60);
    EXPECT_FLOAT_EQ(first->position.y, 32);
    EXPECT_EQ(first->display, 1);
    // getStage only finds the placed stage and leaves its row unread. This holds only because
    // unloadRows ran first; a row read by an earlier test would make res non-null here.
    EXPECT_EQ(first->res, nullptr);

    // getStageByID returns the same object as getStage but fills its row, so the pointer taken
    // earlier now sees res as well.
    ASSERT_EQ(stages->getStageByID(101), first);
    ASSERT_NE(first->res, nullptr);
    EXPECT_EQ(first->res->name, "涿郡");
    EXPECT_EQ(first->res->rewards, (std::vector<int>{1, 13}));
    EXPECT_EQ(stages->getStageByID(1101), nullptr);

    EXPECT_EQ(stages->getStageByNeedID(101), stages->getStage(102));
    // Having a higher id in the chapter is not enough to be next: 302 exists, yet nothing follows
    // 301 here.
    EXPECT_EQ(stages->getStageByNeedID(301), nullptr);
    EXPECT_EQ(stages->getChatperInfoByID(3).difficulty, 2);
    EXPECT_EQ(stages->getChatperInfoByID(1).pic0, "chapter_1.png");
    // An unknown chapter comes back as a record with id 0, so callers test the id.
    EXPECT_EQ(stages->getChatperInfoByID(9).id, 0);
    EXPECT_EQ(stages->getInvadeNum(), 3);
    eng::AutoreleasePool::instance().drain();
}

namespace {

using Korvane::PostInfo;

// Records one word per callback in order of arrival, so a test can check which replies reached the
// listener, how often and in what sequence.
struct StageCalls : Korvane::StageModelListDelegate {
    std::vector<std::string> calls;
    void getEliteStageBack() override { calls.push_back("elite"); }
    void buyEliteBack() override { calls.push_back("buy"); }
    void doGetInvadeRankBack() override { calls.push_back("reward"); }
    void getUserInvadeBack() override { calls.push_back("user"); }
    void invadeRankBack() override { calls.push_back("rank"); }
};

class StageModelListReplyTest : public ::testing::Test {
protected:
    void SetUp() override {
        ModelTestEnv::ensure();
        stages = StageModelList::instance();
        stages->unloadRows();
        stages->initParam();
        stages->listener = &calls;
    }
    void TearDown() override {
        // The listener points at a member of the fixture, which is destroyed after this method.
        // The singleton would keep a dangling pointer if it were not cleared here.
        stages->listener = nullptr;
        stages->initParam();
        eng::AutoreleasePool::instance().drain();
    }
    // Feeds a reply to the model without any network. The command id picks the handler: 178 elite
    // stages, 179 buying, 227 ranking reward, 228 the user's invasion record, 230 the ranking.
    void deliver(int cmd, const std::string& reply, int status = PostInfo::Success) {
        PostInfo* info = PostInfo::create();
        info->cmdId = cmd;
        info->status = status;
        info->reply = reply;
        stages->onHttpPostBack(info);
    }
    static std::vector<int> ids(const std::vector<StageModel*>& list) {
        std::vector<int> out;
        for (StageModel* s : list)
            out.push_back(s->id);
        return out;
    }

    StageModelList* stages = nullptr;
    StageCalls calls;
};

} // namespace

TEST_F(StageModelListReplyTest, PositionsRewardIdsAndChapterSheets) {
    StageModel* xiapi = stages->getStageByID(302);
    ASSERT_NE(xiapi, nullptr);
    EXPECT_FLOAT_EQ(xiapi->position.x, 150);
    EXPECT_FLOAT_EQ(xiapi->position.y, 200);
    struct Rewards {
        int stage;
        std::vector<int> ids;
    };
    for (const Rewards& r : {Rewards{302, {}}, Rewards{303, {301}}, Rewards{102, {1, 3}}, Rewards{305, {}}}) {
        StageModel* stage = stages->getStageByID(r.stage);
        ASSERT_NE(stage, nullptr) << r.stage;
        ASSERT_NE(stage->res, nullptr) << r.stage;
        EXPECT_EQ(stage->res->rewards, r.ids) << r.stage;
    }
    // A stage without a y keeps 0 there.
    EXPECT_FLOAT_EQ(stages->getStage(305)->position.y, 0);
    // In the sheet but not on the map: no stage.
    EXPECT_EQ(stages->getStageByID(304), nullptr);

    std::vector<Korvane::KvChatperRes> chapters;
    stages->getChatperByDif(1, chapters);
    ASSERT_EQ(chapters.size(), 2u);
    EXPECT_EQ(chapters[1].id, 2);
    int era = 0;
    int difficulty = 0;
    // The results come back through the two references and the return value tells whether the
    // chapter exists, so a caller must check it before using them.
    EXPECT_TRUE(stages->getEraAndDiff(3, era, difficulty));
    EXPECT_EQ(era, 2);
    EXPECT_EQ(difficulty, 2);
    EXPECT_FALSE(stages->getEraAndDiff(99, era, difficulty));
    EXPECT_EQ(stages->getStageName(202), "虎牢关");
    EXPECT_EQ(stages->getStageName(9999), "");
    // An id that came from outside is a bound value, never SQL.
    EXPECT_EQ(stages->getStageName(0), "");
    std::string name;
    int chapter = 0;
    EXPECT_TRUE(stages->getNameAndCid(1201, name, chapter));
    EXPECT_EQ(name, "虎牢关·精英");
    EXPECT_EQ(chapter, 2);

    EXPECT_TRUE(stages->LoadTellDB(101));
    ASSERT_EQ(stages->tells().size(), 3u);
    EXPECT_EQ(stages->tells()[0].talker, "刘备");
    EXPECT_EQ(stages->tells()[1].pos, 1);
    // A stage without tells returns false and also empties the list, so the three tells of stage
    // 101 do not linger.
    EXPECT_FALSE(stages->LoadTellDB(103));
    EXPECT_TRUE(stages->tells().empty());
}

// The order depends on whether the chapter's rows are loaded, so this relies on SetUp having
// unloaded them. The first call gives 301, 302, 303, 305; the second gives 303 first, as the
// position file has it. An unknown chapter adds nothing to the list.
TEST_F(StageModelListReplyTest, NormalStagesInQueryOrderFirstAndFileOrderLater) {
    std::vector<StageModel*> first;
    stages->getStageByChatper(3, first);
    EXPECT_EQ(ids(first), (std::vector<int>{301, 302, 303, 305}));
    std::vector<StageModel*> again;
    stages->getStageByChatper(3, again);
    EXPECT_EQ(ids(again), (std::vector<int>{303, 301, 302, 305}));
    std::vector<StageModel*> none;
    stages->getStageByChatper(42, none);
    EXPECT_TRUE(none.empty());
}

TEST_F(StageModelListReplyTest, EliteCountersAndTheJumpTarget) {
    std::vector<StageModel*> elites;
    stages->getEliteByChatper(2, elites);
    EXPECT_EQ(ids(elites), (std::vector<int>{1201, 1203, 1205}));
    std::vector<StageModel*> again;
    stages->getEliteByChatper(2, again);
    // Compares pointers, not ids: a second query must return the same elite objects, because
    // replies write their counters into them.
    EXPECT_EQ(again, elites);
    // Elite stages are kept apart from the normal ones, so getStage does not find 1203 while
    // getEliteStageByID does.
    EXPECT_EQ(stages->getStage(1203), nullptr);
    ASSERT_EQ(stages->getEliteStageByID(1203), elites[1]);

    // The bare 7 is skipped and 4444 matches no elite, so neither changes a stage. The jump target
    // ends on 1205, the last entry that matches, and 1201 stays unloaded because the reply does
    // not name it.
    deliver(178,
            R"({"state":1,"pve|getelitestage":{"stage":[{"s_id":1203,"war_num":2,"add_num":1,"buy_num":1,)"
            R"("score":3},7,{"s_id":1205,"war_num":1},{"s_id":4444,"war_num":9}]}})");
    EXPECT_EQ(calls.calls, (std::vector<std::string>{"elite"}));
    EXPECT_EQ(elites[1]->war_num, 2);
    EXPECT_EQ(elites[1]->score, 3);
    EXPECT_EQ(elites[1]->loaded, 1);
    EXPECT_EQ(elites[0]->loaded, 0);
    EXPECT_EQ(stages->jumpStageId, 1205);
    EXPECT_EQ(stages->jumpChapterId, 2);

    // A jump target already set stays.
    stages->jumpStageId = 1201;
    stages->jumpChapterId = 2;
    deliver(178, R"({"pve|getelitestage":{"stage":[{"s_id":1205,"war_num":4}]}})");
    EXPECT_EQ(stages->jumpStageId, 1201);
    EXPECT_EQ(elites[2]->war_num, 4);

    // No stage found: the target stays 0.
    stages->initParam();
    deliver(178, R"({"pve|getelitestage":{"stage":[{"s_id":9}]}})");
    EXPECT_EQ(stages->jumpStageId, 0);
    // Three elite replies gave three calls. The listener is told even when no stage matched, and
    // initParam left it registered.
    EXPECT_EQ(calls.calls.size(), 3u);

    // clearData resets the counters but keeps the elite objects, so pointers held from before
    // remain usable.
    stages->clearData();
    EXPECT_EQ(elites[1]->war_num, 0);
    EXPECT_EQ(elites[1]->loaded, 0);

    deliver(179, R"({"pve|buyelite":{"is_ok":0}})");
    deliver(179, R"({"pve|buyelite":{"is_ok":1}})");
    deliver(178, R"({"state":1})");
    deliver(178, R"({"pve|getelitestage":{"stage":[]}})", PostInfo::ServerError);
    // The count goes from 3 to 4 over these four replies. The two buy replies give a single call,
    // and an elite reply without its block or with a failed status gives none.
    EXPECT_EQ(calls.calls.size(), 4u);
    EXPECT_EQ(calls.calls.back(), "buy");
}

TEST_F(StageModelListReplyTest, InvasionRecordRowsAndRankings) {
    // The argument is the number already reached, not a row id: 1 gives the row with id 2. Asking
    // again returns the same object, and 77 lies past the last row and gives null.
    Korvane::KvInvadeRes* second = stages->getInvadeDB(1);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->id, 2);
    EXPECT_EQ(second->rewards, (std::vector<int>{1, 3}));
    EXPECT_EQ(stages->getInvadeDB(1), second);
    ASSERT_NE(stages->getInvadeDB(2), nullptr);
    EXPECT_TRUE(stages->getInvadeDB(2)->rewards.empty());
    EXPECT_EQ(stages->getInvadeDB(77), nullptr);

    deliver(228, R"({"barbarians|getuserinvade":{"userInvade":{"uid":7,"top_num":1,"top_time":99,"rank":4,)"
                 R"("is_get":1},"latest":[{"uid":3,"name":"Ann","top_num":2},"x",{"uid":5,"name":"Bo"}]}})");
    EXPECT_EQ(stages->invadeModel().uid, 7);
    EXPECT_EQ(stages->invadeModel().rank, 4);
    // The next row follows from top_num: a value of 1 leads to the row that getInvadeDB(1)
    // returned.
    EXPECT_EQ(stages->invadeModel().next, second);
    ASSERT_EQ(stages->latestList().size(), 2u);
    EXPECT_EQ(stages->latestList()[1].name, Korvane::KvRCHelper::utf8ToChinaString("Bo"));
    EXPECT_EQ(stages->latestList()[1].uid, 5);
    // A block that is a string instead of an object is dropped without a callback, which is why
    // the final list of calls holds "user" only once.
    deliver(228, R"({"barbarians|getuserinvade":"broken"})");

    deliver(230, R"({"barbarians|invaderank":{"list":[{"uid":1,"name":"A","top_num":3,"top_time":5},[1],)"
                 R"({"uid":2,"name":"B","top_num":2}]}})");
    ASSERT_EQ(stages->rankList().size(), 2u);
    EXPECT_EQ(stages->rankList()[0].position, 1);
    // Positions count the entries that were kept. The malformed [1] is skipped, so B gets position
    // 2 although it stands third in the reply.
    EXPECT_EQ(stages->rankList()[1].position, 2);
    EXPECT_EQ(stages->rankList()[1].uid, 2);
    EXPECT_EQ(stages->rankList()[0].top_time, 5);
    EXPECT_EQ(calls.calls, (std::vector<std::string>{"user", "rank"}));
}

TEST_F(StageModelListReplyTest, RankingRewardFillsTheBagAndAddsPrestige) {
    Korvane::PackList* bag = Korvane::PackList::instance();
    // Emptying the bag first means that an item found at position 1 later can only come from this
    // reply.
    bag->clearData();
    bag->setPackLen(3);
    Korvane::UserData* user = Korvane::UserData::instance();
    user->setPrestige(40);
    // One reply feeds three places: the reward list, the prestige (40 + 20 = 60) and, through the
    // package block, the bag. The entry [3,3001] lacks its third number and is skipped, so two
    // rewards remain and the second is [3,3001,2].
    deliver(
        227,
        R"({"barbarians|dogetinvaderank":{"reward":[[1,5001,100],[3,3001],[3,3001,2]],"get_prestige":20},)"
        R"("Package|upPackageItem":{"info":[{"id":9,"pos":1,"item_id":3001,"item_type":3,"item_num":2}]}})");
    ASSERT_EQ(stages->invadeRewards().size(), 2u);
    EXPECT_EQ(stages->invadeRewards()[1].type, 3);
    EXPECT_EQ(stages->invadeRewards()[1].num, 2);
    EXPECT_EQ(user->getPrestige(), 60);
    ASSERT_NE(bag->getItemByPos(1), nullptr);
    // Without get_prestige the prestige stays.
    deliver(227, R"({"barbarians|dogetinvaderank":{"reward":[]}})");
    // Each reply replaces the reward list instead of adding to it, so an empty one clears the two
    // earlier rewards and still calls the listener.
    EXPECT_TRUE(stages->invadeRewards().empty());
    EXPECT_EQ(user->getPrestige(), 60);
    EXPECT_EQ(calls.calls, (std::vector<std::string>{"reward", "reward"}));
    bag->clearData();
    user->clearData();
}
