// The campaign map's stage tip: the sweep button closed on the frontier stage, the sweep refused
// below both thresholds with the rank and VIP level named, opened above either, the fight passed on,
// and the tip closing after every press.
#include "BattleTestKit.h"

#include "battle/KvMapTip.h"
#include "battle/KvMapTipDelegate.h"
#include "model/StageModel.h"
#include "ui/KvButton.h"

using namespace Korvane;
using BattleTestKit::SceneFixture;

namespace {

// Exercises the stage tip alone, without the map, by loading a stage into it, showing it and
// pressing its buttons. The fixture keeps one tip for the whole test and reopens it as needed,
// while the log collects fights and sweep rewards across those openings. Player data must be set
// before open(), since the sweep depends on the checkpoint, VIP level and officer rank.
struct TipLog : KvMapTipDelegate {
    int fights = 0;
    std::vector<std::vector<StageAward>> sweeps;
    void KvMapTipFight() override { ++fights; }
    void KvMapTipHangup(const std::vector<StageAward>& rewards) override { sweeps.push_back(rewards); }
};

class KvMapTipTest : public SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        tip = KvMapTip::create();
        ASSERT_NE(tip, nullptr);
        // Closing detaches the tip from its parent. This reference keeps the pointer valid for the
        // checks and reopenings that follow, and TearDown gives it back.
        tip->retain();
        tip->m_delegate = &log;
    }
    void TearDown() override {
        tip->release();
        SceneFixture::TearDown();
    }
    // The stage is set before the tip is shown. It may be called while the tip is still open, as
    // the frontier test does when going from 102 to 101.
    void open(int stageId) {
        tip->setDatas(StageModelList::instance()->getStageByID(stageId));
        KvTipPanel::tipShowInScene(tip);
    }
    bool shown() const { return tip->getParent() != nullptr; }

    KvMapTip* tip = nullptr;
    TipLog log;
};

} // namespace

TEST_F(KvMapTipTest, TheFrontierStageCannotBeSweptAClearedOneCan) {
    UserData::instance()->setCheckPoint(101); // 101 cleared, 102 reached
    open(102);
    EXPECT_FALSE(tip->getHangupButton()->isEnable());
    open(101);
    EXPECT_TRUE(tip->getHangupButton()->isEnable());
}

TEST_F(KvMapTipTest, SweepBelowBothThresholdsNamesThemAndClosesTheTip) {
    // "common_raids_need" is VIP 1 or officer rank 3.
    UserData::instance()->setCheckPoint(101);
    open(101);
    ASSERT_TRUE(shown());
    tip->onButtonClick(tip->getHangupButton());
    EXPECT_TRUE(log.sweeps.empty());
    EXPECT_TRUE(BattleTestKit::boxSays("vip等级达到1级开放"));
    EXPECT_FALSE(shown());
}

TEST_F(KvMapTipTest, SweepAboveEitherThresholdHandsOverTheStageRewards) {
    UserData::instance()->setCheckPoint(101);
    struct Case {
        int vip, officer;
    } cases[] = {{1, 1}, {0, 3}};
    for (const Case& c : cases) {
        UserData::instance()->setVipLv(c.vip);
        UserData::instance()->setOffer(c.officer);
        open(101);
        tip->onButtonClick(tip->getHangupButton());
        EXPECT_FALSE(shown());
    }
    // The log is not reset between passes, so two entries mean that both cases handed over their
    // rewards.
    ASSERT_EQ(log.sweeps.size(), 2u);
    ASSERT_EQ(log.sweeps[0].size(), 2u);
    EXPECT_EQ(log.sweeps[0][0].id, 5001);
    EXPECT_EQ(log.sweeps[0][1].type, 13);
    EXPECT_TRUE(BattleTestKit::openBoxes().empty());
}

TEST_F(KvMapTipTest, FightIsPassedOnAndTheTipCloses) {
    open(101);
    tip->onButtonClick(tip->getFightButton());
    EXPECT_EQ(log.fights, 1);
    EXPECT_FALSE(shown());
}
