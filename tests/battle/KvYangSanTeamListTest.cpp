// The team campaign's list page against the demo world: the stage tip and its two kinds of button,
// the open teams, create, join and quick-join (only with a general, never into a full team), the
// list's poll, the way back; and the team legion editor driven through stand-in legion parts: the
// general, his line, the soldier and the skill slots with their unlock chain and point sum.
#include "YangSanFixture.h"

#include "battle/KvYangSanLegion.h"
#include "battle/KvYangSanList.h"
#include "battle/KvYangSanTeamItem.h"
#include "battle/KvYangSanTeamList.h"
#include "battle/KvYangSanTip.h"
#include "home/KvLegionSeams.h"
#include "model/GeneralListModel.h"
#include "model/GeneralModel.h"
#include "model/KvFigureRes.h"
#include "model/KvSkillInfo.h"
#include "model/KvStageDescShow.h"
#include "model/SkillModel.h"
#include "model/SkillModelList.h"
#include "model/SoldierModel.h"
#include "model/SoldierModelList.h"
#include "ui/KvColorLabel.h"
#include "ui/KvTableView.h"
#include "ui/KvTipPanel.h"

#include "engine/Array.h"

#include <map>

using namespace Korvane;
using namespace YangSanTest;
using BattleTestKit::runUntil;

namespace {

// Stand-ins for the generals folder's legion parts: each picker records what it was opened with,
// each slot is a node with a button and remembers what it was last told to show.
struct Parts {
    std::map<int, KvLegionSeams::PickerAsk> asked;
    std::map<eng::Node*, std::pair<SkillModel*, bool>> slots;
    std::map<eng::Node*, GeneralModel*> cells;

    void install() {
        KvLegionSeams::Pickers& pickers = KvLegionSeams::pickers();
        for (int kind :
             {KvLegionSeams::kSoldierPicker, KvLegionSeams::kSkillPicker, KvLegionSeams::kGeneralPicker})
            pickers.install(kind, [this, kind](const KvLegionSeams::PickerAsk& ask) {
                asked[kind] = ask;
                return true;
            });
        KvLegionSeams::skillSlots().install(KvLegionSeams::kPart, [](KvButtonDelegate* d, KvButton** button) {
            eng::Node* slot = eng::Node::create();
            KvButton* b = KvButton::buttonWithTitle("s", nullptr);
            b->m_delegate = d;
            slot->addChild(b);
            *button = b;
            return slot;
        });
        KvLegionSeams::skillSlotShows().install(KvLegionSeams::kPart,
                                                [this](eng::Node* slot, SkillModel* skill, bool locked) {
                                                    slots[slot] = {skill, locked};
                                                });
        KvLegionSeams::generalCells().install(KvLegionSeams::kPart,
                                              [](KvButtonDelegate*) { return eng::Node::create(); });
        KvLegionSeams::generalCellShows().install(
            KvLegionSeams::kPart, [this](eng::Node* cell, GeneralModel* g) { cells[cell] = g; });
    }
    static void remove() {
        KvLegionSeams::pickers().clear();
        KvLegionSeams::skillSlots().clear();
        KvLegionSeams::skillSlotShows().clear();
        KvLegionSeams::generalCells().clear();
        KvLegionSeams::generalCellShows().clear();
    }
};

class KvYangSanTeamListTest : public YangSanFixture {
protected:
    void SetUp() override {
        parts.install();
        YangSanFixture::SetUp();
    }
    void TearDown() override {
        YangSanFixture::TearDown();
        Parts::remove();
    }
    // Through the scouts button's tip, as a player would.
    KvYangSanTeamList* openList() {
        KvYangSanPanel* p = panel();
        p->onButtonClick(p->getScoutsButton());
        KvYangSanTip* tip = p->getTip();
        if (!tip) return nullptr;
        tip->onButtonClick(tip->getEnterButton());
        settle();
        return p->getTeamList();
    }
    std::vector<devserver::GameRequest> sent(const std::string& action) {
        std::vector<devserver::GameRequest> out;
        for (const devserver::GameRequest& r : world.game().requests())
            if (r.route == "team_pve/" + action) out.push_back(r);
        return out;
    }
    std::vector<KvYangSanTeamItem*> rows(KvYangSanTeamList* page) const {
        std::vector<KvYangSanTeamItem*> out;
        for (eng::Ref* object : *page->getList()->getTable()->getRowNodes())
            if (auto* item = dynamic_cast<KvYangSanTeamItem*>(object)) out.push_back(item);
        return out;
    }
    bool locked(KvYangSanLegion* legion, int k) { return parts.slots[legion->getSkillSlot(k)].second; }
    SkillModel* shown(KvYangSanLegion* legion, int k) { return parts.slots[legion->getSkillSlot(k)].first; }

    Parts parts;
};

SkillModel* skill(int id) {
    return SkillModelList::instance()->getSkillModel(id);
}

} // namespace

TEST_F(KvYangSanTeamListTest, TheTipOpensTheStagesTeamsAndOnlyClosesFromTheListPage) {
    KvYangSanPanel* p = panel();
    p->onButtonClick(p->getScoutsButton());
    KvYangSanTip* tip = p->getTip();
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(tip->getParent(), KvTipPanel::sharedPanel());
    EXPECT_EQ(unspaced(tip->getEnterButton()->getTitleLabel()->getString()),
              unspaced(commonText("Enter_Yangsan")));
    EXPECT_EQ(tip->getTitleLabel()->getString(), YangSanModelList::instance()->getStage(1)->res.name);
    tip->onButtonClick(tip->getEnterButton());
    settle();
    ASSERT_EQ(p->getPage(), KvYangSanPanel::kListPage);
    KvYangSanTeamList* page = p->getTeamList();
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->isVisible());
    EXPECT_FLOAT_EQ(page->getPositionX(), eng::Director::instance()->getWinSize().width / 2);
    EXPECT_FALSE(p->getStagePage()->isVisible());
    EXPECT_EQ(page->getTitle()->getString(), YangSanModelList::instance()->getStage(1)->res.name);

    // From the list page the same button only closes the tip.
    p->openTip();
    EXPECT_EQ(unspaced(tip->getEnterButton()->getTitleLabel()->getString()), unspaced(commonText("Close")));
    tip->onButtonClick(tip->getEnterButton());
    settle();
    EXPECT_EQ(p->getPage(), KvYangSanPanel::kListPage);
    EXPECT_EQ(tip->getParent(), nullptr);

    // From the member page too.
    page->getList()->onButtonClick(page->getList()->getCreateButton());
    settle();
    ASSERT_EQ(p->getPage(), KvYangSanPanel::kMemberPage);
    p->openTip();
    EXPECT_EQ(tip->getType(), KvYangSanPanel::kMemberPage);
    tip->onButtonClick(tip->getEnterButton());
    settle();
    EXPECT_EQ(p->getPage(), KvYangSanPanel::kMemberPage);
    p->getTeamDisplay()->onButtonClick(p->getTeamDisplay()->getDisplay()->getLeaveButton());
    settle();
    ASSERT_EQ(p->getPage(), KvYangSanPanel::kListPage);

    // The legion's back button returns to the stages.
    page->onButtonClick(page->getLegion()->getBackButton());
    settle();
    EXPECT_EQ(p->getPage(), KvYangSanPanel::kStagePage);
    EXPECT_TRUE(p->getStagePage()->isVisible());
    EXPECT_FALSE(page->isVisible());
}

TEST_F(KvYangSanTeamListTest, TheTeamTipListsTheStagesRewardsWithExperienceAndSkillPoints) {
    KvYangSanTip* tip = KvYangSanTip::create();
    ASSERT_NE(tip, nullptr);
    YangSanModel* stage = YangSanModelList::instance()->getStage(1);
    tip->setDatas(stage);
    const std::vector<StageAward>& awards = tip->getDescShow()->getAwards();
    ASSERT_GE(awards.size(), 2u);
    EXPECT_EQ(awards[awards.size() - 2].num, stage->res.exp);
    EXPECT_EQ(awards.back().name, commonText("SkillDot"));
    EXPECT_EQ(awards.back().num, stage->res.skill_point);
    EXPECT_EQ(tip->getDescShow()->getDescLabel()->getString(), "");
    // Type 0 enters; with no delegate nothing is asked, and the tip still closes.
    tip->setType(0);
    tip->onButtonClick(tip->getEnterButton());
    EXPECT_EQ(tip->getParent(), nullptr);
}

TEST_F(KvYangSanTeamListTest, TheListShowsTheOpenTeamsAndPollsThemEveryFiveSeconds) {
    KvYangSanTeamList* page = openList();
    ASSERT_NE(page, nullptr);
    // The tip opens the page at once; its teams come with the first poll.
    world.game().clearRequests();
    poll();
    ASSERT_EQ(sent("getTeamList").size(), 1u);
    EXPECT_NE(sent("getTeamList")[0].body.find("id=1&page=1&num=20"), std::string::npos);
    // Stage 1's teams: Wu's full one, then Wei's, the second fading in after the first.
    std::vector<KvYangSanTeamItem*> shown = rows(page);
    ASSERT_EQ(shown.size(), 2u);
    page->getList()->refresh();
    shown = rows(page);
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[1]->getText()->runAt(1)->getOpacity(), 0);
    eng::TestKit::advance(0.4f, 0.05f);
    EXPECT_EQ(shown[1]->getText()->runAt(1)->getOpacity(), 255);
    EXPECT_EQ(shown[0]->getInfo().name, "Wu");
    EXPECT_EQ(shown[0]->getText()->runAt(3)->getString(), "  3/3");
    EXPECT_EQ(shown[1]->getText()->runAt(1)->getString(), "Wei");
    EXPECT_EQ(shown[1]->getText()->runAt(3)->getString(), "  1/3");
}

TEST_F(KvYangSanTeamListTest, CreatingJoiningAndQuickJoiningOpenTheMemberPage) {
    KvYangSanTeamList* page = openList();
    ASSERT_NE(page, nullptr);
    KvYangSanPanel* p = panel();
    // Create.
    page->getList()->onButtonClick(page->getList()->getCreateButton());
    settle();
    ASSERT_EQ(sent("createTeam").size(), 1u);
    EXPECT_NE(sent("createTeam")[0].body.find("id=1&c_id=1"), std::string::npos);
    EXPECT_EQ(p->getPage(), KvYangSanPanel::kMemberPage);
    EXPECT_FALSE(page->isVisible());
    EXPECT_TRUE(p->getTeamDisplay()->isVisible());
    // Leave: the list page slides back in from the left.
    p->getTeamDisplay()->onButtonClick(p->getTeamDisplay()->getDisplay()->getLeaveButton());
    settle();
    ASSERT_EQ(p->getPage(), KvYangSanPanel::kListPage);
    EXPECT_TRUE(page->isVisible());
    EXPECT_FALSE(p->getTeamDisplay()->isVisible());

    // Quick-join passes Wu's full team and takes Wei's; its id text goes encoded.
    page->getList()->onButtonClick(page->getList()->getQuickJoinButton());
    settle();
    ASSERT_EQ(sent("addTeam").size(), 1u);
    EXPECT_NE(sent("addTeam")[0].body.find("t_id=w%207%26x"), std::string::npos);
    EXPECT_EQ(p->getPage(), KvYangSanPanel::kMemberPage);
    EXPECT_EQ(YangSanModelList::instance()->team().t_id, devserver::DemoTeams::kOpenTeam);
    p->getTeamDisplay()->onButtonClick(p->getTeamDisplay()->getDisplay()->getLeaveButton());
    settle();

    // A row's own join button: Wu's full team is refused with the server's text and the list stays.
    std::vector<KvYangSanTeamItem*> shown = rows(page);
    ASSERT_EQ(shown.size(), 2u);
    page->getList()->onButtonClick(shown[0]->getJoinButton());
    settle();
    EXPECT_EQ(sent("addTeam").size(), 2u);
    EXPECT_NE(sent("addTeam")[1].body.find("t_id=t-7"), std::string::npos);
    EXPECT_FALSE(BattleTestKit::openBoxes().empty());
    BattleTestKit::closeBoxes();
    EXPECT_EQ(p->getPage(), KvYangSanPanel::kListPage);
    page->getList()->onButtonClick(shown[1]->getJoinButton());
    settle();
    EXPECT_EQ(sent("addTeam").size(), 3u);
    EXPECT_EQ(p->getPage(), KvYangSanPanel::kMemberPage);
}

TEST_F(KvYangSanTeamListTest, NoGeneralOrOnlyFullTeamsSendNothing) {
    KvYangSanTeamList* page = openList();
    ASSERT_NE(page, nullptr);
    poll();
    world.game().clearRequests();
    CropModel& own = YangSanModelList::instance()->ownArmy();
    GeneralModel* general = own.general;
    own.general = nullptr;
    page->getList()->onButtonClick(page->getList()->getCreateButton());
    EXPECT_TRUE(BattleTestKit::boxSays(commonText("yangsan_8")));
    BattleTestKit::closeBoxes();
    own.general = general;
    // Every team full: quick-join finds none.
    answer(290, "\"Team_Pve|getTeamList\":{\"list\":[{\"id\":\"f\",\"s_id\":1,\"leader\":9,\"name\":\"Full\","
                "\"num\":3}]}");
    ASSERT_EQ(rows(page).size(), 1u);
    page->getList()->onButtonClick(page->getList()->getQuickJoinButton());
    settle();
    EXPECT_TRUE(sent("createTeam").empty());
    EXPECT_TRUE(sent("addTeam").empty());
    EXPECT_EQ(panel()->getPage(), KvYangSanPanel::kListPage);
}

TEST_F(KvYangSanTeamListTest, TheLegionEditorSetsGeneralLineAndSoldier) {
    KvYangSanTeamList* page = openList();
    ASSERT_NE(page, nullptr);
    KvYangSanLegion* legion = page->getLegion();
    CropModel& own = YangSanModelList::instance()->ownArmy();
    ASSERT_NE(own.general, nullptr);
    EXPECT_EQ(legion->getRes(), &own);
    EXPECT_EQ(parts.cells[legion->getGeneralCell()], own.general);
    EXPECT_TRUE(legion->getPosButton()->isEnable());
    EXPECT_EQ(unspaced(legion->getPosButton()->getTitleLabel()->getString()),
              unspaced(commonText("letout_general_front")));
    EXPECT_EQ(legion->getSoldierName()->getString(), own.soldier->res->name);
    EXPECT_EQ(legion->getSkillPoints()->getString(), "0/" + std::to_string(own.general->info().skill_point));
    EXPECT_FALSE(locked(legion, 0));
    EXPECT_TRUE(locked(legion, 1));
    EXPECT_TRUE(locked(legion, 2));

    // The general picker in mode 1; the chosen general goes to the server and the view follows.
    legion->onButtonClick(legion->getGeneralButton());
    ASSERT_EQ(parts.asked.count(KvLegionSeams::kGeneralPicker), 1u);
    EXPECT_EQ(parts.asked[KvLegionSeams::kGeneralPicker].mode, 1);
    EXPECT_EQ(parts.asked[KvLegionSeams::kGeneralPicker].generals, legion);
    GeneralModel* other = nullptr;
    for (int id = 2; id < 10 && !other; ++id)
        other = GeneralListModel::instance()->getGeneralModel(id);
    ASSERT_NE(other, nullptr);
    legion->onSelGeneralSel(other);
    settle();
    ASSERT_EQ(sent("setGeneral").size(), 1u);
    EXPECT_EQ(own.general, other);
    EXPECT_EQ(parts.cells[legion->getGeneralCell()], other);

    // The line flips with the server's yes.
    legion->onButtonClick(legion->getPosButton());
    settle();
    EXPECT_NE(sent("setGeneralPos")[0].body.find("g_pos=2"), std::string::npos);
    EXPECT_EQ(own.g_pos, 2);
    EXPECT_EQ(unspaced(legion->getPosButton()->getTitleLabel()->getString()),
              unspaced(commonText("letout_general_back")));

    // The soldier picker opens on the slot's soldier; the chosen type's name shows.
    legion->onButtonClick(legion->getSoldierButton());
    ASSERT_EQ(parts.asked.count(KvLegionSeams::kSoldierPicker), 1u);
    EXPECT_EQ(parts.asked[KvLegionSeams::kSoldierPicker].soldier, own.soldier);
    SoldierModel* soldier = SoldierModelList::instance()->getSoldierModel(2);
    ASSERT_NE(soldier, nullptr);
    legion->onSelSoldier(soldier);
    settle();
    ASSERT_EQ(sent("setSoldier").size(), 1u);
    EXPECT_EQ(legion->getSoldierName()->getString(), soldier->res->name);
}

TEST_F(KvYangSanTeamListTest, SkillSlotsOpenInTurnCountPointsAndClearWhenChosenAgain) {
    KvYangSanTeamList* page = openList();
    ASSERT_NE(page, nullptr);
    KvYangSanLegion* legion = page->getLegion();
    CropModel& own = YangSanModelList::instance()->ownArmy();
    ASSERT_NE(own.general, nullptr);
    const std::string points = "/" + std::to_string(own.general->info().skill_point);
    ASSERT_EQ(own.general->info().skill_point, 2);
    // A locked slot opens no picker.
    legion->onButtonClick(legion->getSkillButton(1));
    EXPECT_EQ(parts.asked.count(KvLegionSeams::kSkillPicker), 0u);
    legion->onButtonClick(legion->getSkillButton(0));
    ASSERT_EQ(parts.asked.count(KvLegionSeams::kSkillPicker), 1u);
    EXPECT_EQ(parts.asked[KvLegionSeams::kSkillPicker].slot, 0);
    EXPECT_EQ(parts.asked[KvLegionSeams::kSkillPicker].profession, own.general->info().profession);
    EXPECT_EQ(parts.asked[KvLegionSeams::kSkillPicker].skill, nullptr);

    // Skill 1 (one point) in slot 1 opens slot 2.
    legion->onSelSkill(0, skill(1));
    settle();
    EXPECT_NE(sent("setSkill").back().body.find("s_id=1&pos=1"), std::string::npos);
    EXPECT_EQ(shown(legion, 0), skill(1));
    EXPECT_FALSE(locked(legion, 1));
    EXPECT_TRUE(locked(legion, 2));
    EXPECT_EQ(legion->getSkillPoints()->getString(), "1" + points);
    // The picker of slot 2 leaves out the skills set.
    legion->onButtonClick(legion->getSkillButton(1));
    EXPECT_EQ(parts.asked[KvLegionSeams::kSkillPicker].exclude, std::vector<int>{1});

    // Another one-point skill in slot 2 opens slot 3; the sum is 2 of 2.
    legion->onSelSkill(1, skill(1));
    settle();
    EXPECT_FALSE(locked(legion, 2));
    EXPECT_EQ(legion->getSkillPoints()->getString(), "2" + points);

    // Chosen again, slot 2 clears; with slot 3 empty, slot 3 locks again.
    legion->onSelSkill(1, skill(1));
    settle();
    EXPECT_NE(sent("unsetSkill").back().body.find("pos=2"), std::string::npos);
    EXPECT_EQ(shown(legion, 1), nullptr);
    EXPECT_TRUE(locked(legion, 2));
    EXPECT_EQ(legion->getSkillPoints()->getString(), "1" + points);

    // Two points more than the general has: the view shows the slot as the server holds it.
    legion->onSelSkill(1, skill(2));
    settle();
    EXPECT_EQ(own.skills[1], skill(2));
    EXPECT_EQ(shown(legion, 1), skill(2));
    EXPECT_EQ(legion->getSkillPoints()->getString(), "3" + points);
}

TEST_F(KvYangSanTeamListTest, WithoutAGeneralTheLegionLocksEverything) {
    KvYangSanLegion* legion = KvYangSanLegion::create(nullptr);
    ASSERT_NE(legion, nullptr);
    CropModel empty;
    legion->setRes(&empty);
    EXPECT_FALSE(legion->getPosButton()->isEnable());
    EXPECT_FALSE(legion->getSoldierButton()->isEnable());
    for (int k = 0; k < 3; ++k)
        EXPECT_TRUE(locked(legion, k));
    // Nothing is asked for a slot without a general.
    legion->onButtonClick(legion->getPosButton());
    legion->onButtonClick(legion->getSoldierButton());
    legion->onSelSkill(0, skill(1));
    EXPECT_TRUE(BattleTestKit::channelIdle());
    EXPECT_EQ(parts.asked.count(KvLegionSeams::kSoldierPicker), 0u);
}
