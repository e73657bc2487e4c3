// The skill learning window against the demo world: opened with no skill on type 1, skills gated by the
// officer rank and by prestige (exactly enough and one short), learning with its cost and the skill
// points it takes, a refused learn, the top level, the strip's arrow at its end, and the strip at two
// widths.
#include "BarracksFixture.h"

#include "engine/Director.h"
#include "general/KvSkillLearnItem.h"
#include "general/KvSkillLearnPanel.h"
#include "general/KvSkillLearnTab.h"
#include "model/KvSkillInfo.h"
#include "model/SkillModel.h"
#include "model/SkillModelList.h"
#include "model/UserData.h"
#include "ui/KvClipLayer.h"
#include "ui/KvXScrollLayer.h"

#include "GameServer.h"

using namespace Korvane;

namespace {

// The skill list and the user data are shared instances that outlive a window. Tests therefore set
// rank, prestige and points first, open the window through openLearn, and then read the tab's
// widgets or the models.
class KvSkillLearnPanelTest : public KvGeneralTest::BarracksFixture {
protected:
    void SetUp() override {
        BarracksFixture::SetUp();
        // Skill levels changed by an earlier test must not carry over into this one.
        SkillModelList::instance()->clearData();
        for (const char* name : {"sale_add.png", "com_op_talent.png", "skill_1.png", "skill_2.png",
                                 "skill_3.png", "skill_4.png"})
            addFrame(name, 40, 40);
    }
    void TearDown() override {
        // The list outlives the window, so a listener left set would still be there for the next
        // test. It is cleared before the base fixture tears down.
        SkillModelList::instance()->listener = nullptr;
        BarracksFixture::TearDown();
    }
    // The panel is autoreleased, so after showInScene it is the scene that keeps it. Draining lets
    // the opening requests be answered before the tab is read. The check on init is an EXPECT
    // because an ASSERT cannot be used in a function that returns a value.
    KvSkillLearnTab* openLearn(SkillModel* skill = nullptr) {
        auto* panel = new KvSkillLearnPanel();
        EXPECT_TRUE(panel->init(skill));
        panel->autorelease();
        panel->showInScene(false);
        EXPECT_TRUE(drain());
        return panel->getTab();
    }
    // Gives -1 for a missing item or one without a skill, so a wrong selection fails the
    // comparison instead of crashing.
    static int idOf(KvSkillLearnItem* item) {
        return item && item->getSkill() ? item->getSkill()->info->id : -1;
    }
};

TEST_F(KvSkillLearnPanelTest, OpensWithNoSkillOnTheFirstTypeWithItsFirstSkillSelected) {
    KvSkillLearnTab* tab = openLearn();
    EXPECT_EQ(requestsTo("skill/getSkillInfo").size(), 1u);
    // Officer rank 1 leaves only skill 1 of type 1.
    ASSERT_EQ(tab->getItems().size(), 1u);
    EXPECT_EQ(idOf(tab->getSelected()), 1);
    EXPECT_EQ(text(tab->getLevel()), "1");
    EXPECT_EQ(title(tab->getLearnButton()), commonText("Upgrade"));
    EXPECT_TRUE(tab->getLearnButton()->isEnable());
    // The costs are those of level 2.
    EXPECT_EQ(text(tab->getCoinCost()), "500");
    EXPECT_EQ(text(tab->getPointCost()), "1");
    EXPECT_EQ(text(tab->getCaption(0)),
              std::string(commonText("Upgrade")) + commonText("skill_needPrestige"));
    ASSERT_NE(tab->getArrow(), nullptr);
    EXPECT_FALSE(tab->getArrow()->isVisible());
}

TEST_F(KvSkillLearnPanelTest, PrestigeExactlyEnoughAllowsLearningAndOnePointShortDoesNot) {
    UserData::instance()->setOffer(30);
    // 200 is exactly what skill 2 needs and is below the 1000 of skill 4, so one list shows both
    // sides of the limit.
    UserData::instance()->setPrestige(200);
    KvSkillLearnTab* tab = openLearn();
    // Type buttons count from 0 and types from 1, so button 1 opens type 2.
    press(tab->getTypeButton(1));
    // Type 2 by prestige need: skill 2 (200) then skill 4 (1000).
    ASSERT_EQ(tab->getItems().size(), 2u);
    KvSkillLearnItem* enough = tab->getItems()[0];
    KvSkillLearnItem* shortOf = tab->getItems()[1];
    ASSERT_EQ(idOf(enough), 2);
    EXPECT_EQ(text(enough->getLevel()), commonText("CanLearn"));
    // An item that was never greyed may have no grey cover at all, so a null cover and a hidden
    // one both pass.
    EXPECT_TRUE(enough->getGrey() == nullptr || !enough->getGrey()->isVisible());
    EXPECT_EQ(title(tab->getLearnButton()), commonText("Learn"));
    EXPECT_TRUE(tab->getLearnButton()->isEnable());
    EXPECT_EQ(tab->getNeedPrestige()->getColor(), GeneralUi::kValue);

    EXPECT_EQ(text(shortOf->getLevel()),
              KvTextManage::instance()->getLinked("txt_report_msg", "report_msg_169"));
    // A skill that cannot be learned can still be selected; only the learn button and the colour
    // of the prestige need react.
    press(shortOf->getButton());
    EXPECT_EQ(tab->getSelected(), shortOf);
    EXPECT_FALSE(tab->getLearnButton()->isEnable());
    EXPECT_EQ(tab->getNeedPrestige()->getColor(), GeneralUi::kRed);
}

TEST_F(KvSkillLearnPanelTest, LearningRaisesTheLevelTakesTheSkillPointsAndTurnsTheButtonToUpgrade) {
    UserData::instance()->setOffer(30);
    UserData::instance()->setPrestige(200);
    UserData::instance()->setSkillPoint(5);
    // Opening with skill 2 selects it straight away, without a press on the button of its type.
    KvSkillLearnTab* tab = openLearn(SkillModelList::instance()->getSkillModel(2));
    ASSERT_EQ(idOf(tab->getSelected()), 2);
    press(tab->getLearnButton());
    auto learns = requestsTo("skill/learnSkill");
    ASSERT_EQ(learns.size(), 1u);
    EXPECT_EQ(field(learns[0], "s_id"), "2");
    EXPECT_EQ(SkillModelList::instance()->getSkillModel(2)->lv, 1);
    EXPECT_EQ(text(tab->getSelected()->getLevel()), "LV1");
    // Learning level 1 costs one point: 5 - 1 = 4. The model and the label are checked separately.
    EXPECT_EQ(UserData::instance()->getSkillPoint(), 4);
    EXPECT_EQ(text(tab->getOwnedPoints()), "4");
    EXPECT_EQ(title(tab->getLearnButton()), commonText("Upgrade"));

    // A refused upgrade changes nothing.
    world.game().reply("skill/upSkillLv",
                       devserver::GameReply::json("{\"state\":\"1\",\"skill|upskilllv\":{\"is_ok\":0}}"));
    // The skill is now at level 1, so the same button asks for an upgrade instead of learning.
    // Counting the request shows that the level and points stayed the same because of the refusal,
    // not because the press did nothing.
    press(tab->getLearnButton());
    EXPECT_EQ(requestsTo("skill/upSkillLv").size(), 1u);
    EXPECT_EQ(SkillModelList::instance()->getSkillModel(2)->lv, 1);
    EXPECT_EQ(UserData::instance()->getSkillPoint(), 4);
}

TEST_F(KvSkillLearnPanelTest, TheTopLevelHidesTheButtonAndKeepsTheLastLevelsCosts) {
    KvSkillLearnTab* tab = openLearn();
    // Skill 1's table ends at level 3.
    SkillModelList::instance()->getSkillModel(1)->lv = 3;
    // The level was written straight into the model, so the type is pressed again to make the tab
    // show it.
    press(tab->getTypeButton(0));
    ASSERT_EQ(idOf(tab->getSelected()), 1);
    EXPECT_FALSE(tab->getLearnButton()->isVisible());
    EXPECT_TRUE(tab->getTopTip()->isVisible());
    EXPECT_EQ(text(tab->getTopTip()), GeneralUi::formatText(commonText("skill_learn_tip"), {"突击"}));
    // There is no row for level 4, so the costs stay those of level 3.
    EXPECT_EQ(text(tab->getCoinCost()), "2000");
    EXPECT_EQ(text(tab->getPointCost()), "2");
    // The button does nothing without a row for the next level.
    tab->onButtonClick(tab->getLearnButton());
    EXPECT_TRUE(requestsTo("skill/upSkillLv").empty());
    // The second argument is the level to reach: 4 is past the end of the table and gives null,
    // while 2 gives the row whose 500 coins a level 1 skill shows as its cost.
    EXPECT_EQ(tab->getSkillUp(1, 4), nullptr);
    ASSERT_NE(tab->getSkillUp(1, 2), nullptr);
    EXPECT_EQ(tab->getSkillUp(1, 2)->need_coin, 500);
}

TEST_F(KvSkillLearnPanelTest, TheArrowHidesWhenTheStripsEndIsWithinReach) {
    UserData::instance()->setOffer(30);
    KvSkillLearnTab* tab = openLearn();
    press(tab->getTypeButton(1));
    KvXScrollLayer* strip = tab->getStrip();
    ASSERT_NE(strip, nullptr);
    ASSERT_NE(tab->getArrow(), nullptr);
    // The visible width is the window less 12 and 120, for example 480 - 132 = 348.
    const float view = eng::Director::instance()->getWinSize().width - 12 - 120;
    // A strip wider than its view, scrolled to just short of its end and to its end give or take a
    // rounding error.
    strip->setContentSize(eng::Size(view + 100, 45));
    // The strip is 100 wider than its view, so its end is at -100. At -50 there is still 50 to
    // scroll and the arrow stays; at -99.7 only 0.3 is left, which already counts as the end.
    tab->onXScroll(strip, -50);
    EXPECT_TRUE(tab->getArrow()->isVisible());
    tab->onXScroll(strip, -99.7f);
    EXPECT_FALSE(tab->getArrow()->isVisible());
    tab->onXScroll(strip, -100.2f);
    EXPECT_FALSE(tab->getArrow()->isVisible());
}

TEST_F(KvSkillLearnPanelTest, SevenSkillsFitAWideWindowAndSixTheNarrowOne) {
    UserData::instance()->setOffer(30);
    for (float width : {480.0f, 568.0f}) {
        // The width is set before the window opens, because the items are placed for the width
        // found then.
        useWidth(width);
        KvSkillLearnTab* tab = openLearn();
        press(tab->getTypeButton(1));
        ASSERT_EQ(tab->getItems().size(), 2u) << width;
        const float w = tab->getItems()[0]->getContentSize().width;
        const float k = width > 480 ? 7 : 6;
        // The space left beside k items is shared out as k gaps, with half a gap before the first
        // item. With w = 40 at width 480, the gap is (348 - 240) / 6 = 18 and the second item sits
        // at 9 + 40 + 18 = 67.
        const float gap = (width - 12 - 120 - k * w) / k;
        EXPECT_FLOAT_EQ(tab->getItems()[1]->getPosition().x, gap / 2 + w + gap) << width;
        // Empties the list again, so the second width starts as SetUp left the first.
        SkillModelList::instance()->clearData();
    }
}

} // namespace
