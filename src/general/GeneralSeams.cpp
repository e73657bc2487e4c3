/*
 * Registers the factories and openers through which other layers reach this folder's pickers,
 * cells and windows by key, without naming their classes. Installing only stores the lambdas; a
 * panel or cell is built when its lambda is called. Pickers answer whether they opened, cell
 * factories hand back a plain node, and a matching show function later fills that node. Windows
 * opened from the hub go through showMenuWindow, while those opened without a hub show themselves
 * in the scene.
 */
#include "general/GeneralSeams.h"

#include "general/GeneralEquipSoulNode.h"
#include "general/GeneralPanel.h"
#include "general/GeneralRosterRelay.h"
#include "general/KvBeautyPanel.h"
#include "general/KvLegionPanel.h"
#include "general/KvLegionSkillNode.h"
#include "general/KvSelGeneralNode.h"
#include "general/KvSelGeneralPanel.h"
#include "general/KvSelSkillPanel.h"
#include "general/KvSelSoldierPanel.h"
#include "general/KvSkillLearnPanel.h"
#include "general/TacticalPanel.h"
#include "home/KvHubSeams.h"
#include "home/KvLegionSeams.h"
#include "home/KvMenuWindows.h"
#include "ui/KvButton.h"
#include "ui/KvGeneralRoster.h"
#include "ui/KvTacticIcons.h"

#include <utility>

namespace Korvane {

namespace {

void installLegionParts() {
    using Ask = KvLegionSeams::PickerAsk;
    KvLegionSeams::Pickers& pickers = KvLegionSeams::pickers();
    pickers.install(KvLegionSeams::kSoldierPicker, [](const Ask& ask) {
        auto* picker = new KvSelSoldierPanel();
        // Autoreleased before init, so that the early return after a failed init needs no release
        // of its own. The other two pickers follow the same order.
        picker->autorelease();
        picker->m_delegate = ask.soldiers;
        if (!picker->init(ask.soldier)) return false;
        picker->showInScene(true);
        return true;
    });
    pickers.install(KvLegionSeams::kSkillPicker, [](const Ask& ask) {
        auto* picker = new KvSelSkillPanel();
        picker->autorelease();
        // The excluded skills are passed by address and so point into the caller's ask.
        if (!picker->init(ask.slot, ask.profession, ask.skill, &ask.exclude)) return false;
        picker->m_delegate = ask.skills;
        picker->showInScene(true);
        return true;
    });
    pickers.install(KvLegionSeams::kGeneralPicker, [](const Ask& ask) {
        auto* picker = new KvSelGeneralPanel();
        picker->autorelease();
        picker->m_delegate = ask.generals;
        if (!picker->init(ask.mode)) return false;
        picker->showInScene(true);
        return true;
    });
    KvLegionSeams::skillSlots().install(KvLegionSeams::kPart,
                                        [](KvButtonDelegate* delegate, KvButton** button) -> eng::Node* {
                                            KvLegionSkillNode* slot = KvLegionSkillNode::create();
                                            if (!slot) return nullptr;
                                            // Clicks on the slot go straight to the caller's
                                            // delegate. The inner button is also handed out,
                                            // because the caller sees the slot only as a plain
                                            // node; a caller that does not need it passes null.
                                            slot->getButton()->m_delegate = delegate;
                                            if (button) *button = slot->getButton();
                                            return slot;
                                        });
    KvLegionSeams::skillSlotShows().install(KvLegionSeams::kPart,
                                            [](eng::Node* node, SkillModel* skill, bool locked) {
                                                // The slot comes back as a plain node, so its type
                                                // is checked here; null or a node of another type is
                                                // ignored.
                                                auto* slot = dynamic_cast<KvLegionSkillNode*>(node);
                                                if (!slot) return;
                                                // The lock shows its own picture: the skill comes after it.
                                                slot->setLock(locked);
                                                slot->setSkill(skill);
                                            });
    KvLegionSeams::generalCells().install(KvLegionSeams::kPart, [](KvButtonDelegate* delegate) -> eng::Node* {
        KvSelGeneralNode* cell = KvSelGeneralNode::create();
        // A cell that could not be made is returned as null, so the caller has to check the
        // result.
        if (cell && cell->m_button) cell->m_button->m_delegate = delegate;
        return cell;
    });
    KvLegionSeams::generalCellShows().install(KvLegionSeams::kPart,
                                              [](eng::Node* node, GeneralModel* general) {
                                                  if (auto* cell = dynamic_cast<KvSelGeneralNode*>(node))
                                                      cell->setRes(general);
                                              });
}

} // namespace

void installGeneralSeams() {
    installLegionParts();
    KvTacticIcons::icons().install(KvTacticIcons::kIcon,
                                   [](int tacticId) { return GeneralEquipSoulNode::getInfoNode(tacticId); });
    // The forging window's roster and its way to the generals window.
    KvGeneralRoster::rosters().install(KvGeneralRoster::kRoster, [](KvGeneralRoster::Chosen chosen) {
        KvGeneralRoster::Roster roster;
        GeneralRosterRelay* relay = GeneralRosterRelay::create(std::move(chosen));
        // Without a relay the roster goes back just as it was constructed, with neither show nor
        // choose set.
        if (!relay) return roster;
        roster.node = relay;
        // Both callbacks hold the relay as a raw pointer and add no reference, so they may be
        // called only while the node is alive.
        roster.show = [relay] { relay->show(); };
        roster.choose = [relay](int row) { relay->choose(row); };
        return roster;
    });
    KvGeneralRoster::windows().install(KvGeneralRoster::kRoster, [](int page, int row) {
        auto* panel = new GeneralPanel();
        // The panel is not in the autorelease pool yet, so the reference from new is dropped by
        // hand when init fails. Moving autorelease above this check would mean dropping that
        // release, or the panel would be released twice.
        if (!panel->init(page, row)) return panel->release();
        panel->autorelease();
        panel->showInScene(true);
    });
    KvHubSeams::Openers& openers = KvHubSeams::openers();
    // Pairs of hub key and page: all six keys open the same window and differ only in the page it
    // starts on, so kGeneralBuy starts on page 3. The row is 0 for each.
    const int generalPages[][2] = {{KvHubSeams::kGeneral, 0},        {KvHubSeams::kGeneralEquip, 1},
                                   {KvHubSeams::kGeneralRecruit, 2}, {KvHubSeams::kGeneralBuy, 3},
                                   {KvHubSeams::kGeneralTrain, 4},   {KvHubSeams::kGeneralSoul, 5}};
    for (const auto& entry : generalPages) {
        // Copied into a local so that the stored lambda holds the number itself. A reference to
        // entry would dangle once this function returns, long before the menu is used.
        const int page = entry[1];
        openers.install(entry[0], [page](KvFirstScene* hub) {
            auto* panel = new GeneralPanel();
            // init runs while the arguments are evaluated, so showMenuWindow receives the panel
            // together with the outcome, also when init failed.
            showMenuWindow(hub, panel, panel->init(page, 0), KvMenuShow::InPlace, true);
        });
    }
    const int legionPages[][2] = {
        {KvHubSeams::kLegion, 0}, {KvHubSeams::kSoldier, 1}, {KvHubSeams::kSoldierTrain, 2}};
    for (const auto& entry : legionPages) {
        const int page = entry[1];
        openers.install(entry[0], [page](KvFirstScene* hub) {
            auto* panel = new KvLegionPanel();
            showMenuWindow(hub, panel, panel->init(page), KvMenuShow::InPlace, true);
        });
    }
    openers.install(KvHubSeams::kSkills, [](KvFirstScene* hub) {
        auto* panel = new KvSkillLearnPanel();
        showMenuWindow(hub, panel, panel->init(nullptr), KvMenuShow::InScene, true);
    });
    openers.install(KvHubSeams::kTactics, [](KvFirstScene* hub) {
        auto* panel = new TacticalPanel();
        // The altar opens inside the menu, over a black cover of its own.
        showMenuWindow(hub, panel, panel->init(), KvMenuShow::InPlace, false);
    });
    openers.install(KvHubSeams::kConsorts, [](KvFirstScene* hub) {
        auto* panel = new KvBeautyPanel();
        showMenuWindow(hub, panel, panel->init(), KvMenuShow::InScene, true);
    });
    KvHubSeams::playerWindows().install(KvHubSeams::kConsorts, [](int uid) {
        auto* panel = new KvBeautyPanel();
        // Set before init, so that the panel already knows whose consorts it is for while it
        // builds itself.
        panel->m_otherUid = uid;
        if (!panel->init()) return panel->release();
        panel->autorelease();
        panel->showInScene(true);
    });
}

} // namespace Korvane
