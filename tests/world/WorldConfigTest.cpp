// The national war's tables read from the packaged sample database: lookups by id, capitals, the
// distance and neighbour texts, the medal bands with their closed and open ends, the award list.
#include "world/WorldConfig.h"
#include "support/SampleAssets.h"
#include "ui/UiFixture.h"

#include <gtest/gtest.h>

namespace Korvane {
namespace {

// Checks what WorldConfig hands out against known rows of the sample tables. Before each test the
// engine is pointed at the sample assets and the shared instance is reloaded, so a test does not
// depend on what an earlier one loaded. The tests then call the getters, where a lookup that finds
// nothing gives an empty value, 0 or -1 rather than an error.
class WorldConfigTest : public KvUiTest::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        // The assets must be in place before reload() reads the tables; the other way round it
        // would read from whatever package was set earlier.
        KvTest::useSampleAssets(eng::TestKit::writableFolder());
        WorldConfig::instance()->reload();
    }
};

TEST_F(WorldConfigTest, RowsAreLookedUpByIdAndMissingOnesAreEmpty) {
    WorldConfig* config = WorldConfig::instance();
    ASSERT_EQ(config->cities().size(), 9u);
    EXPECT_EQ(config->cities().front().id, 1);
    const CityInfoFromLocal harbour = config->getCityInfo(8);
    EXPECT_EQ(harbour.name, "Harbour");
    EXPECT_EQ(harbour.country, 3);
    EXPECT_EQ(harbour.hp, 1200);
    EXPECT_EQ(harbour.pic, "world_area_8.png");
    // A missing row comes back as a value with id 0, so the id tells whether the row was found.
    EXPECT_EQ(config->getCityInfo(99).id, 0);
    EXPECT_TRUE(config->getCityInfo(99).name.empty());

    EXPECT_EQ(config->getCapitalID(1), 1);
    EXPECT_EQ(config->getCapitalID(2), 3);
    EXPECT_EQ(config->getCapitalID(3), 9);
    EXPECT_EQ(config->getCapitalID(0), 0);

    EXPECT_EQ(config->getCityCorpsInfo(102).desc, "The best of the garrison.");
    EXPECT_EQ(config->getCityCorpsInfo(102).war_score, 2400);
    EXPECT_EQ(config->getPropInfo(2).effect_value, "2:500");
    EXPECT_EQ(config->getPropEffectInfo(1).icon, "buff_drum.png");
    EXPECT_EQ(config->getPropInfo(7).id, 0);
    EXPECT_EQ(config->getCityInfoByCountry(2).size(), 2u);
    EXPECT_TRUE(config->getCityOutByType(2).empty());
}

TEST_F(WorldConfigTest, DistancesAndNeighboursComeFromTheirTexts) {
    WorldConfig* config = WorldConfig::instance();
    EXPECT_EQ(config->getCityInfo(1).distanceTo(5), 2);
    EXPECT_TRUE(config->getCityInfo(1).adjoining(2));
    EXPECT_EQ(config->getCityInfo(1).distanceTo(9), -1);
    // An empty distance text reaches no city.
    EXPECT_EQ(config->getCityInfo(9).distanceTo(6), -1);
    EXPECT_TRUE(config->getCityInfo(9).distance().empty());
    EXPECT_EQ(config->getCityInfo(2).around(), (std::vector<int>{1, 3, 5}));
}

TEST_F(WorldConfigTest, MedalBandsHoldTheirBoundsAndAZeroWorstRankHoldsNone) {
    WorldConfig* config = WorldConfig::instance();
    // Both ends of a band belong to it: ranks 2 and 10 give band 2, and 11 already gives band 4. A
    // result of 0 means no band, for ranks past 50 as well as for 0 and below.
    const struct {
        int rank;
        int band;
    } cases[] = {{1, 1}, {2, 2}, {10, 2}, {11, 4}, {50, 5}, {51, 0}, {500, 0}, {0, 0}, {-1, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(config->getMedalsInfoByRank(c.rank).id, c.band) << "rank " << c.rank;
    // Row 3 can still be read by its id, though no rank above lands in it.
    EXPECT_EQ(config->getMedalsInfo(3).name, "Bronze Medal");
}

TEST_F(WorldConfigTest, AwardListIsReadAfreshAndSplitIntoItems) {
    const std::vector<UnifyAwardInfo> first = WorldConfig::instance()->awardList();
    const std::vector<UnifyAwardInfo> second = WorldConfig::instance()->awardList();
    ASSERT_EQ(first.size(), 5u);
    ASSERT_EQ(second.size(), 5u);
    ASSERT_EQ(first[0].items.size(), 2u);
    EXPECT_EQ(first[0].items[1].type, 3);
    EXPECT_EQ(first[0].items[1].id, 3001);
    EXPECT_EQ(first[0].items[1].num, 2);
    // The "max" rank is the better one and so the smaller number: this award runs from rank 2 to
    // rank 10.
    EXPECT_EQ(first[1].need_max_rank, 2);
    EXPECT_EQ(first[1].need_min_rank, 10);
    for (std::size_t i = 0; i < first.size(); ++i) {
        EXPECT_EQ(first[i].need_min_rank, second[i].need_min_rank);
        EXPECT_EQ(first[i].items.size(), second[i].items.size());
    }
}

} // namespace
} // namespace Korvane
