// The sweep window against the demo world's sweep answers: the run counts its action points allow,
// the reveal every half second with closing disabled until the end, rewards summed by type and id,
// experience growing with the runs, and the status of a sweep that ran nothing.
#include "BattleTestKit.h"

#include "battle/KvHangUp.h"
#include "frame/KvRCManager.h"
#include "frame/net/KvCommand.h"
#include "model/KvStageTip.h"
#include "model/StageModel.h"
#include "ui/KvButton.h"
#include "ui/KvColorLabel.h"
#include "ui/KvNumSlider.h"
#include "ui/KvSNum.h"

using namespace Korvane;
using BattleTestKit::SceneFixture;

namespace {

class KvHangUpTest : public SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        // The sweep opens over the map, whose sheet holds the picker's pictures.
        KvRCManager::cacheResource(this, "map.png", "map.plist", nullptr);
        UserData::instance()->setCheckPoint(101);
        GeneralListModel::instance()->updateGenerals(KvJsonParser::readJsonObject(
            army.answer("general/getGenerals", {}, BattleTestKit::kRole)->body.c_str()));
    }
    KvHangUp* open(int action) {
        UserData::instance()->setAction(action);
        auto* sweep = new KvHangUp();
        sweep->autorelease();
        std::vector<StageAward> rewards;
        KvStageTip::pushAward(rewards, 1);  // coin 5001
        KvStageTip::pushAward(rewards, 13); // prestige
        sweep->setAward(rewards);
        EXPECT_TRUE(sweep->init(StageModelList::instance()->getStageByID(101)));
        sweep->showInScene(false);
        return sweep;
    }
    // The sweep as the demo world answers it, for a stage cleared.
    void answer(int runs, int action) {
        devserver::DemoCampaign campaign;
        campaign.state(BattleTestKit::kRole).lastStage = 101;
        BattleTestKit::decode(commandId(KvCommand::WarCommonRaid),
                              BattleTestKit::demoReply(campaign, "war/commonRaid",
                                                       {{"s_id", "101"}, {"num", std::to_string(runs)}},
                                                       action));
    }
    static std::string run(KvColorLabel* line, int n) {
        eng::LabelTTF* label = line->runAt(n);
        return label ? label->getString() : std::string();
    }

    void TearDown() override {
        KvRCManager::releaseResources(this, false);
        SceneFixture::TearDown();
    }

    devserver::DemoArmy army;
};

} // namespace

TEST_F(KvHangUpTest, RunCountsFollowTheActionPoints) {
    struct Case {
        int action;
        std::size_t counts;
        bool start;
    } cases[] = {{4, 0, false}, {5, 1, true}, {37, 7, true}, {200, 40, true}, {1000, 40, true}};
    for (const Case& c : cases) {
        KvHangUp* sweep = open(c.action);
        EXPECT_EQ(sweep->getPicker()->getTiles().size(), c.counts) << c.action;
        EXPECT_EQ(sweep->getStartButton()->isEnable(), c.start) << c.action;
        sweep->onClose();
    }
}

TEST_F(KvHangUpTest, StartSendsTheCorpsStageAndCount) {
    KvHangUp* sweep = open(100);
    sweep->getPicker()->setNum(3, false);
    sweep->onNumSliderSel(3);
    EXPECT_EQ(sweep->getCostLabel()->getString(), "15");
    sweep->onButtonClick(sweep->getStartButton());
    EXPECT_EQ(sweep->getChosen(), 3);
    EXPECT_EQ(KvReportInfo::s_ReportInfo.getDelegate(), sweep);
    sweep->onClose();
    eng::TestKit::step();
    // The report forgets a window that is gone.
    EXPECT_EQ(KvReportInfo::s_ReportInfo.getDelegate(), nullptr);
}

TEST_F(KvHangUpTest, RunsAreRevealedEveryHalfSecondWithSumsByTypeAndId) {
    KvHangUp* sweep = open(100);
    sweep->getPicker()->setNum(4, false);
    sweep->onButtonClick(sweep->getStartButton());
    answer(4, 100);
    EXPECT_FALSE(sweep->getSettingsNode()->isVisible());
    EXPECT_TRUE(sweep->getResultNode()->isVisible());
    EXPECT_FALSE(sweep->getResultClose()->isEnable());
    EXPECT_FALSE(sweep->getCloseButton()->isEnable());
    EXPECT_EQ(sweep->getRemaining(), 4);
    EXPECT_FALSE(sweep->getRewardLines()[0]->isVisible());

    eng::TestKit::advance(0.51f);
    // Run 1: 250 coins and 5 prestige.
    EXPECT_EQ(run(sweep->getRewardLines()[0], 1), "X250");
    EXPECT_EQ(run(sweep->getRewardLines()[1], 1), "X5");
    EXPECT_TRUE(sweep->getRewardsCaption()->isVisible());
    EXPECT_EQ(run(sweep->getGeneralLine(0), 2), std::string("20") + commonText("experience"));
    EXPECT_EQ(run(sweep->getGeneralLine(1), 3), "。");
    EXPECT_EQ(run(sweep->getGeneralLine(0), 3), ",");
    EXPECT_FALSE(sweep->getGeneralLine(2)->isVisible());

    eng::TestKit::advance(0.5f);
    // Run 2 also gives a prop of the coin's id: the coin line counts coins only.
    EXPECT_EQ(run(sweep->getRewardLines()[0], 1), "X500");
    EXPECT_EQ(run(sweep->getRewardLines()[1], 1), "X5");
    EXPECT_EQ(run(sweep->getGeneralLine(0), 2), std::string("40") + commonText("experience"));

    eng::TestKit::advance(1.0f);
    EXPECT_EQ(sweep->getRemaining(), 0);
    EXPECT_EQ(run(sweep->getRewardLines()[0], 1), "X1000");
    EXPECT_EQ(run(sweep->getRewardLines()[1], 1), "X10");
    EXPECT_EQ(sweep->getTimerLabel()->getString(), commonText("HangUp_over"));
    EXPECT_TRUE(sweep->getResultClose()->isEnable());
    EXPECT_TRUE(sweep->getCloseButton()->isEnable());
    eng::TestKit::advance(1.0f);
    EXPECT_EQ(run(sweep->getRewardLines()[0], 1), "X1000");
}

TEST_F(KvHangUpTest, ASweepThatRanNothingTellsWhyAndCanBeClosedAtOnce) {
    KvHangUp* sweep = open(100);
    sweep->getPicker()->setNum(2, false);
    sweep->onButtonClick(sweep->getStartButton());
    answer(2, 4); // the server finds fewer than five points: no run, status 2
    EXPECT_EQ(sweep->getRemaining(), 0);
    EXPECT_TRUE(
        BattleTestKit::boxSays(KvTextManage::instance()->getLinked("txt_report_msg", "report_msg_17")));
    EXPECT_TRUE(sweep->getResultClose()->isEnable());
    BattleTestKit::closeBoxes();
    sweep->retain();
    sweep->onButtonClick(sweep->getResultClose());
    EXPECT_EQ(sweep->getParent(), nullptr);
    sweep->release();
}

TEST_F(KvHangUpTest, ABrokenSweepReplyLeavesTheSettingsOpen) {
    for (const char* body : {"{\"state\":1}", "not json", ""}) {
        SCOPED_TRACE(body);
        KvHangUp* sweep = open(100);
        sweep->getPicker()->setNum(2, false);
        sweep->onButtonClick(sweep->getStartButton());
        BattleTestKit::decode(commandId(KvCommand::WarCommonRaid), body);
        EXPECT_TRUE(BattleTestKit::boxSays(KvTextManage::instance()->get("common_CN.json", "CURLE_BADDATA")));
        // No run is revealed and the window can be closed or started again.
        EXPECT_TRUE(sweep->getSettingsNode()->isVisible());
        EXPECT_FALSE(sweep->getResultNode()->isVisible());
        EXPECT_TRUE(sweep->getCloseButton()->isEnable());
        EXPECT_EQ(sweep->getRemaining(), 0);
        BattleTestKit::closeBoxes();
        sweep->onClose();
        eng::TestKit::step();
    }
}
