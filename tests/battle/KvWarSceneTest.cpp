// The campaign scene against the demo world on loopback: the fight road from the map through
// command 104, loading tag 2, the replay and its result, the close, loading tag 1 and the map back on
// its stage; failed and broken replies that leave the map usable; a second report that makes no
// second replay; an advice button that leaves for the hub's feature.
#include "BattleTestKit.h"
#include "WorldFixture.h"

#include "battle/KvFightLayer.h"
#include "battle/KvFightNode.h"
#include "battle/KvFightResult.h"
#include "battle/KvMapGroud.h"
#include "battle/KvMapPanel.h"
#include "battle/KvWarScene.h"
#include "frame/KvLoading.h"
#include "frame/net/KvCommand.h"
#include "home/KvFirstScene.h"
#include "home/KvHubSeams.h"
#include "model/StageModel.h"
#include "ui/KvButton.h"
#include "ui/KvMenuLayer.h"
#include "ui/KvSprite.h"
#include "ui/KvUIRateLayer.h"

#include "DemoWorld.h"

#include "engine/Director.h"

using namespace Korvane;
using BattleTestKit::runUntil;

namespace {

class KvWarSceneTest : public BattleTestKit::SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        ASSERT_TRUE(world.start());
        SetFile::instance()->domin = world.host();
        BattleTestKit::logInDemo(world);
        war = KvWarScene::scene();
        ASSERT_NE(war, nullptr);
        eng::TestKit::runScene(war);
        ASSERT_TRUE(runUntil([this] { return war->getMap() && !war->getMap()->isPreloading(); }));
        eng::TestKit::advance(0.3f);
    }
    void TearDown() override {
        BattleTestKit::closeBoxes();
        runUntil([] {
            BattleTestKit::closeBoxes();
            return BattleTestKit::channelIdle();
        });
        KvHttpPost1::instance()->clearPostList();
        KvWarScene::releasescene();
        KvFirstScene::reset();
        world.stop();
        runUntil([] { return KvHttpConnection::runningTransfers() == 0; });
        SceneFixture::TearDown();
    }
    // Presses the map's fight button and waits for the report or for the channel to settle.
    void fight() {
        war->getMap()->onButtonClick(war->getMap()->getFightButton());
        runUntil([] { return KvWarScene::s_Loading || !BattleTestKit::openBoxes().empty(); });
    }
    // Steps until the loading screen of that tag is done.
    bool loadingDone(int tag) {
        return runUntil([tag] { return !KvWarScene::s_Loading || KvWarScene::s_Loading->getTag() != tag; },
                        8000);
    }
    KvFightResult* replayToResult() {
        KvFightLayer* layer = war->getFightLayer();
        if (!layer) return nullptr;
        // The replay runs on the frames; 90 s of battle time is far more than the sample rounds take.
        for (int i = 0; i < 900 && !layer->getResult()->isVisible(); ++i) {
            // The stage's story waits for the player's touch.
            if (layer->getFightNode()->getTellPanel()) layer->getFightNode()->onCloseTell();
            eng::TestKit::advance(0.1f, 0.1f);
        }
        return layer->getResult();
    }

    devserver::DemoWorld world;
    KvWarScene* war = nullptr;
};

} // namespace

TEST_F(KvWarSceneTest, AStageIsFoughtReplayedToItsResultAndTheMapComesBackOnTheNextStage) {
    KvMapPanel* map = war->getMap();
    ASSERT_EQ(map->getSelectedStage()->id, 101);
    fight();
    // The report came: the map is gone and loading tag 2 runs from 40-49 % to 100 %.
    ASSERT_NE(KvWarScene::s_Loading, nullptr);
    EXPECT_EQ(KvWarScene::s_Loading->getTag(), KvWarScene::kToFight);
    EXPECT_EQ(war->getMap(), nullptr);
    EXPECT_TRUE(KvWarScene::isFighting);
    EXPECT_FALSE(war->getHud()->getBackButton()->isVisible());
    EXPECT_FALSE(KvReportInfo::s_ReportInfo.getRounds().empty());
    ASSERT_TRUE(loadingDone(KvWarScene::kToFight));
    KvFightLayer* layer = war->getFightLayer();
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->getParent(), war);
    EXPECT_EQ(layer->getDelegate(), war);
    EXPECT_EQ(layer->getMode(), 101);

    KvFightResult* result = replayToResult();
    ASSERT_TRUE(result->isVisible());
    EXPECT_STREQ(result->getTitleFrame(), "war_re_win.png");
    EXPECT_TRUE(result->getStar(2)->isVisible());
    EXPECT_EQ(UserData::instance()->getCurStageId(), 102);

    layer->onButtonClick(result->getCloseButton());
    EXPECT_EQ(war->getFightLayer(), nullptr);
    ASSERT_NE(KvWarScene::s_Loading, nullptr);
    EXPECT_EQ(KvWarScene::s_Loading->getTag(), KvWarScene::kBackToMap);
    EXPECT_TRUE(war->getHud()->getBackButton()->isVisible());
    // The way back waits at 99 % for the map, which completes it once its chapters are cached.
    ASSERT_TRUE(loadingDone(KvWarScene::kBackToMap));
    EXPECT_FALSE(KvWarScene::isFighting);
    ASSERT_NE(war->getMap(), nullptr);
    eng::TestKit::advance(0.3f);
    ASSERT_NE(war->getMap()->getSelectedStage(), nullptr);
    EXPECT_EQ(war->getMap()->getSelectedStage()->id, 102);
    EXPECT_TRUE(war->getMap()->getPages()[0]->getButtons()[1]->isEnable());
}

TEST_F(KvWarSceneTest, ALostFightShowsTheDefeatAndTheMapStaysOnTheStage) {
    UserData::instance()->setCheckPoint(101);
    war->getMap()->removeFromParent();
    KvWarScene::releasescene();
    war = KvWarScene::scene();
    eng::TestKit::runScene(war);
    ASSERT_TRUE(runUntil([this] { return !war->getMap()->isPreloading(); }));
    eng::TestKit::advance(0.3f);
    ASSERT_EQ(war->getMap()->getSelectedStage()->id, 102);
    // The demo world loses stage 102 the first time.
    fight();
    ASSERT_TRUE(loadingDone(KvWarScene::kToFight));
    KvFightResult* result = replayToResult();
    ASSERT_NE(result, nullptr);
    ASSERT_TRUE(result->isVisible());
    EXPECT_STREQ(result->getTitleFrame(), "war_re_fail.png");
    EXPECT_EQ(UserData::instance()->getCurStageId(), 102);
    war->getFightLayer()->onButtonClick(result->getCloseButton());
    ASSERT_TRUE(loadingDone(KvWarScene::kBackToMap));
    eng::TestKit::advance(0.3f);
    EXPECT_EQ(war->getMap()->getSelectedStage()->id, 102);
}

TEST_F(KvWarSceneTest, AFailedRequestLeavesTheMapAndNoLoadingScreen) {
    world.game().reply("war/campaign", devserver::GameReply::stateError("report_msg_17"));
    fight();
    EXPECT_EQ(KvWarScene::s_Loading, nullptr);
    ASSERT_NE(war->getMap(), nullptr);
    EXPECT_FALSE(KvWarScene::isFighting);
    EXPECT_FALSE(BattleTestKit::openBoxes().empty());
    BattleTestKit::closeBoxes();
    // The map is usable: the next fight goes through.
    fight();
    EXPECT_NE(KvWarScene::s_Loading, nullptr);
}

TEST_F(KvWarSceneTest, BrokenRepliesTellThePlayerAndLeaveTheMapUsable) {
    const char* bodies[] = {
        R"({"state":"1"})",                                                                // no report member
        R"({"state":"1","war|campaign":{"atk_name":"x","report":[],"result":{"atk":1}}})", // no rounds
        R"({"state":"1","war|campaign":"broken"})",                                        // not an object
    };
    for (const char* body : bodies) {
        SCOPED_TRACE(body);
        world.game().reply("war/campaign", devserver::GameReply::json(body));
        fight();
        runUntil([] { return !BattleTestKit::openBoxes().empty(); }, 2000);
        EXPECT_FALSE(BattleTestKit::openBoxes().empty());
        EXPECT_EQ(KvWarScene::s_Loading, nullptr);
        ASSERT_NE(war->getMap(), nullptr);
        EXPECT_EQ(war->getFightLayer(), nullptr);
        BattleTestKit::closeBoxes();
    }
}

TEST_F(KvWarSceneTest, ASecondReportMakesNoSecondReplay) {
    fight();
    ASSERT_NE(KvWarScene::s_Loading, nullptr);
    KvLoading* loading = KvWarScene::s_Loading;
    ASSERT_TRUE(runUntil([this] { return war->getFightLayer() != nullptr; }, 8000));
    KvFightLayer* first = war->getFightLayer();
    // Another report arrives while the replay is held: its half point builds nothing new.
    war->campaignBack();
    ASSERT_NE(KvWarScene::s_Loading, nullptr);
    EXPECT_NE(KvWarScene::s_Loading, loading);
    ASSERT_TRUE(loadingDone(KvWarScene::kToFight));
    EXPECT_EQ(war->getFightLayer(), first);
    int layers = 0;
    for (eng::Node* child : war->getChildren())
        if (dynamic_cast<KvFightLayer*>(child)) ++layers;
    EXPECT_EQ(layers, 1);
}

TEST_F(KvWarSceneTest, AnAdviceButtonClosesTheReplayLeavesTheSceneAndOpensTheFeature) {
    std::vector<int> opened;
    KvHubSeams::openers().install(KvHubSeams::kGeneralTrain,
                                  [&opened](KvFirstScene*) { opened.push_back(KvHubSeams::kGeneralTrain); });
    BattleTestKit::setMainQuest(200);
    fight();
    ASSERT_TRUE(loadingDone(KvWarScene::kToFight));
    KvFightLayer* layer = war->getFightLayer();
    ASSERT_NE(layer, nullptr);
    layer->onButtonClick(layer->getSkipButton());
    KvFightResult* result = layer->getResult();
    ASSERT_TRUE(result->isVisible());
    ASSERT_NE(result->getBtnTrain(), nullptr);
    layer->onButtonClick(result->getBtnTrain());
    // The replay told the scene first: its layer is released and the way back to the map begins.
    EXPECT_EQ(war->getFightLayer(), nullptr);
    EXPECT_EQ(layer->getParent(), nullptr);
    eng::TestKit::advance(2.0f);
    EXPECT_EQ(eng::Director::instance()->getRunningScene(), KvFirstScene::current());
    EXPECT_EQ(opened, (std::vector<int>{KvHubSeams::kGeneralTrain}));
    KvHubSeams::openers().remove(KvHubSeams::kGeneralTrain);
}

TEST_F(KvWarSceneTest, ReleasingTheSceneForgetsItsPendingLoadingScreen) {
    fight();
    KvLoading* loading = KvWarScene::s_Loading;
    ASSERT_NE(loading, nullptr);
    loading->retain();
    KvWarScene::releasescene();
    war = nullptr;
    EXPECT_EQ(KvWarScene::s_Loading, nullptr);
    EXPECT_EQ(loading->getDelegate(), nullptr);
    EXPECT_EQ(KvReportInfo::s_ReportInfo.getDelegate(), nullptr);
    loading->release();
    eng::TestKit::runScene(scene);
}
