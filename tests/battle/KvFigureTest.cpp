// The unit figure: animations from the frames that exist, damage numbers, the bar's percentages,
// projectiles and buff lifetimes.
#include "battle/KvFigure.h"
#include "battle/KvFightBar.h"
#include "battle/KvFigureDelegate.h"
#include "battle/KvFigureHP.h"
#include "model/KvArmySoldier.h"
#include "model/KvSkillBufRes.h"
#include "ui/KvCartoon.h"
#include "ui/KvSprite.h"

#include "ReplayFixture.h"
#include "engine/Animate.h"
#include "engine/Animation.h"
#include "engine/CallFunc.h"
#include "engine/LabelBMFont.h"
#include "engine/LabelTTF.h"

namespace Korvane {
namespace {

using ReplayTest::ReplayFixture;

class KvFigureTest : public ReplayFixture {};

// Gives 0 for a null action and for one that is not an Animate, so a caller that must tell these
// apart has to check the pointer itself.
std::size_t frameCount(eng::ActionInterval* action) {
    auto* animate = dynamic_cast<eng::Animate*>(action);
    return animate ? animate->getAnimation()->getFrames().size() : 0;
}

// Frames 1 to 42 with five missing. The counts 6, 8, 7, 9 and 7 add up to 37 = 42 - 5, so a gap
// shortens its own animation by one frame and neither ends it early nor shifts the others.
TEST_F(KvFigureTest, AnimatesOnTheFramesThatExist) {
    addSheet("gappy", 1, 42, {3, 5, 18, 30, 40});
    KvFigure* figure = KvFigure::figureWithResFileNoHP("gappy", KvFigure::GeneralKind);
    ASSERT_NE(figure, nullptr);
    EXPECT_EQ(frameCount(figure->getAnimate(KvFigure::Stand, 0.083f)), 6u);
    EXPECT_EQ(frameCount(figure->getAnimate(KvFigure::Move, 0.083f)), 8u);
    EXPECT_EQ(frameCount(figure->getAnimate(KvFigure::Attack, 0.1f)), 7u);
    EXPECT_EQ(frameCount(figure->getAnimate(KvFigure::Die, 0.083f)), 9u);
    EXPECT_EQ(frameCount(figure->getAnimate(KvFigure::Skill, 0.3f)), 7u);
    // An action number outside the known ones gives null instead of an empty animation.
    EXPECT_EQ(figure->getAnimate(7, 0.1f), nullptr);
    // The figure is as large as its first frame and stands at its top-left corner.
    EXPECT_FLOAT_EQ(figure->getContentSize().width, 40);
    EXPECT_FLOAT_EQ(figure->getAnchorPoint().y, 1);
}

// The node waits for the end of a death before it goes on, so an action without pictures must
// still call back, and once only. Otherwise a missing sheet would hold up the whole replay.
TEST_F(KvFigureTest, FigureWithoutFramesStillEndsItsActions) {
    KvFigure* figure = KvFigure::figureWithResFileNoHP("nothing_here", KvFigure::SoldierKind);
    ASSERT_NE(figure, nullptr);
    scene->addChild(figure);
    int ends = 0;
    figure->setAction(KvFigure::Die, eng::CallFunc::create([&ends] { ++ends; }));
    eng::TestKit::advance(1.0f);
    EXPECT_EQ(ends, 1);
    // Stand loops without ever finishing.
    figure->setAction(KvFigure::Stand, eng::CallFunc::create([&ends] { ++ends; }));
    eng::TestKit::advance(2.0f);
    EXPECT_EQ(ends, 1);
}

TEST_F(KvFigureTest, SecondHitReplacesTheFirstNumber) {
    KvFigure* figure = KvFigure::figureWithResFile("soldier_1_attack", KvFigure::SoldierKind);
    scene->addChild(figure);
    // The scene holds the figure from here on, so the test gives up its own reference.
    figure->release();
    figure->getHP()->setHP(100, 100, 0);
    // The first number is the new HP, the second the change that is shown with its sign.
    figure->changeHP(90, -10);
    eng::LabelBMFont* first = figure->getNumberLabel();
    figure->changeHP(95, 5);
    ASSERT_NE(figure->getNumberLabel(), nullptr);
    EXPECT_NE(figure->getNumberLabel(), first);
    // Only one number shows; the one replaced may stay hidden on the figure for a later hit.
    int numbers = 0;
    for (eng::Node* child : figure->getChildren())
        numbers += dynamic_cast<eng::LabelBMFont*>(child) && child->isVisible() ? 1 : 0;
    EXPECT_EQ(numbers, 1);
    EXPECT_EQ(figure->getNumberLabel()->getString(), "+5");
    // The seeded draw 500 puts it half-way up its band; it goes after 1.5 + 0.25 s.
    EXPECT_FLOAT_EQ(figure->getNumberLabel()->getPosition().y, 50 * 0.25f + 50.0f / 3 * 0.5f);
    // Just past the 1.75 s that a number lives.
    eng::TestKit::advance(1.8f);
    EXPECT_EQ(figure->getNumberLabel(), nullptr);

    // A later hit shows its number afresh: full opacity, its own text and place, whatever the
    // last number's fade left behind.
    figure->changeHP(80, -15);
    eng::LabelBMFont* again = figure->getNumberLabel();
    ASSERT_NE(again, nullptr);
    EXPECT_TRUE(again->isVisible());
    EXPECT_EQ(again->getOpacity(), 255);
    EXPECT_EQ(again->getString(), "-15");
    EXPECT_EQ(again->getFntFile(), "war_num_b.fnt");
    // The same height as before, 12.5 + 8.33 = 20.83, since the seeded draw gives the same value
    // again. A reused label that kept its old place would not be noticed by its text alone.
    EXPECT_FLOAT_EQ(again->getPosition().y, 50 * 0.25f + 50.0f / 3 * 0.5f);
    eng::TestKit::advance(1.8f);
    EXPECT_EQ(figure->getNumberLabel(), nullptr);
    int shown = 0;
    for (eng::Node* child : figure->getChildren())
        shown += dynamic_cast<eng::LabelBMFont*>(child) && child->isVisible() ? 1 : 0;
    EXPECT_EQ(shown, 0);
}

TEST_F(KvFigureTest, BarPercentagesNeverDivideByZeroAndLivingUnitsShowFive) {
    struct Case {
        int hp, max, set, change;
    } cases[] = {{50, 100, 50, 50},
                 {1, 1000, 0, 5},
                 {0, 1000, 0, 0},
                 {10, 0, 0, 5},
                 {2000000000, 2000000000, 100, 100},
                 {-5, 100, -5, -5}};
    for (const Case& c : cases) {
        KvFigureHP* bar = KvFigureHP::create(KvFigure::GeneralKind);
        bar->setHP(c.hp, c.max, 0);
        EXPECT_FLOAT_EQ(bar->getHPBar()->getPercentage(), std::max(0, c.set)) << c.hp << "/" << c.max;
        bar->changeHP(c.hp);
        EXPECT_FLOAT_EQ(bar->getHPBar()->getPercentage(), std::max(0, c.change)) << c.hp << "/" << c.max;
        bar->setAnger(c.hp, c.max);
        bar->changeAnger(c.hp);
        EXPECT_FLOAT_EQ(bar->getAngerBar()->getPercentage(), std::max(0, c.change)) << c.hp << "/" << c.max;
    }
    KvFigureHP* bar = KvFigureHP::create(KvFigure::GeneralKind);
    bar->setLV(3);
    // Set twice on purpose: the second level must replace the text of the first and not add to it.
    bar->setLV(12);
    EXPECT_EQ(bar->getLevelLabel()->getString(), "12");
    EXPECT_EQ(KvFigureHP::create(0)->getContentSize().width, 16);
}

class ShotCounter : public KvFigureDelegate {
public:
    void onFigureShoot(KvFigure*) override { ++shots; }
    int shots = 0;
};

TEST_F(KvFigureTest, RangedAttackShootsAfterFourTenthsWhileTheAttackRuns) {
    KvFigure* figure = KvFigure::figureWithResFileNoHP("soldier_3_attack", KvFigure::SoldierKind);
    scene->addChild(figure);
    ShotCounter counter;
    figure->m_delegate = &counter;
    figure->setWeapon("weapon_arrow", 3, 12);
    EXPECT_TRUE(figure->isRanged());
    int ends = 0;
    figure->setAction(KvFigure::Attack, eng::CallFunc::create([&ends] { ++ends; }));
    // Stops at 0.35 s and then at 0.45 s, on either side of the shot at 0.4 s. The end callback is
    // still at 0 after the shot, so the shot does not wait for the attack to finish.
    eng::TestKit::advance(0.35f);
    EXPECT_EQ(counter.shots, 0);
    eng::TestKit::advance(0.1f);
    EXPECT_EQ(counter.shots, 1);
    EXPECT_EQ(ends, 0);
    eng::TestKit::advance(0.5f);
    EXPECT_EQ(ends, 1);
    // A weapon of speed 0 never fires, so the unit fights in melee.
    figure->setWeapon("weapon_blade", 1, 0);
    EXPECT_FALSE(figure->isRanged());
    figure->setAction(KvFigure::Attack, nullptr);
    eng::TestKit::advance(1.0f);
    EXPECT_EQ(counter.shots, 1);
}

// The number given with a buff is how many calls of removeSkillBuff() it outlives. With 0 it goes
// at the first call; with 2 it stays through two and goes at the third.
TEST_F(KvFigureTest, BuffSurvivesItsRoundsThenGoesAndItsRecordIsReused) {
    KvFigure* figure = KvFigure::figureWithResFileNoHP("soldier_1_attack", KvFigure::SoldierKind);
    KvCartoon* brief = KvCartoon::create("buff_atk", 1, nullptr, 0.1f);
    KvCartoon* lasting = KvCartoon::create("buff_def", 1, nullptr, 0.1f);
    figure->addChild(brief);
    figure->addChild(lasting);
    figure->addSkillBufAni(brief, 0);
    figure->addSkillBufAni(lasting, 2);
    figure->removeSkillBuff();
    EXPECT_EQ(brief->getParent(), nullptr);
    EXPECT_EQ(lasting->getParent(), figure);
    figure->removeSkillBuff();
    EXPECT_EQ(lasting->getParent(), figure);
    figure->removeSkillBuff();
    EXPECT_EQ(lasting->getParent(), nullptr);
    KvCartoon* next = KvCartoon::create("buff_fire", 1, nullptr, 0.1f);
    figure->addChild(next);
    figure->addSkillBufAni(next, 1);
    // Ended records stay in the list as free places. The new buff takes the first one, so the list
    // does not grow with each buff of a long fight.
    EXPECT_EQ(figure->getBufAnis().size(), 2u);
    EXPECT_EQ(figure->getBufAnis()[0].cartoon, next);
}

// Buffs set through setSkillBuff() leave their cartoon hidden on the figure when they end, unlike
// those added by hand in the test above, which lose their parent.
TEST_F(KvFigureTest, AnEndedBuffComesBackAsItsPicturesNextBuff) {
    KvFigure* figure = KvFigure::figureWithResFileNoHP("soldier_1_attack", KvFigure::SoldierKind);
    scene->addChild(figure);
    KvSkillBufRes atk{1, "buff_atk", 1, 0}, fire{3, "buff_fire", 2, 1};
    figure->setSkillBuff(&atk, 0);
    KvCartoon* first = figure->getBufAnis()[0].cartoon;
    ASSERT_NE(first, nullptr);
    figure->removeSkillBuff();
    // Ended: off the records, hidden and still, but kept on the figure.
    EXPECT_EQ(figure->getBufAnis()[0].cartoon, nullptr);
    EXPECT_EQ(first->getParent(), figure);
    EXPECT_FALSE(first->isVisible());
    EXPECT_EQ(first->getSprite()->numberOfRunningActions(), 0u);

    // Another picture gets a cartoon of its own; the same picture gets the kept one, shown and looping.
    figure->setSkillBuff(&fire, 1);
    // Fire takes the free record 0 but not the hidden cartoon, which shows another picture. The
    // buff set next therefore lands in record 1 with its old cartoon.
    EXPECT_NE(figure->getBufAnis()[0].cartoon, first);
    figure->setSkillBuff(&atk, 2);
    ASSERT_EQ(figure->getBufAnis().size(), 2u);
    EXPECT_EQ(figure->getBufAnis()[1].cartoon, first);
    EXPECT_TRUE(first->isVisible());
    EXPECT_GT(first->getSprite()->numberOfRunningActions(), 0u);
    int shown = 0;
    for (eng::Node* child : figure->getChildren())
        shown += dynamic_cast<KvCartoon*>(child) && child->isVisible() ? 1 : 0;
    EXPECT_EQ(shown, 2);
}

// Facing right, x is 9 * 35 - 10 = 305 and y is 16.5 * 15 + 4 = 251.5. Facing left, the picture is
// mirrored, so the offset counts from its other edge: 60 - 10 = 50 and x = 315 - 50 = 265.
// initPt() works from the row and column that setPt() stored.
TEST(KvArmySoldierGrid, CellsMapToPixelsByFacingAndOffset) {
    KvArmySoldier unit;
    unit.width = 2;
    unit.pixelWidth = 60;
    unit.offset = eng::Point(10, 4);
    unit.facing = 1;
    unit.setPt(4, 10);
    EXPECT_FLOAT_EQ(unit.point.x, (10 - 1) * 35 - 10);
    EXPECT_FLOAT_EQ(unit.point.y, (20 - 3.5f) * 15 + 4);
    unit.facing = -1;
    unit.initPt();
    EXPECT_FLOAT_EQ(unit.point.x, (10 - 1) * 35 - (60 - 10));
    EXPECT_EQ(unit.row, 4);
}

// The codes run anticlockwise from 1 for right to 8 for right and down, with y growing upwards. 0
// is kept for two equal points.
TEST(KvArmySoldierGrid, DirectionTable) {
    const eng::Point o(100, 100);
    struct Case {
        eng::Point to;
        uint8_t code;
    } cases[] = {{{100, 100}, 0}, {{150, 100}, 1}, {{150, 150}, 2}, {{100, 150}, 3}, {{50, 150}, 4},
                 {{50, 100}, 5},  {{50, 50}, 6},   {{100, 50}, 7},  {{150, 50}, 8}};
    for (const Case& c : cases)
        EXPECT_EQ(KvArmySoldier::whereFrom(o, c.to), c.code) << c.to.x << "," << c.to.y;
}

// With steps of 3 towards (4, 10) the point goes to (3, 3) and then to (4, 6): x would reach 6, so
// it is held at 4 and the direction turns to Up. Then come (4, 9) and (4, 10), and only the call
// that arrives returns true.
TEST(KvArmySoldierGrid, DiagonalTurnsStraightWhenOneAxisArrives) {
    eng::Point p(0, 0);
    uint8_t direction = KvArmySoldier::RightUp;
    const eng::Point target(4, 10);
    EXPECT_FALSE(KvArmySoldier::moveOver(p, target, direction, 3));
    EXPECT_FALSE(KvArmySoldier::moveOver(p, target, direction, 3));
    EXPECT_EQ(direction, KvArmySoldier::Up);
    EXPECT_FLOAT_EQ(p.x, 4);
    EXPECT_FALSE(KvArmySoldier::moveOver(p, target, direction, 3));
    EXPECT_TRUE(KvArmySoldier::moveOver(p, target, direction, 3));
    EXPECT_FLOAT_EQ(p.y, 10);
    // A unit without a direction does not report an arrival even when it already stands on the
    // target, so a caller must not wait for one.
    uint8_t still = KvArmySoldier::Same;
    EXPECT_FALSE(KvArmySoldier::moveOver(p, target, still, 3));
}

} // namespace
} // namespace Korvane
