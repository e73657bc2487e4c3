#include "general/GeneralSeams.h"

#include "general/GeneralEquipSoulNode.h"
#include "general/GeneralPanel.h"
#include "general/GeneralRosterRelay.h"
#include "general/KvBeautyPanel.h"
#include "general/KvLegionPanel.h"
#include "general/KvSkillLearnPanel.h"
#include "general/TacticalPanel.h"
#include "home/KvHubSeams.h"
#include "home/KvMenuWindows.h"
#include "ui/KvGeneralRoster.h"
#include "ui/KvTacticIcons.h"

#include <utility>

namespace Korvane {

void installGeneralSeams() {
    KvTacticIcons::icons().install(KvTacticIcons::kIcon,
                                   [](int tacticId) { return GeneralEquipSoulNode::getInfoNode(tacticId); });
    // The forging window's roster and its way to the generals window.
    KvGeneralRoster::rosters().install(KvGeneralRoster::kRoster, [](KvGeneralRoster::Chosen chosen) {
        KvGeneralRoster::Roster roster;
        GeneralRosterRelay* relay = GeneralRosterRelay::create(std::move(chosen));
        if (!relay) return roster;
        roster.node = relay;
        roster.show = [relay] { relay->show(); };
        roster.choose = [relay](int row) { relay->choose(row); };
        return roster;
    });
    KvGeneralRoster::windows().install(KvGeneralRoster::kRoster, [](int page, int row) {
        auto* panel = new GeneralPanel();
        if (!panel->init(page, row)) return panel->release();
        panel->autorelease();
        panel->showInScene(true);
    });
    KvHubSeams::Openers& openers = KvHubSeams::openers();
    const int generalPages[][2] = {{KvHubSeams::kGeneral, 0},        {KvHubSeams::kGeneralEquip, 1},
                                   {KvHubSeams::kGeneralRecruit, 2}, {KvHubSeams::kGeneralBuy, 3},
                                   {KvHubSeams::kGeneralTrain, 4},   {KvHubSeams::kGeneralSoul, 5}};
    for (const auto& entry : generalPages) {
        const int page = entry[1];
        openers.install(entry[0], [page](KvFirstScene* hub) {
            auto* panel = new GeneralPanel();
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
        panel->m_otherUid = uid;
        if (!panel->init()) return panel->release();
        panel->autorelease();
        panel->showInScene(true);
    });
}

} // namespace Korvane
