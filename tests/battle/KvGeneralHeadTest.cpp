// The army card: an army without soldiers, the skill icon's pulse and units of other armies.
#include "battle/KvGeneralHead.h"
#include "battle/KvFightBar.h"
#include "model/KvArmyInfo.h"
#include "model/KvRoundMpData.h"
#include "ui/KvSprite.h"

#include "ReplayFixture.h"
#include "engine/LabelTTF.h"

namespace Korvane {
namespace {

// Both tests fill a KvArmyInfo by hand, pass it to a KvGeneralHead through setArmy and read
// labels, bars and icons back. Calls about a unit or a player return whether the card took them as
// its own. Only the second test adds the card to the scene, because its pulse has to run on the
// test clock.
class KvGeneralHeadTest : public ReplayTest::ReplayFixture {};

TEST_F(KvGeneralHeadTest, ArmyWithoutSoldiersShowsZeroOfZero) {
    KvArmyInfo army;
    army.name = "solo";
    army.numbers[1] = 7;
    army.extra[0] = 0;
    army.extra[1] = 0;
    KvArmySoldier general;
    general.unitId = 5;
    general.isGeneral = 1;
    army.soldiers.push_back(general);
    // Points into the vector, so nothing may be pushed after this: a reallocation would leave
    // generalUnit dangling.
    army.generalUnit = &army.soldiers[0];
    KvGeneralHead* head = KvGeneralHead::create();
    head->setArmy(&army, 0);
    // The general is not counted as a soldier, so both numbers are 0. The bar must then read 0,
    // since a NaN from 0/0 would fail the comparison.
    EXPECT_EQ(static_cast<eng::LabelTTF*>(head->getSoldierLabel())->getString(), "0/0");
    EXPECT_FLOAT_EQ(head->getSoldierBar()->getPercentage(), 0);
    EXPECT_EQ(static_cast<eng::LabelTTF*>(head->getAngerLabel())->getString(), "0/0");
    EXPECT_FLOAT_EQ(head->getAngerBar()->getPercentage(), 0);
    EXPECT_FLOAT_EQ(head->getScale(), 0.8f);

    KvArmySoldier stranger;
    stranger.unitId = 99;
    EXPECT_FALSE(head->dieSoldier(&stranger));
    EXPECT_FALSE(head->showSkill(&stranger, 1));
    EXPECT_TRUE(head->showSkill(&army.soldiers[0], 1));
    // The name decides, not the amount: "someone" with 5 is refused, "solo" with 0 is accepted.
    KvRoundMpData other{"someone", 5};
    EXPECT_FALSE(head->setMP(other));
    KvRoundMpData own{"solo", 0};
    EXPECT_TRUE(head->setMP(own));
    EXPECT_TRUE(head->dieSoldier(&army.soldiers[0]));
    EXPECT_TRUE(head->getOverMark()->isVisible());
}

TEST_F(KvGeneralHeadTest, CastSkillsIconPulses) {
    KvArmyInfo army;
    army.name = "caster";
    army.generalRes = nullptr;
    army.skills[1][0] = 2;
    KvArmySoldier general;
    general.unitId = 5;
    general.isGeneral = 1;
    army.soldiers.push_back(general);
    army.generalUnit = &army.soldiers[0];
    // Registered before setArmy, which builds the icon of skill 2 from this frame.
    eng::SpriteFrameCache::instance()->addSpriteFrame(
        eng::SpriteFrame::create(texture, eng::Rect(0, 0, 30, 30)), "skill_2.png");
    KvGeneralHead* head = KvGeneralHead::create();
    scene->addChild(head);
    head->setArmy(&army, 1);
    KvSprite* icon = head->getSkillIcon(1);
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(head->getSkillIcon(0), nullptr);
    head->showSkill(&army.soldiers[0], 2);
    // Samples the pulse near its peak, then at 0.45 s when it is back at 0.4.
    eng::TestKit::advance(0.2f);
    EXPECT_NEAR(icon->getScale(), 0.8f, 0.05f);
    eng::TestKit::advance(0.25f);
    EXPECT_NEAR(icon->getScale(), 0.4f, 0.05f);
}

} // namespace
} // namespace Korvane
