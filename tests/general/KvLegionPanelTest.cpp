// The barracks dialog against the demo world: its tabs, the three legions with the first one holding a
// general current, empty legions, a legion formed through the general and soldier pickers, the
// general's position with and without soldiers, removal while another row is current, skills set and
// removed with the slot locks and the skill-point sum, the troops detail with and without soldiers,
// refused and broken replies; the layout at two widths.
#include "BarracksFixture.h"

#include "engine/LabelTTF.h"
#include "frame/KvTextManage.h"
#include "general/GeneralUi.h"
#include "general/KvLegionFlatNode.h"
#include "general/KvLegionPanel.h"
#include "general/KvLegionShow.h"
#include "general/KvLegionSkillNode.h"
#include "general/KvLegionTab.h"
#include "general/KvSelGeneralList.h"
#include "general/KvSelGeneralNode.h"
#include "general/KvSelGeneralPanel.h"
#include "general/KvSelSkillList.h"
#include "general/KvSelSkillPanel.h"
#include "general/KvSelSkillShow.h"
#include "general/KvSelSoldierNode.h"
#include "general/KvSelSoldierPanel.h"
#include "general/KvSkillLearnPanel.h"
#include "general/KvTroopsDetail.h"
#include "model/CropModel.h"
#include "model/CropModelList.h"
#include "model/GeneralListModel.h"
#include "model/GeneralModel.h"
#include "model/KvFigureRes.h"
#include "model/SkillModel.h"
#include "model/SkillModelList.h"
#include "model/SoldierModel.h"
#include "model/SoldierModelList.h"
#include "model/TroopsDataModel.h"
#include "ui/KvColorLabel.h"
#include "ui/KvShadowLabel.h"

#include "GameServer.h"

#include <algorithm>
#include <optional>

using namespace Korvane;

namespace {

using KvLegionPanelTest = KvGeneralTest::BarracksFixture;

// In the demo data legions 1 and 2 have generals and legion 3 has none. Rows count from 0 and
// legions from 1, so row 0 is legion 1.
TEST_F(KvLegionPanelTest, OpensOnTheLegionsWithTheFirstLegionHoldingAGeneralCurrent) {
    KvLegionPanel* panel = open();
    ASSERT_EQ(panel->getTabs().size(), 4u);
    EXPECT_EQ(panel->getPage(), KvLegionPanel::Legions);
    EXPECT_EQ(title(panel->getTabs()[3]), KvTextManage::instance()->getLinked("txt_war", "legion_5"));
    KvLegionTab* tab = tabOf(panel);
    ASSERT_EQ(tab->getRows().size(), 3u);
    EXPECT_EQ(requestsTo("corps/getMembers").size(), 1u);
    EXPECT_EQ(tab->getCurrent(), 0);
    // The remove button is shown just for a row whose legion has a general, which makes it the
    // test's sign for a filled row.
    EXPECT_TRUE(shown(tab->getRows()[0]->getRemoveButton()));
    EXPECT_TRUE(shown(tab->getRows()[1]->getRemoveButton()));
    EXPECT_FALSE(shown(tab->getRows()[2]->getRemoveButton()));
    EXPECT_EQ(text(tab->getRows()[0]->getLevelLabel()), GeneralUi::format(commonText("num_level"), {10}));

    KvLegionShow* show = tab->getShow();
    EXPECT_TRUE(show->isVisible());
    EXPECT_EQ(text(show->getSoldierName()), "枪兵");
    // Slot 1 holds skill 1 (one point); slot 2 opens after it, slot 3 stays locked.
    EXPECT_FALSE(show->getSkillNode(0)->isLocked());
    EXPECT_FALSE(show->getSkillNode(1)->isLocked());
    EXPECT_TRUE(show->getSkillNode(2)->isLocked());
    // Only the points in use are compared; the number after the slash is the general's own total.
    EXPECT_EQ(text(show->getSkillPoints()).substr(0, 2), "1/");
    // Position 1: the general before a block from x 10.
    EXPECT_EQ(at(show->getGeneralFigure()), eng::Point(205, 150));
    // The thirty figures span x 10 to 160 and y 180 down to 120. The general stands past the right
    // edge at 205, level with the middle row at 150.
    EXPECT_EQ(at(show->getSoldierFigures()[0]), eng::Point(10, 180));
    EXPECT_EQ(at(show->getSoldierFigures()[29]), eng::Point(160, 120));
    EXPECT_TRUE(show->getSoldierFigures()[7]->isVisible());
}

TEST_F(KvLegionPanelTest, AFreshPlayerSeesTheFirstLegionEmptyAndNamedInTheLabel) {
    // The reply has to be in place before open(), which sends this request and waits for its
    // answer.
    world.game().reply("corps/getMembers",
                       devserver::GameReply::json("{\"state\":\"1\",\"Corps|upMembers\":{\"list\":[]}}"));
    KvLegionTab* tab = tabOf(open());
    EXPECT_EQ(tab->getCurrent(), 0);
    EXPECT_FALSE(tab->getShow()->isVisible());
    // The label is built of runs, the legion's name and then the note. The count is asserted first
    // because runAt is called with 0 and 1 below.
    ASSERT_GE(tab->getEmptyLabel()->runCount(), 2u);
    EXPECT_EQ(text(tab->getEmptyLabel()->runAt(0)), commonText("crop_name_1"));
    EXPECT_EQ(text(tab->getEmptyLabel()->runAt(1)), commonText("crop_no_General"));
}

TEST_F(KvLegionPanelTest, ALegionNamingAGeneralSoldierAndSkillTheModelsLackShowsAnEmptySlot) {
    // The id 99 exists in none of the demo's tables. Legion 1 gets it as its general, while legion
    // 2 has the known general 2 with an unknown soldier and skill, so both kinds of gap are
    // covered by one reply.
    world.game().reply(
        "corps/getMembers",
        devserver::GameReply::json("{\"state\":\"1\",\"Corps|upMembers\":{\"list\":[{\"pos\":1,"
                                   "\"c_id\":5,\"g_id\":99,\"s_id\":99,\"skill_1\":99},{\"pos\":2,"
                                   "\"c_id\":6,\"g_id\":2,\"s_id\":99,\"skill_1\":99}]}}"));
    KvLegionTab* tab = tabOf(open());
    // Legion 1's general is unknown: the slot is empty and the show hidden.
    EXPECT_FALSE(shown(tab->getRows()[0]->getRemoveButton()));
    // Row 0 stays current although its slot is empty, so legion 2 has to be pressed before its
    // show can be checked.
    EXPECT_EQ(tab->getCurrent(), 0);
    EXPECT_FALSE(tab->getShow()->isVisible());
    press(tab->getRows()[1]->getPortraitButton());
    KvLegionShow* show = tab->getShow();
    EXPECT_TRUE(show->isVisible());
    // Legion 2's soldier and skill are unknown: no soldiers, an empty first slot.
    EXPECT_EQ(text(show->getSoldierName()), commonText("soldier_noneone"));
    // This picture is the one of an open slot without a skill. The unknown skill adds nothing to
    // the points in use either.
    EXPECT_EQ(show->getSkillNode(0)->getPictureName(), "com_op_talent.png");
    EXPECT_EQ(text(show->getSkillPoints()).substr(0, 2), "0/");
}

TEST_F(KvLegionPanelTest, AnEmptyLegionHidesTheShowAndNamesItself) {
    KvLegionTab* tab = tabOf(open());
    // An empty row can be made current as well. The label then names legion 3, one more than the
    // row's index.
    press(tab->getRows()[2]->getPortraitButton());
    EXPECT_EQ(tab->getCurrent(), 2);
    EXPECT_FALSE(tab->getShow()->isVisible());
    EXPECT_EQ(text(tab->getEmptyLabel()->runAt(0)), commonText("crop_name_3"));
    // Back to a legion with a general.
    press(tab->getRows()[1]->getPortraitButton());
    EXPECT_TRUE(tab->getShow()->isVisible());
    EXPECT_EQ(text(tab->getShow()->getSoldierName()), "骑兵");
}

TEST_F(KvLegionPanelTest, ALegionIsFormedThroughTheGeneralAndSoldierPickers) {
    KvLegionTab* tab = tabOf(open());
    // The add button does two things: it makes its row current and opens the general picker for
    // that legion.
    press(tab->getRows()[2]->getAddButton());
    EXPECT_EQ(tab->getCurrent(), 2);
    auto* generals = inScene<KvSelGeneralPanel>();
    ASSERT_NE(generals, nullptr);
    // Mode 0 leaves out the generals of legions 1 and 2.
    ASSERT_EQ(generals->getGrid()->getCells().size(), 1u);
    // getItem looks up by general id, not by position: general 1 leads a legion and is missing,
    // general 3 is free.
    EXPECT_EQ(generals->getGrid()->getItem(1), nullptr);
    KvSelGeneralNode* cell = generals->getGrid()->getItem(3);
    ASSERT_NE(cell, nullptr);
    // Choosing a cell closes the picker and sends the command. Its pos is the legion's number, 3,
    // and not the row index 2.
    press(cell->m_button);
    EXPECT_EQ(inScene<KvSelGeneralPanel>(), nullptr);
    auto adds = requestsTo("corps/addGeneral");
    ASSERT_EQ(adds.size(), 1u);
    EXPECT_EQ(field(adds[0], "g_id"), "3");
    EXPECT_EQ(field(adds[0], "pos"), "3");
    EXPECT_EQ(legion(3)->g_id, 3);
    EXPECT_TRUE(shown(tab->getRows()[2]->getRemoveButton()));
    KvLegionShow* show = tab->getShow();
    EXPECT_TRUE(show->isVisible());
    // A new legion has a general but no soldiers, and the show is visible for it all the same.
    EXPECT_EQ(text(show->getSoldierName()), commonText("soldier_noneone"));

    // Without soldiers the position button sends nothing and the general stands alone.
    press(show->getPositionButton());
    EXPECT_TRUE(requestsTo("corps/setGeneralPos").empty());
    // With no block to stand before or behind, the general is placed at x 110 instead of 205 or
    // 10.
    EXPECT_EQ(at(show->getGeneralFigure()), eng::Point(110, 150));

    press(show->getSoldierButton());
    auto* soldiers = inScene<KvSelSoldierPanel>();
    ASSERT_NE(soldiers, nullptr);
    ASSERT_EQ(soldiers->getRow(1).size(), 3u);
    // Tier 2 is not owned: its cells cannot be pressed.
    ASSERT_FALSE(soldiers->getRow(2).empty());
    EXPECT_FALSE(soldiers->getRow(2)[0]->m_button->isEnable());
    // Found by soldier id so that the test doesn't depend on the order of the cells; a cell may
    // have no soldier or no table row, hence the checks.
    KvSelSoldierNode* archers = nullptr;
    for (KvSelSoldierNode* c : soldiers->getRow(1))
        if (c->m_soldier && c->m_soldier->res && c->m_soldier->res->id == 3) archers = c;
    ASSERT_NE(archers, nullptr);
    EXPECT_TRUE(archers->m_button->isEnable());
    press(archers->m_button);
    EXPECT_EQ(inScene<KvSelSoldierPanel>(), nullptr);
    auto sets = requestsTo("corps/setSoldier");
    ASSERT_EQ(sets.size(), 1u);
    EXPECT_EQ(field(sets[0], "s_id"), "3");
    EXPECT_EQ(text(show->getSoldierName()), "弓兵");
    EXPECT_TRUE(show->getSoldierFigures()[0]->isVisible());
    // The soldiers are back in the picture, so the general leaves the place for a lone figure and
    // takes that of position 1.
    EXPECT_EQ(at(show->getGeneralFigure()), eng::Point(205, 150));
}

TEST_F(KvLegionPanelTest, TheGeneralPickersModesLeaveOutTheirLegionsGenerals) {
    open();
    // Gives general 3 a team place so that mode 1 has someone to leave out. Mode 0 leaves out
    // generals 1 and 2, who lead legions; mode 1 leaves out general 3; mode 2 lists the three of
    // them.
    GeneralListModel::instance()->getGeneralModel(3)->teamPos = 1;
    const struct {
        int mode;
        std::vector<int> shown;
    } modes[] = {{0, {3}}, {1, {1, 2}}, {2, {1, 2, 3}}};
    for (const auto& m : modes) {
        // The pickers are not put into the scene: the grid has its cells as soon as init returns,
        // which is enough to read them.
        auto* picker = new KvSelGeneralPanel();
        ASSERT_TRUE(picker->init(m.mode));
        picker->autorelease();
        std::vector<int> ids;
        for (KvSelGeneralNode* cell : picker->getGrid()->getCells())
            ids.push_back(cell->m_general->g_id);
        // The modes decide who is listed, not in which order, so the ids are sorted before the
        // comparison.
        std::sort(ids.begin(), ids.end());
        EXPECT_EQ(ids, m.shown) << m.mode;
        // The arrow shows only while the grid is scrolled away from its top.
        KvSelGeneralList* grid = picker->getGrid();
        // A grid may come without an arrow, and then there is nothing to check. Otherwise an
        // offset of 12 shows it and an offset of 0 hides it again.
        if (grid->getArrow()) {
            grid->onScrollY(12);
            EXPECT_TRUE(grid->getArrow()->isVisible());
            grid->onScrollY(0);
            EXPECT_FALSE(grid->getArrow()->isVisible());
        }
    }
    // The general belongs to a shared model, so the edit is taken back.
    GeneralListModel::instance()->getGeneralModel(3)->teamPos = 0;
}

TEST_F(KvLegionPanelTest, PickingTheCurrentSoldierTypeClosesWithoutACommand) {
    KvLegionShow* show = tabOf(open())->getShow();
    press(show->getSoldierButton());
    auto* soldiers = inScene<KvSelSoldierPanel>();
    ASSERT_NE(soldiers, nullptr);
    KvSelSoldierNode* current = nullptr;
    // Compares the model objects themselves: the cell and the legion point to the same
    // SoldierModel.
    for (KvSelSoldierNode* c : soldiers->getRow(1))
        if (c->m_soldier == legion(1)->soldier) current = c;
    ASSERT_NE(current, nullptr);
    // The mark for the type in use is a child of its cell, so its parent tells which cell is
    // marked.
    EXPECT_EQ(soldiers->getMark()->getParent(), current);
    press(current->m_button);
    EXPECT_EQ(inScene<KvSelSoldierPanel>(), nullptr);
    // Picking what the legion already has changes nothing, so no command may go out even though
    // the picker closes.
    EXPECT_TRUE(requestsTo("corps/setSoldier").empty());
}

TEST_F(KvLegionPanelTest, ThePositionButtonTogglesTheGeneralBeforeAndBehindHisSoldiers) {
    KvLegionShow* show = tabOf(open())->getShow();
    press(show->getPositionButton());
    auto moves = requestsTo("corps/setGeneralPos");
    ASSERT_EQ(moves.size(), 1u);
    // The command carries the new position, 2 from 1 and later 1 from 2. In position 2 the general
    // moves to x 10 and the block starts at 50 to make room for him; in position 1 the block
    // starts at 10 and he stands at 205.
    EXPECT_EQ(field(moves[0], "g_pos"), "2");
    EXPECT_EQ(at(show->getGeneralFigure()), eng::Point(10, 150));
    EXPECT_EQ(at(show->getSoldierFigures()[0]), eng::Point(50, 180));
    press(show->getPositionButton());
    // The list of requests is read again because the earlier one was taken before the second
    // press.
    moves = requestsTo("corps/setGeneralPos");
    ASSERT_EQ(moves.size(), 2u);
    EXPECT_EQ(field(moves[1], "g_pos"), "1");
    EXPECT_EQ(at(show->getGeneralFigure()), eng::Point(205, 150));
    EXPECT_EQ(at(show->getSoldierFigures()[0]), eng::Point(10, 180));
}

TEST_F(KvLegionPanelTest, RefusedAndBrokenEditRepliesLeaveTheShowAndTheModelAsTheyWere) {
    KvLegionShow* show = tabOf(open())->getShow();
    // Three ways a reply can fail to confirm: an explicit refusal, a reply without the command's
    // member, and a member of the wrong JSON type. The name tells in a failure message which one
    // it was.
    const struct {
        const char* name;
        std::string body;
    } replies[] = {
        {"refused", "{\"state\":\"1\",\"corps|setgeneralpos\":{\"is_ok\":0}}"},
        {"no member", "{\"state\":\"1\"}"},
        {"not an object", "{\"state\":\"1\",\"corps|setgeneralpos\":[1]}"},
    };
    for (const auto& r : replies) {
        world.game().reply("corps/setGeneralPos", devserver::GameReply::json(r.body));
        press(show->getPositionButton());
        // Position 1 must survive in the model and in the picture. The show may therefore move the
        // general only after a confirmed reply, not when the button is pressed.
        EXPECT_EQ(legion(1)->g_pos, 1) << r.name;
        EXPECT_EQ(at(show->getGeneralFigure()), eng::Point(205, 150)) << r.name;
    }
    EXPECT_TRUE(show->isVisible());
}

TEST_F(KvLegionPanelTest, RemovingEmptiesTheLegionOfTheCommandEvenWhenAnotherRowIsCurrentByThen) {
    KvLegionTab* tab = tabOf(open());
    // The remove button makes its row current at once, before the reply.
    tapOn(tab->getRows()[1]->getRemoveButton());
    EXPECT_EQ(tab->getCurrent(), 1);
    tapOn(tab->getRows()[0]->getPortraitButton());
    EXPECT_EQ(tab->getCurrent(), 0);
    ASSERT_TRUE(drain());
    auto outs = requestsTo("corps/outGeneral");
    ASSERT_EQ(outs.size(), 1u);
    // The command names general 2, and the reply must be applied to his legion. Applied to the
    // current row instead, it would empty legion 1.
    EXPECT_EQ(field(outs[0], "g_id"), "2");
    EXPECT_EQ(legion(2)->general, nullptr);
    EXPECT_FALSE(shown(tab->getRows()[1]->getRemoveButton()));
    ASSERT_NE(legion(1)->general, nullptr);
    EXPECT_TRUE(shown(tab->getRows()[0]->getRemoveButton()));
    EXPECT_TRUE(tab->getShow()->isVisible());
    // The show belongs to the row chosen last and is not disturbed by the change to legion 2.
    EXPECT_EQ(tab->getShow()->getLegion(), legion(1));
}

TEST_F(KvLegionPanelTest, RemovingTheShownLegionHidesTheShow) {
    KvLegionTab* tab = tabOf(open());
    // Here the row is still current when the reply comes, so the show has to give way to the label
    // naming legion 1.
    press(tab->getRows()[0]->getRemoveButton());
    EXPECT_EQ(legion(1)->general, nullptr);
    EXPECT_FALSE(tab->getShow()->isVisible());
    EXPECT_EQ(text(tab->getEmptyLabel()->runAt(0)), commonText("crop_name_1"));
}

TEST_F(KvLegionPanelTest, ASkillIsRemovedAndSetAgainWithTheSlotLocksAndThePointSum) {
    KvLegionShow* show = tabOf(open())->getShow();
    // Pressing a filled slot opens the picker on the skill in that slot, and its button then
    // removes the skill instead of setting it.
    press(show->getSkillNode(0)->getButton());
    auto* picker = inScene<KvSelSkillPanel>();
    ASSERT_NE(picker, nullptr);
    // The slot's own skill comes first, selected, and the use button takes it out.
    ASSERT_NE(picker->getShow()->getSkill(), nullptr);
    EXPECT_TRUE(picker->getShow()->isCurrent());
    EXPECT_EQ(title(picker->getShow()->getUseButton()), "卸下");
    press(picker->getShow()->getUseButton());
    EXPECT_EQ(inScene<KvSelSkillPanel>(), nullptr);
    auto unsets = requestsTo("corps/unsetSkill");
    ASSERT_EQ(unsets.size(), 1u);
    EXPECT_EQ(field(unsets[0], "pos"), "1");
    EXPECT_EQ(legion(1)->skills[0], nullptr);
    // Slot 2 is open only while slot 1 holds a skill, so emptying the first locks the second, and
    // the sum falls from 1 to 0.
    EXPECT_TRUE(show->getSkillNode(1)->isLocked());
    EXPECT_EQ(text(show->getSkillPoints()).substr(0, 2), "0/");

    press(show->getSkillNode(0)->getButton());
    // The first picker closed after its command, so the new one must be fetched from the scene.
    picker = inScene<KvSelSkillPanel>();
    ASSERT_NE(picker, nullptr);
    // For an empty slot the picker selects a skill by itself. It is not current, so the same
    // button now sends setSkill, and the legion must end up with exactly this model object.
    SkillModel* first = picker->getShow()->getSkill();
    ASSERT_NE(first, nullptr);
    EXPECT_FALSE(picker->getShow()->isCurrent());
    press(picker->getShow()->getUseButton());
    auto sets = requestsTo("corps/setSkill");
    ASSERT_EQ(sets.size(), 1u);
    EXPECT_EQ(field(sets[0], "pos"), "1");
    EXPECT_EQ(legion(1)->skills[0], first);
    EXPECT_FALSE(show->getSkillNode(1)->isLocked());
    EXPECT_EQ(text(show->getSkillPoints()).substr(0, 2), "1/");
}

TEST_F(KvLegionPanelTest, ASkillOverTheGeneralsPointsIsStillDrawnAsTheServerConfirmedIt) {
    KvLegionShow* show = tabOf(open())->getShow();
    // Take the skill out, then leave the general no points before setting it again.
    press(show->getSkillNode(0)->getButton());
    press(inScene<KvSelSkillPanel>()->getShow()->getUseButton());
    ASSERT_EQ(legion(1)->skills[0], nullptr);
    // row is a copy, so the change takes effect only through setInfo. It is made after the skill
    // was taken out and before it is set again, which leaves the general with 0 points for a skill
    // that costs 1.
    GeneralInfo row = legion(1)->general->info();
    row.skill_point = 0;
    legion(1)->general->setInfo(row);
    press(show->getSkillNode(0)->getButton());
    press(inScene<KvSelSkillPanel>()->getShow()->getUseButton());
    ASSERT_NE(legion(1)->skills[0], nullptr);
    EXPECT_NE(show->getSkillNode(0)->getPictureName(), "com_op_talent.png");
    // The whole text is compared here: one point in use out of none. The show draws what the
    // server accepted and does not apply the limit a second time.
    EXPECT_EQ(text(show->getSkillPoints()), "1/0");
}

TEST_F(KvLegionPanelTest, TheSkillPickerWithNothingToOfferShowsItsNoteAndOnePage) {
    KvLegionShow* show = tabOf(open())->getShow();
    // Legion 2's general has no skill and the only learnt skill of his profession is in use.
    press(tabOf(inScene<KvLegionPanel>())->getRows()[1]->getPortraitButton());
    press(show->getSkillNode(0)->getButton());
    auto* picker = inScene<KvSelSkillPanel>();
    ASSERT_NE(picker, nullptr);
    EXPECT_FALSE(picker->getShow()->isVisible());
    EXPECT_TRUE(picker->getEmptyLabel()->isVisible());
    // An empty list still counts as one page, so the label doesn't read 1/0, and with no other
    // page to go to both arrows are disabled.
    EXPECT_EQ(text(picker->getList()->getPageLabel()), "1/1");
    EXPECT_FALSE(picker->getList()->getPrevious()->isEnable());
    EXPECT_FALSE(picker->getList()->getNext()->isEnable());
    // An exclusion list lists only what it names as left out.
    std::vector<int> none;
    // The list passed in replaces the picker's own choice of what to leave out. It is empty, so
    // the skill used by another legion is offered and selected.
    picker->getList()->show(1, nullptr, &none);
    EXPECT_NE(picker->getList()->getSelected(), nullptr);
}

TEST_F(KvLegionPanelTest, ASkillNotLearntYetOpensTheLearningWindowAndItsLevelIsReadAgainOnClosing) {
    // Opening the dialog is needed just for its requests, which fill the skill models; the picker
    // below is built without it.
    open();
    SkillModel* unlearnt = SkillModelList::instance()->getSkillModel(2);
    ASSERT_NE(unlearnt, nullptr);
    // Level 0 means not learnt, the condition under which the use button opens the learning window
    // instead of sending a command.
    ASSERT_EQ(unlearnt->lv, 0);
    auto* picker = new KvSelSkillPanel();
    ASSERT_TRUE(picker->init(0, 2, unlearnt, nullptr));
    picker->autorelease();
    picker->showInScene(false);
    ASSERT_EQ(picker->getShow()->getSkill(), unlearnt);
    picker->onButtonClick(picker->getShow()->getUseButton());
    KvSkillLearnPanel* learn = picker->getLearnPanel();
    ASSERT_NE(learn, nullptr);
    EXPECT_EQ(learn->getSkill(), unlearnt);
    EXPECT_EQ(inScene<KvSkillLearnPanel>(), learn);
    ASSERT_TRUE(drain());
    // Learnt meanwhile: the picker shows the new level once the window has closed.
    unlearnt->lv = 1;
    learn->onClose();
    // These steps let the closing window finish. By then the picker must have dropped its pointer
    // to it.
    eng::TestKit::step(30);
    EXPECT_EQ(picker->getLearnPanel(), nullptr);
    EXPECT_EQ(text(picker->getShow()->getLevel()), "1");
    // The skill model is shared, so it goes back to not learnt.
    unlearnt->lv = 0;
}

TEST_F(KvLegionPanelTest, TheDetailWaitsForBothSheetsWithSoldiersAndOpensOnTheGeneralAloneWithout) {
    KvLegionTab* tab = tabOf(open());
    press(tab->getShow()->getDetailButton());
    // A legion with soldiers needs two sheets, and the window can open only when both replies are
    // in.
    EXPECT_EQ(requestsTo("Soldier/getSolWarInfo").size(), 1u);
    EXPECT_EQ(requestsTo("General/getGeneralInfo").size(), 1u);
    auto* detail = inScene<KvTroopsDetail>();
    ASSERT_NE(detail, nullptr);
    EXPECT_TRUE(detail->showsTroop());
    EXPECT_EQ(text(detail->getSoldierName()), "枪兵");
    // The demo's attack range is 40 + lv .. 60 + lv at level 10: the mean is 60.
    EXPECT_EQ(text(detail->getTroopFighting(1)), "60");
    EXPECT_EQ(text(detail->getGeneralName()), legion(1)->general->info().name);
    // Closed and stepped out of the scene first, so that the search below finds the second window
    // and not this one.
    detail->onClose();
    eng::TestKit::step(30);

    // Legion 3 formed without soldiers: only the general's sheet, the right half hidden.
    press(tab->getRows()[2]->getAddButton());
    press(inScene<KvSelGeneralPanel>()->getGrid()->getItem(3)->m_button);
    press(tab->getShow()->getDetailButton());
    // The counts cover the whole test: the soldier sheet stays at the one request of legion 1,
    // while the general's sheet reaches two. Without soldiers the window must not wait for a sheet
    // that was never requested.
    EXPECT_EQ(requestsTo("Soldier/getSolWarInfo").size(), 1u);
    EXPECT_EQ(requestsTo("General/getGeneralInfo").size(), 2u);
    detail = inScene<KvTroopsDetail>();
    ASSERT_NE(detail, nullptr);
    EXPECT_FALSE(detail->showsTroop());
    EXPECT_FALSE(detail->getSoldierName()->isVisible());
    // The note takes the place of the hidden troop half.
    ASSERT_NE(detail->getNoneLabel(), nullptr);
    EXPECT_EQ(text(detail->getNoneLabel()), commonText("troops_none"));
}

TEST_F(KvLegionPanelTest, AFailedTroopSheetNeverOpensTheDetailOnTheLastLegionsTroops) {
    KvLegionTab* tab = tabOf(open());
    // Opening the detail once leaves a complete troop sheet of legion 1 behind, which is what the
    // second half of the test depends on.
    press(tab->getShow()->getDetailButton());
    auto* detail = inScene<KvTroopsDetail>();
    ASSERT_NE(detail, nullptr);
    detail->onClose();
    eng::TestKit::step(30);
    press(tab->getRows()[1]->getPortraitButton());
    // The reply for legion 2 lacks the troop data, while the general's sheet still arrives. If the
    // old sheet counted as ready, the window would open with legion 1's soldiers beside legion 2's
    // general.
    world.game().reply("Soldier/getSolWarInfo", devserver::GameReply::json("{\"state\":\"1\"}"));
    press(tab->getShow()->getDetailButton());
    EXPECT_EQ(requestsTo("General/getGeneralInfo").size(), 2u);
    EXPECT_EQ(inScene<KvTroopsDetail>(), nullptr);
}

TEST_F(KvLegionPanelTest, RowsFollowTheWindowWidth) {
    for (float width : {480.0f, 568.0f}) {
        // The width must be set before the dialog is made, because its rows are laid out from the
        // window size.
        useWidth(width);
        KvLegionPanel* panel = open();
        KvLegionFlatNode* row = tabOf(panel)->getRows()[0];
        // Windows wider than 480 shift the portrait by 6 more. At 480 a row is 180 wide with its
        // portrait at 179; at 568 it is 268 wide with the portrait at 261.
        const float d = width > 480 ? 6 : 0;
        EXPECT_FLOAT_EQ(row->getContentSize().width, width - 300) << width;
        EXPECT_FLOAT_EQ(row->getPortraitButton()->getPosition().x, width - 300 - 1 - d) << width;
        KvLegionShow* show = tabOf(panel)->getShow();
        // The show keeps a fixed distance of 294 from the right edge: x 186 at width 480 and 274
        // at 568.
        EXPECT_FLOAT_EQ(show->getPosition().x, width - 12 - 278 - 4) << width;
        // The dialog is closed and the legions are cleared so that the next width starts with a
        // fresh one, and tabOf and the getters read that and not the old layout.
        panel->onClose();
        eng::TestKit::step(30);
        CropModelList::instance()->clearData();
    }
}

} // namespace
