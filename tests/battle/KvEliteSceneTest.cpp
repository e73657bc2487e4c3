// The elite stages against the demo world on loopback: the road from the panel through the tip's
// challenge, command 104, loading tag 2, the replay and its result, the close, loading tag 1 and the
// panel back on the stage fought; attempts shown red at 0 and never below it; buying with and
// without the confirmation and its rising price; the chapter strip's pages, its closed last tile and
// a strip of one tile; stages the server did not name; the singleton's release.
#include "WorldFixture.h"

#include "battle/KvEliteGroudV2.h"
#include "battle/KvElitePanelV2.h"
#include "battle/KvEliteScene.h"
#include "battle/KvEliteTip.h"
#include "battle/KvFightLayer.h"
#include "battle/KvFightNode.h"
#include "battle/KvFightResult.h"
#include "engine/LabelTTF.h"
#include "frame/KvLoading.h"
#include "home/KvFirstScene.h"
#include "model/KvStageRes.h"
#include "model/StageModel.h"
#include "ui/KvButton.h"
#include "ui/KvColorLabel.h"
#include "ui/KvMenuLayer.h"
#include "ui/KvShadowLabel.h"
#include "ui/KvXScrollLayer.h"

using namespace Korvane;
using BattleTestKit::runUntil;

namespace {

class KvEliteSceneTest : public BattleTestKit::WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        // The player fights chapter 2: chapter 1's elite stages are open, chapter 2's tile is closed.
        UserData::instance()->setCheckPoint(103);
        open();
    }
    void TearDown() override {
        KvEliteScene::releasescene();
        KvFirstScene::reset();
        WorldFixture::TearDown();
    }
    void open() {
        elite = KvEliteScene::scene();
        ASSERT_NE(elite, nullptr);
        eng::TestKit::runScene(elite);
        ASSERT_TRUE(runUntil([this] { return attemptsShown(); }));
        eng::TestKit::advance(0.3f);
    }
    bool attemptsShown() const {
        KvElitePanelV2* panel = elite->getPanel();
        return panel && panel->getSelectedStage() && panel->getSelectedStage()->loaded &&
               BattleTestKit::channelIdle();
    }
    KvElitePanelV2* panel() const { return elite->getPanel(); }
    std::string attempts(int i) const { return panel()->getAttemptLabel(i)->getString(); }
    bool loadingDone(int tag) {
        return runUntil([this, tag] { return !elite->getLoading() || elite->getLoading()->getTag() != tag; },
                        8000);
    }
    KvFightResult* replayToResult() {
        KvFightLayer* layer = elite->getFightLayer();
        if (!layer) return nullptr;
        for (int i = 0; i < 900 && !layer->getResult()->isVisible(); ++i) {
            if (layer->getFightNode()->getTellPanel()) layer->getFightNode()->onCloseTell();
            eng::TestKit::advance(0.1f, 0.1f);
        }
        return layer->getResult();
    }

    KvEliteScene* elite = nullptr;
};

} // namespace

TEST_F(KvEliteSceneTest, AStageIsChallengedFromItsTipReplayedAndThePanelComesBackOnIt) {
    ASSERT_EQ(sent("pve/getEliteStage").size(), 1u);
    EXPECT_NE(sent("pve/getEliteStage")[0].body.find("lv=1"), std::string::npos);
    KvElitePanelV2* first = panel();
    // The furthest stage the server named comes first, with its statue highlighted.
    ASSERT_EQ(first->getSelectedStage()->id, 1102);
    EXPECT_EQ(first->getStageName()->getString(), "广宗·精英");
    EXPECT_EQ(first->getEnemyScore()->runAt(1)->getString(), "600");
    EXPECT_EQ(first->getStatue(1)->m_heldState, KvButtonStatePressed);
    EXPECT_EQ(first->getStatue(0)->m_heldState, KvButtonStateNormal);
    EXPECT_EQ(attempts(1), "剩余3次");

    first->onButtonClick(first->getScoutsButton());
    KvEliteTip* tip = first->getTip();
    ASSERT_NE(tip, nullptr);
    EXPECT_NE(BattleTestKit::joined(tip).find("广宗·精英"), std::string::npos);
    tip->onButtonClick(tip->getChallengeButton());
    ASSERT_TRUE(
        runUntil([this] { return elite->getLoading() != nullptr || !BattleTestKit::openBoxes().empty(); }));
    ASSERT_EQ(sent("war/campaign").size(), 1u);
    EXPECT_NE(sent("war/campaign")[0].body.find("c_id=700&s_id=1102"), std::string::npos);
    // The report came: the panel is gone and loading tag 2 runs.
    ASSERT_NE(elite->getLoading(), nullptr);
    EXPECT_EQ(elite->getLoading()->getTag(), KvEliteScene::kToFight);
    EXPECT_EQ(elite->getPanel(), nullptr);
    EXPECT_TRUE(KvEliteScene::isFighting);
    EXPECT_FALSE(elite->getHud()->getBackButton()->isVisible());
    StageModelList* stages = StageModelList::instance();
    EXPECT_EQ(stages->jumpDifficulty, 1);
    EXPECT_EQ(stages->jumpChapterId, 1);
    EXPECT_EQ(stages->jumpStageId, 1102);

    ASSERT_TRUE(loadingDone(KvEliteScene::kToFight));
    KvFightLayer* layer = elite->getFightLayer();
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->getParent(), elite);
    EXPECT_EQ(layer->getMode(), 1102);
    KvFightResult* result = replayToResult();
    ASSERT_TRUE(result->isVisible());
    layer->onButtonClick(result->getCloseButton());
    EXPECT_EQ(elite->getFightLayer(), nullptr);
    ASSERT_NE(elite->getLoading(), nullptr);
    EXPECT_EQ(elite->getLoading()->getTag(), KvEliteScene::kBackToPanel);
    EXPECT_TRUE(elite->getHud()->getBackButton()->isVisible());
    ASSERT_TRUE(loadingDone(KvEliteScene::kBackToPanel));
    EXPECT_FALSE(KvEliteScene::isFighting);
    ASSERT_NE(panel(), nullptr);
    ASSERT_TRUE(runUntil([this] { return attemptsShown() && sent("pve/getEliteStage").size() == 2; }));
    EXPECT_EQ(panel()->getSelectedStage()->id, 1102);
    EXPECT_EQ(attempts(1), "剩余2次");
}

TEST_F(KvEliteSceneTest, AttemptsAtZeroAreRedAndAStageOutOfThemIsRefusedWithTheServersMessage) {
    KvElitePanelV2* p = panel();
    // 1101 was fought out today.
    ASSERT_TRUE(p->getStatue(1)->isVisible());
    EXPECT_EQ(attempts(0), "剩余0次");
    EXPECT_EQ(p->getAttemptLabel(0)->getColor(), eng::Color3B(255, 0, 0));
    EXPECT_EQ(p->getAttemptLabel(1)->getColor(), eng::Color3B(0, 255, 0));
    EXPECT_FALSE(p->getStatue(2)->isVisible());
    p->onButtonClick(p->getStatue(0));
    ASSERT_EQ(p->getSelectedStage()->id, 1101);
    EXPECT_EQ(p->getStageName()->getString(), "涿郡·精英");
    EXPECT_EQ(p->getStatue(0)->m_heldState, KvButtonStatePressed);
    // The client sends the challenge whatever the count; the server refuses it.
    p->onButtonClick(p->getChallengeButton());
    ASSERT_TRUE(runUntil([] { return !BattleTestKit::openBoxes().empty(); }));
    EXPECT_EQ(elite->getLoading(), nullptr);
    EXPECT_EQ(panel(), p);
    EXPECT_FALSE(KvEliteScene::isFighting);
}

TEST_F(KvEliteSceneTest, BuyingAttemptsAsksWithTheRisingPriceUnlessTheSettingSkipsIt) {
    KvElitePanelV2* p = panel();
    StageModel* stage = p->getSelectedStage();
    ASSERT_TRUE(p->getBuyButton()->isVisible());
    p->onButtonClick(p->getBuyButton());
    ASSERT_EQ(BattleTestKit::openBoxes().size(), 1u);
    EXPECT_TRUE(BattleTestKit::boxSays("花费10元宝"));
    // Cancel sends nothing.
    BattleTestKit::openBoxes()[0]->onButtonIndex(1);
    eng::TestKit::advance(0.5f);
    EXPECT_TRUE(sent("pve/buyElite").empty());

    p->onButtonClick(p->getBuyButton());
    BattleTestKit::openBoxes()[0]->onButtonIndex(0);
    ASSERT_TRUE(runUntil([stage] { return stage->buy_num == 1; }));
    EXPECT_NE(sent("pve/buyElite")[0].body.find("s_id=1102"), std::string::npos);
    EXPECT_EQ(stage->add_num, 1);
    EXPECT_EQ(attempts(1), "剩余4次");
    EXPECT_EQ(elite->getPanel()->getTiles()[0]->getButtons()[1]->getTitleLabel()->getString(), "剩余4次");
    eng::TestKit::advance(0.5f);
    p->onButtonClick(p->getBuyButton());
    EXPECT_TRUE(BattleTestKit::boxSays("花费20元宝"));
    BattleTestKit::closeBoxes();
    ASSERT_TRUE(runUntil([stage] { return stage->buy_num == 2; }));

    // With "bnobuy" on the purchase goes at once.
    SetFile::instance()->bnobuy = true;
    p->onButtonClick(p->getBuyButton());
    EXPECT_TRUE(BattleTestKit::openBoxes().empty());
    ASSERT_TRUE(runUntil([stage] { return stage->buy_num == 3; }));
    EXPECT_EQ(sent("pve/buyElite").size(), 3u);
    EXPECT_EQ(attempts(1), "剩余6次");
}

TEST_F(KvEliteSceneTest, TheStripPagesUpToTheClosedChapterAndBouncesBackFromIt) {
    KvElitePanelV2* p = panel();
    ASSERT_EQ(p->getTiles().size(), 2u);
    EXPECT_EQ(p->getLastIndex(), 1);
    EXPECT_EQ(p->getPager()->m_pageCount, 1);
    // The chapter being fought stays closed: its line shows and it has no statues.
    EXPECT_TRUE(p->getTiles()[1]->getClosedLabel()->isVisible());
    EXPECT_FALSE(p->getTiles()[1]->isBuilt());
    EXPECT_FALSE(p->getTiles()[0]->getClosedLabel()->isVisible());
    EXPECT_EQ(p->getTiles()[0]->getButtons().size(), 2u);
    EXPECT_FALSE(p->getLeftArrow()->isVisible());
    p->onScrollPageChanged(1);
    eng::TestKit::advance(0.5f);
    EXPECT_EQ(p->getFront(), 0);
    EXPECT_EQ(p->getPager()->getPageIndex(), 0);
    // The right arrow of page 0 leads to the closed chapter, which sends the strip back.
    p->onButtonClick(p->getRightArrow());
    eng::TestKit::advance(0.5f);
    EXPECT_EQ(p->getFront(), 0);
    EXPECT_EQ(p->getPager()->getPageIndex(), 0);
    EXPECT_EQ(p->getSelectedStage()->id, 1102);
    // Out-of-range pages are ignored.
    p->onScrollPageChanged(-1);
    p->onScrollPageChanged(5);
    EXPECT_EQ(p->getFront(), 0);
}

TEST_F(KvEliteSceneTest, AStripOfOneTileKeepsItsPlaceAndItsStages) {
    KvEliteScene::releasescene();
    // The player is in the first chapter: its tile is the only one.
    UserData::instance()->setCheckPoint(0);
    open();
    KvElitePanelV2* p = panel();
    ASSERT_EQ(p->getTiles().size(), 1u);
    EXPECT_EQ(p->getPager()->m_pageCount, 0);
    const float x = p->getPager()->getPositionX();
    p->onScrollPageChanged(0);
    eng::TestKit::advance(0.5f);
    // No bounce to a page before the first.
    EXPECT_EQ(p->getPager()->getPositionX(), x);
    EXPECT_EQ(p->getFront(), 0);
    ASSERT_NE(p->getSelectedStage(), nullptr);
    EXPECT_EQ(p->getSelectedStage()->id, 1102);
    EXPECT_TRUE(p->getStatue(0)->isVisible());
}

TEST_F(KvEliteSceneTest, StagesTheServerDidNotNameCannotBeChallengedAndBrokenCountsShowNoAttempts) {
    KvEliteScene::releasescene();
    StageModelList::instance()->clearData();
    // An unknown stage, counters past the free number, and 1102 left out.
    world.game().reply(
        "pve/getEliteStage",
        devserver::GameReply::json(R"({"state":"1","pve|getelitestage":{"stage":[{"s_id":9999,"war_num":1},)"
                                   R"({"s_id":1101,"war_num":9,"add_num":0,"buy_num":0,"score":0}]}})"));
    elite = KvEliteScene::scene();
    eng::TestKit::runScene(elite);
    ASSERT_TRUE(runUntil([this] { return attemptsShown(); }));
    KvElitePanelV2* p = panel();
    EXPECT_EQ(attempts(0), "剩余0次");
    EXPECT_EQ(p->getAttemptLabel(0)->getColor(), eng::Color3B(255, 0, 0));
    p->onButtonClick(p->getStatue(1));
    ASSERT_EQ(p->getSelectedStage()->id, 1102);
    EXPECT_EQ(p->getSelectedStage()->loaded, 0);
    p->onButtonClick(p->getChallengeButton());
    EXPECT_TRUE(BattleTestKit::boxSays("尚未开放"));
    eng::TestKit::advance(0.5f);
    EXPECT_TRUE(sent("war/campaign").empty());
    BattleTestKit::closeBoxes();
    // A difficulty above the one reached answers with its message.
    p->onButtonClick(p->getDiffButton(2));
    EXPECT_TRUE(BattleTestKit::boxSays("该难度尚未开放"));
    EXPECT_EQ(p->getDifficultyIndex(), 0);
}

TEST_F(KvEliteSceneTest, ReleasingTheSceneClearsTheSingletonTheJumpTargetAndTheReportDelegate) {
    StageModelList* stages = StageModelList::instance();
    stages->jumpStageId = 1102;
    KvReportInfo::s_ReportInfo.setDelegate(elite);
    KvEliteScene::releasescene();
    elite = nullptr;
    EXPECT_EQ(KvEliteScene::current(), nullptr);
    EXPECT_EQ(stages->jumpStageId, 0);
    EXPECT_EQ(KvReportInfo::s_ReportInfo.getDelegate(), nullptr);
    // Without a singleton it still resets what it resets.
    stages->jumpStageId = 1101;
    KvEliteScene::releasescene();
    EXPECT_EQ(stages->jumpStageId, 0);
    eng::TestKit::runScene(scene);
}

// Nothing in the game starts a turn of the statues; the panel still turns them as it would.
TEST_F(KvEliteSceneTest, TheStatuesTurnByOnePlacePerSpinAndTheMiddleOneIsSelected) {
    KvElitePanelV2* p = panel();
    eng::Point at[KvElitePanelV2::kStatues];
    for (int i = 0; i < KvElitePanelV2::kStatues; ++i)
        at[i] = p->getStatue(i)->getPosition();
    const float middle = eng::Director::instance()->getWinSize().width / 2;
    auto inTheMiddle = [&]() {
        for (int k = 0; k < KvElitePanelV2::kStatues; ++k)
            if (p->getStatue(k)->getPosition().x == middle) return k;
        return -1;
    };
    struct Case {
        int pendingSpins;
        int places;
    };
    int turned = 0;
    for (const Case& c : {Case{0, 1}, Case{1, 2}}) {
        p->m_pendingSpins = c.pendingSpins;
        p->rotate();
        EXPECT_TRUE(p->isDisabled()) << "touches wait while the statues turn";
        eng::TestKit::advance(0.25f * static_cast<float>(c.places) + 0.05f);
        turned += c.places;
        EXPECT_FALSE(p->isDisabled());
        EXPECT_EQ(p->m_pendingSpins, 0);
        for (int i = 0; i < KvElitePanelV2::kStatues; ++i)
            EXPECT_EQ(p->getStatue(i)->getPosition(), at[(i + turned) % KvElitePanelV2::kStatues])
                << "statue " << i << " after " << turned << " places";
        const int k = inTheMiddle();
        ASSERT_GE(k, 0);
        EXPECT_EQ(p->getStatue(k)->m_heldState, KvButtonStatePressed) << "statue " << k;
        for (int other = 0; other < KvElitePanelV2::kStatues; ++other) {
            if (other != k) {
                EXPECT_EQ(p->getStatue(other)->m_heldState, KvButtonStateNormal) << other;
            }
        }
    }
}
