// The legion parts that other features' legion editors reach through the legion seams: the skill
// slot and portrait cell they make and fill, and the three pickers opened with their delegates.
#include "BarracksFixture.h"

#include "general/KvLegionSkillNode.h"
#include "general/KvSelGeneralDelegate.h"
#include "general/KvSelGeneralNode.h"
#include "general/KvSelGeneralPanel.h"
#include "general/KvSelSkillPanel.h"
#include "general/KvSelSkillPanelDelegate.h"
#include "general/KvSelSoldierPanel.h"
#include "general/KvSelSoldierPanelDelegate.h"
#include "home/KvLegionSeams.h"
#include "model/GeneralListModel.h"
#include "model/SkillModelList.h"
#include "ui/KvButtonDelegate.h"

using namespace Korvane;

namespace {

using KvLegionSeamsTest = KvGeneralTest::BarracksFixture;

// One object implements all four delegate interfaces, so a test can pass the same opener to a
// button and to each picker. The callbacks are empty because the tests only compare the stored
// delegate pointers.
struct Opener : KvButtonDelegate, KvSelSoldierPanelDelegate, KvSelSkillPanelDelegate, KvSelGeneralDelegate {
    void onButtonClick(KvButton*) override {}
    void onSelSoldier(SoldierModel*) override {}
    void onSelSkill(int, SkillModel*) override {}
    void onSelGeneralSel(GeneralModel*) override {}
};

TEST_F(KvLegionSeamsTest, TheSlotAndCellAreTheLegionsOwnAndShowWhatTheyAreGiven) {
    Opener opener;
    KvButton* button = nullptr;
    // The seam returns the slot as a plain node and hands its button back through the last
    // argument. The cast below shows which class was really made, and the later checks need it to
    // be non-null.
    eng::Node* node = KvLegionSeams::skillSlots().call(KvLegionSeams::kPart, &opener, &button);
    auto* slot = dynamic_cast<KvLegionSkillNode*>(node);
    ASSERT_NE(slot, nullptr);
    EXPECT_EQ(button, slot->getButton());
    EXPECT_EQ(button->m_delegate, &opener);
    SkillModel* skill = SkillModelList::instance()->getSkillModel(1);
    ASSERT_NE(skill, nullptr);
    // Locking comes first, with no skill, so that the unlock further down has a locked state to
    // leave.
    KvLegionSeams::skillSlotShows().call(KvLegionSeams::kPart, slot, nullptr, true);
    EXPECT_TRUE(slot->isLocked());
    EXPECT_FALSE(button->isEnable());
    // Unlocked with a skill: the skill's picture, not the empty frame the unlock shows.
    KvLegionSeams::skillSlotShows().call(KvLegionSeams::kPart, slot, skill, false);
    EXPECT_FALSE(slot->isLocked());
    EXPECT_EQ(slot->getPictureName(), skill->info->picture);

    auto* cell =
        dynamic_cast<KvSelGeneralNode*>(KvLegionSeams::generalCells().call(KvLegionSeams::kPart, &opener));
    ASSERT_NE(cell, nullptr);
    GeneralModel* general = GeneralListModel::instance()->getGeneralModel(1);
    KvLegionSeams::generalCellShows().call(KvLegionSeams::kPart, cell, general);
    EXPECT_EQ(cell->m_general, general);
    // The delegate given when the cell was made must still be on its button after the cell has
    // been filled with a general.
    EXPECT_EQ(cell->m_button->m_delegate, &opener);
}

TEST_F(KvLegionSeamsTest, ThePickersOpenInTheSceneWithTheOpenerAsDelegate) {
    Opener opener;
    KvLegionSeams::PickerAsk ask;
    // Each assignment converts the opener to the interface that picker expects, so one request can
    // serve all three. The profession is set later, just before the skill picker is opened.
    ask.soldiers = &opener;
    ask.skills = &opener;
    ask.generals = &opener;
    ask.mode = 1;
    EXPECT_TRUE(KvLegionSeams::pickers().call(KvLegionSeams::kSoldierPicker, ask));
    auto* soldiers = inScene<KvSelSoldierPanel>();
    ASSERT_NE(soldiers, nullptr);
    EXPECT_EQ(soldiers->m_delegate, &opener);
    EXPECT_TRUE(KvLegionSeams::pickers().call(KvLegionSeams::kGeneralPicker, ask));
    auto* generals = inScene<KvSelGeneralPanel>();
    ASSERT_NE(generals, nullptr);
    EXPECT_EQ(generals->m_delegate, &opener);
    ask.profession = 1;
    EXPECT_TRUE(KvLegionSeams::pickers().call(KvLegionSeams::kSkillPicker, ask));
    auto* skills = inScene<KvSelSkillPanel>();
    ASSERT_NE(skills, nullptr);
    EXPECT_EQ(skills->m_delegate, &opener);
    // The pickers hold a plain pointer to the opener, a local of this test, so they are taken out
    // of the scene while it is still alive.
    for (KvPanelV2* panel : std::vector<KvPanelV2*>{soldiers, generals, skills})
        panel->removeFromParentAndCleanup(true);
}

} // namespace
