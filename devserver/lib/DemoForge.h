// The demo world's forging commands: the shop's buy and buy-and-wear, enhancement, quality and star
// upgrades and the added-attribute re-rolls. Each piece's state is kept in the role's bag pieces, so
// the replies carry the equipment, bag, depot and roster blocks that show the change. The star draw is
// scripted (success, then failure, in turn) and a batch roll offers three candidates. Called by
// DemoWorld under its mutex; not thread-safe on its own.
#pragma once

#include "DemoArmy.h"
#include "DemoItems.h"
#include "GameServer.h"

#include <map>
#include <optional>
#include <string>

namespace devserver {

class DemoForge {
public:
    // The answer for a forging route of the role, or none for any other route.
    std::optional<GameReply> answer(const std::string& route, const std::map<std::string, std::string>& form,
                                    int roleId, int roleGold, DemoItems& items, DemoArmy& army);

private:
    GameReply buy(const std::map<std::string, std::string>& form, int roleId, int roleGold, DemoItems& items,
                  DemoArmy& army, bool wear);
    GameReply enhance(DemoItems::Piece& piece, int roleId, int roleGold, DemoItems& items, DemoArmy& army);
    GameReply recast(DemoItems::Piece& piece, int roleId, int roleGold, DemoItems& items, DemoArmy& army);
    GameReply upStar(DemoItems::Piece& piece, int quality, int roleId, int roleGold, DemoItems& items,
                     DemoArmy& army);
    GameReply reroll(DemoItems::Piece& piece, const std::map<std::string, std::string>& form, int roleId,
                     int roleGold, DemoItems& items, DemoArmy& army);
    GameReply settle(DemoItems::Piece& piece, const std::map<std::string, std::string>& form, bool use,
                     int roleId, int roleGold, DemoItems& items, DemoArmy& army);
    // The reply of a forging command: its member, the roster block of the wearer, the piece's
    // equipment and bag entries, and the depot when coin moved.
    std::string blocks(const std::string& member, const std::string& body, const DemoItems::Piece& piece,
                       int roleId, int roleGold, DemoItems& items, DemoArmy& army, bool depot,
                       const std::string& slots = "", const std::string& deleted = "");

    std::map<int, int> m_draws; // star draws per role
    std::map<int, int> m_rolls; // re-roll draws per role
};

} // namespace devserver
