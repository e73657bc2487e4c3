// The elite sweep panel on the sample stages: the stages taken up to the chapter being fought, the
// cost, one stage passed each half second with its rewards summed, and the end of the countdown.
#include "BattleTestKit.h"

#include "battle/KvEliteHangUp.h"
#include "engine/LabelTTF.h"
#include "model/KvChatperRes.h"
#include "ui/KvButton.h"
#include "ui/KvColorLabel.h"

using namespace Korvane;

namespace {

// Shows the sweep panel over chosen chapters, calls its button handler directly and moves the test
// clock to see what each passed stage changes. The fixture keeps its own copies of the chapters
// and lends the panel pointers to them. The checkpoint has to be set before open(), as the number
// of stages is read straight after it. The hang-up button then starts the sweep, and advance()
// brings its ticks.
class KvEliteHangUpTest : public BattleTestKit::SceneFixture {
protected:
    KvEliteHangUp* open(const std::vector<int>& chapterIds) {
        auto* panel = new KvEliteHangUp();
        panel->autorelease();
        EXPECT_TRUE(panel->init(0));
        for (int id : chapterIds)
            chapters.push_back(StageModelList::instance()->getChatperInfoByID(id));
        // The pointers are taken in a second loop because push_back may move the elements of
        // chapters as it grows. For the same reason a second open() in one test could invalidate
        // the pointers given to the first panel.
        std::vector<KvChatperRes*> list;
        for (KvChatperRes& c : chapters)
            list.push_back(&c);
        panel->setChatper(list);
        panel->showInScene(false);
        return panel;
    }
    static std::string line(KvEliteHangUp* panel, int i) {
        return panel->getRewardLine(i)->runAt(0)->getString() +
               panel->getRewardLine(i)->runAt(1)->getString();
    }
    std::vector<KvChatperRes> chapters;
};

} // namespace

TEST_F(KvEliteHangUpTest, EveryStagePassesInTurnAndItsRewardsAddUp) {
    UserData::instance()->setCheckPoint(103);
    KvEliteHangUp* panel = open({1, 2, 3});
    // Chapter 3 is beyond the one being fought.
    ASSERT_EQ(panel->getTotal(), 5);
    // Chapter 1 gives two stages and chapter 2 three, so the five cost 25, which is 5 a stage.
    EXPECT_EQ(panel->getCost()->getString(), "25");
    panel->onButtonClick(panel->getHangupButton());
    EXPECT_FALSE(panel->getSetupPage()->isVisible());
    EXPECT_TRUE(panel->getResultPage()->isVisible());
    EXPECT_FALSE(panel->getResultClose()->isEnable());
    EXPECT_EQ(panel->getCountdown()->getString(), "00:00:05");
    // The progress counts the stage being swept, so it reads 1/5 before any has passed.
    EXPECT_EQ(panel->getProgress()->runAt(1)->getString(), "1/5");

    eng::TestKit::advance(0.5f);
    // The countdown drops by one for each stage, not each second: half a second takes it from 5 to
    // 4.
    EXPECT_EQ(panel->getCountdown()->getString(), "00:00:04");
    EXPECT_NE(panel->getCurrentStage()->getString().find("涿郡·精英"), std::string::npos);
    EXPECT_TRUE(panel->getCaption()->isVisible());
    ASSERT_EQ(panel->getAwards().size(), 2u);
    EXPECT_TRUE(panel->getRewardLine(0)->isVisible());
    EXPECT_EQ(panel->getRewardLine(0)->runAt(1)->getString(), "X1");

    // 0.5 and 2.1 make 2.6 seconds, just past the fifth tick at 2.5.
    eng::TestKit::advance(2.1f);
    EXPECT_EQ(panel->stagesLeft(), 0u);
    EXPECT_EQ(panel->getCountdown()->getString(), commonText("HangUp_over"));
    EXPECT_TRUE(panel->getResultClose()->isEnable());
    EXPECT_FALSE(panel->getCurrentStage()->isVisible());
    // Reward 30 in four stages, 31 in three, prestige (13) in two; 42 names nothing.
    ASSERT_EQ(panel->getAwards().size(), 3u);
    EXPECT_EQ(panel->getRewardLine(0)->runAt(1)->getString(), "X4");
    EXPECT_EQ(panel->getRewardLine(1)->runAt(1)->getString(), "X3");
    EXPECT_EQ(panel->getRewardLine(2)->runAt(1)->getString(), "X2");
    EXPECT_FALSE(panel->getRewardLine(3)->isVisible());
    // Held here: a closed panel leaves its parent and goes.
    panel->retain();
    panel->onButtonClick(panel->getResultClose());
    EXPECT_EQ(panel->getParent(), nullptr);
    panel->release();
}

TEST_F(KvEliteHangUpTest, ThreeStagesEndTheSweepAfterThreeTicks) {
    UserData::instance()->setCheckPoint(103);
    KvEliteHangUp* panel = open({2});
    ASSERT_EQ(panel->getTotal(), 3);
    panel->onButtonClick(panel->getHangupButton());
    eng::TestKit::advance(1.0f);
    EXPECT_FALSE(panel->getResultClose()->isEnable());
    // The third tick falls at 1.5 seconds: at 1.0 two stages have passed and the close is still
    // off, at 1.55 the sweep is over.
    eng::TestKit::advance(0.55f);
    EXPECT_TRUE(panel->getResultClose()->isEnable());
    EXPECT_EQ(panel->getProgress()->runAt(1)->getString(), "3/3");
}

TEST_F(KvEliteHangUpTest, NothingToSweepKeepsTheSetUpPageAndCancelCloses) {
    UserData::instance()->setCheckPoint(0);
    KvEliteHangUp* panel = open({2});
    EXPECT_EQ(panel->getTotal(), 0);
    panel->onButtonClick(panel->getHangupButton());
    EXPECT_TRUE(panel->getSetupPage()->isVisible());
    panel->retain();
    panel->onButtonClick(panel->getCancelButton());
    EXPECT_EQ(panel->getParent(), nullptr);
    panel->release();
}

TEST_F(KvEliteHangUpTest, MoreThanTwelveRewardsAreCountedButOnlyTwelveHaveALine) {
    UserData::instance()->setCheckPoint(103);
    KvEliteHangUp* panel = open({2});
    ASSERT_EQ(panel->getTotal(), 3);
    // The first stage swept gains thirteen rewards of their own, the second two of them again.
    std::vector<StageModel*> stages;
    StageModelList::instance()->getEliteByChatper(2, stages);
    ASSERT_EQ(stages.size(), 3u);
    ASSERT_NE(stages[0]->res, nullptr);
    ASSERT_NE(stages[1]->res, nullptr);
    // The edit below goes through pointers to the stage list's own records, so the old rewards are
    // kept and put back at the end.
    const std::vector<int> kept0 = stages[0]->res->rewards;
    const std::vector<int> kept1 = stages[1]->res->rewards;
    stages[0]->res->rewards.clear();
    for (int id = 60; id <= 72; ++id)
        stages[0]->res->rewards.push_back(id);
    // 72 was the first stage's last reward and 61 its second, so the repeats raise entries 12 and
    // 1 and add no new ones.
    stages[1]->res->rewards = {72, 61};
    panel->onButtonClick(panel->getHangupButton());
    // One tick has passed at 0.55 seconds and two at 1.05, so the third stage's rewards stay out
    // of the counts.
    eng::TestKit::advance(0.55f);
    ASSERT_EQ(panel->getAwards().size(), 13u);
    // These ids all show the same name yet keep separate entries: rewards are summed by id, not by
    // label.
    for (int i = 0; i < 12; ++i)
        EXPECT_EQ(line(panel, i), commonText("Prestige") + std::string("X1")) << "line " << i;
    eng::TestKit::advance(0.5f);
    // The thirteenth is counted all the same; it has no line to show it.
    ASSERT_EQ(panel->getAwards().size(), 13u);
    EXPECT_EQ(panel->getAwards()[12].source, 72);
    EXPECT_EQ(panel->getAwards()[12].gained, 2);
    EXPECT_EQ(panel->getAwards()[1].gained, 2);
    EXPECT_EQ(line(panel, 1), commonText("Prestige") + std::string("X2"));
    EXPECT_EQ(line(panel, 11), commonText("Prestige") + std::string("X1"));
    stages[0]->res->rewards = kept0;
    stages[1]->res->rewards = kept1;
}
