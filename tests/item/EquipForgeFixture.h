// Shared set-up of the forging window tests: the trade fixture's demo world with the role logged in
// (whose bag holds eight strengthening stones and six re-roll stones),
// the frames the forging screens name, and a stand-in for the generals folder's roster (this program
// links no generals screens): a plain node whose rows are the generals model's, in its order, telling
// the window as the real roster does. The generals window opener only records its calls.
#pragma once

#include "ItemTestFixture.h"

#include "item/EquipPanel.h"
#include "model/Equip.h"
#include "model/EquipList.h"
#include "model/GeneralListModel.h"
#include "model/GeneralModel.h"
#include "model/PackList.h"
#include "model/ResourceListModel.h"
#include "model/UpItemInfo.h"
#include "ui/KvGeneralRoster.h"

#include "engine/AutoreleasePool.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace KvItemTest {

class EquipForgeFixture : public ItemTestFixture {
protected:
    void SetUp() override {
        ItemTestFixture::SetUp();
        for (const char* name : {"common_selected.png", "common_unselected.png", "com_tab_normal.png",
                                 "com_tab_choose.png", "com_tab_disable.png", "com_op_talent.png"})
            addFrame(name, 40, 20);
        openedWindows.clear();
        Korvane::KvGeneralRoster::rosters().install(
            Korvane::KvGeneralRoster::kRoster, [](Korvane::KvGeneralRoster::Chosen chosen) {
                Korvane::KvGeneralRoster::Roster roster;
                roster.node = eng::Node::create();
                roster.show = [] {};
                roster.choose = [chosen](int row) {
                    std::vector<Korvane::GeneralModel*> list =
                        Korvane::GeneralListModel::instance()->getGeneralList();
                    if (list.empty()) return;
                    const int at = std::min<int>(std::max(row, 0), static_cast<int>(list.size()) - 1);
                    chosen(list[static_cast<std::size_t>(at)], at);
                };
                return roster;
            });
        Korvane::KvGeneralRoster::windows().install(Korvane::KvGeneralRoster::kRoster, [](int page, int row) {
            openedWindows.push_back({page, row});
        });
    }

    void TearDown() override {
        Korvane::KvGeneralRoster::rosters().remove(Korvane::KvGeneralRoster::kRoster);
        Korvane::KvGeneralRoster::windows().remove(Korvane::KvGeneralRoster::kRoster);
        drain();
        Korvane::PackList::instance()->clearData();
        Korvane::EquipList::instance()->clear();
        Korvane::GeneralListModel::instance()->clearData();
        Korvane::ResourceListModel::instance()->clearData();
        eng::AutoreleasePool::instance().drain();
        ItemTestFixture::TearDown();
    }

    // The window on a page in the running scene, after the roster, bag and resources arrived.
    Korvane::EquipPanel* openPanel(int page) {
        auto* panel = new Korvane::EquipPanel();
        if (!panel->init(page)) {
            panel->release();
            return nullptr;
        }
        panel->autorelease();
        panel->showInParent(m_scene, false);
        drain();
        return panel;
    }

    // Chooses the roster row of a general, as a touch on his row would.
    static void chooseGeneral(Korvane::EquipPanel* panel, int gId) {
        std::vector<Korvane::GeneralModel*> list = Korvane::GeneralListModel::instance()->getGeneralList();
        for (std::size_t i = 0; i < list.size(); ++i)
            if (list[i]->g_id == gId) panel->onGeneralListSel(list[i], static_cast<int>(i));
    }

    // A piece held by the equipment model, from a sheet row and a state.
    static Korvane::Equip* addPiece(int id, int eId, int quality, int level, int gId = 0) {
        auto* piece = new Korvane::Equip(Korvane::EquipList::instance()->getEquipInfo(eId));
        Korvane::UpItemInfo state;
        state.id = id;
        state.e_id = eId;
        state.quality = quality;
        state.enhanced_lv = level;
        state.attack = 50;
        state.g_id = gId;
        piece->setData(state);
        Korvane::EquipList::instance()->addEquip(piece);
        return Korvane::EquipList::instance()->getEquipByEid(id);
    }

    // The body of the last request to route ("" when none).
    std::string lastBody(const std::string& route) {
        std::vector<devserver::GameRequest> found = requestsTo(route);
        return found.empty() ? std::string() : found.back().body;
    }
    static bool has(const std::string& body, const std::string& part) {
        return body.find(part) != std::string::npos;
    }

    static inline std::vector<std::pair<int, int>> openedWindows;
};

} // namespace KvItemTest
