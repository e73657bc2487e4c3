// The team campaign against the demo world on loopback: the stage strip and its start-up ticks, the
// join gate, the 288 answers by code, a team formed and run by the leader (moves, removal, auto-fight
// once with three members, the replay and the way back), a member whose poll brings the leader's
// battle, and stray or failing answers that leave the panel usable.
#include "YangSanFixture.h"

#include "battle/KvFightLayer.h"
#include "battle/KvYangSanDisplay.h"
#include "battle/KvYangSanFlatNode.h"
#include "battle/KvYangSanGroud.h"
#include "frame/KvLoading.h"
#include "ui/KvCartoon.h"
#include "ui/KvColorLabel.h"
#include "ui/KvDirectLayer.h"
#include "ui/KvUILayer.h"
#include "model/KvStageAwardItem.h"
#include "ui/KvUIRateLayer.h"

#include "engine/Director.h"
#include "engine/LabelTTF.h"

using namespace Korvane;
using namespace YangSanTest;
using BattleTestKit::runUntil;

namespace {

class KvYangSanSceneTest : public YangSanFixture {};

} // namespace

TEST_F(KvYangSanSceneTest, EnteringWithoutATeamBuildsTheStripWithTheWonStagesAndStartsPolling) {
    KvYangSanPanel* p = panel();
    EXPECT_EQ(p->getPage(), KvYangSanPanel::kStagePage);
    ASSERT_EQ(p->getTiles().size(), 4u);
    // The demo role fought stage 1.
    EXPECT_NE(p->getTiles()[0]->getWonMark(), nullptr);
    EXPECT_EQ(p->getTiles()[1]->getWonMark(), nullptr);
    EXPECT_EQ(p->getSelectedTile(), p->getTiles()[0]);
    EXPECT_NE(p->getWarScoreLabel()->getString().find("600"), std::string::npos);
    // Four stages, four start-up ticks, then the poll.
    EXPECT_TRUE(p->isPolling());
    p->onScrollPageChanged(2);
    EXPECT_EQ(p->getSelectedTile(), p->getTiles()[2]);
    EXPECT_NE(p->getWarScoreLabel()->getString().find("1500"), std::string::npos);
    // Out-of-range pages are ignored.
    p->onScrollPageChanged(-1);
    p->onScrollPageChanged(4);
    EXPECT_EQ(p->getSelectedTile(), p->getTiles()[2]);
}

TEST_F(KvYangSanSceneTest, TheEnemyWarScoreIsAGoldCaptionAndAGreenNumberThatFollowsTheSelection) {
    KvColorLabel* line = panel()->getWarScoreLine();
    ASSERT_NE(line, nullptr);
    ASSERT_EQ(line->runCount(), 2u);
    EXPECT_EQ(line->runAt(0)->getString(), commonText("emeny_warscore"));
    EXPECT_EQ(line->runAt(0)->getColor(), eng::Color3B(240, 167, 40));
    EXPECT_EQ(line->runAt(1)->getString(), "600");
    EXPECT_EQ(line->runAt(1)->getColor(), eng::Color3B(0, 255, 0));
    panel()->onScrollPageChanged(2);
    EXPECT_EQ(line->runCount(), 2u);
    EXPECT_EQ(line->runAt(0)->getString(), commonText("emeny_warscore"));
    EXPECT_EQ(line->runAt(1)->getString(), "1500");
    EXPECT_EQ(line->runAt(1)->getColor(), eng::Color3B(0, 255, 0));
}

TEST_F(KvYangSanSceneTest, SelectingAStageSpinsItsPicturesOnceAndFlashesThem) {
    KvYangSanPanel* p = panel();
    // The won stages came: swipes are caught over the stage page.
    ASSERT_NE(p->getSwipeLayer(), nullptr);
    EXPECT_TRUE(p->getSwipeLayer()->isVisible());
    p->onScrollPageChanged(1);
    EXPECT_EQ(p->getSpinCount(), 0);
    eng::TestKit::advance(0.1f, 0.05f);
    EXPECT_LT(p->getPicture(0)->getScale(), 1.f);
    for (int i = 0; i < 20 && p->getSpinCount() < 3; ++i)
        eng::TestKit::advance(0.02f, 0.02f);
    EXPECT_EQ(p->getSpinCount(), 3);
    EXPECT_EQ(p->getPicture(0)->getScale(), 1.f);
    for (int k = 0; k < 3; ++k) {
        ASSERT_NE(p->getFlash(k), nullptr);
        EXPECT_TRUE(p->getFlash(k)->isVisible());
    }
    // Three frames of 0.083 s, then each flash hides.
    eng::TestKit::advance(0.5f, 0.05f);
    for (int k = 0; k < 3; ++k)
        EXPECT_FALSE(p->getFlash(k)->isVisible());
    // The selected tile again: no new spin.
    p->onScrollPageChanged(1);
    EXPECT_EQ(p->getSpinCount(), 3);
    EXPECT_EQ(p->getPicture(0)->numberOfRunningActions(), 0u);

    // The blocking layer is made on first need and only hidden afterwards.
    p->setDisabled(false);
    EXPECT_EQ(p->getBlockingLayer(), nullptr);
    p->setDisabled(true);
    ASSERT_NE(p->getBlockingLayer(), nullptr);
    EXPECT_TRUE(p->getBlockingLayer()->isVisible());
    p->setDisabled(false);
    EXPECT_FALSE(p->getBlockingLayer()->isVisible());
}

TEST_F(KvYangSanSceneTest, JoiningBelowTheNeededStageRefusesAndJoiningAStageOpensItsList) {
    KvYangSanPanel* p = panel();
    UserData::instance()->setCheckPoint(0);
    p->onScrollPageChanged(3);
    p->onButtonClick(p->getJoinButton());
    EXPECT_TRUE(BattleTestKit::channelIdle());
    EXPECT_EQ(BattleTestKit::openBoxes().size(), 1u);
    BattleTestKit::closeBoxes();
    EXPECT_EQ(p->getPage(), KvYangSanPanel::kStagePage);

    p->onScrollPageChanged(0);
    p->onButtonClick(p->getJoinButton());
    settle();
    // Not in a team: 288 answers with the stage's open teams.
    EXPECT_EQ(p->getPage(), KvYangSanPanel::kListPage);
    EXPECT_FALSE(YangSanModelList::instance()->teams().empty());
    poll();
    EXPECT_EQ(p->getPage(), KvYangSanPanel::kListPage);
}

TEST_F(KvYangSanSceneTest, TheLeaderSeesHisButtonsMovesAndRemovesMembersAndAutoFightStartsOneBattle) {
    formTeam(false);
    KvYangSanPanel* p = panel();
    ASSERT_EQ(p->getPage(), KvYangSanPanel::kMemberPage);
    KvYangSanTeamDisplay* page = p->getTeamDisplay();
    ASSERT_NE(page, nullptr);
    KvYangSanDisplay* view = page->getDisplay();
    EXPECT_TRUE(view->getInviteButton()->isVisible());
    EXPECT_TRUE(view->getFightButton()->isVisible());
    EXPECT_TRUE(view->getAutoFight()->isVisible());
    EXPECT_EQ(unspaced(view->getLeaveButton()->getTitleLabel()->getString()), commonText("yangsan_2"));
    // Experience and skill points follow the stage's two reward lines.
    EXPECT_GE(view->getRewardList().size(), 2u);
    // The leader alone, at the top: no up, no close on his own row.
    KvYangSanFlatNode* top = page->getRow(0);
    EXPECT_EQ(top->getRes(), &YangSanModelList::instance()->ownArmy());
    EXPECT_FALSE(top->getUpButton()->isVisible());
    EXPECT_FALSE(top->getCloseButton()->isVisible());
    EXPECT_TRUE(top->getCaptain()->isVisible());

    // Wei joins on the second poll.
    poll();
    poll();
    ASSERT_EQ(YangSanModelList::instance()->team().members.size(), 2u);
    KvYangSanFlatNode* second = page->getRow(1);
    EXPECT_EQ(second->getNameLabel()->getString(), "Wei");
    EXPECT_TRUE(second->getCloseButton()->isVisible());
    EXPECT_TRUE(second->getUpButton()->isVisible());
    EXPECT_FALSE(second->getCaptain()->isVisible());
    // The leader moves him up: the selection follows him to the top.
    second->onButtonClick(second->getUpButton());
    settle();
    EXPECT_EQ(YangSanModelList::instance()->ownArmy().pos, 2);
    EXPECT_EQ(page->getRow(0)->getNameLabel()->getString(), "Wei");
    EXPECT_EQ(page->getRow(1)->getRes(), &YangSanModelList::instance()->ownArmy());
    EXPECT_EQ(page->getSelectedRow(), 0);
    EXPECT_TRUE(page->getRow(0)->getDownButton()->isVisible());
    EXPECT_FALSE(page->getRow(1)->getCloseButton()->isVisible());
    second = page->getRow(0);
    // The leader removes him.
    second->onButtonClick(second->getCloseButton());
    settle();
    EXPECT_EQ(YangSanModelList::instance()->team().members.size(), 1u);
    // The selection goes back to the player's own row, second since the move.
    EXPECT_EQ(page->getSelectedRow(), 1);

    // With two members and auto-fight ticked no battle starts; the third one's arrival starts one.
    view->getAutoFight()->setCheck(true);
    poll();
    ASSERT_EQ(YangSanModelList::instance()->team().members.size(), 2u);
    EXPECT_EQ(world.teamBattles(), 0);
    EXPECT_FALSE(page->autoFightFired());
    // The battle's answer removes the panel, and the page with it, within the poll.
    poll();
    ASSERT_TRUE(runUntil([this] { return yang->getPanel() == nullptr; }));
    EXPECT_EQ(world.teamBattles(), 1);
    EXPECT_FALSE(yang->getHud()->getBackButton()->isVisible());
    // The stage's experience and skill points were appended for the result panel.
    bool experience = false;
    for (const reward& line : KvReportInfo::s_ReportInfo.getRewards())
        experience = experience || (line.type == 13 && line.id == 2 && line.num == 200);
    EXPECT_TRUE(experience);
    ASSERT_TRUE(
        runUntil([this] { return yang->getFightLayer() && yang->getFightLayer()->getParent(); }, 8000));

    // No panel polls during the replay: still one battle.
    eng::TestKit::advance(12, 0.1f);
    settle();
    EXPECT_EQ(world.teamBattles(), 1);

    yang->onFightClose();
    EXPECT_EQ(yang->getFightLayer(), nullptr);
    ASSERT_NE(KvYangSanScene::s_Loading, nullptr);
    EXPECT_EQ(KvYangSanScene::s_Loading->getTag(), KvYangSanScene::kBackToPanel);
    // The way back waits at 99 % until the new panel's start-up ticks finish it.
    ASSERT_TRUE(runUntil([] { return KvYangSanScene::s_Loading == nullptr; }, 8000));
    ASSERT_NE(yang->getPanel(), nullptr);
    EXPECT_TRUE(yang->getHud()->getBackButton()->isVisible());
    settle();
    // The demo team is gone after its battle: the strip is back on the fought stage.
    EXPECT_EQ(yang->getPanel()->getSelectedTile()->getRes()->id, 1);
}

TEST_F(KvYangSanSceneTest, AMemberSeesNoLeaderButtonsAndHisPollPlaysTheLeadersBattle) {
    formTeam(true);
    KvYangSanPanel* p = panel();
    ASSERT_EQ(p->getPage(), KvYangSanPanel::kMemberPage);
    KvYangSanTeamDisplay* page = p->getTeamDisplay();
    KvYangSanDisplay* view = page->getDisplay();
    EXPECT_FALSE(view->getInviteButton()->isVisible());
    EXPECT_FALSE(view->getFightButton()->isVisible());
    EXPECT_FALSE(view->getAutoFight()->isVisible());
    EXPECT_EQ(unspaced(view->getLeaveButton()->getTitleLabel()->getString()), commonText("yangsan_4"));
    // Wei leads at the top; the player is second; no row offers a leader's button.
    EXPECT_EQ(page->getRow(0)->getNameLabel()->getString(), "Wei");
    EXPECT_TRUE(page->getRow(0)->getCaptain()->isVisible());
    EXPECT_EQ(page->getRow(1)->getRes(), &YangSanModelList::instance()->ownArmy());
    EXPECT_EQ(page->getSelectedRow(), 1);
    for (int i = 0; i < 3; ++i) {
        EXPECT_FALSE(page->getRow(i)->getCloseButton()->isVisible());
        EXPECT_FALSE(page->getRow(i)->getUpButton()->isVisible());
        EXPECT_FALSE(page->getRow(i)->getDownButton()->isVisible());
    }
    // Shu joins; Wei starts; the next poll carries the report alone.
    poll();
    ASSERT_EQ(YangSanModelList::instance()->team().members.size(), 3u);
    poll();
    poll();
    ASSERT_TRUE(runUntil([this] { return yang->getPanel() == nullptr; }));
    EXPECT_EQ(world.teamBattles(), 0);
    ASSERT_TRUE(
        runUntil([this] { return yang->getFightLayer() && yang->getFightLayer()->getParent(); }, 8000));
}

TEST_F(KvYangSanSceneTest, LeavingOrLosingTheTeamGoesBackToTheListAndStrayReportsPlayNothing) {
    KvYangSanPanel* p = panel();
    // A battle answer or a polled report with no team page changes nothing.
    yang->startWarBack();
    p->getTeamReportBack(nullptr);
    EXPECT_EQ(yang->getPanel(), p);
    EXPECT_EQ(KvYangSanScene::s_Loading, nullptr);

    formTeam(false);
    ASSERT_EQ(p->getPage(), KvYangSanPanel::kMemberPage);
    // Starting with one member fails on the server: the panel stays.
    p->onYangSanTeamDisplayFight();
    settle();
    BattleTestKit::closeBoxes();
    EXPECT_EQ(yang->getPanel(), p);
    EXPECT_EQ(world.teamBattles(), 0);

    KvYangSanDisplay* view = p->getTeamDisplay()->getDisplay();
    p->getTeamDisplay()->onButtonClick(view->getLeaveButton());
    settle();
    EXPECT_EQ(p->getPage(), KvYangSanPanel::kListPage);
    // A quiet poll whose answer has no team (it was dissolved) also returns to the list.
    formTeam(false);
    ASSERT_EQ(p->getPage(), KvYangSanPanel::kMemberPage);
    YangSanModelList::instance()->postquitTeam(nullptr, 1, 1, 8);
    settle();
    poll();
    EXPECT_EQ(p->getPage(), KvYangSanPanel::kListPage);
}

TEST_F(KvYangSanSceneTest, TheCorpsViewShowsTheSelectedMembersArmyAndTheStagesRewards) {
    formTeam(false);
    KvYangSanDisplay* view = panel()->getTeamDisplay()->getDisplay();
    const CropModel& own = YangSanModelList::instance()->ownArmy();
    ASSERT_NE(own.soldier, nullptr);
    EXPECT_EQ(view->getRes(), &own);
    ASSERT_EQ(view->getSoldierFigures().size(), 30u);
    for (eng::Node* figure : view->getSoldierFigures())
        EXPECT_TRUE(figure->isVisible());
    EXPECT_TRUE(view->getGeneralFigure()->isVisible());
    // The general in front: right of his soldiers.
    EXPECT_EQ(view->getGeneralFigure()->getPosition(), eng::Point(own.g_pos == 1 ? 205 : 10, 150));
    ASSERT_EQ(view->getRewardItems().size(), view->getRewardList().size());
    for (KvStageAwardItem* item : view->getRewardItems())
        EXPECT_TRUE(item->isVisible());
}

TEST_F(KvYangSanSceneTest, AMemberWithAnUnknownGeneralAndSoldierShowsHisNameWithoutAnArmy) {
    formTeam(false);
    poll();
    KvYangSanTeamDisplay* page = panel()->getTeamDisplay();
    const std::string me = std::to_string(uid);
    answer(288, "\"Team_Pve|getTeamInfo\":{\"team\":{\"id\":1,\"t_id\":\"t-9\",\"leader\":" + me +
                    ",\"mem\":[" + me + ",777],\"info\":{\"" + me +
                    "\":{\"pos\":1,\"name\":\"Me\",\"g_id\":1,\"s_id\":1},\"777\":{\"pos\":2,\"name\":"
                    "\"Ghost\",\"g_id\":999,\"s_id\":999}}}}");
    ASSERT_EQ(panel()->getPage(), KvYangSanPanel::kMemberPage);
    KvYangSanFlatNode* ghost = page->getRow(1);
    EXPECT_EQ(ghost->getNameLabel()->getString(), "Ghost");
    EXPECT_TRUE(ghost->getNameLabel()->isVisible());
    page->onYangSanFlatSel(1);
    KvYangSanDisplay* view = page->getDisplay();
    EXPECT_FALSE(view->getGeneralFigure()->isVisible());
    for (eng::Node* figure : view->getSoldierFigures())
        EXPECT_FALSE(figure->isVisible());
    // Back on the player's own row the army shows again.
    page->onYangSanFlatSel(0);
    EXPECT_TRUE(view->getGeneralFigure()->isVisible());
}

TEST_F(KvYangSanSceneTest, ReleasingTheSceneForgetsItsLoadingScreen) {
    yang->onFightClose();
    KvLoading* loading = KvYangSanScene::s_Loading;
    ASSERT_NE(loading, nullptr);
    KvYangSanScene::releasescene();
    EXPECT_EQ(KvYangSanScene::s_Loading, nullptr);
    EXPECT_EQ(loading->getDelegate(), nullptr);
    yang = KvYangSanScene::scene();
    eng::TestKit::runScene(yang);
    settle();
}

TEST_F(KvYangSanSceneTest, EnteringWhileInATeamOpensItsMemberPageOnItsStage) {
    panel()->onScrollPageChanged(1);
    Listener made;
    YangSanModelList::instance()->postcreateTeam(&made, 2, 1);
    ASSERT_TRUE(runUntil([&] { return made.created == 1; }));
    YangSanModelList::instance()->destroy(&made);
    KvYangSanScene::releasescene();
    yang = KvYangSanScene::scene();
    eng::TestKit::runScene(yang);
    settle();
    KvYangSanPanel* p = panel();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->getPage(), KvYangSanPanel::kMemberPage);
    ASSERT_NE(p->getSelectedTile(), nullptr);
    EXPECT_EQ(p->getSelectedTile()->getRes()->id, 2);
    ASSERT_NE(p->getTeamDisplay(), nullptr);
    EXPECT_EQ(p->getTeamDisplay()->getTitle()->getString(),
              YangSanModelList::instance()->getStage(2)->res.name);
}
