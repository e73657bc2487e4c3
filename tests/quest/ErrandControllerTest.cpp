// The quest controller with the quest windows, on the sample script and quest rows, fed the quest
// blocks the demo world sends: lock lists and button visibility, registrations that outlive their
// screen, the unlock panel after a finished quest, the next step (forced, target 100, the
// campaign case), the overlay's steps and lifted buttons, the task panel rules and the logout reset.
#include "model/Errand.h"

#include "frame/KvJsonParser.h"
#include "home/HomeSeams.h"
#include "home/KvHomeScene.h"
#include "model/GuideScript.h"
#include "model/MainErrandModel.h"
#include "model/UserData.h"
#include "quest/GuidePanel.h"
#include "quest/MainTaskPanel.h"
#include "quest/QuestSeams.h"
#include "quest/TaskDialog.h"
#include "quest/UnLockPanel.h"
#include "ui/KvButton.h"
#include "ui/KvMessageTip.h"

#include "engine/AutoreleasePool.h"
#include "engine/FixedTextMetric.h"
#include "engine/LabelTTF.h"
#include "engine/Scene.h"
#include "engine/TestKit.h"

#include "support/SampleAssets.h"

#include "DemoWorld.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

using namespace Korvane;

namespace {

class ErrandControllerTest : public ::testing::Test {
protected:
    void SetUp() override {
        eng::TestKit::reset();
        eng::TextMetric::install(std::make_unique<eng::FixedTextMetric>());
        KvTest::useSampleAssets(eng::TestKit::writableFolder());
        GuideScript::instance()->reset();
        scene = eng::Scene::create();
        eng::TestKit::runScene(scene);
        installQuestSeams();
        // The scenes and menus the controller asks about, as this test sets them.
        Errand::Checks& checks = Errand::checks();
        checks.install(Errand::kHubRuns, [this] { return stage == 1; });
        checks.install(Errand::kHomeRuns, [this] { return stage == 2; });
        checks.install(Errand::kCampaignRuns, [this] { return stage == 3; });
        checks.install(Errand::kEliteRuns, [this] { return stage == 4; });
        checks.install(Errand::kBattleFought, [this] { return fighting; });
        Errand::Calls& calls = Errand::calls();
        calls.install(Errand::kResetMenus, [this](bool) { ++menuResets; });
        calls.install(Errand::kShowQuestButton, [this](bool shown) { questButtonShown = shown; });
        calls.install(Errand::kCancelCreateTip, [this](bool) { ++tipCancels; });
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
        eng::TestKit::reset();
        eng::TextMetric::install(nullptr);
    }
    // The quest block of the demo world: main quest record, quest id, done or not, and deletions.
    void quest(int record, int id, bool done, int deleted = 0, int targets = 1) {
        std::string pairs;
        for (int i = 0; i < targets; ++i)
            pairs += std::string(i ? "," : "") + (done ? "[1,1]" : "[0,0]");
        std::string info = id ? "{\"id\":" + std::to_string(record) + ",\"e_id\":" + std::to_string(id) +
                                    ",\"e_type\":1,\"status\":" + (done ? "1" : "0") +
                                    ",\"completion_status\":[" + pairs + "]}"
                              : "";
        std::string del = deleted ? std::to_string(deleted) : "";
        std::string reply =
            "{\"state\":1,\"Errand|upCurErrandInfo\":{\"info\":[" + info + "],\"del\":[" + del + "]}}";
        errand->updateCurErrandInfo(KvJsonParser::readJsonObject(reply.c_str()));
    }
    template <typename T> std::vector<T*> panels() const {
        std::vector<T*> found;
        for (eng::Node* child : scene->getChildren())
            if (auto* p = dynamic_cast<T*>(child)) found.push_back(p);
        return found;
    }
    eng::Node* button() {
        eng::Node* node = eng::Node::create();
        node->setContentSize(eng::Size(30, 30));
        node->setPosition(eng::Point(100, 100));
        scene->addChild(node);
        return node;
    }

    eng::Scene* scene = nullptr;
    Errand* errand = nullptr;
    int stage = 1;
    bool fighting = false;
    int menuResets = 0;
    int tipCancels = 0;
    bool questButtonShown = true;
};

} // namespace

TEST_F(ErrandControllerTest, RegisteredButtonsShowExactlyTheUnlockedFeatures) {
    eng::Node* open = button();
    eng::Node* locked = button();
    eng::Node* unknown = button();
    errand->checkGuideButton(12, open);
    errand->checkGuideButton(102, locked);
    errand->checkGuideButton(777, unknown);
    quest(13, 3, false);
    EXPECT_TRUE(open->isVisible());
    EXPECT_FALSE(locked->isVisible());
    EXPECT_TRUE(unknown->isVisible());
    EXPECT_GT(menuResets, 0);

    // One registration per feature: the same node again keeps it, a second node replaces it.
    errand->checkGuideButton(102, locked);
    eng::Node* other = button();
    errand->checkGuideButton(102, other);
    EXPECT_EQ(errand->getGuideButton(102), other);
    EXPECT_FALSE(other->isVisible());
    // The quest line moves on: 102 opens with quest 4.
    quest(14, 4, false, 13, 2);
    EXPECT_TRUE(other->isVisible());
}

TEST_F(ErrandControllerTest, ButtonsOfADestroyedScreenLeaveTheRegistrations) {
    eng::Node* screen = eng::Node::create();
    scene->addChild(screen);
    eng::Node* node = eng::Node::create();
    screen->addChild(node);
    errand->checkGuideButton(102, node);
    errand->registerGuideData(205001, 0, node);
    ASSERT_NE(errand->getGuideBtnData(205001, 0), nullptr);
    screen->removeFromParentAndCleanup(true);
    eng::AutoreleasePool::instance().drain();
    // Refreshing after logout touched the freed node; now it is gone from both lists.
    errand->clearData();
    quest(11, 3, false);
    EXPECT_EQ(errand->getGuideButton(102), nullptr);
    EXPECT_EQ(errand->getGuideBtnData(205001, 0), nullptr);
}

TEST_F(ErrandControllerTest, FinishedQuestShowsTheFeaturesItUnlocked) {
    quest(11, 1, false);
    EXPECT_TRUE(panels<UnLockPanel>().empty());
    quest(11, 1, true);
    EXPECT_TRUE(panels<UnLockPanel>().empty());
    // The next quest and the deletion of the finished one arrive together.
    quest(12, 2, false, 11);
    std::vector<UnLockPanel*> shown = panels<UnLockPanel>();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0]->getKind(), 1);
    EXPECT_EQ(shown[0]->getIds(), (std::vector<int>{12, 13}));
    EXPECT_EQ(shown[0]->pictureCount(), 2u);
    EXPECT_EQ(errand->getUnLockPanel(), shown[0]);
    eng::TestKit::advance(0.5f);
    shown[0]->onClose();
    EXPECT_EQ(errand->getUnLockPanel(), nullptr);
    EXPECT_TRUE(errand->getUnlockList().empty());
    // Kind 1 closed: the quest display runs, and guide 2 starts.
    ASSERT_EQ(panels<GuidePanel>().size(), 1u);
    EXPECT_EQ(errand->getCurStep().id, 1);
}

TEST_F(ErrandControllerTest, NextStepFollowsTargetsForcedStepsAndTarget100) {
    quest(11, 1, false);
    EXPECT_EQ(errand->getGuideNextStepData().id, 1);
    errand->setForcedStep(3);
    EXPECT_EQ(errand->getGuideNextStepData().id, 3);
    errand->setForcedStep(9); // the script lacks it
    EXPECT_EQ(errand->getGuideNextStepData().id, 0);
    errand->setForcedStep(0);
    // Done, every step's target counts as complete except target 100.
    quest(11, 1, true);
    stepData next = errand->getGuideNextStepData();
    EXPECT_EQ(next.id, 3);
    EXPECT_EQ(next.target, 100);
    EXPECT_FALSE(next.lockScreen);
    EXPECT_EQ(next.logicType, 7);
    // Without a main quest there is no step.
    quest(0, 0, false, 11);
    EXPECT_EQ(errand->getGuideNextStepData().id, 0);
}

TEST_F(ErrandControllerTest, CampaignGuideForcesTheStepOfTheFirstOpenStage) {
    stage = 3;
    const char* const blocks[] = {
        R"({"Errand|upCurErrandInfo":{"info":[{"id":40,"e_id":25,"e_type":1,"completion_status":[[0,0],[0,0],[0,0]]}]}})",
        R"({"Errand|upCurErrandInfo":{"info":[{"id":40,"e_id":25,"e_type":1,"completion_status":[[1,1],[0,0],[0,0]]}]}})",
        R"({"Errand|upCurErrandInfo":{"info":[{"id":40,"e_id":25,"e_type":1,"completion_status":[[1,1],[1,1],[0,0]]}]}})",
    };
    const int expected[] = {3, 7, 11};
    for (int i = 0; i < 3; ++i) {
        errand->updateCurErrandInfo(KvJsonParser::readJsonObject(blocks[i]));
        errand->setForcedStep(3);
        EXPECT_EQ(errand->getGuideNextStepData().id, expected[i]) << i;
    }
    // Outside the campaign map the forced step stands.
    stage = 1;
    errand->setForcedStep(3);
    EXPECT_EQ(errand->getGuideNextStepData().id, 3);
}

TEST_F(ErrandControllerTest, OverlayStepsLiftTheStepsButtonsAndGiveThemBack) {
    eng::Node* house = button();
    errand->registerGuideData(205001, 0, house);
    quest(11, 1, false);
    // The quest display started guide 1 at its first step.
    std::vector<GuidePanel*> overlays = panels<GuidePanel>();
    ASSERT_EQ(overlays.size(), 1u);
    GuidePanel* overlay = overlays[0];
    EXPECT_EQ(overlay->getTag(), Errand::kGuidePanelTag);
    EXPECT_EQ(errand->getCurStep().id, 1);
    // The first step leaves the hub usable; the overlay takes no touches beside the lifted ones.
    EXPECT_FALSE(errand->isLockScreen());
    EXPECT_FALSE(overlay->isTouchEnable());
    EXPECT_EQ(overlay->getTipName(), "军师:");
    EXPECT_EQ(overlay->getTipText(), "主公，先回到城中建造一座民居。");
    EXPECT_TRUE(overlay->isLifted(house));
    ASSERT_NE(overlay->getButtonHolder(), nullptr);
    EXPECT_EQ(house->getParent(), overlay->getButtonHolder());
    ASSERT_NE(overlay->getHand(), nullptr);
    ASSERT_NE(overlay->getHandHolder(), nullptr);
    EXPECT_TRUE(overlay->getHandHolder()->isVisible());
    errand->hideGuideHandAnim();
    EXPECT_FALSE(overlay->getHandHolder()->isVisible());
    errand->showGuideHandAnim();
    EXPECT_TRUE(overlay->getHandHolder()->isVisible());
    errand->resetGuideNode();
    EXPECT_EQ(house->getParent(), scene);
    EXPECT_EQ(house->getPosition(), eng::Point(100, 100));

    // Step 2 lists the home city's build button with its disable flag.
    quest(11, 1, false);
    errand->setCurStep(errand->getGuideData(1).steps[1]);
    EXPECT_TRUE(errand->isLockScreen());
    EXPECT_FALSE(errand->isGuideDisable(101001));
    EXPECT_TRUE(errand->isGuideDisable(205001));

    // The quest complete and the step's action reported: the next step is the task step, which
    // the task panel takes over.
    quest(11, 1, true);
    errand->guideStepFinish();
    std::vector<MainTaskPanel*> tasks = panels<MainTaskPanel>();
    ASSERT_EQ(tasks.size(), 1u);
    EXPECT_EQ(errand->getCurStep().logicType, 7);
    EXPECT_FALSE(errand->isLockScreen());
    EXPECT_TRUE(tasks[0]->getRewardButton()->isVisible());
    errand->closeGuide();
    EXPECT_EQ(errand->getGuidePanel(), nullptr);
    EXPECT_TRUE(panels<GuidePanel>().empty());
}

TEST_F(ErrandControllerTest, ForcedStep100RestartsTheGuide) {
    quest(11, 1, false);
    ASSERT_NE(errand->getGuidePanel(), nullptr);
    errand->closeGuide();
    errand->setForcedStep(100);
    errand->setCurStep(stepData());
    errand->mainUpdateOpenBox();
    ASSERT_NE(errand->getGuidePanel(), nullptr);
    EXPECT_EQ(errand->getForcedStep(), 0);
    EXPECT_EQ(errand->getCurStep().id, 1);
    // Another forced step is left alone.
    errand->closeGuide();
    errand->setForcedStep(2);
    errand->mainUpdateOpenBox();
    EXPECT_EQ(errand->getGuidePanel(), nullptr);
}

TEST_F(ErrandControllerTest, TaskPanelRules) {
    // Without a main quest only the toast.
    errand->openTaskPanel(true);
    EXPECT_TRUE(panels<MainTaskPanel>().empty());

    errand->setFirstOpen(true); // keeps the quest display from opening windows by itself
    quest(11, 1, false);
    errand->openTaskPanel(true);
    std::vector<MainTaskPanel*> tasks = panels<MainTaskPanel>();
    ASSERT_EQ(tasks.size(), 1u);
    EXPECT_EQ(tasks[0]->getTag(), Errand::kTaskPanelTag);
    EXPECT_EQ(tasks[0]->getTargetTexts(), (std::vector<std::string>{"建造1座民居[0/1]"}));
    EXPECT_EQ(tasks[0]->getNameLabel()->getString(), "主线任务：初入乱世");
    EXPECT_TRUE(tasks[0]->getGoButton()->isVisible());
    errand->openTaskPanel(true);
    EXPECT_EQ(panels<MainTaskPanel>().size(), 1u);

    // Going to a building target from the hub keeps the target and heads for the home city; the
    // next opening there goes to the building catalogue and forgets it.
    std::vector<std::vector<int>> moved;
    for (const char* key : {TaskDialog::kGoto, TaskDialog::kHomeGoto})
        TaskDialog::moves().install(key, [&moved, key](const std::vector<int>& args) {
            std::vector<int> seen{key == TaskDialog::kGoto ? 0 : 1};
            seen.insert(seen.end(), args.begin(), args.end());
            moved.push_back(seen);
        });
    eng::TestKit::advance(0.5f);
    tasks[0]->onButtonClick(tasks[0]->getGoButton());
    EXPECT_TRUE(errand->isGO());
    EXPECT_EQ(errand->getGoList(), (std::vector<int>{1, 1001, 1}));
    EXPECT_EQ(errand->getTaskPanel(), nullptr);
    EXPECT_EQ(moved, (std::vector<std::vector<int>>{{0, 1}}));
    stage = 2;
    errand->openTaskPanel(false);
    EXPECT_EQ(moved, (std::vector<std::vector<int>>{{0, 1}, {1, 3, 1001}}));
    EXPECT_EQ(errand->getTaskPanel(), nullptr);
    EXPECT_FALSE(errand->isGO());
    EXPECT_TRUE(errand->getGoList().empty());
    stage = 1;
    installQuestSeams();

    // Not direct, with a guide: the overlay opens on the guide and the task panel closes.
    errand->openTaskPanel(false);
    EXPECT_EQ(errand->getTaskPanel(), nullptr);
    ASSERT_NE(errand->getGuidePanel(), nullptr);
    EXPECT_EQ(errand->getCurStep().id, 1);

    // No quest left: the quest button goes and an open task panel with it.
    errand->openTaskPanel(true);
    quest(0, 0, false, 11);
    EXPECT_FALSE(questButtonShown);
    EXPECT_TRUE(panels<MainTaskPanel>().empty());
}

TEST_F(ErrandControllerTest, TaskStepWaitsWhileACampaignBattleIsFought) {
    quest(11, 4, false, 0, 2);
    ASSERT_NE(errand->getGuidePanel(), nullptr);
    // Steps end with their targets: reporting the action early shows the same step again.
    errand->guideStepFinish();
    EXPECT_EQ(errand->getCurStep().id, 1);
    quest(11, 4, true, 0, 2);
    errand->guideStepFinish();
    // The task step came with the task panel.
    EXPECT_TRUE(errand->isTaskGuideStep());
    ASSERT_EQ(panels<MainTaskPanel>().size(), 1u);
    panels<MainTaskPanel>()[0]->onClose();
    EXPECT_FALSE(errand->isTaskStepPending());

    // During a campaign battle the quest display only marks the task step pending.
    fighting = true;
    errand->mainUpdateOpenBox();
    EXPECT_TRUE(errand->isTaskStepPending());
    EXPECT_TRUE(panels<MainTaskPanel>().empty());
    fighting = false;
    errand->mainUpdateOpenBox();
    // Afterwards the overlay moves on to the task step again, which clears the flag.
    EXPECT_FALSE(errand->isTaskStepPending());
    EXPECT_TRUE(errand->isTaskGuideStep());
}

TEST_F(ErrandControllerTest, LogoutResetKeepsOnlyTheRegistrations) {
    eng::Node* node = button();
    errand->checkGuideButton(102, node);
    errand->registerGuideData(205001, 0, node);
    quest(11, 1, false);
    ASSERT_NE(errand->getGuidePanel(), nullptr);
    auto* first = new MainTaskPanel();
    first->autorelease();
    ASSERT_TRUE(first->init());
    first->showInScene(false);
    errand->addFirstOpenPanel(first);
    questButtonShown = false;
    errand->clearData();
    EXPECT_EQ(errand->getGuidePanel(), nullptr);
    EXPECT_TRUE(panels<GuidePanel>().empty());
    EXPECT_TRUE(panels<MainTaskPanel>().empty());
    EXPECT_TRUE(questButtonShown);
    EXPECT_TRUE(errand->getOpenList().empty());
    EXPECT_TRUE(errand->getLockedList().empty());
    EXPECT_TRUE(errand->isFirstOpen());
    EXPECT_EQ(errand->getCurStep().id, 0);
    EXPECT_EQ(errand->getForcedStep(), 0);
    EXPECT_FALSE(errand->isHaveMainTask());
    EXPECT_TRUE(node->isVisible());
    EXPECT_EQ(errand->getGuideButton(102), node);
    EXPECT_NE(errand->getGuideBtnData(205001, 0), nullptr);
}

TEST_F(ErrandControllerTest, GuideKindsFollowTheCurrentQuest) {
    EXPECT_FALSE(errand->isGuide());
    quest(11, 1, false);
    EXPECT_TRUE(errand->isGuide());
    EXPECT_TRUE(errand->isBuildGuide());
    EXPECT_FALSE(errand->isMoveGuide());
    EXPECT_FALSE(errand->isWarGuide());
    errand->setCurStep(errand->getGuideData(1).steps[0]);
    EXPECT_FALSE(errand->isCateGuide());
    quest(11, 1, true);
    EXPECT_FALSE(errand->isGuide());
    EXPECT_TRUE(errand->isBuildGuide());
    quest(12, 25, false, 11, 3);
    EXPECT_TRUE(errand->isWarGuide());
    EXPECT_FALSE(errand->isUpLevTask());
}

TEST(GuideScriptTest, BrokenScriptsGiveEmptyGuides) {
    std::map<int, GuideData> guides;
    EXPECT_FALSE(GuideScript::parse("", guides));
    EXPECT_FALSE(GuideScript::parse("<guides>", guides));
    EXPECT_FALSE(GuideScript::parse("just text", guides));
    EXPECT_TRUE(guides.empty());
    ASSERT_TRUE(
        GuideScript::parse(R"(<g><guide id="7"><step id="x" stage="2"><wobble/><btn disabele="yes"/>)"
                           R"(<logic type="7" data="bad"/><homeviewcenter position="3,4"/></step></guide>)"
                           R"(<guide><step id="1"/></guide><guide id="7"/></g>)",
                           guides));
    ASSERT_EQ(guides.size(), 1u);
    const stepData& s = guides[7].steps.at(0);
    EXPECT_EQ(s.id, 0);
    EXPECT_EQ(s.stage, 2);
    ASSERT_EQ(s.btns.size(), 1u);
    EXPECT_EQ(s.btns[0].disable, 0);
    EXPECT_EQ(s.tip.id, -1);
    EXPECT_EQ(s.logicType, 7);
    EXPECT_EQ(s.logicPoint, eng::Point());
    EXPECT_TRUE(s.homeViewCenter);
    EXPECT_EQ(s.homeViewPoint, eng::Point(3, 4));
    EXPECT_TRUE(s.lockScreen);
}

// The demo world's quest line: command 3 gives quest 1 and an officer quest, the second heartbeat
// completes quest 1, ending it (218) hands out quest 2, and the unlock panel follows.
TEST_F(ErrandControllerTest, DemoWorldQuestLineUnlocksAsItGoes) {
    devserver::DemoWorld world;
    auto ask = [&world](const std::string& route, const std::string& body) {
        std::optional<devserver::GameReply> reply = world.answer({"POST", route, "", body});
        EXPECT_TRUE(reply.has_value()) << route;
        return reply ? reply->body : std::string();
    };
    ask("user/doPassportLogin", "act=demo&pwd=demo");
    ask("user/doLogin", "sess_id=S-1&account=demo");
    auto apply = [this](const std::string& body) {
        errand->updateCurErrandInfo(KvJsonParser::readJsonObject(body.c_str()));
    };
    apply(ask("errand/getCurErrand", "sess_id=S-1"));
    EXPECT_EQ(MainErrandModel::instance()->getQuestId(), 1);
    EXPECT_FALSE(errand->isMainComplete());
    // Refused while the quest is open.
    EXPECT_NE(ask("errand/endCurErrand", "sess_id=S-1&id=11").find("\"is_ok\":0"), std::string::npos);
    apply(ask("user/doHeartbeat", "sess_id=S-1"));
    EXPECT_FALSE(errand->isMainComplete());
    apply(ask("user/doHeartbeat", "sess_id=S-1"));
    EXPECT_TRUE(errand->isMainComplete());
    EXPECT_TRUE(panels<UnLockPanel>().empty());
    apply(ask("errand/endCurErrand", "sess_id=S-1&id=11"));
    EXPECT_EQ(MainErrandModel::instance()->getQuestId(), 2);
    EXPECT_EQ(MainErrandModel::instance()->getRecordId(), 12);
    std::vector<UnLockPanel*> shown = panels<UnLockPanel>();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0]->getIds(), (std::vector<int>{12, 13}));
    EXPECT_EQ(world.quests("demo").mainQuest, 2);
}

// The home city's button 205002 shows only while guide 1 runs, at registration and when the overlay
// gives its buttons back in the home city.
TEST_F(ErrandControllerTest, HomeGuideButtonFollowsGuideOne) {
    eng::Node* homeButton = button();
    errand->registerGuideData(Errand::kHomeGuideButton, 0, homeButton);
    EXPECT_FALSE(homeButton->isVisible());
    quest(11, 1, false);
    ASSERT_NE(errand->getGuidePanel(), nullptr);

    // Into the home city: the hub's test scene goes, and the overlay and the button with it.
    KvHomeScene* home = KvHomeScene::scene();
    ASSERT_NE(home, nullptr);
    eng::TestKit::runScene(home);
    eng::TestKit::step();
    ASSERT_TRUE(KvHomeScene::IsMyRun());
    EXPECT_EQ(errand->getGuidePanel(), nullptr);
    EXPECT_EQ(errand->getGuideBtnData(Errand::kHomeGuideButton, 0), nullptr);
    scene = home;

    eng::Node* again = button();
    errand->registerGuideData(Errand::kHomeGuideButton, 0, again);
    EXPECT_TRUE(again->isVisible());
    errand->createGuidePanel();
    ASSERT_NE(errand->getGuidePanel(), nullptr);
    again->setVisible(false);
    errand->resetGuideNode();
    EXPECT_TRUE(again->isVisible()); // the next step of guide 1 is step 1
    quest(12, 2, false, 11);
    errand->closeGuide();
    errand->createGuidePanel();
    ASSERT_NE(errand->getGuidePanel(), nullptr);
    again->setVisible(false);
    errand->resetGuideNode();
    EXPECT_FALSE(again->isVisible()); // the overlay's guide is not guide 1: left as it is
    errand->clearData();
    KvHomeScene::releasescene();
}

namespace {

// A window that counts its own end.
class CountedPanel : public KvDialogPanel {
public:
    explicit CountedPanel(int& ended) : m_ended(ended) {}
    ~CountedPanel() override { ++m_ended; }

private:
    int& m_ended;
};

} // namespace

TEST_F(ErrandControllerTest, FirstOpenedWindowsEndedWithoutTheirCloseAreForgotten) {
    int ended = 0;
    // Two windows inside a holder that goes with its clean-up: neither closes its own way.
    eng::Node* holder = eng::Node::create();
    scene->addChild(holder);
    for (int i = 0; i < 2; ++i) {
        auto* panel = new CountedPanel(ended);
        panel->autorelease();
        ASSERT_TRUE(panel->init());
        panel->showInParent(holder, false);
        errand->addFirstOpenPanel(panel);
    }
    holder->removeFromParentAndCleanup(true);
    eng::AutoreleasePool::instance().drain();
    ASSERT_EQ(ended, 2);
    errand->closeFirstOpenPanel();

    // A recorded window inside another: closing the outer ends both, and the inner is not touched after.
    auto* outer = new CountedPanel(ended);
    outer->autorelease();
    ASSERT_TRUE(outer->init());
    outer->showInScene(false);
    auto* inner = new CountedPanel(ended);
    inner->autorelease();
    ASSERT_TRUE(inner->init());
    inner->showInParent(outer, false);
    errand->addFirstOpenPanel(outer);
    errand->addFirstOpenPanel(inner);
    eng::AutoreleasePool::instance().drain();
    errand->closeFirstOpenPanel();
    EXPECT_EQ(ended, 4);
    errand->closeFirstOpenPanel();
    EXPECT_EQ(ended, 4);
}
