// The soldier souls page against the demo world: the souls placed from "soul.json" once command 162 has
// answered, levels, bonuses and progress bars, the soul's sheet with its material stage reached or not,
// the jump, a soul at its top level, other types, and "soul.json" missing, broken or holding groups of
// other sizes and out-of-range indexes.
#include "BarracksFixture.h"

#include "engine/FileUtils.h"
#include "engine/ProgressTimer.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "general/KvSoulItem.h"
#include "general/KvSoulShow.h"
#include "general/KvSoulTab.h"
#include "general/KvSoulTip.h"
#include "general/KvSoulTipDelegate.h"
#include "model/KvSoulInfo.h"
#include "model/SoldierModelList.h"
#include "model/UserData.h"
#include "ui/KvColorLabel.h"

#include <fstream>

using namespace Korvane;

namespace {

struct Jumps : KvSoulTipDelegate {
    std::vector<std::vector<unsigned>> calls;
    void onSoulTipJump(unsigned short chapter, unsigned int stage, unsigned char difficulty) override {
        calls.push_back({chapter, stage, difficulty});
    }
};

class KvSoulTabTest : public KvGeneralTest::BarracksFixture {
protected:
    void TearDown() override {
        std::remove(overridePath().c_str());
        eng::FileUtils::instance()->setSearchWritableFirst(m_writableFirst);
        BarracksFixture::TearDown();
    }
    KvSoulTab* souls(KvLegionPanel* panel) {
        return dynamic_cast<KvSoulTab*>(panel->getPageNode(KvLegionPanel::Souls));
    }
    static std::string overridePath() { return eng::TestKit::writableFolder() + "/soul.json"; }
    // A "soul.json" of the test's own, found before the packaged one.
    void writeSoulJson(const std::string& text) {
        std::ofstream(overridePath()) << text;
        eng::FileUtils::instance()->setSearchWritableFirst(true);
    }
    bool m_writableFirst = eng::FileUtils::instance()->isSearchWritableFirst();
    static std::string stageText(KvSoulTip* tip, int part) {
        eng::LabelTTF* run = tip->getStage()->runAt(part);
        return run ? run->getString() : "<none>";
    }
};

TEST_F(KvSoulTabTest, TheSoulsOfTheFirstTypeAppearWithTheirLevelsOnceTheServerAnswers) {
    KvSoulTab* tab = souls(open(KvLegionPanel::Souls));
    ASSERT_NE(tab, nullptr);
    EXPECT_EQ(requestsTo("soldier/getSoldierSoul").size(), 1u);
    ASSERT_EQ(tab->getGroups().size(), 3u);
    KvSoulShow* show = tab->getShow();
    ASSERT_EQ(show->getItems().size(), 7u);
    EXPECT_EQ(text(show->getLevel(0)), "LV.5");
    EXPECT_EQ(text(show->getBonus(0)), "+10");
    EXPECT_EQ(text(show->getLevel(3)), "LV.0");
    // Level 5 of the step from 0 to 10.
    EXPECT_EQ(show->getItems()[0]->getPercent(), 50);
    // The ring is swept over half its turn.
    eng::ProgressTimer* bar = show->getItems()[0]->getBar();
    ASSERT_NE(bar, nullptr);
    EXPECT_FLOAT_EQ(bar->getPercentage(), 50);
    EXPECT_FALSE(bar->getVertices().empty());
    EXPECT_EQ(show->getItems()[0]->getWordName(), "legion_soul_word_0_1.png");
    EXPECT_EQ(show->getBackgroundName(), "legion_soul_1.jpg");

    press(tab->getTypeButton(1));
    EXPECT_EQ(tab->getType(), 2);
    EXPECT_EQ(show->getBackgroundName(), "legion_soul_2.jpg");
    EXPECT_EQ(text(show->getLevel(0)), "LV.12");
    EXPECT_EQ(show->getItems()[0]->getBarQuality(), 2);
    EXPECT_EQ(show->getItems()[0]->getPercent(), 20);
    // A new quality brings the ring of its own picture.
    bar = show->getItems()[0]->getBar();
    ASSERT_NE(bar, nullptr);
    EXPECT_FLOAT_EQ(bar->getPercentage(), 20);
    EXPECT_TRUE(bar->getSprite()->isFrameDisplayed(
        eng::SpriteFrameCache::instance()->spriteFrameByName("legion_soul_2.png")));
}

TEST_F(KvSoulTabTest, TheSoulsSheetNamesTheMaterialStageAndJumpsOnlyWhenItIsReached) {
    KvSoulTab* tab = souls(open(KvLegionPanel::Souls));
    Jumps jumps;
    tab->getShow()->m_tipDelegate = &jumps;
    press(tab->getShow()->getItems()[0]->getButton());
    KvSoulTip* tip = tab->getShow()->getTip();
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(text(tip->getStatus()), commonText("soldier_soul_canupgrade"));
    EXPECT_TRUE(tip->getJumpButton()->isVisible());
    EXPECT_EQ(stageText(tip, 2), "曲阳");
    // Chapter 1 is not reached yet: red, and the jump explains instead.
    EXPECT_EQ(tip->getStage()->runAt(2)->getColor(), GeneralUi::kRed);
    tip->onButtonClick(tip->getJumpButton());
    EXPECT_TRUE(jumps.calls.empty());
    const std::vector<std::string> boxes = dialogTexts();
    EXPECT_NE(std::find(boxes.begin(), boxes.end(), commonText("tip_2")), boxes.end());

    // The stage after 101 is the player's next: chapter 1 is reached.
    UserData::instance()->setCheckPoint(101);
    ASSERT_EQ(UserData::instance()->getCurChapterId(), 1);
    tip->setDatas(tab->getShow()->getItems()[0]->getSoul());
    EXPECT_EQ(tip->getStage()->runAt(2)->getColor(), GeneralUi::kGreen);
    tip->onButtonClick(tip->getJumpButton());
    ASSERT_EQ(jumps.calls.size(), 1u);
    EXPECT_EQ(jumps.calls[0], (std::vector<unsigned>{1, 103, 1}));
}

TEST_F(KvSoulTabTest, ASoulAtItsTopLevelShowsAFullBarAndNoStage) {
    KvSoulTab* tab = souls(open(KvLegionPanel::Souls));
    KvSoulInfo* soul = SoldierModelList::instance()->getSoul(1);
    ASSERT_NE(soul, nullptr);
    soul->setLv(soul->max_lv);
    tab->show(1);
    EXPECT_EQ(tab->getShow()->getItems()[0]->getPercent(), 100);
    press(tab->getShow()->getItems()[0]->getButton());
    KvSoulTip* tip = tab->getShow()->getTip();
    EXPECT_EQ(text(tip->getStatus()), commonText("soldier_soul_best"));
    EXPECT_FALSE(tip->getJumpButton()->isVisible());
    EXPECT_FALSE(tip->getStage()->isVisible());
    // A step that begins and ends at one level has an empty bar.
    KvSoulInfo flat;
    flat.max_lv = 30;
    flat.lv = 4;
    flat.up_max_lv = 4;
    flat.next_up_max_lv = 4;
    EXPECT_EQ(KvSoulItem::progressOf(flat), 0);
    flat.lv = 5;
    flat.up_max_lv = 3;
    flat.next_up_max_lv = 10;
    EXPECT_EQ(KvSoulItem::progressOf(flat), 28);
}

TEST_F(KvSoulTabTest, AMissingOrBrokenSoulFileLeavesThePictureWithoutSouls) {
    for (const char* text : {"", "{\"soul\":7}", "not json", "{\"other\":[]}"}) {
        writeSoulJson(text);
        KvLegionPanel* panel = open(KvLegionPanel::Souls);
        KvSoulTab* tab = souls(panel);
        ASSERT_NE(tab, nullptr) << text;
        EXPECT_TRUE(tab->getGroups().empty()) << text;
        EXPECT_TRUE(tab->getShow()->getItems().empty()) << text;
        press(tab->getTypeButton(2));
        EXPECT_EQ(tab->getType(), 3) << text;
        panel->onClose();
        eng::TestKit::step(30);
    }
}

TEST_F(KvSoulTabTest, GroupsOfOtherSizesMakeOrHideItemsAndBadIndexesAreSkipped) {
    writeSoulJson("{\"soul\":[{\"type\":1,\"site\":[0,10,10,1,20,20,2,30,30,3,40,40,4,50,50,5,60,60,6,70,70,"
                  "0,80,80,9,90,90]},{\"type\":2,\"site\":[0,15.5,25.25,-3,1,1,1]},{\"site\":[1,1,1]}]}");
    KvSoulTab* tab = souls(open(KvLegionPanel::Souls));
    ASSERT_EQ(tab->getGroups().size(), 3u);
    EXPECT_EQ(tab->getGroups()[2].type, 0);
    // Type 1 holds nine points: nine items, index 9 names no soul and stays empty.
    KvSoulShow* show = tab->getShow();
    ASSERT_EQ(show->getItems().size(), 9u);
    EXPECT_EQ(show->getItems()[8]->getSoul(), nullptr);
    show->onButtonClick(show->getItems()[8]->getButton());
    EXPECT_EQ(show->getTip(), nullptr);
    // Type 2 holds two points (the last, incomplete triple is dropped): the rest are hidden.
    press(tab->getTypeButton(1));
    ASSERT_EQ(tab->getGroups()[1].points.size(), 2u);
    EXPECT_FLOAT_EQ(show->getItems()[0]->getPosition().y, 25.25f);
    EXPECT_TRUE(show->getItems()[0]->isVisible());
    for (std::size_t j = 2; j < show->getItems().size(); ++j)
        EXPECT_FALSE(show->getItems()[j]->isVisible()) << j;
}

} // namespace
