// The demo world's bag and depot answers: each role's bag slots, equipment pieces and resources,
// kept per role id. The demo world calls it under its own mutex, so it keeps no lock of its own.
#pragma once

#include "GameServer.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace devserver {

class DemoItems {
public:
    // The answer to one of the bag or depot routes for a role; nothing for every other route.
    std::optional<GameReply> answer(const std::string& route, const std::map<std::string, std::string>& form,
                                    int roleId, int roleGold);
    // Puts a taken reward (type 1 resource or 3 prop) into the role's depot or bag; the reply
    // members that carry the change, comma-joined, empty when nothing changed.
    std::string grant(int roleId, int roleGold, int type, int itemId, int num);
    // Takes num of a resource when the role has that much; changed gets the depot member.
    bool spend(int roleId, int roleGold, int resourceId, int num, std::string& changed);

    // One owned equipment piece as the equipment commands see it.
    struct PieceView {
        int id = 0;
        int eId = 0;
        int gId = 0;
        // Its bag slot, 0 when it sits in none.
        int pos = 0;
    };
    // The role's pieces by piece id.
    std::vector<PieceView> pieces(int roleId, int roleGold);
    // Sets who wears a piece; false for a piece the role does not own.
    bool setWearer(int roleId, int roleGold, int pieceId, int gId);
    // The equipment and bag blocks carrying the given pieces and their slots (not whole lists).
    // moreSlots and deleted join the bag block's entries and deletions.
    std::string equipmentUpdate(int roleId, int roleGold, const std::vector<int>& pieceIds,
                                const std::string& moreSlots = "", const std::string& deleted = "");
    // One owned piece's whole state, as the forging commands change it.
    struct Piece {
        int id = 0;
        int eId = 0;
        int quality = 1;
        int enhanced = 0;
        int gId = 0;
        int attack = 50;
        // "quality:level|..." star slots, "id:value|..." added attributes, "pos-id:value|..." rolls.
        std::string stars = "0";
        std::string attributes = "1:12";
        std::string resets = "0-";
    };
    // The role's piece with that id, or null.
    Piece* piece(int roleId, int roleGold, int pieceId);
    // A new piece of sheet row eId in the first free bag slot; its id, 0 when the bag is full.
    int addPiece(int roleId, int roleGold, int eId, int quality);
    // Takes num of a bag prop when the role holds that much; changed gets the touched slots' entries.
    // Emptied slots' positions go to deleted.
    bool takeProp(int roleId, int roleGold, int propId, int num, std::string& changed, std::string& deleted);
    // The role's amount of a depot resource.
    int held(int roleId, int roleGold, int resourceId);
    // Takes num of a depot resource when the role holds that much; false, nothing taken, otherwise.
    bool take(int roleId, int roleGold, int resourceId, int num);
    // The depot block that carries the role's amounts.
    std::string depotBlock(int roleId, int roleGold);

private:
    struct Slot {
        int pid = 0;
        // 2 equipment, 3 prop.
        int type = 0;
        int itemId = 0;
        int num = 0;
        // The piece id of an equipment slot.
        int piece = 0;
    };
    struct Role {
        int bagSize = 40;
        int nextPid = 100;
        std::map<int, Slot> slots;
        std::map<int, Piece> pieces;
        std::map<int, int> resources;
    };

    Role& role(int roleId, int roleGold);
    static std::string slotEntry(int pos, const Slot& slot);
    static std::string pieceEntry(const Piece& piece);
    std::string packageBlock(const Role& r, bool fresh, const std::string& changed,
                             const std::string& deleted) const;
    std::string equipmentBlock(const Role& r) const;
    std::string depotEntries(const Role& r) const;
    // Adds num of a prop, stacking onto a slot that holds it or taking the first free slot; the
    // touched slot's entry goes to changed.
    void addProp(Role& r, int propId, int num, std::string& changed);
    GameReply use(Role& r, int pos, int num);
    GameReply sell(Role& r, int pos, int num);

    std::map<int, Role> m_roles;
};

} // namespace devserver
