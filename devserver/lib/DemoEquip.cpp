/*
 * Puts equipment on a demo general and takes it off, answering two package routes. What is worn is
 * recorded twice, as the piece's wearer in DemoItems and as the general's slot in DemoArmy, and
 * both have to change together. A role's slots are first filled once from the wearers the items
 * already name. After that a request finds the general, then the piece by its position, and moves
 * it; the reply carries the general and the pieces that changed.
 */
#include "DemoEquip.h"

#include <cstdlib>
#include <vector>

namespace devserver {

namespace {

int intOf(const std::map<std::string, std::string>& form, const char* key) {
    auto it = form.find(key);
    return it == form.end() ? 0 : std::atoi(it->second.c_str());
}

GameReply ok(const std::string& members) {
    return GameReply::json("{\"state\":\"1\"," + members + "}");
}

} // namespace

// The hundreds of the id are the slot group: 305 gives 3, while 99 and 700 give 0, which means the
// piece fits no slot.
int DemoEquip::groupOf(int eId) {
    const int group = eId / 100;
    return group >= 1 && group <= 6 ? group : 0;
}

void DemoEquip::seed(int roleId, int roleGold, DemoItems& items, DemoArmy& army) {
    // insert() reports whether the role is new, so later calls return here and do not overwrite
    // slots changed since.
    if (!m_seeded.insert(roleId).second) return;
    DemoArmyState& a = army.army(roleId);
    for (const DemoItems::PieceView& p : items.pieces(roleId, roleGold)) {
        const int group = groupOf(p.eId);
        auto it = a.generals.find(p.gId);
        if (group && it != a.generals.end()) it->second.worn[group - 1] = p.id;
    }
}

std::optional<GameReply> DemoEquip::answer(const std::string& route,
                                           const std::map<std::string, std::string>& form, int roleId,
                                           int roleGold, DemoItems& items, DemoArmy& army) {
    // Comes before the route test, so any route that reaches this object fills the slots.
    seed(roleId, roleGold, items, army);
    const bool putOn = route == "package/doUseEquipment";
    if (!putOn && route != "package/doUnuseEquipment") return std::nullopt;
    const char* member = putOn ? "package|douseequipment" : "package|dounuseequipment";
    DemoArmyState& a = army.army(roleId);
    const int gId = intOf(form, "g_id");
    const int pos = intOf(form, "pos");
    auto general = a.generals.find(gId);
    if (general == a.generals.end()) return GameReply::stateError("general_no");

    std::vector<int> changed;
    // Empties one slot, which must be 1 to 6, and does nothing if it is empty already. The id is
    // used for the wearer and the changed list before the slot is cleared, because worn refers to
    // the slot itself.
    auto takeOff = [&](int group) {
        int& worn = general->second.worn[group - 1];
        if (worn == 0) return;
        items.setWearer(roleId, roleGold, worn, 0);
        changed.push_back(worn);
        worn = 0;
    };
    if (!putOn && pos == 0) {
        // The general's take-off button: everything he wears.
        for (int group = 1; group <= 6; ++group)
            takeOff(group);
    } else {
        const DemoItems::PieceView* piece = nullptr;
        // Kept in a named local because piece points into it until the end of the branch.
        const std::vector<DemoItems::PieceView> owned = items.pieces(roleId, roleGold);
        for (const DemoItems::PieceView& p : owned)
            if (p.pos == pos && pos != 0) piece = &p;
        const int group = piece ? groupOf(piece->eId) : 0;
        if (!piece || group == 0) return GameReply::stateError("equip_no");
        if (putOn) {
            if (piece->gId != 0) return GameReply::stateError("equip_worn");
            // Frees the slot before the new piece goes in; otherwise the old piece would still
            // name this general as its wearer. Both pieces end up in the changed list.
            takeOff(group);
            items.setWearer(roleId, roleGold, piece->id, gId);
            general->second.worn[group - 1] = piece->id;
            changed.push_back(piece->id);
        } else {
            // A piece can be taken off only through the general who wears it.
            if (piece->gId != gId) return GameReply::stateError("equip_not_worn");
            takeOff(group);
        }
    }
    return ok("\"" + std::string(member) + "\":{\"is_ok\":1}," + army.generalsBlock(a, {gId}, {}) + "," +
              items.equipmentUpdate(roleId, roleGold, changed));
}

} // namespace devserver
