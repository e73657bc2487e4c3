// Effect names from the packaged configuration database: a known row, an unknown id and the largest id.
#include "GeneralTestFixture.h"

#include "general/KvTacticalText.h"

using namespace Korvane;

namespace {

using KvTacticalTextTest = KvGeneralTest::GeneralTestFixture;

TEST_F(KvTacticalTextTest, NamesAnEffectByItsRowAndGivesNothingForAnUnknownId) {
    EXPECT_EQ(KvTacticalText::geteffect(1), "攻击");
    EXPECT_EQ(KvTacticalText::geteffect(6), "韧性");
    EXPECT_EQ(KvTacticalText::geteffect(0), "");
    EXPECT_EQ(KvTacticalText::geteffect(65535), "");
}

} // namespace
