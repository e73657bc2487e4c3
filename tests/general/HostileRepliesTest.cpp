// The generals and barracks windows fed hostile variants of their own commands' replies (members
// missing, wrong types, extreme numbers, huge lists): the roster, the info page with its dismissal and
// detail, recruiting, cultivation, training and its positions, heritage, the tactic altar, the
// consorts, the barracks with its legion, arms, science and soul tabs, and skill learning. No crash,
// no sanitizer report, no handler call over a second, and each window still in the tree or opened
// again.
#include "BarracksFixture.h"

#include "support/HostileReplyRun.h"

#include "frame/net/KvCommand.h"
#include "general/BatchCheckItem.h"
#include "general/EquipMakeItem.h"
#include "general/GEquipItem.h"
#include "general/GEquipListNode.h"
#include "general/GeneralBuyNode.h"
#include "general/GeneralDetail.h"
#include "general/GeneralEquipNode.h"
#include "general/GeneralHeritageInfoNode.h"
#include "general/GeneralHeritagePanel.h"
#include "general/GeneralInfoNode.h"
#include "general/GeneralPanel.h"
#include "general/GeneralRecruitNode.h"
#include "general/GeneralSoulItem.h"
#include "general/GeneralSoulNode.h"
#include "general/GeneralTrainNode.h"
#include "general/GeneralTrianPos.h"
#include "general/KvArmsNode.h"
#include "general/KvArmsTab.h"
#include "general/KvBeautyPanel.h"
#include "general/KvLegionPanel.h"
#include "general/KvLegionShow.h"
#include "general/KvLegionTab.h"
#include "general/KvSkillLearnItem.h"
#include "general/KvSkillLearnPanel.h"
#include "general/KvSkillLearnTab.h"
#include "general/KvSoulTab.h"
#include "general/KvTrainTab.h"
#include "general/RecruitItem.h"
#include "general/RecruitListNode.h"
#include "general/TacticalPanel.h"
#include "general/TrianPosInfo.h"
#include "model/BeautyModelList.h"
#include "model/CropModelList.h"
#include "model/Equip.h"
#include "model/GeneralListModel.h"
#include "model/PackList.h"
#include "model/SkillModelList.h"
#include "model/SoldierModelList.h"
#include "model/TacticalListModel.h"
#include "ui/KvButton.h"
#include "ui/KvEquipWindows.h"
#include "ui/KvPanelV2.h"

using namespace Korvane;
using KvTestKit::HostileReplyRun;
using KvTestKit::HostileWindow;

namespace {

// Each test describes its windows as HostileWindow records: how to open the window, how to find
// it, what to tidy, and which press or model call sends each command. It then hands them one after
// the other to the fixture's single HostileReplyRun. The lambdas look their window up in the scene
// at each call instead of keeping a pointer, because a window may be closed and opened again
// during a run. The models and UserData are singletons, so what one window's replies leave there
// is met by the next, and openers that depend on particular generals load the roster again.
// TearDown empties several of these singletons.
class HostileRepliesTest : public KvGeneralTest::BarracksFixture {
protected:
    void SetUp() override {
        BarracksFixture::SetUp();
        // Purchases go without their confirmation, so that a command is one press.
        SetFile::instance()->bnobuy = true;
        UserData::instance()->setVipLv(3);
        UserData::instance()->setOffer(3);
        // Made after the base has set up, since the run works on `world`, which this class does
        // not create itself.
        run = std::make_unique<HostileReplyRun>(world);
    }
    // The order runs from the outside in: open boxes and the run go first, then the scene is
    // emptied and stepped once, and only then are the models' listeners cleared, when no window is
    // left in the scene. The models outlive the test, so a listener left in one would point at a
    // window that is gone. The base comes last because m_scene is still used here.
    void TearDown() override {
        HostileReplyRun::closeBoxes();
        run.reset();
        m_scene->removeAllChildrenWithCleanup(true);
        eng::TestKit::step();
        TacticalListModel::instance()->clearData();
        TacticalListModel::instance()->listeners.clear();
        PackList::instance()->clearData();
        PackList::instance()->listeners.clear();
        BeautyModelList::instance()->listener = nullptr;
        SkillModelList::instance()->listener = nullptr;
        // Undoes the change made in SetUp; the settings object is a singleton and would carry the
        // value into later tests of the same process.
        SetFile::instance()->bnobuy = false;
        BarracksFixture::TearDown();
    }
    // Presses a button as a touch would: its own delegate hears it.
    static void press(KvButton* button) {
        // A null button, or one with no delegate, is passed over without an error. Callers can
        // therefore hand over a tip's button without checking that the tip came up; in that case
        // the press sends nothing.
        if (button && button->m_delegate) button->m_delegate->onButtonClick(button);
    }
    // Walks the scene's direct children and lets each match overwrite the one before, so the
    // latest in child order wins: with children A, B, C where A and C are of the type, C is
    // returned. Windows nested deeper are not found, classes derived from Window match as well,
    // and the result is null when there is none.
    template <class Window> Window* last() {
        Window* found = nullptr;
        for (eng::Node* child : m_scene->getChildren())
            if (auto* w = dynamic_cast<Window*>(child)) found = w;
        return found;
    }
    // Every such window but `keep`.
    template <class Window> void closeAll(const eng::Node* keep = nullptr) {
        // Loops over a copy of the child list, because removing a child changes the list being
        // walked. With the default null `keep` no window is spared.
        for (eng::Node* child :
             std::vector<eng::Node*>(m_scene->getChildren().begin(), m_scene->getChildren().end()))
            if (auto* w = dynamic_cast<Window*>(child))
                if (w != keep) w->removeFromParentAndCleanup(true);
        // One step after the removals, so that the scene has gone through a frame without the
        // closed windows before the caller continues.
        eng::TestKit::step();
    }
    // For nodes that are placed in the scene directly and have no show method called on them. The
    // reference from `new` is given up by autorelease and the scene holds the window from then on,
    // so nothing here deletes one. The drain lets the requests made on opening settle; an action
    // whose own request must still be under way cannot use this helper.
    template <class Window> void add(Window* window) {
        window->autorelease();
        m_scene->addChild(window);
        drain();
    }

    // The demo role's roster again: a hostile roster block of an earlier window may have replaced it.
    void freshRoster() {
        GeneralListModel::instance()->clearData();
        loadRoster();
    }

    // Made in SetUp and dropped in TearDown before the scene is emptied.
    std::unique_ptr<HostileReplyRun> run;
};

// Three windows in turn. The generals dialog and its info page share one opener, because the page
// lives inside the dialog; the recruiting page stands in the scene by itself.
TEST_F(HostileRepliesTest, TheGeneralsDialogItsInfoPageAndRecruiting) {
    loadRoster();
    auto dialog = [this] { return last<GeneralPanel>(); };
    HostileWindow roster;
    roster.name = "generals dialog";
    roster.open = [this] {
        auto* panel = new GeneralPanel();
        // ASSERT_TRUE leaves only the lambda it stands in. A failed init marks the test as failed,
        // but the run still gets control back, with no window opened.
        ASSERT_TRUE(panel->init(0, 0));
        panel->autorelease();
        panel->showInParent(m_scene, true);
        // The panels shown with `true` are given 0.3 seconds before the drain; those shown with
        // `false` in the other tests are drained at once.
        eng::TestKit::advance(0.3f);
        drain();
    };
    roster.window = [dialog]() -> eng::Node* { return dialog(); };
    // Sent through the model without a press, while the dialog is open to meet whatever the reply
    // does to the roster.
    roster.commands.push_back({"26 general|getgenerals", commandId(KvCommand::GeneralGetGenerals),
                               [] { GeneralListModel::instance()->getGenerals(); }, nullptr, 250});
    run->run(roster);

    HostileWindow info;
    info.name = "general info page";
    info.open = roster.open;
    // Gives null while no dialog is in the scene, so a closed dialog reads as a missing page and
    // is not dereferenced.
    info.window = [dialog]() -> eng::Node* { return dialog() ? dialog()->getInfoNode() : nullptr; };
    // Closes only the detail windows that the first command can bring up. The dialog has to stay,
    // since the page under test is part of it.
    info.tidy = [this] { closeAll<GeneralDetail>(); };
    // The page's handler is called directly with the page's own button. This skips the button's
    // delegate, unlike press(), and the page is looked up at the moment of the action, so it is
    // the one of the dialog now open.
    info.commands.push_back({"322 general|getgeneralinfo", commandId(KvCommand::GeneralGetGeneralInfo),
                             [dialog] {
                                 GeneralInfoNode* page = dialog()->getInfoNode();
                                 page->onButtonClick(page->getDetailButton());
                             },
                             nullptr, 200});
    info.commands.push_back({"30 general|dofire", commandId(KvCommand::GeneralDoFire),
                             [dialog] {
                                 GeneralInfoNode* page = dialog()->getInfoNode();
                                 page->onButtonClick(page->getFireButton());
                             },
                             nullptr, 150});
    run->run(info);

    HostileWindow recruit;
    recruit.name = "recruiting page";
    recruit.open = [this] {
        auto* page = new GeneralRecruitNode();
        ASSERT_TRUE(page->init());
        add(page);
    };
    recruit.window = [this]() -> eng::Node* { return last<GeneralRecruitNode>(); };
    recruit.commands.push_back({"24 general|getcanhavelist", commandId(KvCommand::GeneralGetCanHaveList),
                                [this] { last<GeneralRecruitNode>()->initGetCanHaveList(); }, nullptr, 250});
    recruit.commands.push_back({"45 general|dorecruit", commandId(KvCommand::GeneralDoRecruit),
                                [this] {
                                    GeneralRecruitNode* page = last<GeneralRecruitNode>();
                                    // Takes the first item of the first list that has one, then
                                    // returns from the lambda, so one try recruits at most one
                                    // general. With lists of 0 and 2 items it is the second list's
                                    // first item; when all are empty, nothing is sent.
                                    for (RecruitListNode* list : page->getLists())
                                        for (RecruitItem* item : list->getItems()) {
                                            page->onRecruitListSel(item, false);
                                            return;
                                        }
                                },
                                nullptr, 200});
    run->run(recruit);
}

// The three openers reload the roster because their windows work with fixed generals: 1 for
// cultivation, 2 for training, 1 and 3 for heritage. A hostile roster block could have removed any
// of them.
TEST_F(HostileRepliesTest, CultivationTrainingAndHeritage) {
    loadRoster();
    HostileWindow buy;
    buy.name = "cultivation page";
    auto page = [this] { return last<GeneralBuyNode>(); };
    buy.open = [this] {
        freshRoster();
        auto* node = new GeneralBuyNode();
        ASSERT_TRUE(node->init());
        add(node);
        // The page gets its general only after it is in the scene. General 1 is there to be found
        // because freshRoster() ran at the top of the opener.
        node->setRes(GeneralListModel::instance()->getGeneralModel(1));
    };
    buy.window = [page]() -> eng::Node* { return page(); };
    buy.commands.push_back({"41 general|getbuyattribute", commandId(KvCommand::GeneralGetBuyAttribute),
                            [page] { page()->onButtonClick(page()->getCultivate()); }, nullptr, 200});
    buy.commands.push_back({"43 general|usebuy", commandId(KvCommand::GeneralUseBuy),
                            [page] {
                                // Accepting needs a cultivation result to act on, so each try
                                // cultivates first and steps until the channel is idle. Without
                                // the wait the accept would be pressed while the first command was
                                // still under way. The page is looked up again for the second
                                // press, as the steps between may have changed the scene.
                                page()->onButtonClick(page()->getCultivate());
                                HostileReplyRun::stepUntil(HostileReplyRun::channelIdle);
                                page()->onButtonClick(page()->getAccept());
                            },
                            nullptr, 150});
    buy.commands.push_back({"42 general|cancelbuy", commandId(KvCommand::GeneralCancelBuy),
                            [page] {
                                // The same two steps as for accepting: each try makes its own
                                // cultivation and does not count on one left by an earlier try.
                                page()->onButtonClick(page()->getCultivate());
                                HostileReplyRun::stepUntil(HostileReplyRun::channelIdle);
                                page()->onButtonClick(page()->getCancel());
                            },
                            nullptr, 150});
    buy.commands.push_back({"44 general|dobatchbuyattribute",
                            commandId(KvCommand::GeneralDoBatchBuyAttribute),
                            [page] {
                                // The box is pressed only while it is unchecked. On a repeated try
                                // it may still be checked from the last one, and another press
                                // could clear it and leave the batch with nothing chosen.
                                BatchCheckItem* first = page()->getBatchCheck(0);
                                if (!first->isChecked()) first->onButtonClick(first->getButton());
                                page()->onButtonClick(page()->getBatchButton());
                            },
                            nullptr, 200});
    // Called without a `keep`, so each KvPanelV2 directly in the scene is closed, whichever
    // command brought it up.
    buy.tidy = [this] { closeAll<KvPanelV2>(); };
    run->run(buy);

    HostileWindow train;
    train.name = "training page";
    auto trainPage = [this] { return last<GeneralTrainNode>(); };
    train.open = [this] {
        freshRoster();
        auto* node = new GeneralTrainNode();
        ASSERT_TRUE(node->init());
        add(node);
    };
    train.window = [trainPage]() -> eng::Node* { return trainPage(); };
    train.commands.push_back({"38 general|dotrain", commandId(KvCommand::GeneralDoTrain),
                              [trainPage] { trainPage()->onButtonClick(trainPage()->getCoinButton()); },
                              nullptr, 150});
    // A page made afresh asks for the records; it is not left to settle before the probe sees the request.
    train.commands.push_back({"34 general|gettraininfo", commandId(KvCommand::GeneralGetTrainInfo),
                              [this] {
                                  // The old page goes first, so that trainPage() can only find the
                                  // new one afterwards. The node is added by hand because add()
                                  // would drain.
                                  closeAll<GeneralTrainNode>();
                                  auto* node = new GeneralTrainNode();
                                  ASSERT_TRUE(node->init());
                                  node->autorelease();
                                  m_scene->addChild(node);
                              },
                              nullptr, 250});
    train.commands.push_back({"36 general|doovertrain", commandId(KvCommand::GeneralDoOverTrain),
                              [trainPage] {
                                  // The selection is built here and given straight to the page's
                                  // handler, so no button of a position has to be pressed.
                                  trainPage()->onTrianPosSel(TrianPosInfo{TrianPosInfo::kSendAway, 1});
                              },
                              nullptr, 150});
    train.commands.push_back({"37 general|dostarttrain", commandId(KvCommand::GeneralDoStartTrain),
                              [this, trainPage] {
                                  // Hostile roster blocks of the earlier commands may have taken general 2
                                  // away.
                                  freshRoster();
                                  // Three steps in the order a player would cause them: the page
                                  // hears the select button of position 2, the position hears its
                                  // own choose button, and the page is then told the general. The
                                  // last call takes the place of a pick in a list, so the test
                                  // does not depend on what a chooser shows.
                                  GeneralTrianPos* second = trainPage()->getPosition(2);
                                  trainPage()->onButtonClick(second->getSelectButton());
                                  second->onButtonClick(second->getChooseButton());
                                  trainPage()->onGeneralSelect(
                                      GeneralListModel::instance()->getGeneralModel(2));
                              },
                              nullptr, 150});
    // Here the position, not the page, hears the press, and it is also named as the command's
    // delegate. That delegate is given as a lambda, so that after a reopening it is the position
    // of the present page.
    train.commands.push_back({"39 general|douplvtrainpos", commandId(KvCommand::GeneralDoUpLvTrainPos),
                              [trainPage] {
                                  GeneralTrianPos* first = trainPage()->getPosition(1);
                                  first->onButtonClick(first->getUpButton());
                              },
                              [trainPage]() -> KvHttpPost1Delegate* { return trainPage()->getPosition(1); },
                              150});
    train.tidy = [this] { closeAll<KvPanelV2>(); };
    run->run(train);

    HostileWindow heritage;
    heritage.name = "heritage window";
    auto window = [this] { return last<GeneralHeritagePanel>(); };
    heritage.open = [this] {
        freshRoster();
        auto* panel = new GeneralHeritagePanel();
        // The panel is opened for general 1, while the actions below pick general 3 on the
        // receiver, so two different generals take part.
        ASSERT_TRUE(panel->init(1));
        panel->autorelease();
        panel->showInScene(true);
        eng::TestKit::advance(0.3f);
        drain();
    };
    heritage.window = [window]() -> eng::Node* { return window(); };
    // A heritage done closes the window.
    heritage.ends = KvTestKit::HostileEnd::OnAnyReply;
    // Choosing a general on the receiver is what sends this request, and the receiver is named as
    // its delegate in place of the window.
    heritage.commands.push_back(
        {"28 general|getheritageinfo", commandId(KvCommand::GeneralGetHeritageInfo),
         [window] {
             window()->getReceiver()->onGeneralSelect(GeneralListModel::instance()->getGeneralModel(3));
         },
         [window]() -> KvHttpPost1Delegate* { return window()->getReceiver(); }, 200});
    heritage.commands.push_back({"29 general|doheritage", commandId(KvCommand::GeneralDoHeritage),
                                 [window] {
                                     // Choosing the receiving general sends the info request
                                     // first, so the channel must be idle again before the
                                     // heritage button is pressed. Otherwise the press would come
                                     // while that reply was still awaited.
                                     window()->getReceiver()->onGeneralSelect(
                                         GeneralListModel::instance()->getGeneralModel(3));
                                     HostileReplyRun::stepUntil(HostileReplyRun::channelIdle);
                                     window()->onButtonClick(window()->getHeritageButton());
                                 },
                                 nullptr, 150});
    run->run(heritage);
}

TEST_F(HostileRepliesTest, TheEquipmentPage) {
    // The equipment folder's piece tip, which this program does not link: a panel with one button.
    KvEquipWindows::tips().install(KvEquipWindows::kWindow, [](Equip* piece) {
        // Autorelease stands before init, so the early return on a failed init does not leak the
        // panel; the tip then goes back as it was created.
        KvEquipWindows::Tip tip;
        auto* panel = new KvPanelV2();
        panel->autorelease();
        if (!panel->init("tip", eng::Size(300, 200))) return tip;
        // One button takes one of two roles. A piece whose getGId() is nonzero gets it as takeOff,
        // a piece with 0 gets it as putOn. With a value of 1, for example, only takeOff is set, so
        // a press meant for putOn has no button from this tip.
        KvButton* button = KvButton::getCommonButtonV2("b", 65538, "com_click.wav");
        panel->getContent()->addChild(button);
        (piece->getGId() ? tip.takeOff : tip.putOn) = button;
        tip.panel = panel;
        return tip;
    });
    loadRoster();
    // The pack is asked for and drained before any page is opened, so its pieces are already in
    // the model when the page's grid is made.
    PackList::instance()->getItemsInfo();
    drain();
    auto page = [this] { return last<GeneralEquipNode>(); };
    HostileWindow equip;
    equip.name = "general equipment page";
    equip.open = [this] {
        auto* node = new GeneralEquipNode();
        ASSERT_TRUE(node->init());
        add(node);
        node->setRes(GeneralListModel::instance()->getGeneralModel(1), true);
    };
    equip.window = [page]() -> eng::Node* { return page(); };
    equip.tidy = [this] { closeAll<KvPanelV2>(); };
    // A piece put on or taken off is not in its place any more: these go once on loopback.
    equip.commands.push_back({"31 package|douseequipment", commandId(KvCommand::PackageDoUseEquipment),
                              [page] {
                                  GeneralEquipNode* p = page();
                                  // Item 0 exists only in a grid that is not empty; with an empty
                                  // one the try sends nothing.
                                  if (p->getGrid()->getItems().empty()) return;
                                  // The piece is pressed first because that brings up the tip, and
                                  // the tip holds the button for the second press. In the opposite
                                  // order there would be no button of this piece's tip to press.
                                  press(p->getGrid()->getItems()[0]->getButton());
                                  press(p->getTipPutOn());
                              },
                              nullptr, 200, 0});
    equip.commands.push_back({"32 package|dounuseequipment", commandId(KvCommand::PackageDoUnuseEquipment),
                              [page] {
                                  GeneralEquipNode* p = page();
                                  // Looks through slots 0 to 5 for the first one that holds a
                                  // piece and stops there. If 0 and 1 are empty and 2 is filled,
                                  // slot 2 is pressed and the return keeps the later ones
                                  // untouched, so a try takes off at most one piece. With six
                                  // empty slots nothing is sent.
                                  for (int slot = 0; slot < 6; ++slot) {
                                      if (!p->getSlotItem(slot)) continue;
                                      press(p->getSlotItem(slot)->getButton());
                                      press(p->getTipTakeOff());
                                      return;
                                  }
                              },
                              nullptr, 200, 0});
    run->run(equip);
    KvEquipWindows::tips().remove(KvEquipWindows::kWindow);
}

TEST_F(HostileRepliesTest, TheSoulPage) {
    loadRoster();
    auto page = [this] { return last<GeneralSoulNode>(); };
    HostileWindow souls;
    souls.name = "general soul page";
    souls.open = [this] {
        auto* node = new GeneralSoulNode();
        ASSERT_TRUE(node->init());
        add(node);
        node->setRes(GeneralListModel::instance()->getGeneralModel(1), true);
        // add() drained before the general was set, so whatever setRes() asks for needs a drain of
        // its own.
        drain();
    };
    souls.window = [page]() -> eng::Node* { return page(); };
    souls.commands.push_back({"65 tactical|gettacticalsinfo", commandId(KvCommand::TacticalGetTacticalsInfo),
                              [] { TacticalListModel::instance()->getTacticalsInfo(); }, nullptr, 250});
    // Taking the first slot off asks first; once off, it cannot be taken off again.
    souls.commands.push_back({"67 package|dounusetactical", commandId(KvCommand::PackageDoUnuseTactical),
                              [page] {
                                  // This press sends nothing yet: it brings up the question that
                                  // the loop below answers.
                                  page()->onButtonClick(page()->getSlot(1)->getButton());
                                  // The list can also hold dialogs that are closing or no longer
                                  // in the tree, so the first one that has a parent and is not
                                  // closing is taken as the question. If none is found, the
                                  // command is not sent.
                                  for (KvDialog* d : KvDialog::s_allDialogs)
                                      if (d->getParent() && !d->isClosing()) {
                                          // The answer, button 0, goes straight to the page's
                                          // handler and not through the dialog, so the dialog is
                                          // removed by hand afterwards. The break must follow at
                                          // once, because the removal may change the list this
                                          // loop is walking.
                                          page()->onDialogButtonClick(d, 0);
                                          d->removeFromParentAndCleanup(true);
                                          break;
                                      }
                              },
                              nullptr, 150, 0});
    run->run(souls);
}

TEST_F(HostileRepliesTest, TheTacticAltarAndTheConsorts) {
    loadRoster();
    HostileWindow altar;
    altar.name = "tactic altar";
    auto panel = [this] { return last<TacticalPanel>(); };
    altar.open = [] {
        auto* node = new TacticalPanel();
        ASSERT_TRUE(node->init());
        node->autorelease();
        node->showInScene(false);
        drain();
    };
    altar.window = [panel]() -> eng::Node* { return panel(); };
    altar.commands.push_back({"64 tactical|getstudy", commandId(KvCommand::TacticalGetStudy),
                              [this] {
                                  // The request for the study comes from a panel being opened, so
                                  // the old panel is closed and a new one shown. Unlike the opener
                                  // this does not drain, which leaves the request for the run to
                                  // catch.
                                  closeAll<TacticalPanel>();
                                  auto* node = new TacticalPanel();
                                  node->init();
                                  node->autorelease();
                                  node->showInScene(false);
                              },
                              nullptr, 250});
    altar.commands.push_back({"61 tactical|dostudy", commandId(KvCommand::TacticalDoStudy),
                              [panel] { panel()->onButtonClick(panel()->getWorshipButton()); }, nullptr,
                              200});
    // The reset has no button named after it: it is sent by the one that getSellButton() returns.
    altar.commands.push_back({"60 tactical|doresettemp", commandId(KvCommand::TacticalDoResetTemp),
                              [panel] { panel()->onButtonClick(panel()->getSellButton()); }, nullptr, 150});
    run->run(altar);

    HostileWindow consorts;
    consorts.name = "consorts window";
    auto beauty = [this] { return last<KvBeautyPanel>(); };
    consorts.open = [] {
        auto* node = new KvBeautyPanel();
        ASSERT_TRUE(node->init());
        node->autorelease();
        node->showInScene(false);
        drain();
    };
    consorts.window = [beauty]() -> eng::Node* { return beauty(); };
    // The window is handed to the model together with the request, so it is looked up at this
    // moment; one kept from an earlier opening might be gone.
    consorts.commands.push_back({"312 beauty|getbeautylist", commandId(KvCommand::BeautyGetBeautyList),
                                 [beauty] { BeautyModelList::instance()->getSevData(beauty(), 0); }, nullptr,
                                 250});
    consorts.commands.push_back({"309 beauty|chat", commandId(KvCommand::BeautyChat),
                                 [beauty] {
                                     // There may be no chat button, depending on what the window
                                     // has been given to show. The try then sends nothing.
                                     if (beauty()->getChatButton())
                                         beauty()->onButtonClick(beauty()->getChatButton());
                                 },
                                 nullptr, 150});
    run->run(consorts);
}

TEST_F(HostileRepliesTest, TheBarracksItsTabsAndSkillLearning) {
    loadRoster();
    auto barracks = [this] { return last<KvLegionPanel>(); };
    // Builds an opener for one tab of the barracks, so that four windows can share the code. The
    // inner lambda must capture `tab` by value, since it runs long after openAt has returned and
    // its parameter is gone.
    auto openAt = [](int tab) {
        return [tab] {
            auto* panel = new KvLegionPanel();
            ASSERT_TRUE(panel->init(tab));
            panel->autorelease();
            panel->showInScene(false);
            drain();
        };
    };
    HostileWindow legions;
    legions.name = "barracks legion tab";
    legions.open = openAt(KvLegionPanel::Legions);
    // The window watched is the tab inside the barracks panel, not the panel. It is null while no
    // barracks is open.
    legions.window = [barracks]() -> eng::Node* { return barracks() ? barracks()->getLegionTab() : nullptr; };
    // The panels a reply opened over the barracks, which is one too.
    legions.tidy = [this, barracks] { closeAll<KvPanelV2>(barracks()); };
    // Goes through the barracks and its legion tab without null checks, so it is meant for the
    // actions, which need the window open.
    auto show = [barracks] { return barracks()->getLegionTab()->getShow(); };
    legions.commands.push_back({"109 corps|getmembers", commandId(KvCommand::CorpsGetMembers),
                                [] { CropModelList::instance()->sendGetSevData(); }, nullptr, 250});
    legions.commands.push_back({"153 corps|setgeneralpos", commandId(KvCommand::CorpsSetGeneralPos),
                                [show] { show()->onButtonClick(show()->getPositionButton()); }, nullptr,
                                150});
    legions.commands.push_back({"323 soldier|getsolwarinfo", commandId(KvCommand::SoldierGetSolWarInfo),
                                [show] { show()->onButtonClick(show()->getDetailButton()); }, nullptr, 200});
    run->run(legions);

    HostileWindow arms;
    arms.name = "barracks arms tab";
    arms.open = openAt(KvLegionPanel::Arms);
    arms.window = [barracks]() -> eng::Node* {
        return barracks() ? barracks()->getPageNode(KvLegionPanel::Arms) : nullptr;
    };
    // getPageNode() returns a general node, and the cast gives access to the cards and the tab's
    // handler. The cast yields null if the page is of another type.
    auto armsTab = [barracks] {
        return dynamic_cast<KvArmsTab*>(barracks()->getPageNode(KvLegionPanel::Arms));
    };
    arms.commands.push_back({"110 soldier|getsoldierinfo", commandId(KvCommand::SoldierGetSoldierInfo),
                             [] { SoldierModelList::instance()->sendGetSevData(); }, nullptr, 250});
    // The same call as for the command above. One sendGetSevData() is expected to send both
    // requests, and the command id alone decides which of the two replies is being replaced.
    arms.commands.push_back({"111 soldier|getsoldierscience", commandId(KvCommand::SoldierGetSoldierScience),
                             [] { SoldierModelList::instance()->sendGetSevData(); }, nullptr, 200});
    arms.commands.push_back({"154 soldier|doaddsoldier", commandId(KvCommand::SoldierDoAddSoldier),
                             [armsTab] {
                                 KvArmsTab* tab = armsTab();
                                 // back() is valid only when there are cards, and a hostile
                                 // soldier list may leave none. Otherwise the last card's unlock
                                 // button is used.
                                 if (!tab->getCards().empty())
                                     tab->onButtonClick(tab->getCards().back()->getUnlockButton());
                             },
                             nullptr, 150});
    run->run(arms);

    HostileWindow science;
    science.name = "barracks science tab";
    science.open = openAt(KvLegionPanel::Science);
    science.window = [barracks]() -> eng::Node* {
        return barracks() ? barracks()->getPageNode(KvLegionPanel::Science) : nullptr;
    };
    science.commands.push_back({"161 soldier|uplvscience", commandId(KvCommand::SoldierUpLvScience),
                                [barracks] {
                                    auto* tab = dynamic_cast<KvTrainTab*>(
                                        barracks()->getPageNode(KvLegionPanel::Science));
                                    tab->onButtonClick(tab->getTrainButton());
                                },
                                nullptr, 150});
    run->run(science);

    HostileWindow souls;
    souls.name = "barracks soul tab";
    souls.open = openAt(KvLegionPanel::Souls);
    souls.window = [barracks]() -> eng::Node* {
        return barracks() ? barracks()->getPageNode(KvLegionPanel::Souls) : nullptr;
    };
    souls.tidy = [this, barracks] { closeAll<KvPanelV2>(barracks()); };
    souls.commands.push_back({"162 soldier|getsoldiersoul", commandId(KvCommand::SoldierGetSoldierSoul),
                              [barracks] {
                                  // The tab itself goes along with the request, so it is fetched
                                  // from the barracks open at this moment.
                                  SoldierModelList::instance()->getSoldierSoul(dynamic_cast<KvSoulTab*>(
                                      barracks()->getPageNode(KvLegionPanel::Souls)));
                              },
                              nullptr, 250});
    run->run(souls);

    HostileWindow learning;
    learning.name = "skill learning";
    auto learnTab = [this] {
        // The tab belongs to the panel, so no panel means no tab, and null tells the run that the
        // window is gone.
        return last<KvSkillLearnPanel>() ? last<KvSkillLearnPanel>()->getTab() : nullptr;
    };
    learning.open = [] {
        // Set on each opening and before the panel is made, so the tab starts from these amounts
        // even if an earlier reply or a learnt skill has changed them. The offer of 30 replaces
        // the 3 from SetUp.
        UserData::instance()->setOffer(30);
        UserData::instance()->setPrestige(200);
        UserData::instance()->setSkillPoint(5);
        auto* panel = new KvSkillLearnPanel();
        ASSERT_TRUE(panel->init(SkillModelList::instance()->getSkillModel(2)));
        panel->autorelease();
        panel->showInScene(false);
        drain();
    };
    learning.window = [learnTab]() -> eng::Node* { return learnTab(); };
    learning.commands.push_back({"155 skill|getskillinfo", commandId(KvCommand::SkillGetSkillInfo),
                                 [] { SkillModelList::instance()->sendGetSevData(); }, nullptr, 250});
    learning.commands.push_back({"156 skill|learnskill", commandId(KvCommand::SkillLearnSkill),
                                 [learnTab] {
                                     // The opener shows skill 2, and for it the learn button is
                                     // expected to send the learning command. The same button
                                     // serves the next command with another skill.
                                     KvSkillLearnTab* tab = learnTab();
                                     tab->onButtonClick(tab->getLearnButton());
                                 },
                                 nullptr, 150});
    learning.commands.push_back({"157 skill|upskilllv", commandId(KvCommand::SkillUpSkillLv),
                                 [this, learnTab] {
                                     // A learnt skill with points to spend, on a tab made for it.
                                     SkillModel* learnt = SkillModelList::instance()->getSkillModel(1);
                                     // The level is written straight into the shared model, so
                                     // skill 1 counts as learnt without a reply from the server.
                                     // It is set again on each try, because a hostile reply may
                                     // have changed it.
                                     learnt->lv = 1;
                                     UserData::instance()->setSkillPoint(50);
                                     // The panel for skill 2 has to go before the new one comes,
                                     // so that learnTab() below can only mean the tab for skill 1.
                                     closeAll<KvSkillLearnPanel>();
                                     auto* panel = new KvSkillLearnPanel();
                                     ASSERT_TRUE(panel->init(learnt));
                                     panel->autorelease();
                                     panel->showInScene(false);
                                     // The learn button again, but with the skill at level 1 it is
                                     // the upgrade that is expected to be sent. It is pressed
                                     // without a drain after the panel is shown.
                                     learnTab()->onButtonClick(learnTab()->getLearnButton());
                                 },
                                 nullptr, 150});
    run->run(learning);
}

} // namespace
