// Round skills on the field: the portrait, mirrored fixed-position animations, placement kinds 4 and
// 5, skills without records or effects, and the order of a round (round skills, then actions).
#include "battle/KvFightNode.h"
#include "model/KvArmySoldier.h"
#include "model/SkillModelList.h"
#include "ui/KvSprite.h"

#include "ReplayFixture.h"

namespace Korvane {
namespace {

using ReplayTest::attack;
using ReplayTest::ReplayFixture;
using ReplayTest::roundText;
using ReplayTest::walk;

class KvRoundSkillTest : public ReplayFixture {
protected:
    void TearDown() override {
        if (changed) {
            *SkillModelList::instance()->getSkillInfo(3, false) = saved;
            changed = false;
        }
        ReplayFixture::TearDown();
    }
    // Gives skill 3 one animation of the placement kind.
    void placeSkill3(std::uint8_t kind) {
        KvSkillInfo* info = SkillModelList::instance()->getSkillInfo(3, false);
        ASSERT_NE(info, nullptr);
        if (!changed) saved = *info;
        changed = true;
        KvSkillAin animation;
        animation.name = "skill_fire";
        animation.value1 = kind;
        info->animations = {animation};
    }
    std::vector<KvCartoon*> cartoons() const {
        std::vector<KvCartoon*> out;
        for (eng::Node* effect : node->getEffects()) {
            if (auto* cartoon = dynamic_cast<KvCartoon*>(effect)) out.push_back(cartoon);
        }
        return out;
    }
    // Steps until a skill cartoon is out (the portrait takes 0.5 s first).
    void stepToCartoon(int frames = 60) {
        for (int i = 0; i < frames && cartoons().empty(); ++i)
            eng::TestKit::step();
    }
    int hp(int unitId) const {
        KvFigure* figure = node->getFigure(unitId);
        return figure ? KvFightNode::unitOf(figure)->hp : -1;
    }

    KvSkillInfo saved;
    bool changed = false;
};

TEST_F(KvRoundSkillTest, DefendersFixedSkillIsMirroredOnceAndItsPortraitComesFromTheRight) {
    // Skill 1 (fixed at column 0), then skill 2 (fixed at row 1, column 2, then at the caster).
    loadDuel({roundText({"a|200:d|1*1&1&100^1^1^-5^0*101^1^1^-5^0,1*1&2&100^1^1^-5^0*101^1^1^-5^0"}, {})});
    play();
    ASSERT_EQ(node->getEffects().size(), 1u);
    eng::Node* portrait = node->getEffects().front();
    EXPECT_EQ(portrait->getParent(), scene);
    EXPECT_GT(portrait->getPosition().x, 400);
    stepToCartoon();
    std::vector<KvCartoon*> out = cartoons();
    ASSERT_EQ(out.size(), 1u);
    const KvSkAinOffset* offset = SkillModelList::instance()->getSkillOffset("skill_charge");
    EXPECT_FLOAT_EQ(out[0]->getPosition().x, 40 * 35 + (offset ? offset->offset.x : 0));
    EXPECT_TRUE(out[0]->getSprite()->isFlipX());
    ASSERT_FALSE(delegate.skillMoves.empty());
    EXPECT_EQ(delegate.skillMoves.front().first, 40);

    // The second cast works on the copies made for the first (mirrored once) and copies nothing
    // again: while its effects wait, no record is left.
    for (int i = 0; i < 400 && delegate.skillMoves.size() < 2; ++i)
        eng::TestKit::step();
    ASSERT_GE(delegate.skillMoves.size(), 2u);
    EXPECT_EQ(delegate.skillMoves[1].first, 38);
    eng::TestKit::step(5);
    ASSERT_FALSE(node->getSteps().empty());
    ASSERT_FALSE(node->getSteps().front().skillSteps.empty());
    const KvRoundStep& caster = node->getSteps().front().skillSteps.front();
    ASSERT_NE(caster.skills, nullptr);
    EXPECT_EQ(caster.skills->size(), 1u);
    EXPECT_TRUE(caster.skillInfos.empty());
    runToEnd();
    EXPECT_EQ(delegate.over, 1);
    EXPECT_EQ(hp(100), 90);
    EXPECT_EQ(hp(101), 20);
    EXPECT_TRUE(node->getEffects().empty());
}

TEST_F(KvRoundSkillTest, KindFourPlaysOnEachSingleTargetAndOnlyTheFirstCarriesTheCast) {
    placeSkill3(4);
    loadDuel({roundText({"a|100:d|1*1&3&200^1^1^-5^0*201^1^1^-5^0,1*1&1&200^1^1^-1^0*201^1^1^-1^0"}, {})});
    play();
    stepToCartoon();
    std::vector<KvCartoon*> out = cartoons();
    ASSERT_EQ(out.size(), 2u);
    EXPECT_NE(out[0]->getUserData(), nullptr);
    EXPECT_EQ(out[1]->getUserData(), nullptr);
    runToEnd();
    EXPECT_EQ(delegate.over, 1);
    EXPECT_EQ(hp(200), 94);
    EXPECT_EQ(hp(201), 24);
}

TEST_F(KvRoundSkillTest, KindsFourAndFiveWithoutTargetsGoOnToTheirEffects) {
    for (std::uint8_t kind : {std::uint8_t(4), std::uint8_t(5)}) {
        placeSkill3(kind);
        // Kind 4 has no single-unit target, kind 5 targets an army that is not on the field.
        const std::string cast =
            kind == 4 ? "1*1&3&dfd^0^1^-5^0*ghost^0^1^-5^0" : "1*1&3&ghost^0^1^-5^0*nobody^0^1^-5^0";
        loadDuel({roundText({"a|100:d|" + cast + "," + cast}, {})});
        delegate = ReplayTest::RecordingDelegate();
        play();
        runToEnd(600);
        EXPECT_EQ(delegate.over, 1) << "kind " << int(kind);
        if (kind == 4) {
            EXPECT_EQ(hp(200), 90);
        }
        node->removeFromParent();
        node->release();
        node = nullptr;
    }
}

TEST_F(KvRoundSkillTest, SkillWithoutRecordLandsAtOnceAndOneWithoutEffectsEndsAtOnce) {
    loadDuel({roundText({"a|100:d|1*1&77&200^1^1^-5^0*201^1^1^-5^0,1*1&1&"}, {})});
    play();
    // The portrait slides in for half a second, then the effects land.
    eng::TestKit::advance(0.45f);
    EXPECT_EQ(hp(200), 100);
    eng::TestKit::advance(0.1f);
    EXPECT_TRUE(cartoons().empty());
    EXPECT_EQ(hp(200), 95);
    runToEnd(600);
    EXPECT_EQ(delegate.over, 1);
}

TEST_F(KvRoundSkillTest, ReplayDuringACastTakesThePortraitAndCartoonsAndSilencesTheOldRun) {
    loadDuel({roundText({"a|100:d|1*1&1&200^1^1^-5^0*201^1^1^-5^0,1*1&1&200^1^1^-5^0*201^1^1^-5^0"}, {})});
    play();
    ASSERT_EQ(node->getEffects().size(), 1u);
    eng::Node* portrait = node->getEffects().front();
    portrait->retain();
    ASSERT_EQ(portrait->getParent(), scene);
    stepToCartoon();
    ASSERT_FALSE(cartoons().empty());
    node->rePlay();
    EXPECT_TRUE(node->getEffects().empty());
    EXPECT_EQ(portrait->getParent(), nullptr);
    portrait->release();
    // Nothing of the old run lands on the new field.
    eng::TestKit::advance(3.0f);
    EXPECT_EQ(hp(200), 100);
    EXPECT_EQ(delegate.over, 0);
    attachWidgets();
    start();
    runToEnd();
    EXPECT_EQ(delegate.over, 1);
    EXPECT_EQ(hp(200), 90);
}

TEST_F(KvRoundSkillTest, RoundSkillsPlayBeforeTheRoundsActions) {
    loadDuel({roundText({"a|100:d|1*1&77&200^1^1^-5^0*201^1^1^-5^0,1*1&77&200^1^1^-5^0*201^1^1^-5^0"},
                        {attack(101, 8, 30, 201, -7), "a|201:b|2&1,2&2:e|8&29,8&28"})});
    play();
    const float walker = node->getFigure(201)->getPosition().x;
    eng::TestKit::advance(2.0f);
    // Still casting: nobody attacked or walked.
    EXPECT_EQ(hp(201), 25);
    EXPECT_FLOAT_EQ(node->getFigure(201)->getPosition().x, walker);
    for (int i = 0; i < 300 && node->getSteps().front().skillSteps.size(); ++i)
        eng::TestKit::step();
    // The first action frame: buffs land before the walk's first step.
    eng::TestKit::step();
    int buffs = 0;
    for (const KvSkillBufAni& record : node->getFigure(201)->getBufAnis())
        buffs += record.cartoon ? 1 : 0;
    EXPECT_EQ(buffs, 2);
    EXPECT_LT(node->getFigure(201)->getPosition().x, walker);
    runToEnd();
    EXPECT_EQ(hp(201), 13);
}

} // namespace
} // namespace Korvane
