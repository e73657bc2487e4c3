// The tutorial overlay on the sample script, the controller driving it as the game does: the
// scene-change rewrite, locking, lifting and putting back (hidden, invisible, kept in the holder, a
// screen closed mid-step), the bubble, pop and hand placement, tap logic and the guide's end, and,
// in the home city built from the default map, the building highlights and waiting for a building.
#include "quest/GuidePanel.h"

#include "frame/KvJsonParser.h"
#include "home/HomeSeams.h"
#include "home/KvHomeLayer.h"
#include "home/KvHomeScene.h"
#include "model/Errand.h"
#include "model/GuideScript.h"
#include "model/UserData.h"
#include "quest/QuestSeams.h"
#include "ui/KvCartoon.h"
#include "ui/KvSprite.h"
#include "ui/KvUILayer.h"

#include "engine/AutoreleasePool.h"
#include "engine/FixedTextMetric.h"
#include "engine/LayerColor.h"
#include "engine/Scene.h"
#include "engine/TestKit.h"

#include "support/SampleAssets.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

using namespace Korvane;

namespace {

class GuidePanelTest : public ::testing::Test {
protected:
    void SetUp() override {
        eng::TestKit::reset();
        eng::TextMetric::install(std::make_unique<eng::FixedTextMetric>());
        KvTest::useSampleAssets(eng::TestKit::writableFolder());
        GuideScript::instance()->reset();
        scene = eng::Scene::create();
        eng::TestKit::runScene(scene);
        screen = eng::Node::create();
        scene->addChild(screen, 5);
        installQuestSeams();
        Errand::Checks& checks = Errand::checks();
        checks.install(Errand::kHubRuns, [this] { return stage == 1; });
        checks.install(Errand::kHomeRuns, [this] { return stage == 2 || KvHomeScene::IsMyRun(); });
        checks.install(Errand::kCampaignRuns, [this] { return stage == 3; });
        checks.install(Errand::kEliteRuns, [this] { return stage == 4; });
        checks.install(Errand::kBattleFought, [] { return false; });
        Errand::calls().install(Errand::kCancelCreateTip, [](bool) {});
        errand = Errand::instance();
        errand->clearData();
        errand->setFirstOpen(false);
        UserData::instance()->setUid(101);
        UserData::instance()->setLoginFinished(1);
    }
    void TearDown() override {
        errand->clearData();
        UserData::instance()->clearData();
        Errand::checks().clear();
        Errand::calls().clear();
        installHomeSeams();
        KvHomeScene::releasescene();
        eng::TestKit::reset();
        eng::TextMetric::install(nullptr);
    }
    // The main quest of that id, open; the quest display starts its guide.
    void quest(int id) {
        std::string reply = "{\"Errand|upCurErrandInfo\":{\"info\":[{\"id\":" + std::to_string(id + 10) +
                            ",\"e_id\":" + std::to_string(id) +
                            ",\"e_type\":1,\"status\":0,\"completion_status\":[[0,0]]}]}}";
        errand->updateCurErrandInfo(KvJsonParser::readJsonObject(reply.c_str()));
    }
    GuidePanel* overlay() const { return dynamic_cast<GuidePanel*>(errand->getGuidePanel()); }
    // The overlay showing the step of that id.
    GuidePanel* showStep(int id) {
        GuidePanel* panel = overlay();
        if (!panel) return nullptr;
        errand->setForcedStep(id);
        panel->step();
        return panel;
    }
    eng::Node* button(int id, const eng::Point& at, const eng::Size& size = eng::Size(30, 30), int z = 0) {
        eng::Node* node = eng::Node::create();
        node->setContentSize(size);
        node->setPosition(at);
        screen->addChild(node, z);
        errand->registerGuideData(id, 0, node);
        return node;
    }

    eng::Scene* scene = nullptr;
    eng::Node* screen = nullptr;
    Errand* errand = nullptr;
    int stage = 1;
};

void expectNear(const eng::Point& a, const eng::Point& b) {
    EXPECT_NEAR(a.x, b.x, 0.01f);
    EXPECT_NEAR(a.y, b.y, 0.01f);
}

} // namespace

// A step of another scene becomes a one-button step leading there, with a hand and no bubble, and
// the real step comes once the player is in its scene.
TEST_F(GuidePanelTest, StepsOfAnotherSceneLeadThereFirst) {
    for (int id : {205053, 205054, 205055, 205001})
        button(id, eng::Point(10, 10));
    quest(1);
    ASSERT_NE(overlay(), nullptr);
    struct Case {
        int step;    // guide 1: step 1 is a hub step, step 2 a home city step
        int running; // 1 hub, 2 home city, 3 campaign, 4 elite
        int button;  // 0: shown as it is
        bool pop;
    };
    const Case cases[] = {{1, 2, 205053, false}, {1, 3, 205054, false}, {1, 4, 205055, false},
                          {2, 1, 205001, true},  {2, 3, 205054, false}, {2, 4, 205055, false},
                          {1, 1, 0, false},      {2, 2, 0, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "step " << c.step << " in " << c.running);
        stage = c.running;
        GuidePanel* panel = showStep(c.step);
        ASSERT_NE(panel, nullptr);
        const stepData& s = panel->getCurrent();
        EXPECT_EQ(s.id, c.step);
        EXPECT_EQ(errand->getCurStep().id, c.step);
        if (c.button == 0) {
            EXPECT_EQ(s.logicType, 0);
            EXPECT_NE(panel->getTipHolder(), nullptr);
            EXPECT_EQ(errand->getForcedStep(), 0);
            continue;
        }
        ASSERT_EQ(s.btns.size(), 1u);
        EXPECT_EQ(s.btns[0].id, c.button);
        EXPECT_EQ(s.hand.btnId, c.button);
        EXPECT_EQ(s.tip.id, -1);
        EXPECT_FALSE(s.homeViewCenter);
        EXPECT_EQ(panel->getTipHolder(), nullptr);
        EXPECT_NE(panel->getHand(), nullptr);
        EXPECT_EQ(panel->getLogicType(), 1);
        EXPECT_EQ(errand->getForcedStep(), c.step) << "the real step comes next";
        EXPECT_EQ(panel->getPopText(), c.pop ? "点这里<c=255,255,000>进城</c>" : "");
        // In the right scene the step the next-step id names is the real one.
        stage = c.step;
        panel->step();
        EXPECT_EQ(panel->getCurrent().id, c.step);
        EXPECT_NE(panel->getTipHolder(), nullptr);
        EXPECT_EQ(errand->getForcedStep(), 0);
    }
}

TEST_F(GuidePanelTest, OnlyALockingStepDimsAndTakesTheTouches) {
    quest(1);
    GuidePanel* panel = overlay();
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(panel->isTouchEnable()) << "the panel itself never takes touches";
    // Step 1 leaves the hub usable.
    EXPECT_FALSE(panel->getCurrent().lockScreen);
    EXPECT_FALSE(panel->getTouchLayer()->isTouchEnable());
    EXPECT_FALSE(panel->getDimLayer()->isVisible());
    EXPECT_TRUE(errand->isNoLockStep());
    stage = 2;
    showStep(2);
    EXPECT_TRUE(panel->getTouchLayer()->isTouchEnable());
    EXPECT_TRUE(panel->getDimLayer()->isVisible());
    EXPECT_FALSE(errand->isNoLockStep());
    EXPECT_TRUE(errand->isLockScreen());
}

TEST_F(GuidePanelTest, LiftedButtonsGoBackAsTheyWereAndHiddenOnesShowAgain) {
    eng::Node* house = button(205001, eng::Point(100, 100), eng::Size(30, 30), 3);
    eng::Node* build = button(101001, eng::Point(40, 60));
    quest(1);
    GuidePanel* panel = overlay();
    ASSERT_NE(panel, nullptr);
    // Lifted into the button holder over the touch layer, centred where it was on screen.
    ASSERT_NE(panel->getButtonHolder(), nullptr);
    EXPECT_EQ(house->getParent(), panel->getButtonHolder());
    EXPECT_GT(panel->getButtonHolder()->getZOrder(), GuidePanel::kTouchLayerZ);
    EXPECT_EQ(house->getAnchorPoint(), eng::Point(0.5f, 0.5f));
    expectNear(house->getPosition(), eng::Point(115, 115));
    expectNear(panel->getBtnCenter(205001), eng::Point(115, 115));
    expectNear(panel->getBtnCenter(101001), eng::Point(0, 0));
    // Hidden by its screen during the step, it still goes home and shows again.
    house->setVisible(false);
    panel->resetNode();
    EXPECT_EQ(house->getParent(), screen);
    EXPECT_EQ(house->getZOrder(), 3);
    EXPECT_EQ(house->getAnchorPoint(), eng::Point(0, 0));
    expectNear(house->getPosition(), eng::Point(100, 100));
    EXPECT_TRUE(house->isVisible());
    EXPECT_EQ(panel->liftedCount(), 0u);
    EXPECT_EQ(panel->getButtonHolder(), nullptr);

    // A disabled entry hides its node in place; putting back shows it without moving it.
    stage = 2;
    showStep(2);
    EXPECT_EQ(build->getParent(), screen);
    EXPECT_FALSE(build->isVisible());
    EXPECT_TRUE(panel->isLifted(build));
    panel->resetNode();
    EXPECT_EQ(build->getParent(), screen);
    EXPECT_TRUE(build->isVisible());
    expectNear(build->getPosition(), eng::Point(40, 60));

    // A new guide handed over mid-step gives the buttons back first.
    stage = 1;
    showStep(1);
    ASSERT_EQ(house->getParent(), panel->getButtonHolder());
    panel->setRes(errand->getGuideData(1), 0);
    EXPECT_EQ(house->getParent(), screen);
}

// The guide's own highlights stay in the holder and go with it; the controller forgets them, so it
// never hands out a freed node.
TEST_F(GuidePanelTest, HighlightsKeptInTheHolderLeaveTheRegistrations) {
    stage = 2;
    quest(5);
    eng::Node* drag = button(205009, eng::Point(200, 100));
    eng::Node* earth = button(205011, eng::Point(260, 100));
    drag->retain();
    earth->retain();
    GuidePanel* panel = showStep(3);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(drag->getParent(), panel->getButtonHolder());
    EXPECT_EQ(earth->getParent(), panel->getButtonHolder());
    panel->resetNode();
    EXPECT_NE(drag->getParent(), screen);
    EXPECT_EQ(errand->getGuideBtnData(205009, 0), nullptr);
    EXPECT_EQ(errand->getGuideBtnData(205011, 0), nullptr);
    eng::AutoreleasePool::instance().drain();
    EXPECT_EQ(drag->getParent(), nullptr);
    EXPECT_EQ(drag->getReferenceCount(), 1u) << "only this test holds it";
    drag->release();
    earth->release();
}

// The screen of a lifted button closes mid-step and the scene changes: the overlay and the button
// go without a freed node being touched (the sanitizer build checks).
TEST_F(GuidePanelTest, AScreenClosedMidStepAndASceneChangeFreeEverything) {
    eng::Node* house = button(205001, eng::Point(100, 100));
    quest(1);
    ASSERT_NE(overlay(), nullptr);
    ASSERT_EQ(house->getParent(), overlay()->getButtonHolder());
    screen->removeFromParentAndCleanup(true);
    screen = nullptr;
    eng::TestKit::step();
    eng::TestKit::runScene(eng::Scene::create());
    eng::TestKit::step(3);
    EXPECT_EQ(errand->getGuidePanel(), nullptr);
    EXPECT_EQ(errand->getGuideBtnData(205001, 0), nullptr) << "its screen is gone";

    // An overlay whose lifted button sits on the scene itself lets the scene go too.
    scene = eng::Scene::create();
    eng::TestKit::runScene(scene);
    screen = scene;
    eng::Node* onScene = button(205001, eng::Point(100, 100));
    errand->createGuidePanel();
    ASSERT_NE(overlay(), nullptr);
    ASSERT_TRUE(overlay()->isLifted(onScene));
    eng::TestKit::runScene(eng::Scene::create());
    eng::TestKit::step(3);
    EXPECT_EQ(errand->getGuidePanel(), nullptr);
    EXPECT_EQ(errand->getGuideBtnData(205001, 0), nullptr);
}

TEST_F(GuidePanelTest, TheBubbleShowsNameTextAndCharacterBySide) {
    quest(1);
    GuidePanel* panel = overlay();
    ASSERT_NE(panel, nullptr);
    struct Case {
        int guideStep;
        int running;
        float nameX;
        bool girl;
        bool mirrored;
    };
    eng::Node* holder = panel->getTipHolder();
    ASSERT_NE(holder, nullptr);
    ASSERT_EQ(holder->getChildren().size(), 4u) << "bubble, name, text, character";
    EXPECT_FLOAT_EQ(holder->getChildren()[1]->getPosition().x, 180);
    EXPECT_FLOAT_EQ(holder->getChildren()[3]->getScaleX(), 1);
    stage = 2;
    showStep(2);
    holder = panel->getTipHolder();
    ASSERT_NE(holder, nullptr);
    ASSERT_EQ(holder->getChildren().size(), 4u);
    EXPECT_FLOAT_EQ(holder->getChildren()[1]->getPosition().x, 40);
    EXPECT_FLOAT_EQ(holder->getChildren()[3]->getScaleX(), -1);
    EXPECT_FLOAT_EQ(holder->getChildren()[3]->getPosition().x, panel->getContentSize().width);

    // Guide 5: brackets become mark-up; a tip id of 0 has no character, no name without npcname.
    quest(5);
    showStep(1);
    EXPECT_EQ(panel->getTipText(), "城中道路拥挤，把民居<c=255,255,000>挪</c>个位置。");
    showStep(6);
    holder = panel->getTipHolder();
    ASSERT_NE(holder, nullptr);
    EXPECT_EQ(holder->getChildren().size(), 3u);
    EXPECT_EQ(panel->getTipName(), "");
    // A tip id of -1 shows no bubble.
    showStep(3);
    EXPECT_EQ(panel->getTipHolder(), nullptr);
}

TEST_F(GuidePanelTest, PopHintAndHandHangOffTheLiftedButton) {
    stage = 2;
    quest(5);
    // The guide's highlights go with each step, so each step's screen registers them anew.
    button(205009, eng::Point(200, 100), eng::Size(40, 20));
    GuidePanel* panel = showStep(1);
    ASSERT_NE(panel, nullptr);
    // Centre (220, 110); pop 4 at +(0, 20), hanging down-left; its text at its corner + (20, 42).
    ASSERT_NE(panel->getPopHolder(), nullptr);
    ASSERT_EQ(panel->getPopHolder()->getChildren().size(), 2u);
    eng::Node* hint = panel->getPopHolder()->getChildren()[0];
    expectNear(hint->getPosition(), eng::Point(220, 130));
    EXPECT_EQ(hint->getAnchorPoint(), eng::Point(1, 1));
    const eng::Size hintSize = hint->getContentSize();
    expectNear(panel->getPopHolder()->getChildren()[1]->getPosition(),
               eng::Point(220 - hintSize.width + 20, 130 - hintSize.height + 42));
    EXPECT_EQ(panel->getPopText(), "点这里");
    // The hand at +(0, 10), starting 18 right and 21 lower, with the click at the target.
    expectNear(panel->getHandTarget(), eng::Point(220, 120));
    expectNear(panel->getHandStart(), eng::Point(238, 99));
    ASSERT_NE(panel->getHand(), nullptr);
    ASSERT_NE(panel->getClick(), nullptr);
    expectNear(panel->getClick()->getPosition(), eng::Point(220, 120));
    EXPECT_FALSE(panel->getClick()->isVisible());
    eng::TestKit::advance(0.32f);
    expectNear(panel->getHand()->getPosition(), eng::Point(220, 120));
    EXPECT_TRUE(panel->getClick()->isVisible());
    eng::TestKit::advance(1.22f);
    expectNear(panel->getHand()->getPosition(), eng::Point(238, 99));
    eng::TestKit::advance(0.32f);
    expectNear(panel->getHand()->getPosition(), eng::Point(220, 120));

    // The dragging hand of guide 5 step 5: an arrow at the centre + (5, 5), no click.
    errand->setForcedStep(5);
    panel->resetNode();
    button(205009, eng::Point(200, 100), eng::Size(40, 20));
    panel->step();
    ASSERT_NE(panel->getHand(), nullptr);
    EXPECT_EQ(panel->getClick(), nullptr);
    ASSERT_NE(panel->getHandHolder(), nullptr);
    eng::Node* arrow = panel->getHandHolder()->getChildren()[0];
    expectNear(arrow->getPosition(), eng::Point(225, 115));
    const eng::Size arrowSize = arrow->getContentSize();
    expectNear(panel->getHandStart(), eng::Point(225 + arrowSize.width - 40, 115 + arrowSize.height - 10));
    expectNear(panel->getHandTarget(), eng::Point(235, 125));
    eng::TestKit::advance(0.92f);
    expectNear(panel->getHand()->getPosition(), eng::Point(235, 125));

    // A step without buttons shows neither, though both are given.
    showStep(7);
    EXPECT_EQ(panel->getPopHolder(), nullptr);
    EXPECT_EQ(panel->getHandHolder(), nullptr);
    EXPECT_NE(panel->getTipHolder(), nullptr);
}

TEST_F(GuidePanelTest, HintsAtAnUnregisteredButtonHangOffTheCorner) {
    stage = 2;
    quest(5);
    GuidePanel* panel = showStep(1);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->liftedCount(), 0u);
    ASSERT_NE(panel->getPopHolder(), nullptr);
    expectNear(panel->getPopHolder()->getChildren()[0]->getPosition(), eng::Point(0, 20));
    expectNear(panel->getHandTarget(), eng::Point(0, 10));
}

// Tap logic: the lifted buttons stay under the touch layer and any tap finishes the step; the next
// step's logic target 100 then ends the guide.
TEST_F(GuidePanelTest, TapLogicFinishesOnAnyTapAndTarget100EndsTheGuide) {
    stage = 2;
    quest(5);
    button(205009, eng::Point(200, 100));
    GuidePanel* panel = showStep(1);
    ASSERT_NE(panel, nullptr);
    eng::TestKit::tap(eng::Point(400, 300));
    EXPECT_EQ(panel->getCurrent().id, 1) << "a tap does nothing without tap logic";

    showStep(6);
    EXPECT_EQ(panel->getLogicType(), GuidePanel::kTapLogic);
    ASSERT_NE(panel->getButtonHolder(), nullptr);
    EXPECT_LT(panel->getButtonHolder()->getZOrder(), GuidePanel::kTouchLayerZ);
    EXPECT_EQ(errand->getForcedStep(), 7);
    eng::TestKit::tap(eng::Point(400, 300));
    EXPECT_EQ(panel->getCurrent().id, 7);
    EXPECT_EQ(errand->getForcedStep(), GuidePanel::kEndGuide);
    panel->guideStepFinish();
    EXPECT_EQ(errand->getGuidePanel(), nullptr);
    EXPECT_EQ(errand->getCurStep().id, 0);
    EXPECT_EQ(errand->getForcedStep(), 0);
}

// In the home city built from the default map: a building guide's step 2 registers the highlight
// over the step's building, and finishing a step waits while the next step's building is missing.
TEST_F(GuidePanelTest, InTheHomeCityHighlightsAreRegisteredAndAMissingBuildingIsWaitedFor) {
    stage = 0;
    // Without a session the map is the default one.
    UserData::instance()->setUid(0);
    KvHomeScene* home = KvHomeScene::scene();
    ASSERT_NE(home, nullptr);
    eng::TestKit::runScene(home);
    for (int i = 0; i < 600; ++i) {
        if (home->getHomeLayer() && home->getHomeLayer()->isLoaded()) break;
        eng::TestKit::step();
    }
    KvHomeLayer* layer = home->getHomeLayer();
    ASSERT_NE(layer, nullptr);
    ASSERT_TRUE(layer->isLoaded());
    ASSERT_TRUE(layer->getHaveBuildLight(1001, 1, 0, 0)) << "the default map has houses";
    UserData::instance()->setUid(101);

    quest(13);
    GuidePanel* panel = overlay();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->getCurrent().id, 2);
    Errand::GuideBtnData* light = errand->getGuideBtnData(205008, 0);
    ASSERT_NE(light, nullptr);
    ASSERT_NE(light->node, nullptr);
    EXPECT_TRUE(panel->isLifted(light->node));
    // The house stands: finishing shows the step again, newly built.
    eng::Node* tip = panel->getTipHolder();
    panel->guideStepFinish();
    EXPECT_NE(panel->getTipHolder(), tip);

    // Guide 20 points at a building the map lacks: the step stays on screen.
    errand->closeGuide();
    quest(20);
    panel = overlay();
    ASSERT_NE(panel, nullptr);
    tip = panel->getTipHolder();
    ASSERT_NE(tip, nullptr);
    panel->guideStepFinish();
    EXPECT_EQ(panel->getTipHolder(), tip);
    EXPECT_EQ(errand->getGuideBtnData(205008, 0), nullptr) << "no highlight without the building";
    errand->closeGuide();
}

TEST_F(GuidePanelTest, AGuideWithoutStepsClosesAtOnce) {
    quest(40);
    EXPECT_EQ(errand->getGuidePanel(), nullptr);
    EXPECT_EQ(errand->getCurStep().id, 0);
    for (eng::Node* child : scene->getChildren())
        EXPECT_EQ(dynamic_cast<GuidePanel*>(child), nullptr);
}
