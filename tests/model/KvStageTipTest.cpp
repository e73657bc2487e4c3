// Naming reward lines against the sample configuration database and common texts: each named type,
// ids of 0 or missing ones, unknown types, and the line left alone when nothing is found; reward rows
// to entries; the tip's description and formation pages for campaign and invasion stages.
#include "model/KvStageTip.h"
#include "support/TempFolder.h"

#include "engine/AutoreleasePool.h"
#include "engine/LabelTTF.h"
#include "engine/Scene.h"
#include "engine/TestKit.h"
#include "frame/KvTextManage.h"
#include "model/InvadeModel.h"
#include "model/KvInvadeRes.h"
#include "model/KvStageAwardItem.h"
#include "model/KvStageCorpItem.h"
#include "model/KvStageCorpShow.h"
#include "model/KvStageDescShow.h"
#include "model/SkillModelList.h"
#include "model/StageAward.h"
#include "model/StageModelList.h"
#include "support/SampleAssets.h"
#include "ui/KvShadowLabel.h"
#include "ui/KvSprite.h"

#include <gtest/gtest.h>

#include <cstdlib>

using namespace Korvane;

namespace {

// Every test starts on a clean engine, so the sample assets are put in place each time.
void useAssetsOnce() {
    const std::string& folder = KvTest::programTempFolder("kvstagetip");
    ASSERT_FALSE(folder.empty());
    KvTest::useSampleAssets(folder);
}

} // namespace

TEST(StageTipTest, NamesEachRewardTypeFromItsSource) {
    useAssetsOnce();
    struct Case {
        int type;
        int id;
        bool found;
        const char* name; // null: any non-empty name
        const char* pic;
    };
    const Case cases[] = {
        {13, 0, true, "声望", "ui_prestige.png"},
        {13, 100, true, "声望", "ui_prestige.png"},
        {3, 3001, true, "行军令", "prop_3001.png"},
        {1, 5001, true, "铜钱", "res_coin.png"},
        {5, 1, true, nullptr, "soul_1.png"},
        {3, 0, false, "", ""},
        {1, 0, false, "", ""},
        {5, 0, false, "", ""},
        {3, 99999, false, "", ""},
        {5, 99999, false, "", ""},
        {1, -1, false, "", ""},
        {2, 101, false, "", ""},
        {0, 5001, false, "", ""},
    };
    for (const Case& c : cases) {
        StageAward award;
        award.type = c.type;
        award.id = c.id;
        award.num = 7;
        EXPECT_EQ(KvStageTip::getAward(award), c.found) << c.type << ":" << c.id;
        if (c.name)
            EXPECT_EQ(award.name, c.name) << c.type << ":" << c.id;
        else
            EXPECT_FALSE(award.name.empty()) << c.type << ":" << c.id;
        EXPECT_EQ(award.pic, c.pic) << c.type << ":" << c.id;
        EXPECT_EQ(award.num, 7);
        EXPECT_EQ(award.id, c.id);
    }
    eng::AutoreleasePool::instance().drain();
}

namespace {

// A stage tip on the sample sheets: reward rows of each kind, corps rows, stages with and without
// rewards, an invasion stage without reward ids.
class StageTipPagesTest : public ::testing::Test {
protected:
    void SetUp() override {
        eng::TestKit::reset();
        KvTest::useSampleAssets(eng::TestKit::writableFolder());
        eng::TestKit::runScene(eng::Scene::create());
        StageModelList::instance()->reset();
        SkillModelList::instance()->loadSkillXml();
        tip = KvStageTip::create();
        ASSERT_NE(tip, nullptr);
        tip->retain();
    }
    void TearDown() override {
        tip->release();
        eng::TestKit::reset();
    }
    KvStageTip* tip = nullptr;
};

std::vector<bool> shownCells(const KvStageDescShow* page) {
    std::vector<bool> shown;
    for (const KvStageAwardItem* cell : page->getCells())
        shown.push_back(cell->isVisible());
    return shown;
}

} // namespace

TEST(StageTipTest, PushAwardNeedsFourPartsAndANamedItem) {
    useAssetsOnce();
    struct Case {
        int rewardId;
        bool pushed;
        int type, id, num;
    };
    const Case cases[] = {
        {1, true, 1, 5001, 0},  // "1:5001:1000:0|...": the fourth part is the count
        {13, true, 13, 1, 20},  // prestige
        {30, true, 3, 3001, 2}, // a prop
        {31, true, 5, 1, 1},    // a soldier soul
        {41, false, 0, 0, 0},   // three parts only
        {42, false, 0, 0, 0},   // a type nothing names
        {43, false, 0, 0, 0},   // a prop the sheet lacks
        {999, false, 0, 0, 0},  // no row at all
    };
    for (const Case& c : cases) {
        std::vector<StageAward> list;
        EXPECT_EQ(KvStageTip::pushAward(list, c.rewardId), c.pushed) << c.rewardId;
        ASSERT_EQ(list.size(), c.pushed ? 1u : 0u) << c.rewardId;
        if (!c.pushed) continue;
        EXPECT_EQ(list[0].type, c.type) << c.rewardId;
        EXPECT_EQ(list[0].id, c.id) << c.rewardId;
        EXPECT_EQ(list[0].num, c.num) << c.rewardId;
        EXPECT_EQ(list[0].source, c.rewardId);
        EXPECT_FALSE(list[0].name.empty());
    }
    eng::AutoreleasePool::instance().drain();
}

TEST_F(StageTipPagesTest, CampaignStageListsNamedRewardsWithoutCountsAndHidesUnknownOnes) {
    StageModelList* stages = StageModelList::instance();
    tip->setDatas(stages->getStageByID(101));
    EXPECT_EQ(tip->getTitleLabel()->getString(), "涿郡");
    KvStageDescShow* page = tip->getDescShow();
    EXPECT_EQ(page->getDescLabel()->getString(), "黄巾贼侵扰涿郡");
    EXPECT_EQ(page->getCaption()->getString(), commonText("soldier_soul_stage"));
    EXPECT_EQ(shownCells(page), (std::vector<bool>{true, true}));
    EXPECT_EQ(page->getCells()[0]->getNameLabel()->getString(), "铜钱");
    EXPECT_EQ(page->getCells()[1]->getNameLabel()->getString(), "声望");
    ASSERT_NE(page->getAward(13), nullptr);
    EXPECT_EQ(page->getAward(13)->num, 20);

    // Reward 3 has no row: its cell stays hidden, the cells are reused.
    tip->setDatas(stages->getStageByID(102));
    EXPECT_EQ(shownCells(page), (std::vector<bool>{true, false}));
    EXPECT_EQ(page->getAward(3), nullptr);

    // "NULL" rewards: no ids, the caption says so.
    tip->setDatas(stages->getStageByID(302));
    EXPECT_EQ(shownCells(page), (std::vector<bool>{false, false}));
    EXPECT_EQ(page->getCaption()->getString(), commonText("soldier_soul_stage_null"));
}

TEST_F(StageTipPagesTest, InvasionStageAlwaysListsItsExperienceWithCounts) {
    KvInvadeRes* last = StageModelList::instance()->getInvadeDB(2);
    ASSERT_NE(last, nullptr);
    ASSERT_TRUE(last->rewards.empty());
    InvadeModel invade;
    invade.next = last;
    tip->setDatas(&invade);
    KvStageDescShow* page = tip->getDescShow();
    EXPECT_EQ(page->getDescLabel()->getString(), commonText("invade_desc"));
    ASSERT_EQ(page->getAwards().size(), 1u);
    EXPECT_EQ(page->getAwards()[0].type, 13);
    EXPECT_EQ(shownCells(page), (std::vector<bool>{true}));
    EXPECT_EQ(page->getCells()[0]->getNameLabel()->getString(),
              std::string(commonText("experience")) + "X600");
    EXPECT_TRUE(page->getCaption()->isVisible());
}

TEST_F(StageTipPagesTest, FormationShowsTheCorpsBySlotAndNoneWhereThereAreNoRows) {
    StageModelList* stages = StageModelList::instance();
    tip->setDatas(stages->getStageByID(102));
    KvStageCorpShow* corps = tip->getCorpShow();
    ASSERT_EQ(corps->getCorps().size(), 3u);
    KvStageCorpItem* second = corps->getItem(1);
    EXPECT_EQ(second->getGeneralLabel()->getString(), "蛮王");
    EXPECT_EQ(second->getSoldierLabel()->getString(), "蛮族兵");
    EXPECT_EQ(second->getLevelLabel()->getString(), "LV.12");
    EXPECT_EQ(second->getNumberLabel()->getString(), std::string("400") + commonText("Num"));
    EXPECT_TRUE(second->getSkillLabel(0)->isVisible());
    EXPECT_FALSE(second->getSkillLabel(1)->isVisible());
    // Skill 99 is not a skill of the model: its slot is hidden.
    KvStageCorpItem* third = corps->getItem(2);
    EXPECT_FALSE(third->getSkillLabel(2)->isVisible());
    EXPECT_FALSE(third->getSkillIcon(2)->isVisible());

    tip->setDatas(stages->getStageByID(301));
    EXPECT_TRUE(corps->getCorps().empty());
    for (int i = 0; i < KvStageCorpShow::kItems; ++i) {
        KvStageCorpItem* item = corps->getItem(i);
        EXPECT_EQ(item->getGeneralLabel()->getString(), commonText("None"));
        EXPECT_FALSE(item->getSoldierLabel()->isVisible());
        EXPECT_FALSE(item->getLevelLabel()->isVisible());
        EXPECT_FALSE(item->getNumberLabel()->isVisible());
        EXPECT_FALSE(item->getProfession()->isVisible());
        for (int k = 0; k < KvStageCorpItem::kSkillSlots; ++k)
            EXPECT_FALSE(item->getSkillLabel(k)->isVisible());
    }
}
