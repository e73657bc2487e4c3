// The campaign map on the sample chapters: preloading that completes the waiting loading screen,
// pages up to the chapter reached with their arrows, locked stages, the year picker, the jump back to
// the stage fought with its source marker, the fight button with and without soldiers, and the tip.
#include "BattleTestKit.h"

#include "battle/KvMapGroud.h"
#include "battle/KvMapPanel.h"
#include "battle/KvMapPanelDelegate.h"
#include "battle/KvMapTip.h"
#include "battle/KvWarScene.h"
#include "frame/KvLoading.h"
#include "model/KvStageRes.h"
#include "model/StageModel.h"
#include "ui/KvButton.h"
#include "ui/KvColorLabel.h"
#include "ui/KvParallaxLayer.h"
#include "ui/KvShadowLabel.h"
#include "ui/KvSprite.h"
#include "ui/KvUIRateLayer.h"

using namespace Korvane;
using BattleTestKit::SceneFixture;

namespace {

// Drives the campaign map through its public handlers and reads the result back from its pages,
// arrows, labels and buttons. Tests prepare the player's checkpoint or the shared stage list first
// and then call the fixture's open(), because the map chooses its page and stage from that data
// while opening. Fights requested by the map, or by the tip it opens, end in the delegate log, so
// no real battle scene is needed. The static loading pointer is shared between tests and is
// cleared on teardown.
struct MapLog : KvMapPanelDelegate {
    std::vector<unsigned> fights;
    void onMapFight(unsigned stageId) override { fights.push_back(stageId); }
};

class KvMapPanelTest : public SceneFixture {
protected:
    // The loading pointer is static and would outlive a test that stopped at a failed assertion,
    // so it is cleared before the base fixture tears the scene down.
    void TearDown() override {
        KvWarScene::s_Loading = nullptr;
        SceneFixture::TearDown();
    }
    // Sets the delegate before the map joins the scene, then waits for the preload and a further
    // 0.3 s, so callers see a settled map. It uses EXPECT because the fatal ASSERT macros only
    // compile in functions returning void.
    KvMapPanel* open() {
        KvMapPanel* map = KvMapPanel::create();
        EXPECT_NE(map, nullptr);
        map->m_delegate = &log;
        scene->addChild(map);
        EXPECT_TRUE(BattleTestKit::runUntil([map] { return !map->isPreloading(); }, 2000));
        eng::TestKit::advance(0.3f);
        return map;
    }
    // Reads the ids through the page's own button-to-stage lookup and in button order, so a
    // comparison with a list checks the order as well as the set.
    static std::vector<int> stagesOf(KvMapGroud* page) {
        std::vector<int> ids;
        for (KvButton* b : page->getButtons())
            ids.push_back(page->stageOf(b)->id);
        return ids;
    }
    MapLog log;
};

} // namespace

TEST_F(KvMapPanelTest, ThePreloadCompletesTheWaitingLoadingScreen) {
    KvLoading* loading = KvLoading::creat();
    ASSERT_NE(loading, nullptr);
    // Held here: a completed loading screen removes itself.
    loading->retain();
    loading->setAutoLoad(0.02f, 10, 99);
    loading->showInScene(false);
    KvWarScene::s_Loading = loading;
    // Two seconds are enough for the automatic progress to reach 99, where it stays. The last
    // point, 99 to 100, must then come from the map's preload.
    eng::TestKit::advance(2.0f);
    ASSERT_EQ(loading->getRateLayer()->getValue(), 99);
    KvMapPanel* map = KvMapPanel::create();
    scene->addChild(map);
    // Checked before time advances: creating the map and adding it must not finish the preload at
    // once, or the step to 100 below would prove nothing.
    EXPECT_TRUE(map->isPreloading());
    eng::TestKit::advance(0.5f);
    EXPECT_FALSE(map->isPreloading());
    EXPECT_EQ(loading->getRateLayer()->getValue(), 100);
    KvWarScene::s_Loading = nullptr;
    eng::TestKit::advance(0.5f);
    EXPECT_EQ(loading->getParent(), nullptr);
    loading->release();
}

TEST_F(KvMapPanelTest, OnlyTheFirstChapterReachedGivesOnePageAndANextArrowThatLeadsNowhere) {
    KvMapPanel* map = open();
    // Both chapters have a page, but the last reachable index is 0. The next arrow is therefore
    // shown on page 0 of 2, and the press has to be refused by the reach, not by a missing page.
    ASSERT_EQ(map->getPages().size(), 2u);
    EXPECT_EQ(map->getLastReachablePage(), 0);
    EXPECT_EQ(map->getCurrentPage(), 0);
    EXPECT_FALSE(map->getPrevArrow()->isVisible());
    EXPECT_TRUE(map->getNextArrow()->isVisible());
    map->onButtonClick(map->getNextArrow());
    // Leaves time for a page change to finish, so an unwanted move would show in both the map's
    // index and the pager's.
    eng::TestKit::advance(0.5f);
    EXPECT_EQ(map->getCurrentPage(), 0);
    EXPECT_EQ(map->getPager()->getPageIndex(), 0);
}

TEST_F(KvMapPanelTest, StagesBeyondTheFrontierAreGreyedAndCannotBePressed) {
    KvMapPanel* map = open();
    KvMapGroud* page = map->getPages()[0];
    EXPECT_EQ(stagesOf(page), (std::vector<int>{101, 102, 103}));
    const std::vector<KvButton*>& buttons = page->getButtons();
    EXPECT_TRUE(buttons[0]->isEnable());
    // With no stage cleared, 101 at index 0 is the frontier; 102 and 103 at indexes 1 and 2 lie
    // beyond it.
    for (int i : {1, 2}) {
        EXPECT_FALSE(buttons[i]->isEnable());
        const eng::Color3B grey = buttons[i]->getFace()->getColor();
        EXPECT_EQ(grey.r, 125);
    }
    // The stage reached is selected: its name and war score head the map.
    EXPECT_EQ(page->getSelected(), 0);
    EXPECT_EQ(map->getSelectedStage()->id, 101);
    EXPECT_EQ(map->getStageNameLabel()->getString(), "涿郡");
    EXPECT_EQ(map->getEnemyScoreLine()->runAt(1)->getString(), "100");
    // The left number is the fixture player's literal value, while the maximum is read from the
    // user data so the check follows it.
    EXPECT_EQ(map->getActionLabel()->getString(),
              "150/" + std::to_string(UserData::instance()->getActionMax()));
}

TEST_F(KvMapPanelTest, APlayerInTheSecondChapterOpensOnItAndBrowsesBack) {
    // Set before open(). The checkpoint is the last stage cleared, and 103 ends chapter 1, so the
    // frontier moves to 201 in chapter 2, which is page index 1.
    UserData::instance()->setCheckPoint(103); // 201 reached
    KvMapPanel* map = open();
    EXPECT_EQ(map->getLastReachablePage(), 1);
    EXPECT_EQ(map->getCurrentPage(), 1);
    EXPECT_TRUE(map->getPrevArrow()->isVisible());
    // Page 1 is the last of the two pages, so nothing follows it and the next arrow is hidden.
    EXPECT_FALSE(map->getNextArrow()->isVisible());
    EXPECT_EQ(map->getSelectedStage()->id, 201);

    map->onButtonClick(map->getPrevArrow());
    eng::TestKit::advance(0.5f);
    EXPECT_EQ(map->getCurrentPage(), 0);
    EXPECT_FALSE(map->getPrevArrow()->isVisible());
    EXPECT_TRUE(map->getNextArrow()->isVisible());
    // Every stage of the first chapter is cleared now.
    for (KvButton* b : map->getPages()[0]->getButtons())
        EXPECT_TRUE(b->isEnable());

    map->onButtonClick(map->getNextArrow());
    eng::TestKit::advance(0.5f);
    EXPECT_EQ(map->getCurrentPage(), 1);
    // The year picker: chapter 1 is of year 1, chapter 2 of year 2.
    map->onNumSliderSel(1);
    eng::TestKit::advance(0.5f);
    EXPECT_EQ(map->getCurrentPage(), 0);
    map->onNumSliderSel(2);
    eng::TestKit::advance(0.5f);
    EXPECT_EQ(map->getCurrentPage(), 1);
}

// With checkpoint 103 the map would open on page 1 at stage 201. The jump to chapter 1, stage 102
// has to win over that, giving page 0 and stage 102 in all three modes; only the marker depends on
// the mode, absent for 0 and present for 1 and 2.
TEST_F(KvMapPanelTest, TheJumpTargetReopensOnItsStageWithTheSourceMarkerOnlyForSourceJumps) {
    UserData::instance()->setCheckPoint(103);
    struct Case {
        int mode;
        bool marker;
    } cases[] = {{0, false}, {2, true}, {1, true}};
    for (const Case& c : cases) {
        StageModelList* stages = StageModelList::instance();
        // The jump is written again on every pass and before open(), so a pass does not depend on
        // what the previous map left in the shared list.
        stages->jumpDifficulty = 1;
        stages->jumpChapterId = 1;
        stages->jumpStageId = 102;
        stages->returnMode = static_cast<std::int8_t>(c.mode);
        KvMapPanel* map = open();
        EXPECT_EQ(map->getCurrentPage(), 0) << c.mode;
        ASSERT_NE(map->getSelectedStage(), nullptr);
        EXPECT_EQ(map->getSelectedStage()->id, 102) << c.mode;
        EXPECT_EQ(map->getPages()[0]->getSourceMark() != nullptr, c.marker) << c.mode;
        // Takes this map out of the scene before the next pass opens another.
        map->removeFromParent();
    }
}

// Selection and marker are decided separately. Jumping to 103 with 102 as the frontier marks 103
// but selects 102, whereas 999 and 0 have no button to mark and differ only in the stage selected.
TEST_F(KvMapPanelTest, AJumpBeyondTheFrontierOrToNoStageFallsBackOnTheMap) {
    UserData::instance()->setCheckPoint(101); // 102 reached
    struct Case {
        int jump;
        int selected;
        bool marker;
    } cases[] = {
        {103, 102, true},  // on the map but not reached: marked, the stage reached is selected
        {999, 102, false}, // on no map, beyond the frontier: the stage reached
        {0, 101, false},   // on no map, not beyond: the first stage
    };
    for (const Case& c : cases) {
        StageModelList* stages = StageModelList::instance();
        stages->jumpDifficulty = 1;
        stages->jumpChapterId = 1;
        stages->jumpStageId = c.jump;
        // A mode that shows the marker, kept the same for all cases, so a missing marker can only
        // come from the jump stage.
        stages->returnMode = 2;
        KvMapPanel* map = open();
        ASSERT_NE(map->getSelectedStage(), nullptr) << c.jump;
        EXPECT_EQ(map->getSelectedStage()->id, c.selected) << c.jump;
        EXPECT_EQ(map->getPages()[0]->getSourceMark() != nullptr, c.marker) << c.jump;
        map->removeFromParent();
    }
}

TEST_F(KvMapPanelTest, FightingAsksTheSceneAndKeepsTheStageToComeBackTo) {
    KvMapPanel* map = open();
    map->onButtonClick(map->getFightButton());
    EXPECT_EQ(log.fights, (std::vector<unsigned>{101}));
    StageModelList* stages = StageModelList::instance();
    // The press also records the stage, chapter and difficulty as the jump target, which is what a
    // map opened later reads to come back to 101.
    EXPECT_EQ(stages->jumpStageId, 101);
    EXPECT_EQ(stages->jumpChapterId, 1);
    EXPECT_EQ(stages->jumpDifficulty, 1);
    // Mode 0 is the one that reopens without a source marker, as the jump test shows.
    EXPECT_EQ(stages->returnMode, 0);
}

TEST_F(KvMapPanelTest, FightingWithoutSoldiersTellsThePlayerAndAsksNothing) {
    KvMapPanel* map = open();
    // Emptied after the map is open, so the soldiers have to be checked when the button is
    // pressed, not when the map is built.
    CropModelList::instance()->clearData();
    map->onButtonClick(map->getFightButton());
    EXPECT_TRUE(log.fights.empty());
    EXPECT_TRUE(BattleTestKit::boxSays(commonText("Fight_1")));
    EXPECT_TRUE(BattleTestKit::boxSays(commonText("Fight_2")));
}

TEST_F(KvMapPanelTest, ScoutsOpenTheTipOfTheSelectedStageAndItsFightGoesToTheScene) {
    KvMapPanel* map = open();
    map->onButtonClick(map->getScoutsButton());
    KvMapTip* tip = map->getTip();
    ASSERT_NE(tip, nullptr);
    EXPECT_NE(tip->getParent(), nullptr);
    EXPECT_EQ(tip->getTitleLabel()->getString(), "涿郡");
    // The log is the map's delegate, not the tip's, so an entry here proves that the map forwards
    // the tip's fight with the id of the selected stage.
    tip->onButtonClick(tip->getFightButton());
    EXPECT_EQ(log.fights, (std::vector<unsigned>{101}));
    EXPECT_EQ(tip->getParent(), nullptr);
}
