// The playback node on small reports: the field and the queue, walks, hits, deaths and cards, the
// skip gate, the story decision, replays and skips with projectiles still out, and bad input.
#include "battle/KvFightNode.h"
#include "battle/KvFightBar.h"
#include "battle/KvFigureHP.h"
#include "frame/KvJsonParser.h"
#include "frame/KvString.h"
#include "model/Errand.h"
#include "model/GlobalConfig.h"
#include "model/KvArmySoldier.h"
#include "ui/KvSprite.h"
#include "ui/KvStrokeLabel.h"

#include "ReplayFixture.h"
#include "engine/LabelBMFont.h"
#include "engine/LabelTTF.h"
#include "engine/SpriteFrameCache.h"

namespace Korvane {
namespace {

using ReplayTest::Army;
using ReplayTest::attack;
using ReplayTest::ReplayFixture;
using ReplayTest::roundText;
using ReplayTest::walk;

// The tests load a report, build or play it, and then step the engine by hand, so an expectation
// such as "20 HP after 1.7 s" depends on the frames stepped and not on how fast the machine runs.
class KvFightNodeTest : public ReplayFixture {
protected:
    // Gives null once the figure has left the field. A fallen unit's figure is dropped, so read
    // the unit before its death ends or check the figure first.
    const KvArmySoldier* unit(int id) const {
        KvFigure* figure = node->getFigure(id);
        return figure ? KvFightNode::unitOf(figure) : nullptr;
    }
    // Both strings read "current/maximum" and follow the generals' HP; hits on plain soldiers show
    // on the cards instead.
    std::string attHP() const { return node->getHPTop()->getAttHPLabel()->getString(); }
    std::string defHP() const { return node->getHPTop()->getDefHPLabel()->getString(); }
};

// With no rounds to play the end still waits for the start animation: nothing after 3 frames, one
// call after a further 0.7 s, and no second call in the 30 frames that follow.
TEST_F(KvFightNodeTest, ReportWithoutRoundsOrArmiesEndsOnceAfterTheStartAnimation) {
    loadReport({}, {}, {});
    build();
    EXPECT_TRUE(node->getFigures().empty());
    EXPECT_FLOAT_EQ(node->getFattlefieldCenter(), 0);
    node->startFight();
    EXPECT_EQ(delegate.over, 0);
    // The start animation plays first.
    eng::TestKit::step(3);
    EXPECT_EQ(delegate.over, 0);
    eng::TestKit::advance(0.7f);
    EXPECT_EQ(delegate.over, 1);
    EXPECT_FALSE(node->isPlaying());
    eng::TestKit::step(30);
    EXPECT_EQ(delegate.over, 1);
}

// Ids 100 and 200 are the generals, 101 and 201 their soldiers. Units 555 and 777 exist on neither
// side, so the second skill and the second attack must drop out when the steps are built. That
// leaves one skill step and two action steps: the attack of 101 and the walk of 201.
TEST_F(KvFightNodeTest, FieldCardsBarAndQueueOfASmallReport) {
    loadDuel({roundText(
        {"a|100:d|1*1&1&200^1^1^-5^0*201^1^1^-5^0,1*1&1&200^1^1^-5^0*201^1^1^-5^0",
         "a|555:d|1*1&1&x^1^1^1^0*y^1^1^1^0,1*1&1&x^1^1^1^0*y^1^1^1^0"},
        {attack(101, 8, 30, 201, -5), attack(777, 1, 1, 100, -5), walk(201, {{8, 29}, {8, 28}})})});
    build();
    ASSERT_EQ(node->getFigures().size(), 4u);
    ASSERT_EQ(node->getHeads().size(), 2u);
    EXPECT_EQ(node->getCameraFigure(), node->getFigure(100));
    EXPECT_EQ(attHP(), "100/100");
    EXPECT_EQ(defHP(), "100/100");
    EXPECT_EQ(node->getHPTop()->getRoundLabel()->getString(), "50");
    const KvGeneralHead* head = node->getHeads()[0];
    EXPECT_EQ(head->getAlive(), 1);
    EXPECT_EQ(static_cast<eng::LabelTTF*>(head->getSoldierLabel())->getString(), "1/1");
    EXPECT_EQ(static_cast<eng::LabelTTF*>(head->getAngerLabel())->getString(), "10/100");
    // Defenders stand flipped, on the right.
    EXPECT_TRUE(node->getFigure(200)->isFlip());
    EXPECT_GT(node->getFigure(200)->getPosition().x, node->getFigure(100)->getPosition().x);
    EXPECT_EQ(node->getFigure(101)->getZOrder(), 16);

    node->startFight();
    ASSERT_EQ(node->getSteps().size(), 1u);
    const KvFightStep& round = node->getSteps().front();
    // Actors not on the field are left out.
    EXPECT_EQ(round.skillSteps.size(), 1u);
    EXPECT_EQ(round.actionSteps.size(), 2u);
    // The walk of 201 is the last action. A step carries either moves or attacks, and the unused
    // pointer is null, which is how the two kinds are told apart here.
    EXPECT_NE(round.actionSteps.back().moves, nullptr);
    EXPECT_EQ(round.actionSteps.back().attacks, nullptr);
}

TEST_F(KvFightNodeTest, FirstRoundWalkSpeedIsFractionalAndTheRoundEndsOnArrival) {
    // Three waypoints, one cell away: 3 x 3 / 6 pixels a frame.
    loadDuel({roundText({}, {walk(101, {{8, 11}, {8, 11}, {8, 11}})}),
              roundText({}, {walk(201, {{8, 29}, {8, 29}})}, {{"atk", 40}, {"dfd", 50}})});
    play();
    const KvArmySoldier* walker = unit(101);
    // In floating point: in integers the speed would be 1, and 0 for a single move.
    EXPECT_FLOAT_EQ(walker->walkSpeed, 1.5f);
    const float start = node->getFigure(101)->getPosition().x;
    int frames = 0;
    // The first step leaves the queue when its walk arrives, so the size falls from 2 to 1. The
    // limit of 200 frames turns a walk that does not arrive into a failed assertion instead of an
    // endless loop.
    while (node->getSteps().size() == 2 && frames < 200) {
        eng::TestKit::step();
        ++frames;
    }
    ASSERT_LT(frames, 200) << "the walk never arrived";
    // One cell is 35 pixels, and 35 / 1.5 = 23.3, so the walk takes 24 frames. The other 3 and the
    // tolerance allow for frames around the start and the end of the round, which accepts 24 to
    // 30.
    EXPECT_NEAR(frames, 24 + 3, 3);
    EXPECT_NEAR(node->getFigure(101)->getPosition().x, start + 35, 1.51f);
    // The tolerance above is one step of 1.5 pixels. This check is stricter: the walker must stand
    // on the cell's own point and not wherever its last step took it, or later walks would start
    // from a drifted place.
    EXPECT_FLOAT_EQ(node->getFigure(101)->getPosition().x, walker->getMovePt(8, 11).x);
    EXPECT_EQ(walker->column, 11);
    EXPECT_EQ(node->getHPTop()->getRoundLabel()->getString(), "49");
    // The second round's walker got a speed of its own.
    EXPECT_GT(unit(201)->walkSpeed, 0);
    // The anger entries belong to the second round, so the cards are read after it has ended. The
    // counter shows 50 less the rounds begun, hence 49 before and 48 here.
    runToEnd(400);
    EXPECT_EQ(delegate.over, 1);
    EXPECT_EQ(node->getHeads()[0]->getAnger(), 40);
    EXPECT_EQ(node->getHeads()[1]->getAnger(), 50);
    EXPECT_EQ(node->getHPTop()->getRoundLabel()->getString(), "48");
}

// Both losses are far above the HP of their targets. The value must stop at 0, and the huge second
// one must not wrap round to a positive number on the way.
TEST_F(KvFightNodeTest, HitsClampKillAndCountOnTheCards) {
    // Deaths finish while the replay plays: a last round of walking gives them the time.
    loadDuel({roundText({}, {attack(100, 8, 30, 201, -5000), attack(101, 5, 30, 200, -2000000000)}),
              roundText({}, {walk(100, {{5, 10}, {5, 12}})}, {{"dfd", 70}})});
    play();
    runToEnd(600);
    EXPECT_EQ(delegate.over, 1);
    // The general's total follows the clamped value; the soldier fell.
    EXPECT_EQ(defHP(), "0/100");
    EXPECT_EQ(attHP(), "100/100");
    const KvGeneralHead* card = node->getHeads()[1];
    EXPECT_EQ(card->getAlive(), 0);
    EXPECT_EQ(static_cast<eng::LabelTTF*>(card->getSoldierLabel())->getString(), "0/1");
    EXPECT_FLOAT_EQ(card->getSoldierBar()->getPercentage(), 0);
    EXPECT_TRUE(card->getOverMark()->isVisible());
    // The lookup forgets a fallen unit before its picture is gone: both figures are null here
    // while their nodes still fade as children of the field. That is why the child count is taken
    // now and compared again after the fade.
    EXPECT_EQ(node->getFigure(200), nullptr);
    EXPECT_EQ(node->getFigure(201), nullptr);
    // The anger entry of an army whose general fell changes nothing.
    EXPECT_EQ(card->getAnger(), 10);
    // Faded figures leave the node after three seconds.
    const std::size_t children = node->getChildrenCount();
    eng::TestKit::advance(3.5f);
    EXPECT_EQ(node->getChildrenCount(), children - 2);
}

// Two attackers hit the same soldier in one round, and the first hit alone kills it. The second
// must find the unit at 0 HP and leave it alone, or the death would start again and the card would
// count the soldier twice.
TEST_F(KvFightNodeTest, HitOnAUnitAlreadyFallingShowsNothing) {
    loadDuel({roundText({}, {attack(100, 8, 30, 201, -500), attack(101, 8, 30, 201, -500)}),
              roundText({}, {walk(100, {{5, 10}, {5, 12}})})});
    play();
    KvFigure* target = node->getFigure(201);
    eng::TestKit::advance(0.9f);
    ASSERT_EQ(unit(201)->hp, 0);
    eng::LabelBMFont* number = target->getNumberLabel();
    // The second hit arrives while the first one's death plays: no second number, no second death.
    eng::TestKit::advance(0.2f);
    // A hit that shows a number changes the label the figure returns, so an unchanged pointer
    // means that no new number was made.
    EXPECT_EQ(target->getNumberLabel(), number);
    runToEnd(600);
    EXPECT_EQ(node->getHeads()[1]->getAlive(), 0);
}

// A unit id is unique only within its army, so a lookup by id alone could change the wrong side.
// The node has to go by the figure's mode as well.
TEST_F(KvFightNodeTest, HpChangePicksTheSideByTheFiguresMode) {
    Army atk;
    atk.name = "atk";
    atk.units = {{100, 5, 10, true, 1, 2}};
    Army dfd;
    dfd.name = "dfd";
    dfd.generalId = 2;
    // Starts below the maximum of 100, so the result also shows that the change is taken from the
    // current value: 80 - 30 = 50, with the maximum still 100.
    dfd.hp = 80;
    // The same unit id on both sides: the entry of the figure's own side changes.
    dfd.units = {{100, 5, 30, true, -1, 2}};
    loadReport({atk}, {dfd}, {});
    build();
    KvFigure* defender = nullptr;
    // getFigure(100) could return either side's unit here, so the defender is picked by its mode.
    for (KvFigure* figure : node->getFigures()) {
        if (figure->getMode() == KvFigure::Defending) defender = figure;
    }
    ASSERT_NE(defender, nullptr);
    // Type 1 is a change of HP, and -30 is its amount.
    node->doFigureBuf(defender, 1, -30, 0);
    EXPECT_EQ(attHP(), "100/100");
    EXPECT_EQ(defHP(), "50/100");
    EXPECT_EQ(KvFightNode::unitOf(defender)->hp, 50);
}

TEST_F(KvFightNodeTest, RoundCounterEdges) {
    loadReport({}, {}, {});
    build();
    KvFightHPTop* top = node->getHPTop();
    // The label is 50 less the round, held between 0 and 50: round 1 gives 49, round 51 stays at 0
    // instead of -1, and round -3 stays at 50 instead of 53.
    const std::pair<int, const char*> cases[] = {{0, "50"}, {1, "49"}, {50, "0"}, {51, "0"}, {-3, "50"}};
    for (const auto& c : cases) {
        top->setRound(c.first);
        EXPECT_EQ(top->getRoundLabel()->getString(), c.second) << c.first;
    }
    // An id without an entry gives -1, which cannot be mistaken for a remaining HP, since those
    // stop at 0.
    EXPECT_EQ(top->changeAttPH(5, -1), -1);
    // Sides without generals: a maximum of 0 shows 0 %.
    top->setAttPH();
    top->setDefPH();
    EXPECT_EQ(top->getAttHPLabel()->getString(), "0/0");
    EXPECT_FLOAT_EQ(top->getGreenBar()->getPercentage(), 0);
    EXPECT_FLOAT_EQ(top->getRedBar()->getPercentage(), 0);
    // With a maximum of 0 the entry has no room, so raising it to 50 is clamped back to 0.
    top->setDefPHMax(9, 0, 0);
    EXPECT_EQ(top->changeDefPH(9, 50), 0);
}

TEST_F(KvFightNodeTest, SkipGateByVipAndOfficerRank) {
    // "vip|officer": at either threshold the skip button shows at once.
    std::vector<std::string> need;
    spliteStr(GlobalConfig::getValueByName("common_raids_need").c_str(), need, '|');
    ASSERT_EQ(need.size(), 2u);
    const int vip = std::atoi(need[0].c_str()), officer = std::atoi(need[1].c_str());
    // Both thresholds must be above 0. Otherwise the first case, with 0 for both, would already
    // pass the gate, and the last case would ask for a negative rank.
    ASSERT_GT(vip, 0);
    ASSERT_GT(officer, 0);
    // Either threshold is enough alone. The last case stands one below both and still has to wait,
    // which pins the comparison to "at least".
    struct Case {
        int vip, officer;
        bool atOnce;
    } cases[] = {{0, 0, false}, {vip, 0, true}, {0, officer, true}, {vip - 1, officer - 1, false}};
    for (const Case& c : cases) {
        UserData::instance()->setVipLv(c.vip);
        UserData::instance()->setOffer(c.officer);
        // The walk goes from column 10 to column 40, 30 cells or 1050 pixels, so that the fight is
        // still running when the countdown reaches 0.
        loadDuel({roundText({}, {walk(101, {{8, 40}, {8, 40}})})});
        // Assigned in place, so the times recorded in the last case do not count towards this one.
        delegate = ReplayTest::RecordingDelegate();
        play();
        if (c.atOnce) {
            EXPECT_EQ(delegate.downTimes, std::vector<int>{0}) << c.vip << "/" << c.officer;
        } else {
            EXPECT_TRUE(delegate.downTimes.empty());
            // One count comes each second, from 10 down to 0. That makes 11 values, the last at
            // about 11 s, and the extra 0.1 s keeps it inside the window.
            eng::TestKit::advance(11.1f);
            ASSERT_FALSE(delegate.downTimes.empty());
            EXPECT_EQ(delegate.downTimes.front(), 10);
            EXPECT_EQ(delegate.downTimes.back(), 0) << c.vip << "/" << c.officer;
            EXPECT_EQ(delegate.downTimes.size(), 11u);
        }
        // Takes the node out of the scene and gives up the fixture's own reference. The pointer is
        // cleared because the next case builds a new node.
        node->removeFromParent();
        node->release();
        node = nullptr;
    }
}

TEST_F(KvFightNodeTest, CampaignTutorialThatDisablesTheSkipButtonHoldsTheCountdown) {
    Errand* errand = Errand::instance();
    // Quest 25 runs the campaign guide.
    errand->updateCurErrandInfo(KvJsonParser::readJsonObject(
        "{\"state\":1,\"Errand|upCurErrandInfo\":{\"info\":[{\"id\":12,\"e_id\":25,\"e_type\":1,"
        "\"status\":0,\"completion_status\":[[0,0]]}],\"del\":[]}}"));
    ASSERT_TRUE(errand->isWarGuide());
    stepData step;
    step.id = 1;
    btnData skip;
    skip.id = KvFightNode::kSkipGuideButton;
    skip.disable = 1;
    step.btns.push_back(skip);
    errand->setCurStep(step);
    loadDuel({roundText({}, {walk(101, {{8, 40}, {8, 40}})})});
    play();
    // Long enough for a count to have come if the countdown were running, so the empty list shows
    // that it is held and not merely late.
    eng::TestKit::advance(2.0f);
    EXPECT_TRUE(node->isCountdownPending());
    EXPECT_TRUE(delegate.downTimes.empty());
    // The step that no longer disables it lets the countdown start.
    step.btns[0].disable = 0;
    errand->setCurStep(step);
    eng::TestKit::advance(1.1f);
    EXPECT_FALSE(node->isCountdownPending());
    EXPECT_EQ(delegate.downTimes, std::vector<int>{10});
    // Errand is one shared instance. Without this the guide step would still be set when the next
    // test plays a fight.
    errand->clearData();
}

TEST(KvFightNodeStory, DecisionTable) {
    using Story = KvFightNode::Story;
    // The facts go by position: two flags, the battle kind, the result, the stage id and three
    // further ids. A story needs the first flag false and the second true. After a win (1) the
    // sixth value must equal the stage id and the eighth must not, as in 101, 101, 0, 0. After a
    // loss (2) the seventh must equal it. The last row guards against a stage id of 0 matching ids
    // that are 0 too.
    struct Case {
        KvFightNode::StoryFacts facts;
        Story expected;
    } cases[] = {
        {{false, true, KvReportInfo::Campaign, 1, 101, 101, 0, 0}, Story::ShowAndSave},
        {{false, true, KvReportInfo::Campaign, 1, 101, 101, 0, 101}, Story::None},
        {{false, true, KvReportInfo::Campaign, 1, 101, 100, 0, 0}, Story::None},
        {{false, true, KvReportInfo::Campaign, 2, 101, 0, 101, 0}, Story::Show},
        {{false, true, KvReportInfo::Campaign, 2, 101, 0, 102, 0}, Story::None},
        {{true, true, KvReportInfo::Campaign, 1, 101, 101, 0, 0}, Story::None},
        {{false, false, KvReportInfo::Campaign, 1, 101, 101, 0, 0}, Story::None},
        // Invasion and the world map pass 1 as their stage id.
        {{false, true, KvReportInfo::Invasion, 1, 1, 1, 1, 0}, Story::None},
        {{false, true, KvReportInfo::Other, 2, 1, 0, 1, 0}, Story::None},
        {{false, true, KvReportInfo::Campaign, 1, 0, 0, 0, 0}, Story::None},
    };
    for (const Case& c : cases)
        EXPECT_EQ(KvFightNode::storyDecision(c.facts), c.expected)
            << c.facts.battleKind << " " << c.facts.result << " " << c.facts.stageId;
}

TEST_F(KvFightNodeTest, ReplayRepeatsTheSameHpAndBuffs) {
    auto buffs = "a|101:b|2&1,2&2:e|8&11,8&12";
    loadDuel({roundText({}, {attack(100, 8, 30, 201, -7), buffs, attack(200, 8, 10, 101, -9)}, {{"atk", 30}}),
              roundText({}, {attack(201, 8, 12, 101, -4)})});
    play();
    // Ended buffs keep their record with a null cartoon, so counting records would be wrong; only
    // those with a cartoon are counted.
    auto snapshot = [this] {
        std::vector<std::string> state{attHP(), defHP(), node->getHPTop()->getRoundLabel()->getString()};
        for (KvFigure* figure : node->getFigures()) {
            int buffsShown = 0;
            for (const KvSkillBufAni& record : figure->getBufAnis())
                buffsShown += record.cartoon ? 1 : 0;
            state.push_back(std::to_string(KvFightNode::unitOf(figure)->unitId) + ":" +
                            std::to_string(KvFightNode::unitOf(figure)->hp) + ":" +
                            std::to_string(buffsShown));
        }
        return state;
    };
    std::vector<std::vector<std::string>> first;
    // Samples the first 120 frames at every tenth, so the replay is compared while it runs. Equal
    // end values alone would not show a hit that lands at another time.
    for (int i = 0; i < 12; ++i) {
        eng::TestKit::step(10);
        first.push_back(snapshot());
    }
    runToEnd();
    ASSERT_EQ(delegate.over, 1);
    // The replay starts from the report again, so HP, buffs and the round label must return to
    // their first values. The delegate is not reset, hence 2 at the end: one call for each pass.
    node->rePlay();
    attachWidgets();
    start();
    for (int i = 0; i < 12; ++i) {
        eng::TestKit::step(10);
        EXPECT_EQ(snapshot(), first[static_cast<std::size_t>(i)]) << "frame " << (i + 1) * 10;
    }
    runToEnd();
    EXPECT_EQ(delegate.over, 2);
}

TEST_F(KvFightNodeTest, SkipThenReplayWithAProjectileStillOut) {
    addSheet("weapon_arrow", 0, 2, {});
    Army atk;
    atk.name = "atk";
    atk.soldierId = 3;
    atk.units = {{100, 5, 2, true, 1, 2}, {101, 8, 2, false, 1, 1}};
    Army dfd;
    dfd.name = "dfd";
    dfd.generalId = 2;
    dfd.units = {{200, 5, 38, true, -1, 2}, {201, 8, 38, false, -1, 1}};
    // The second round lasts until the arrow has landed.
    loadReport({atk}, {dfd},
               {roundText({}, {attack(101, 8, 38, 201, -10)}), roundText({}, {walk(100, {{5, 4}, {5, 6}})})});
    play();
    ASSERT_TRUE(node->getFigure(101)->isRanged());
    // A ranged attack shoots 0.4 s after it starts, so at 0.45 s the arrow has left and is far
    // from its target.
    eng::TestKit::advance(0.45f);
    ASSERT_EQ(node->getEffects().size(), 1u) << "the arrow is out";
    eng::Node* arrow = node->getEffects().front();
    // The extra reference keeps the arrow alive after the skip removes it, so that its parent can
    // still be read.
    arrow->retain();
    EXPECT_EQ(arrow->getParent(), node);
    node->overFight();
    EXPECT_TRUE(node->getEffects().empty());
    EXPECT_EQ(arrow->getParent(), nullptr);
    arrow->release();
    // The arrow would have landed within this time. HP of 30 shows that the removed arrow no
    // longer does its damage, and a skip by itself does not report the end.
    eng::TestKit::advance(3.0f);
    EXPECT_EQ(unit(201)->hp, 30);
    EXPECT_EQ(delegate.over, 0);

    node->rePlay();
    attachWidgets();
    start();
    runToEnd();
    EXPECT_EQ(delegate.over, 1);
    // The replay plays the same hit in full: 30 - 10 = 20, taken once.
    EXPECT_EQ(unit(201)->hp, 20);
}

TEST_F(KvFightNodeTest, ProjectileStillFlyingWhenItsRoundEndsLandsLater) {
    addSheet("weapon_arrow", 0, 2, {});
    Army atk;
    atk.name = "atk";
    atk.soldierId = 3;
    atk.units = {{100, 5, 2, true, 1, 2}, {101, 8, 2, false, 1, 1}};
    Army dfd;
    dfd.name = "dfd";
    dfd.generalId = 2;
    dfd.units = {{200, 5, 38, true, -1, 2}, {201, 8, 38, false, -1, 1}};
    loadReport({atk}, {dfd},
               {roundText({}, {attack(101, 8, 38, 201, -10)}), roundText({}, {walk(100, {{5, 4}, {5, 6}})})});
    play();
    // The attack ends at 0.8 s; the arrow flies about 2.1 s from 0.4 s on.
    eng::TestKit::advance(1.0f);
    // One of two steps is left, so the first round ended without waiting for its arrow. The damage
    // belongs to the landing and has not been taken yet.
    EXPECT_EQ(node->getSteps().size(), 1u);
    EXPECT_EQ(unit(201)->hp, 30);
    // Now at 2.7 s, just past the landing at about 0.4 + 2.1 = 2.5 s, while the second round
    // plays.
    eng::TestKit::advance(1.7f);
    EXPECT_EQ(unit(201)->hp, 20);
    EXPECT_TRUE(node->getEffects().empty());
    runToEnd();
    EXPECT_EQ(delegate.over, 1);
}

// Each entry breaks one link: an unknown army, target or actor, an attack without its usual parts,
// a walk to cells far off the field, and anger for an army that is not there or of the largest
// int. None may stop the queue, since a round that cannot end would keep the replay from ending.
TEST_F(KvFightNodeTest, BadEntriesAreSkippedAndTheReplayEndsOnce) {
    loadDuel(
        {roundText({"a|100:d|1*1&99&nobody^1^1^-5^0*9999^1^1^-5^0,1*1&250&atk^0^1^-2000000000^0*x^1^1^1^0",
                    "a|4242:d|1*1&1&x^1^1^1^0*y^1^1^1^0,1*1&1&x^1^1^1^0*y^1^1^1^0"},
                   {attack(100, 8, 30, 31337, -5), "a|101:f|1&2", attack(9, 1, 1, 100, -5),
                    walk(201, {{255, 255}, {0, 0}})},
                   {{"ghost", 99}, {"dfd", 2147483647}})});
    play();
    // The frame limit is higher than elsewhere because of the walk to cell 255, 255.
    runToEnd(2000);
    EXPECT_EQ(delegate.over, 1);
    eng::TestKit::step(20);
    EXPECT_EQ(delegate.over, 1);
    // The army-wide skill with a huge loss took the attacker general and its soldier out.
    EXPECT_EQ(attHP(), "0/100");
}

} // namespace
} // namespace Korvane

namespace Korvane {
namespace {

TEST_F(KvFightNodeTest, SceneGoingAwayTakesTheNodeAndItsWidgetsOnce) {
    loadDuel({roundText({"a|100:d|1*1&1&200^1^1^-5^0*201^1^1^-5^0,1*1&1&200^1^1^-5^0*201^1^1^-5^0"}, {})});
    play();
    // Makes sure that skill effects are out when the scene goes, so their removal is covered too.
    ASSERT_FALSE(node->getEffects().empty());
    // Drops the test's reference first; the scene's is then the one that ends the node. A widget
    // released twice would crash in the reset, so getting past it is the whole check.
    node->release();
    node = nullptr;
    // The scene holds the node, its cards, its bar and the portrait: one release each.
    eng::TestKit::reset();
    SUCCEED();
}

TEST_F(KvFightNodeTest, BuffSheetsTheReportNamesAreReadBeforeTheFirstRound) {
    // Buff 1 (buff_atk) comes only in the second round; an HP change (type 1) names no sheet.
    loadDuel({roundText({}, {attack(100, 8, 30, 201, -7)}), roundText({}, {"a|101:b|2&1,1&-3:e|8&11,8&12"})});
    build();
    EXPECT_FALSE(eng::SpriteFrameCache::instance()->hasSpriteFrame("buff_atk_0.png"));
    // The sheets are read here and not in build(). Reading them for all rounds ahead keeps the
    // file access out of the running fight.
    node->startFight();
    EXPECT_TRUE(eng::SpriteFrameCache::instance()->hasSpriteFrame("buff_atk_0.png"));
    EXPECT_FALSE(eng::SpriteFrameCache::instance()->hasSpriteFrame("buff_def_0.png"));
}

} // namespace
} // namespace Korvane
