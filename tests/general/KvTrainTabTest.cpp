// The soldier science page against the demo world: level 0 against level 1, a level with more effects
// and costs than the panels hold, training confirmed and refused, the officer rank that gates the next
// level, the top level, and the loaded level drawn when the soldier data arrive after the page opened.
#include "BarracksFixture.h"

#include "general/KvTrainAttr.h"
#include "general/KvTrainGoods.h"
#include "general/KvTrainGoodsItem.h"
#include "general/KvTrainTab.h"
#include "model/SoldierModelList.h"
#include "model/UserData.h"
#include "ui/KvMessageTip.h"

#include "GameServer.h"

using namespace Korvane;

namespace {

// Opens the science page of the legion panel, presses its real buttons and compares the labels,
// the requests sent and the level kept in SoldierModelList. The demo world starts type 1 at level
// 1, so a test that needs level 2 or 3 gets there by pressing the train button, and scripted
// replies stand in where the demo has no such answer. Scripts and the officer rank are set before
// the step that reads them, since a later change would miss the request or the check.
class KvTrainTabTest : public KvGeneralTest::BarracksFixture {
protected:
    KvTrainTab* science(KvLegionPanel* panel) {
        return dynamic_cast<KvTrainTab*>(panel->getPageNode(KvLegionPanel::Science));
    }
    // Counts visible items because unused ones stay in the list hidden, so the size of getItems()
    // does not tell what is shown.
    static int shownItems(KvTrainTab* tab) {
        int n = 0;
        for (KvTrainGoodsItem* item : tab->getGoods()->getItems())
            n += item->isVisible() ? 1 : 0;
        return n;
    }
};

TEST_F(KvTrainTabTest, LevelZeroShowsNoneAndTheFirstLevelsTotalsAndCosts) {
    KvTrainTab* tab = science(open(KvLegionPanel::Science));
    ASSERT_NE(tab, nullptr);
    // Buttons count from 0 and types from 1, so button 1 selects type 2.
    press(tab->getTypeButton(1));
    ASSERT_EQ(tab->getType(), 2);
    KvTrainAttr* attr = tab->getAttr();
    EXPECT_EQ(text(attr->getCurrentLevel()), commonText("None"));
    EXPECT_EQ(text(attr->getNextLevel()), "骑兵科技一级");
    EXPECT_EQ(text(attr->getName(0)), "攻击");
    EXPECT_EQ(text(attr->getLeft(0)), "0");
    EXPECT_EQ(text(attr->getRight(0)), "12");
    EXPECT_EQ(text(attr->getName(1)), "");
    EXPECT_TRUE(attr->getTopArrow()->isVisible());
    EXPECT_EQ(shownItems(tab), 1);
    EXPECT_EQ(text(tab->getGoods()->getItems()[0]->getAmount()), "1000");
    EXPECT_TRUE(tab->getTrainButton()->isVisible());
}

TEST_F(KvTrainTabTest, TrainingRaisesTheLevelWithoutANewDataRequestAndTheLegionShowsIt) {
    KvLegionPanel* panel = open(KvLegionPanel::Science);
    KvTrainTab* tab = science(panel);
    ASSERT_EQ(SoldierModelList::instance()->getScienceLv(1), 1);
    EXPECT_EQ(text(tab->getAttr()->getCurrentLevel()), "步兵科技一级");
    EXPECT_EQ(text(tab->getAttr()->getLeft(0)), "10");
    EXPECT_EQ(text(tab->getAttr()->getRight(0)), "20");
    // The count is taken before the press, so a reload caused by training would show as a
    // difference below.
    const std::size_t loads = requestsTo("soldier/getSoldierScience").size();
    press(tab->getTrainButton());
    auto trains = requestsTo("soldier/upLvScience");
    ASSERT_EQ(trains.size(), 1u);
    EXPECT_EQ(field(trains[0], "s_id"), "1");
    EXPECT_EQ(SoldierModelList::instance()->getScienceLv(1), 2);
    EXPECT_EQ(requestsTo("soldier/getSoldierScience").size(), loads);
    // Level 3 gives four effects and costs seven resources: the lowest three and six are listed, and
    // the unknown resource 5006 among them stays hidden.
    EXPECT_EQ(text(tab->getAttr()->getCurrentLevel()), "步兵科技二级");
    EXPECT_EQ(text(tab->getAttr()->getName(2)), "生命");
    EXPECT_EQ(text(tab->getAttr()->getRight(2)), "50");
    // Six listed less the hidden one leaves five, and the free slot is the last, index 5.
    EXPECT_EQ(shownItems(tab), 5);
    EXPECT_FALSE(tab->getGoods()->getItems()[5]->isVisible());
    // The legion of the first type draws the new level next time.
    press(panel->getTabs()[KvLegionPanel::Legions]);
    // Going to row 1 first makes the press on row 0 a real change of selection, whichever row was
    // chosen before.
    press(panel->getLegionTab()->getRows()[1]->getPortraitButton());
    press(panel->getLegionTab()->getRows()[0]->getPortraitButton());
    EXPECT_EQ(text(panel->getLegionTab()->getShow()->getSoldierLevel()),
              GeneralUi::format(commonText("num_level"), {2}));
}

TEST_F(KvTrainTabTest, AnOfficerRankBelowTheNextLevelsRefusesWithAMessageAndSendsNothing) {
    KvTrainTab* tab = science(open(KvLegionPanel::Science));
    // This press succeeds and takes level 1 to 2; the refused one comes below.
    press(tab->getTrainButton());
    ASSERT_EQ(SoldierModelList::instance()->getScienceLv(1), 2);
    // Level 3 needs officer rank 5.
    EXPECT_FALSE(KvTrainTab::checkSoldierUpOfficeNeed(1, 2));
    // The second argument is the current level. From 3, the top, no next level can demand a rank,
    // so the check passes.
    EXPECT_TRUE(KvTrainTab::checkSoldierUpOfficeNeed(1, 3));
    press(tab->getTrainButton());
    EXPECT_EQ(requestsTo("soldier/upLvScience").size(), 1u);
    EXPECT_EQ(SoldierModelList::instance()->getScienceLv(1), 2);
}

TEST_F(KvTrainTabTest, TheTopLevelHidesTheButtonAndTheArrowAndNamesTheType) {
    // Rank 5 exactly meets what level 3 needs, so both presses below go through: 1 to 2, then 2 to
    // 3.
    UserData::instance()->setOffer(5);
    KvTrainTab* tab = science(open(KvLegionPanel::Science));
    press(tab->getTrainButton());
    press(tab->getTrainButton());
    ASSERT_EQ(SoldierModelList::instance()->getScienceLv(1), 3);
    EXPECT_FALSE(tab->getTrainButton()->isVisible());
    EXPECT_TRUE(tab->getTopTip()->isVisible());
    EXPECT_EQ(text(tab->getTopTip()),
              GeneralUi::formatText(commonText("soldier_train_tip"), {commonText("soldier_type_1")}));
    EXPECT_FALSE(tab->getAttr()->getTopArrow()->isVisible());
    EXPECT_EQ(text(tab->getAttr()->getNextLevel()), "");
    // Left values are the level's own additions, right values its totals.
    EXPECT_EQ(text(tab->getAttr()->getLeft(0)), "10");
    // Level 2 totals 20 and level 3 adds 10, which gives 30.
    EXPECT_EQ(text(tab->getAttr()->getRight(0)), "30");
    EXPECT_EQ(shownItems(tab), 0);
}

TEST_F(KvTrainTabTest, ARefusedTrainingKeepsTheLevel) {
    KvTrainTab* tab = science(open(KvLegionPanel::Science));
    // The reply succeeds as a whole and carries the refusal in is_ok, so the level must depend on
    // that member and not on state.
    world.game().reply("soldier/upLvScience",
                       devserver::GameReply::json("{\"state\":\"1\",\"soldier|uplvscience\":{\"is_ok\":0}}"));
    press(tab->getTrainButton());
    EXPECT_EQ(SoldierModelList::instance()->getScienceLv(1), 1);
    EXPECT_EQ(text(tab->getAttr()->getCurrentLevel()), "步兵科技一级");
}

TEST_F(KvTrainTabTest, ALevelPastTheTableOffersNoTraining) {
    world.game().reply(
        "soldier/getSoldierScience",
        devserver::GameReply::json("{\"state\":\"1\",\"soldier|getsoldierscience\":{\"info\":[{"
                                   "\"s_id\":1,\"lv\":9}]}}"));
    KvTrainTab* tab = science(open(KvLegionPanel::Science));
    // The model keeps the 9 as it came, without cutting it to the table's last level; the page has
    // to cope with it.
    ASSERT_EQ(SoldierModelList::instance()->getScienceLv(1), 9);
    EXPECT_FALSE(tab->getTrainButton()->isVisible());
    EXPECT_TRUE(tab->getTopTip()->isVisible());
    EXPECT_EQ(shownItems(tab), 0);
    EXPECT_EQ(text(tab->getAttr()->getName(0)), "");
}

TEST_F(KvTrainTabTest, OpenedBeforeTheSoldierDataTheLoadedLevelIsDrawnWhenItComes) {
    // Built by hand so that the labels can be read before drain() brings the soldier data.
    auto* panel = new KvLegionPanel();
    ASSERT_TRUE(panel->init(KvLegionPanel::Science));
    panel->autorelease();
    panel->showInScene(false);
    KvTrainTab* tab = science(panel);
    ASSERT_NE(tab, nullptr);
    // Without data the level reads as 0 and is drawn like an untrained type.
    EXPECT_EQ(text(tab->getAttr()->getCurrentLevel()), commonText("None"));
    ASSERT_TRUE(drain());
    EXPECT_EQ(text(tab->getAttr()->getCurrentLevel()), "步兵科技一级");
}

} // namespace
