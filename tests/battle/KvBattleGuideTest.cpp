// The campaign's and the elite stages' tutorial hooks against the quest controller, a recording
// overlay and the demo world on loopback: the targets each screen registers (the return buttons
// always, the stage buttons, the fight button, the result's box and close, the statue and the
// challenge only while their guide runs), the overlay brought back on entering the scene and after
// the replay's loading, closed for the fight and its end, and the presses that finish a step.
#include "WorldFixture.h"

#include "battle/KvElitePanelV2.h"
#include "battle/KvEliteScene.h"
#include "battle/KvFightLayer.h"
#include "battle/KvFightNode.h"
#include "battle/KvFightResult.h"
#include "battle/KvMapGroud.h"
#include "battle/KvMapPanel.h"
#include "battle/KvWarScene.h"
#include "frame/KvJsonParser.h"
#include "frame/KvLoading.h"
#include "home/KvFirstScene.h"
#include "model/MainErrandModel.h"
#include "model/StageModel.h"
#include "support/GuideViewDouble.h"
#include "ui/KvButton.h"
#include "ui/KvMenuLayer.h"

#include <memory>

using namespace Korvane;
using BattleTestKit::runUntil;

namespace {

// The sample script's campaign guide (three stage targets) and elite guide.
constexpr int kWarQuest = 25;
constexpr int kEliteQuest = 29;

void setQuest(int id, const std::string& completion) {
    const std::string info = id ? "{\"id\":90,\"e_id\":" + std::to_string(id) +
                                      ",\"e_type\":1,\"status\":0,\"completion_status\":" + completion + "}"
                                : "";
    const std::string reply = "{\"state\":1,\"Errand|upCurErrandInfo\":{\"info\":[" + info + "],\"del\":[" +
                              (id ? "" : "90") + "]}}";
    Errand::instance()->updateCurErrandInfo(KvJsonParser::readJsonObject(reply.c_str()));
}

eng::Node* target(int id, int sub = 0) {
    Errand::GuideBtnData* data = Errand::instance()->getGuideBtnData(id, sub);
    return data ? data->node : nullptr;
}

class KvBattleGuideTest : public BattleTestKit::WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        view = std::make_unique<GuideTestKit::GuideView>();
    }
    void TearDown() override {
        view.reset();
        setQuest(0, "");
        MainErrandModel::instance()->clearData();
        KvWarScene::releasescene();
        KvEliteScene::releasescene();
        KvFirstScene::reset();
        WorldFixture::TearDown();
    }
    KvWarScene* openCampaign() {
        KvWarScene* war = KvWarScene::scene();
        if (!war) return nullptr;
        eng::TestKit::runScene(war);
        if (!runUntil([war] { return war->getMap() && !war->getMap()->isPreloading(); })) return nullptr;
        return war;
    }
    KvEliteScene* openElite() {
        UserData::instance()->setCheckPoint(103);
        KvEliteScene* elite = KvEliteScene::scene();
        if (!elite) return nullptr;
        eng::TestKit::runScene(elite);
        const bool shown = runUntil([elite] {
            KvElitePanelV2* panel = elite->getPanel();
            return panel && panel->getSelectedStage() && panel->getSelectedStage()->loaded &&
                   BattleTestKit::channelIdle();
        });
        return shown ? elite : nullptr;
    }
    // Plays the replay on screen to its result.
    static KvFightResult* replayToResult(KvFightLayer* layer) {
        for (int i = 0; i < 900 && !layer->getResult()->isVisible(); ++i) {
            if (layer->getFightNode()->getTellPanel()) layer->getFightNode()->onCloseTell();
            eng::TestKit::advance(0.1f, 0.1f);
        }
        return layer->getResult();
    }

    std::unique_ptr<GuideTestKit::GuideView> view;
};

} // namespace

TEST_F(KvBattleGuideTest, TheCampaignGuideLeadsFromStageToFightAndBackToTheMap) {
    setQuest(kWarQuest, "[[0,0],[0,0],[0,0]]");
    Errand* errand = Errand::instance();
    ASSERT_TRUE(errand->isWarGuide());
    // The hub's step sent the player here: its logic points at the campaign's steps.
    errand->setForcedStep(3);
    KvWarScene* war = openCampaign();
    ASSERT_NE(war, nullptr);
    KvMapPanel* map = war->getMap();
    EXPECT_EQ(target(205054), war->getHud()->getBackButton());
    EXPECT_EQ(target(205034), map->getFightButton());
    const std::vector<KvButton*>& stages = map->getPages()[0]->getButtons();
    ASSERT_GE(stages.size(), 3u);
    for (std::size_t i = 0; i < stages.size() && i < 5; ++i)
        EXPECT_EQ(target(205029 + static_cast<int>(i)), stages[i]) << "stage button " << i;

    // A moment after the scene came in, the overlay shows the step of the first open stage target.
    EXPECT_EQ(view->overlay(), nullptr);
    eng::TestKit::advance(0.3f);
    GuideTestKit::GuideDouble* overlay = view->overlay();
    ASSERT_NE(overlay, nullptr);
    EXPECT_EQ(overlay->shown, (std::vector<int>{3}));
    EXPECT_EQ(overlay->lifted, (std::vector<eng::Node*>{stages[0]}));

    // Pressing a stage finishes the step.
    map->getPages()[0]->onButtonClick(stages[0]);
    EXPECT_EQ(overlay->finishes, 1);

    // The fight closes the overlay; the replay's loading brings it back; its result registers the
    // box and the close; the battle's end finishes the step; closing the result closes the overlay.
    map->onButtonClick(map->getFightButton());
    ASSERT_TRUE(runUntil([] { return KvWarScene::s_Loading != nullptr; }));
    EXPECT_EQ(view->overlay(), nullptr);
    const int made = view->guidesMade;
    ASSERT_TRUE(runUntil(
        [] { return !KvWarScene::s_Loading || KvWarScene::s_Loading->getTag() != KvWarScene::kToFight; },
        8000));
    KvFightLayer* layer = war->getFightLayer();
    ASSERT_NE(layer, nullptr);
    overlay = view->overlay();
    ASSERT_NE(overlay, nullptr);
    EXPECT_EQ(view->guidesMade, made + 1);
    EXPECT_EQ(target(205035, 18), layer->getResult()->getBox());
    EXPECT_EQ(target(205018, 18), layer->getResult()->getCloseButton());
    EXPECT_EQ(target(KvFightNode::kSkipGuideButton), layer->getSkipButton());
    KvFightResult* result = replayToResult(layer);
    ASSERT_TRUE(result->isVisible());
    EXPECT_EQ(overlay->finishes, 1);
    layer->onButtonClick(result->getCloseButton());
    EXPECT_EQ(view->overlay(), nullptr);
}

TEST_F(KvBattleGuideTest, WithoutTheCampaignGuideOnlyTheReturnButtonIsATarget) {
    setQuest(1, "[[0,0]]");
    ASSERT_FALSE(Errand::instance()->isWarGuide());
    KvWarScene* war = openCampaign();
    ASSERT_NE(war, nullptr);
    EXPECT_EQ(target(205054), war->getHud()->getBackButton());
    EXPECT_NE(target(205029), war->getMap()->getPages()[0]->getButtons()[0]);
    eng::TestKit::advance(0.3f);
    EXPECT_EQ(view->guidesMade, 0);
}

TEST_F(KvBattleGuideTest, TheEliteGuidePointsAtTheFirstStatueThenTheChallenge) {
    setQuest(kEliteQuest, "[[0,0]]");
    ASSERT_TRUE(Errand::instance()->isEliteGuide());
    KvEliteScene* elite = openElite();
    ASSERT_NE(elite, nullptr);
    KvElitePanelV2* panel = elite->getPanel();
    EXPECT_EQ(target(205055), elite->getHud()->getBackButton());
    EXPECT_EQ(target(KvElitePanelV2::kChallengeGuideButton), panel->getChallengeButton());
    EXPECT_EQ(target(KvElitePanelV2::kStatueGuideButton), panel->getStatue(0));
    // The stage list's answer opened the overlay on the statue; the step's logic leads on to the
    // challenge.
    GuideTestKit::GuideDouble* overlay = view->overlay();
    ASSERT_NE(overlay, nullptr);
    ASSERT_FALSE(overlay->shown.empty());
    EXPECT_EQ(overlay->shown[0], 1);
    EXPECT_EQ(overlay->lifted, (std::vector<eng::Node*>{panel->getStatue(0)}));
    Errand::instance()->guideStepFinish();
    EXPECT_EQ(overlay->shown.back(), 2);
    EXPECT_EQ(overlay->lifted, (std::vector<eng::Node*>{panel->getChallengeButton()}));
}

TEST_F(KvBattleGuideTest, WithoutTheEliteGuideTheStatueAndChallengeAreNoTargets) {
    setQuest(1, "[[0,0]]");
    KvEliteScene* elite = openElite();
    ASSERT_NE(elite, nullptr);
    KvElitePanelV2* panel = elite->getPanel();
    EXPECT_EQ(target(205055), elite->getHud()->getBackButton());
    EXPECT_NE(target(KvElitePanelV2::kChallengeGuideButton), panel->getChallengeButton());
    EXPECT_NE(target(KvElitePanelV2::kStatueGuideButton), panel->getStatue(0));
    EXPECT_EQ(view->guidesMade, 0);
}
