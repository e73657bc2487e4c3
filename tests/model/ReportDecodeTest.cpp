// Reading army and round entries of a battle report into their records, and bad entries that
// must neither crash nor read past what the server sent.
#include "engine/AutoreleasePool.h"
#include "model/KvArmyInfo.h"
#include "model/KvRoundInfo.h"

#include <gtest/gtest.h>

#include <string>

namespace Korvane {
namespace {

// Hands literal entry texts straight to the read() methods of the army, round, action and skill
// records and checks the fields they fill. Good entries are checked by position, entries with too
// few elements must return false and leave the record empty, and a table of broken texts has
// merely to be survived. Outside the JSON, the compact text uses ':' between keyed parts, '|'
// after a key, and ',' then '&' for nested lists. The autorelease pool is drained after each test
// so that temporaries do not pile up across tests.
class ReportDecodeTest : public ::testing::Test {
protected:
    void TearDown() override { eng::AutoreleasePool::instance().drain(); }
};

// Units keyed "1" and "0": they come out in key order, not in the order sent.
const char* kArmy =
    R"(["Lu Bu",101,2,3,4,5,6,7,201,"0",[11,12,13],"0",12,13,"1|9001,3&4,1,1,2:0|9000,5&6,0,2,1",2,300])";

TEST_F(ReportDecodeTest, ArmyEntryByPosition) {
    KvArmyInfo army;
    ASSERT_TRUE(army.read(kArmy));
    EXPECT_EQ(army.name, "Lu Bu");
    EXPECT_EQ(army.generalId(), 101);
    EXPECT_EQ(army.soldierId(), 201);
    // numbers starts right after the name, so it begins 101, 2, 3, 4 and index 3 holds 4.
    EXPECT_EQ(army.numbers[3], 4);
    // "0" is an empty triple; an array gives its first three numbers.
    EXPECT_EQ(army.skills[0][0], 0);
    EXPECT_EQ(army.skills[1][0], 11);
    EXPECT_EQ(army.skills[1][2], 13);
    EXPECT_EQ(army.skills[2][1], 0);
    EXPECT_EQ(army.extra[0], 12);
    EXPECT_EQ(army.extra[1], 13);
    EXPECT_EQ(army.headSlot, 2);
    EXPECT_EQ(army.unitHp, 300);
    ASSERT_EQ(army.soldiers.size(), 2u);
    const KvArmySoldier& first = army.soldiers[0];
    // The unit text carries no name; each unit gets it from its army.
    EXPECT_EQ(first.armyName, "Lu Bu");
    // The unit keyed "0" was sent second, as 9000,5&6,0,2,1: id, row and column, general flag,
    // facing, width.
    EXPECT_EQ(first.unitId, 9000);
    EXPECT_EQ(first.row, 5);
    EXPECT_EQ(first.column, 6);
    EXPECT_EQ(first.isGeneral, 0);
    EXPECT_EQ(first.facing, 2);
    EXPECT_EQ(first.width, 1);
    EXPECT_EQ(army.soldiers[1].unitId, 9001);
    EXPECT_EQ(army.soldiers[1].isGeneral, 1);
    EXPECT_EQ(army.soldiers[1].width, 2);
    // read() decodes the text alone. Figures are looked up when a whole report is set, so the
    // pointers must still be null here.
    EXPECT_EQ(army.soldierRes, nullptr);
    EXPECT_EQ(army.generalUnit, nullptr);
}

TEST_F(ReportDecodeTest, ArmyNarrowsBytesAndReadsMissingUnitPartsAsZero) {
    KvArmyInfo army;
    ASSERT_TRUE(army.read(R"(["x",1,0,0,0,0,0,0,0,"0","0","0",0,0,"0|7,300&2:1|8",0,0])"));
    ASSERT_EQ(army.soldiers.size(), 2u);
    // Rows are stored in a byte, so 300 wraps to 44.
    EXPECT_EQ(army.soldiers[0].row, 300 % 256);
    EXPECT_EQ(army.soldiers[0].column, 2);
    EXPECT_EQ(army.soldiers[0].isGeneral, 0);
    // The second unit is a bare "8" with no comma. That converts to a plain value, not a list, so
    // there is no first element to take and the id is 0, not 8.
    EXPECT_EQ(army.soldiers[1].unitId, 0);
}

TEST_F(ReportDecodeTest, ShortArmyEntryIsRefused) {
    KvArmyInfo army;
    // Sixteen elements: the unit hit points, the seventeenth, are absent.
    EXPECT_FALSE(army.read(R"(["Lu Bu",101,2,3,4,5,6,7,201,"0","0","0",12,13,"",2])"));
    // The name was present in the text, yet a refused entry must not leave it behind in the
    // record.
    EXPECT_TRUE(army.name.empty());
    EXPECT_FALSE(army.read(""));
}

TEST_F(ReportDecodeTest, RoundWithSkillsActionsAndMana) {
    // Two casts in "d" (a one-cast list would not be wrapped); an empty position reads as 0, 0.
    const char* round = R"([["a|4:d|2*3&101&x^1^2^3^4*y^5^6^7^8,array&102&z^300^9^9^9*w^1^1^1^1"],)"
                        R"("a|7:b|1&20,2&30:e|2&3,4&5:f|1&2,10&20&30&1&258",)"
                        R"("a|8:b|left&50,right&60"])";
    KvRoundInfo info;
    ASSERT_TRUE(info.read(round));

    ASSERT_EQ(info.skills.size(), 1u);
    EXPECT_EQ(info.skills[0].a, 4);
    ASSERT_EQ(info.skills[0].skills.size(), 2u);
    const KvActionSkill& cast = info.skills[0].skills[0];
    EXPECT_EQ(cast.skillId, 101);
    EXPECT_EQ(cast.first, 2);
    EXPECT_EQ(cast.second, 3);
    ASSERT_EQ(cast.effects.size(), 2u);
    EXPECT_EQ(cast.effects[0].name, "x");
    // The first number after an effect's name is its kind, the other three go to numbers:
    // x^1^2^3^4 gives kind 1 and numbers 2, 3, 4.
    EXPECT_EQ(cast.effects[0].kind, 1);
    EXPECT_EQ(cast.effects[0].numbers[2], 4);
    EXPECT_EQ(cast.effects[1].name, "y");
    const KvActionSkill& second = info.skills[0].skills[1];
    EXPECT_EQ(second.skillId, 102);
    EXPECT_EQ(second.first, 0);
    EXPECT_EQ(second.second, 0);
    ASSERT_EQ(second.effects.size(), 2u);
    EXPECT_EQ(second.effects[0].kind, 300 % 256);

    ASSERT_EQ(info.actions.size(), 2u);
    const KvRoundAction& act = info.actions[0];
    EXPECT_EQ(act.actor, 7);
    ASSERT_EQ(act.buffs.size(), 2u);
    EXPECT_EQ(act.buffs[1].id, 2);
    EXPECT_EQ(act.buffs[1].value, 30);
    ASSERT_EQ(act.moves.size(), 2u);
    EXPECT_EQ(act.moves[1].first, 4);
    EXPECT_EQ(act.moves[1].second, 5);
    // This action has no "d" part, which gives an empty list, not a failure.
    EXPECT_TRUE(act.skills.empty());
    // The comma in "f" does not separate two attacks here: 1&2 is the pair and 10&20&30&1&258 the
    // figures of a single attack. The first three figures go to numbers, the last two to bytes,
    // where 258 wraps to 2.
    ASSERT_EQ(act.attack.size(), 1u);
    EXPECT_EQ(act.attack[0].first, 1);
    EXPECT_EQ(act.attack[0].second, 2);
    EXPECT_EQ(act.attack[0].numbers[0], 10);
    EXPECT_EQ(act.attack[0].numbers[2], 30);
    EXPECT_EQ(act.attack[0].bytes[0], 1);
    EXPECT_EQ(act.attack[0].bytes[1], 258 % 256);

    // The last element is also the mana source.
    EXPECT_EQ(info.actions[1].actor, 8);
    ASSERT_EQ(info.mana.size(), 2u);
    EXPECT_EQ(info.mana[0].name, "left");
    EXPECT_EQ(info.mana[0].value, 50);
    EXPECT_EQ(info.mana[1].name, "right");
    EXPECT_EQ(info.mana[1].value, 60);
}

TEST_F(ReportDecodeTest, OneElementBesidesSkillsIsBothActionAndManaSource) {
    KvRoundInfo info;
    ASSERT_TRUE(info.read(R"([[],"a|5:b|p&10,q&20"])"));
    EXPECT_TRUE(info.skills.empty());
    // The element is the first after the skills and also the last of the entry, so it is used
    // twice.
    ASSERT_EQ(info.actions.size(), 1u);
    EXPECT_EQ(info.actions[0].actor, 5);
    // Read as buffs too: the names are not numbers.
    ASSERT_EQ(info.actions[0].buffs.size(), 2u);
    EXPECT_EQ(info.actions[0].buffs[0].id, 0);
    EXPECT_EQ(info.actions[0].buffs[0].value, 10);
    ASSERT_EQ(info.mana.size(), 2u);
    EXPECT_EQ(info.mana[1].name, "q");
    EXPECT_EQ(info.mana[1].value, 20);
}

TEST_F(ReportDecodeTest, ShortRoundEntryIsRefused) {
    KvRoundInfo info;
    // The skills list alone is not enough; at least one more element must follow it.
    EXPECT_FALSE(info.read(R"([["a|1"]])"));
    EXPECT_FALSE(info.read("[]"));
    EXPECT_TRUE(info.skills.empty());
}

TEST_F(ReportDecodeTest, MalformedEntriesGiveZerosNotCrashes) {
    const char* texts[] = {
        "",
        "[",
        "]",
        "[[[[",
        "]]]]",
        "{",
        "{a:",
        "\"",
        "'",
        "[\"",
        "[,,,,,,,,,,,,,,,,,,,,]",
        "[[],]",
        "[[],\"a\"]",
        "[\"a|\",\"|\"]",
        "[[\"d|[\"],\"f|\"]",
        "[[\"d|1,2\"],\"f|1,2:b|3:e|4\"]",
        "[\"\\\\\",\"\\\"\"]",
        "[\xff\xfe,\xc3]",
        "[array,array]",
        "[[\"a|1:d|x&y&z,1&2\"],\"f|a&b\"]",
    };
    // Return values are ignored, since some of these texts are acceptable. Each text goes to all
    // four readers, because a piece of any level may arrive broken.
    for (const char* text : texts) {
        KvRoundInfo round;
        round.read(text);
        KvArmyInfo army;
        army.read(text);
        KvRoundAction action;
        action.read(text);
        KvActionSkill skill;
        skill.read(text);
        eng::AutoreleasePool::instance().drain();
    }
    KvRoundInfo round;
    ASSERT_TRUE(round.read(R"([["d|1,2"],"f|1,2:b|3:e|4"])"));
    ASSERT_EQ(round.actions.size(), 1u);
    EXPECT_EQ(round.actions[0].actor, 0);
    // In "f|1,2" the first part is the plain number 1 where a pair is expected. One attack is
    // still made, with its pair and figures at 0.
    ASSERT_EQ(round.actions[0].attack.size(), 1u);
    EXPECT_EQ(round.actions[0].attack[0].first, 0);
    EXPECT_EQ(round.actions[0].attack[0].numbers[0], 0);
}

} // namespace
} // namespace Korvane
