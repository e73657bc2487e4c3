// The battle windows fed hostile variants of their own commands' replies (members missing, wrong
// types, extreme numbers, huge lists): the campaign map and its battle, the campaign sweep, the elite
// panel and its battle, the invasion panel with its ranking, claim and battle, and the team
// campaign's stage, list, legion and member pages with the team battle. A report that still decodes
// is played to its result and closed, so the replay sees the hostile report too. No crash, no
// sanitizer report, no handler call over a second, and each window still in the tree or opened again.
#include "WorldFixture.h"

#include "support/HostileReplyRun.h"

#include "battle/KvElitePanelV2.h"
#include "battle/KvEliteScene.h"
#include "battle/KvFightLayer.h"
#include "battle/KvFightNode.h"
#include "battle/KvFightResult.h"
#include "battle/KvHangUp.h"
#include "battle/KvInvadeAward.h"
#include "battle/KvInvadePanel.h"
#include "battle/KvInvadeRank.h"
#include "battle/KvInvadeScene.h"
#include "battle/KvMapPanel.h"
#include "battle/KvWarScene.h"
#include "battle/KvYangSanDisplay.h"
#include "battle/KvYangSanGroud.h"
#include "battle/KvYangSanLegion.h"
#include "battle/KvYangSanList.h"
#include "battle/KvYangSanPanel.h"
#include "battle/KvYangSanScene.h"
#include "battle/KvYangSanTeamDisplay.h"
#include "battle/KvYangSanTeamList.h"
#include "frame/KvRCManager.h"
#include "frame/net/KvCommand.h"
#include "home/KvFirstScene.h"
#include "home/KvLegionSeams.h"
#include "model/CropModel.h"
#include "model/GeneralListModel.h"
#include "model/StageModel.h"
#include "model/YangSanModel.h"
#include "model/YangSanModelList.h"
#include "ui/KvButton.h"
#include "ui/KvLightButton.h"
#include "ui/KvPanelV2.h"

#include "engine/Director.h"

using namespace Korvane;
using KvTestKit::HostileCommand;
using KvTestKit::HostileReplyRun;
using KvTestKit::HostileWindow;

namespace {

// Runs the battle windows through HostileReplyRun, to which a test hands a HostileWindow:
// callbacks that open the window, find it and tidy up after it, and commands paired with the press
// that sends them. The callbacks hold the test's locals by reference and ask the scene for its
// panel on each call, since a battle takes the panel away for a while. Where a command can start a
// battle, tidy goes through finishBattle, so the next press finds the panel again. The search
// below sees direct children of the running scene only and gives an empty list when no scene runs.
template <typename T> std::vector<T*> inRunningScene() {
    std::vector<T*> found;
    if (eng::Node* running = eng::Director::instance()->getRunningScene())
        for (eng::Node* child : running->getChildren())
            if (auto* node = dynamic_cast<T*>(child)) found.push_back(node);
    return found;
}

// Panels a reply opened over the window (a ranking, a reward list) are closed again.
template <typename T> void closePanels() {
    // The panels are gathered into a vector first, so onClose may take one off the scene without
    // upsetting the loop.
    for (T* panel : inRunningScene<T>())
        panel->onClose();
    eng::TestKit::step(2);
}

// A report that decoded started a battle: it is replayed for a few seconds, skipped to its result
// and closed, and the scene's own way back runs until its panel is there again.
template <typename Scene> void finishBattle(Scene* scene, const std::function<bool()>& panelBack) {
    // With the panel already there, the reply started no battle and there is nothing to play.
    if (!scene || panelBack()) return;
    // Waits for either outcome: the battle layer has entered the tree, or the panel came back
    // without one.
    HostileReplyRun::stepUntil(
        [&] {
            KvFightLayer* layer = scene->getFightLayer();
            return panelBack() || (layer && layer->getParent());
        },
        8000);
    if (KvFightLayer* layer = scene->getFightLayer()) {
        // Up to 20 steps of 0.1 s, so about two seconds of replay before the skip button. A tell
        // panel that comes up is closed at each step, as no player is there to do it.
        for (int i = 0; i < 20 && !layer->getResult()->isVisible(); ++i) {
            if (layer->getFightNode()->getTellPanel()) layer->getFightNode()->onCloseTell();
            eng::TestKit::advance(0.1f, 0.1f);
        }
        if (!layer->getResult()->isVisible()) layer->onButtonClick(layer->getSkipButton());
        // Bounded at 900 steps, 90 seconds of replay time, so a report whose replay never reaches
        // its result fails the check below instead of hanging the test.
        for (int i = 0; i < 900 && !layer->getResult()->isVisible(); ++i) {
            if (layer->getFightNode()->getTellPanel()) layer->getFightNode()->onCloseTell();
            eng::TestKit::advance(0.1f, 0.1f);
        }
        EXPECT_TRUE(layer->getResult()->isVisible()) << "the replay of a hostile report did not end";
        // Pressed even when the check above failed, since EXPECT goes on: the scene still gets its
        // chance to return to the panel for the next command.
        layer->onButtonClick(layer->getResult()->getCloseButton());
    }
    EXPECT_TRUE(HostileReplyRun::stepUntil(panelBack, 8000))
        << "the panel did not come back after the battle";
}

// Holds the runner that a test feeds its windows to, and clears away every battle scene at the
// end, whichever of them the test opened.
class HostileRepliesTest : public BattleTestKit::WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        // Purchases go without their confirmation, so that a command is one press.
        SetFile::instance()->bnobuy = true;
        // The runner is built on the world that the base fixture provides, so it is created after
        // the base SetUp and dropped before the base TearDown.
        run = std::make_unique<HostileReplyRun>(world);
    }
    void TearDown() override {
        HostileReplyRun::closeBoxes();
        // The release calls are static and need no scene pointer, so all four are made without
        // knowing which test ran.
        KvWarScene::releasescene();
        KvEliteScene::releasescene();
        KvInvadeScene::releasescene();
        KvYangSanScene::releasescene();
        KvFirstScene::reset();
        run.reset();
        WorldFixture::TearDown();
    }
    // Brings the window to rest before a command is sent. Boxes are closed on every poll, not
    // once, because a late reply can open another and closing one may send a request. The short
    // advance then lets delayed work run, and the last wait covers whatever that work sent.
    static void settle() {
        HostileReplyRun::stepUntil([] {
            HostileReplyRun::closeBoxes();
            return HostileReplyRun::channelIdle();
        });
        eng::TestKit::advance(0.3f);
        HostileReplyRun::stepUntil(HostileReplyRun::channelIdle);
    }

    std::unique_ptr<HostileReplyRun> run;
};

TEST_F(HostileRepliesTest, TheCampaignMapItsBattleAndItsSweep) {
    UserData::instance()->setCheckPoint(103);
    KvWarScene* war = nullptr;
    auto map = [&war]() -> KvMapPanel* { return war ? war->getMap() : nullptr; };
    // The fight button acts on the selected stage, so a map that exists but is still preloading,
    // or has no stage selected, does not count as ready. The same test tells finishBattle that the
    // way back from a battle is complete.
    auto mapReady = [&map] { return map() && !map()->isPreloading() && map()->getSelectedStage(); };
    HostileWindow campaign;
    campaign.name = "campaign map";
    campaign.open = [&] {
        // The scene is made on the first call only. Later calls find it in war and just wait for
        // the map, so opening again is cheap and keeps the state that earlier replies left.
        if (!war) {
            war = KvWarScene::scene();
            eng::TestKit::runScene(war);
        }
        HostileReplyRun::stepUntil(mapReady, 8000);
        settle();
    };
    campaign.window = map;
    campaign.tidy = [&] { finishBattle(war, mapReady); };
    // A fight's reply is decoded by the shared report object and not by the map, so the command
    // names that object. Commands answered outside it pass nullptr in this place.
    campaign.commands.push_back({"104 war|campaign", commandId(KvCommand::WarCampaign),
                                 [&] { map()->onButtonClick(map()->getFightButton()); },
                                 [] { return &KvReportInfo::s_ReportInfo; }, 120});
    run->run(campaign);

    KvHangUp* sweep = nullptr;
    HostileWindow hangUp;
    hangUp.name = "campaign sweep";
    hangUp.open = [&] {
        // The sweep panel opens over the map, so the map has to be ready first.
        campaign.open();
        // A failed ASSERT leaves this lambda only, not the test: the sweep is then not opened and
        // the run goes on with whatever window() finds.
        ASSERT_TRUE(mapReady());
        // Calls the tip's handler directly, which opens the sweep panel without a tip on the
        // screen.
        map()->KvMapTipHangup({});
        sweep = inRunningScene<KvHangUp>().empty() ? nullptr : inRunningScene<KvHangUp>().back();
    };
    hangUp.window = [&]() -> eng::Node* {
        // Searched anew on each call instead of kept, because a panel that closed itself after a
        // reply would leave a stale pointer. With several open, the last in child order is used.
        std::vector<KvHangUp*> open = inRunningScene<KvHangUp>();
        return open.empty() ? nullptr : open.back();
    };
    hangUp.commands.push_back({"177 war|commonraid", commandId(KvCommand::WarCommonRaid),
                               [&] {
                                   // The cast holds because window above returns a KvHangUp or
                                   // null, and nothing else.
                                   auto* shown = static_cast<KvHangUp*>(hangUp.window());
                                   shown->onButtonClick(shown->getStartButton());
                               },
                               [] { return &KvReportInfo::s_ReportInfo; }, 200});
    run->run(hangUp);
    (void)sweep;
}

TEST_F(HostileRepliesTest, TheElitePanelAndItsBattle) {
    UserData::instance()->setCheckPoint(103);
    KvEliteScene* elite = nullptr;
    auto panel = [&elite]() -> KvElitePanelV2* { return elite ? elite->getPanel() : nullptr; };
    // An idle channel is part of being ready here: the stage may already be selected while a
    // request is still under way, and the next press should not meet it.
    auto ready = [&panel] {
        return panel() && panel()->getSelectedStage() && HostileReplyRun::channelIdle();
    };
    HostileWindow window;
    window.name = "elite panel";
    window.open = [&] {
        if (!elite) {
            elite = KvEliteScene::scene();
            eng::TestKit::runScene(elite);
        }
        HostileReplyRun::stepUntil(ready, 8000);
        settle();
    };
    window.window = panel;
    window.tidy = [&] { finishBattle(elite, ready); };
    // No button is pressed for this command. The panel asks for its stages when its loading is
    // over, so calling that step again sends the request again.
    window.commands.push_back({"178 pve|getelitestage", commandId(KvCommand::PveGetEliteStage),
                               [&] { panel()->onLoadOver(); }, nullptr, 200});
    window.commands.push_back({"179 pve|buyelite", commandId(KvCommand::PveBuyElite),
                               [&] { panel()->onButtonClick(panel()->getBuyButton()); }, nullptr, 200});
    window.commands.push_back({"104 war|campaign", commandId(KvCommand::WarCampaign),
                               [&] { panel()->onButtonClick(panel()->getChallengeButton()); },
                               [] { return &KvReportInfo::s_ReportInfo; }, 120});
    run->run(window);
}

TEST_F(HostileRepliesTest, TheInvasionPanelItsRankingItsClaimAndItsBattle) {
    KvInvadeScene* invade = nullptr;
    auto panel = [&invade]() -> KvInvadePanel* { return invade ? invade->getPanel() : nullptr; };
    auto ready = [&panel] { return panel() != nullptr && HostileReplyRun::channelIdle(); };
    HostileWindow window;
    window.name = "invasion panel";
    window.open = [&] {
        if (!invade) {
            invade = KvInvadeScene::scene();
            eng::TestKit::runScene(invade);
        }
        HostileReplyRun::stepUntil(ready, 8000);
        settle();
    };
    window.window = panel;
    // The ranking is closed first, because ready does not look at it: with only the ranking open
    // the panel counts as back, and finishBattle returns at once and would leave it there.
    window.tidy = [&] {
        closePanels<KvInvadeRank>();
        finishBattle(invade, ready);
    };
    window.commands.push_back({"228 barbarians|getuserinvade", commandId(KvCommand::BarbariansGetUserInvade),
                               [&] { panel()->onLoadOver(); }, nullptr, 250});
    window.commands.push_back({"230 barbarians|invaderank", commandId(KvCommand::BarbariansInvadeRank),
                               [&] { panel()->onButtonClick(panel()->getRankButton()); }, nullptr, 200});
    window.commands.push_back({"227 barbarians|dogetinvaderank",
                               commandId(KvCommand::BarbariansDoGetInvadeRank),
                               [&] {
                                   // Claiming takes two presses. The reward button is pressed only
                                   // when no award panel is open, so one left by the previous
                                   // reply is used again. The second look is needed because the
                                   // press may have opened none, and then no claim is sent.
                                   KvInvadePanel* p = panel();
                                   if (!p->getAwardPanel())
                                       p->onButtonClick(p->getRewardButton()->getButton());
                                   if (p->getAwardPanel())
                                       p->onButtonClick(p->getAwardPanel()->getClaimButton());
                               },
                               nullptr, 200});
    // Goes straight to the handler of the tip's fight choice, so the command does not depend on a
    // tip being open.
    window.commands.push_back({"229 barbarians|invade", commandId(KvCommand::BarbariansInvade),
                               [&] { panel()->onInvadeTipFight(); },
                               [] { return &KvReportInfo::s_ReportInfo; }, 120});
    run->run(window);
}

// Stand-ins for the generals folder's legion parts, which this program does not link.
void installLegionParts() {
    // Each picker answers true and opens nothing. The tests make the choice themselves by calling
    // the editor's selection handlers with a general or a soldier.
    for (int kind :
         {KvLegionSeams::kSoldierPicker, KvLegionSeams::kSkillPicker, KvLegionSeams::kGeneralPicker})
        KvLegionSeams::pickers().install(kind, [](const KvLegionSeams::PickerAsk&) { return true; });
    // The caller gets two things back, the slot node and, through the out parameter, the button
    // inside it. The button is a child of the slot, so that pointer is good only as long as the
    // slot keeps it, and presses go to the delegate the caller passed in.
    KvLegionSeams::skillSlots().install(KvLegionSeams::kPart, [](KvButtonDelegate* d, KvButton** button) {
        eng::Node* slot = eng::Node::create();
        KvButton* b = KvButton::buttonWithTitle("s", nullptr);
        b->m_delegate = d;
        slot->addChild(b);
        *button = b;
        return slot;
    });
    // The show parts do nothing: the pages can call them with any skill or general, and nothing is
    // drawn.
    KvLegionSeams::skillSlotShows().install(KvLegionSeams::kPart, [](eng::Node*, SkillModel*, bool) {});
    KvLegionSeams::generalCells().install(KvLegionSeams::kPart,
                                          [](KvButtonDelegate*) { return eng::Node::create(); });
    KvLegionSeams::generalCellShows().install(KvLegionSeams::kPart, [](eng::Node*, GeneralModel*) {});
}

void removeLegionParts() {
    KvLegionSeams::pickers().clear();
    KvLegionSeams::skillSlots().clear();
    KvLegionSeams::skillSlotShows().clear();
    KvLegionSeams::generalCells().clear();
    KvLegionSeams::generalCellShows().clear();
}

// Tells a test that a team was created or joined.
struct TeamMade : YangSanModelListDelegate {
    // One counter serves both callbacks, since the waiting code only has to know that there is a
    // team now.
    int made = 0;
    void addTeamBack() override { ++made; }
    void createTeamBack() override { ++made; }
};

TEST_F(HostileRepliesTest, TheTeamCampaignsPagesAndItsBattle) {
    installLegionParts();
    YangSanModelList* model = YangSanModelList::instance();
    model->clearData();
    // An earlier test dropped the roster the team corps pointed into: forget it unread.
    CropModel& own = model->ownArmy();
    own.general = nullptr;
    own.soldier = nullptr;
    // Taken by reference to the pointer, so the loop clears the slots themselves and not copies of
    // them.
    for (SkillModel*& skill : own.skills)
        skill = nullptr;
    own.uid = 0;
    KvYangSanScene* yang = nullptr;
    auto panel = [&yang]() -> KvYangSanPanel* { return yang ? yang->getPanel() : nullptr; };
    auto ready = [&panel] { return panel() != nullptr && HostileReplyRun::channelIdle(); };
    auto openScene = [&] {
        if (!yang) {
            yang = KvYangSanScene::scene();
            eng::TestKit::runScene(yang);
        }
        HostileReplyRun::stepUntil(ready, 8000);
        settle();
    };
    // Falls back to stage 1 when there is no panel, no selected tile or no stage behind the tile,
    // so a command can be sent after a reply that emptied the page.
    auto stageId = [&panel] {
        YangSanModel* stage =
            panel() && panel()->getSelectedTile() ? panel()->getSelectedTile()->getRes() : nullptr;
        return stage ? stage->id : 1;
    };
    // Brings the panel to the list from whichever page the last reply left it on. A player on the
    // member page leaves the team first, and settle waits for that answer. The page is then read
    // again, because leaving may already have led to the list, and only otherwise is the fight
    // choice of the tip called.
    auto toList = [&] {
        openScene();
        if (panel()->getPage() == KvYangSanPanel::kMemberPage) {
            panel()->getTeamDisplay()->onButtonClick(
                panel()->getTeamDisplay()->getDisplay()->getLeaveButton());
            settle();
        }
        if (panel()->getPage() != KvYangSanPanel::kListPage) panel()->onYangSanTipFight();
        settle();
    };
    // Makes sure that the player is in a team. Being on the member page is not enough, as a
    // hostile reply may have left it showing with team id 0; in that case a new team is created
    // through the model.
    auto toTeam = [&] {
        openScene();
        if (panel()->getPage() == KvYangSanPanel::kMemberPage && model->team().id != 0) return;
        TeamMade made;
        model->postcreateTeam(&made, stageId(), 1);
        HostileReplyRun::stepUntil([&made] { return made.made > 0; });
        // The delegate is a local of this lambda, so the model has to let go of it before the
        // scope ends, also when the wait above ran out without an answer.
        model->destroy(&made);
        // The answer went to the local delegate and not to the panel, so the panel is told by hand
        // to move on to the team.
        panel()->onYangSanTeamListSel();
        settle();
    };
    auto ended = [&] { finishBattle(yang, ready); };

    HostileWindow stages;
    stages.name = "team campaign stage page";
    stages.open = openScene;
    stages.window = panel;
    stages.tidy = ended;
    stages.commands.push_back({"288 team_pve|getdatainfo", commandId(KvCommand::TeamPveGetDataInfo),
                               [&] { panel()->onButtonClick(panel()->getJoinButton()); }, nullptr, 250});
    // This command and the next are sent through the model with the panel as delegate, so the
    // panel still handles the replies although no button was pressed.
    stages.commands.push_back({"292 team_pve|getuserstage", commandId(KvCommand::TeamPveGetUserStage),
                               [&] { model->postgetUserStage(panel(), 1); }, nullptr, 200});
    stages.commands.push_back({"290 team_pve|getteamlist", commandId(KvCommand::TeamPveGetTeamList),
                               [&] { model->postgetTeamList(panel(), stageId(), 1, 20); }, nullptr, 250});
    run->run(stages);

    HostileWindow list;
    list.name = "team list page";
    list.open = toList;
    list.window = [&]() -> eng::Node* { return panel() ? panel()->getTeamList() : nullptr; };
    // A create or join that succeeds moves the panel to the member page, where the list's buttons
    // are out of reach. The player then leaves the team again, so the next command starts from the
    // list.
    list.tidy = [&] {
        ended();
        if (panel() && panel()->getPage() == KvYangSanPanel::kMemberPage) toList();
    };
    auto teamList = [&] { return panel()->getTeamList()->getList(); };
    list.commands.push_back({"287 team_pve|createteam", commandId(KvCommand::TeamPveCreateTeam),
                             [&] { teamList()->onButtonClick(teamList()->getCreateButton()); }, nullptr,
                             200});
    list.commands.push_back({"285 team_pve|addteam", commandId(KvCommand::TeamPveAddTeam),
                             [&] { teamList()->onButtonClick(teamList()->getQuickJoinButton()); }, nullptr,
                             200});
    run->run(list);

    HostileWindow legion;
    legion.name = "team legion editor";
    // The editor belongs to the team list page, so opening the list is enough to reach it.
    legion.open = toList;
    legion.window = [&]() -> eng::Node* {
        return panel() && panel()->getTeamList() ? panel()->getTeamList()->getLegion() : nullptr;
    };
    auto editor = [&] { return panel()->getTeamList()->getLegion(); };
    legion.commands.push_back({"297 team_pve|setgeneral", commandId(KvCommand::TeamPveSetGeneral),
                               [&] {
                                   GeneralModel* other = nullptr;
                                   // Takes the first general found among ids 2 to 9, and general 1
                                   // only if there is none, so that the choice differs from
                                   // general 1 whenever the roster allows it.
                                   for (int id = 2; id < 10 && !other; ++id)
                                       other = GeneralListModel::instance()->getGeneralModel(id);
                                   if (!other) other = GeneralListModel::instance()->getGeneralModel(1);
                                   editor()->onSelGeneralSel(other);
                               },
                               nullptr, 150});
    legion.commands.push_back({"298 team_pve|setgeneralpos", commandId(KvCommand::TeamPveSetGeneralPos),
                               [&] { editor()->onButtonClick(editor()->getPosButton()); }, nullptr, 150});
    legion.commands.push_back(
        {"300 team_pve|setsoldier", commandId(KvCommand::TeamPveSetSoldier),
         [&] { editor()->onSelSoldier(SoldierModelList::instance()->getSoldierModel(2)); }, nullptr, 150});
    run->run(legion);

    HostileWindow members;
    members.name = "team member page";
    members.open = toTeam;
    // Null on any page but the member page, even if the team display still exists, so a reply that
    // sends the player back to the list counts as the window being gone.
    members.window = [&]() -> eng::Node* {
        return panel() && panel()->getPage() == KvYangSanPanel::kMemberPage ? panel()->getTeamDisplay()
                                                                            : nullptr;
    };
    members.tidy = ended;
    // A poll that says the team is gone takes the panel back to its list, honestly.
    members.ends = KvTestKit::HostileEnd::OnHostileReply;
    auto display = [&] { return panel()->getTeamDisplay(); };
    // The same command as the stage page's join press, sent here with the arguments of the member
    // page's poll, so its replies meet the panel while a team is showing.
    members.commands.push_back({"288 team_pve|getdatainfo (poll)", commandId(KvCommand::TeamPveGetDataInfo),
                                [&] { model->postgetDataInfo(panel(), 0, 0, 20, 0, true); }, nullptr, 250});
    members.commands.push_back({"295 team_pve|randinvite", commandId(KvCommand::TeamPveRandInvite),
                                [&] { display()->onButtonClick(display()->getDisplay()->getInviteButton()); },
                                nullptr, 150});
    members.commands.push_back({"301 team_pve|startwar", commandId(KvCommand::TeamPveStartWar),
                                [&] { display()->onButtonClick(display()->getDisplay()->getFightButton()); },
                                [] { return &KvReportInfo::s_ReportInfo; }, 120});
    // A quit that succeeds leaves no team behind. The next opening goes through toTeam, which then
    // creates a new one.
    members.commands.push_back({"294 team_pve|quitteam", commandId(KvCommand::TeamPveQuitTeam),
                                [&] { display()->onButtonClick(display()->getDisplay()->getLeaveButton()); },
                                nullptr, 150});
    run->run(members);
    // Left until the last window has run, since the pages of all four share one scene and may ask
    // for the parts at any time before.
    removeLegionParts();
}

} // namespace
