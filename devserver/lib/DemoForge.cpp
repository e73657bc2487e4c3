/*
 * Turns a forging request into changes on one bag piece and a JSON reply that shows them. The
 * dispatcher sends the two shop routes straight to the purchase, and for the other routes first
 * finds the piece named by the form's id. Each command checks its conditions, takes what it costs,
 * changes the piece in place and then builds the reply from the changed state. Added attributes
 * change in two calls: a re-roll stores candidates in the piece's resets text, and a later settle
 * call applies one or drops them all. The per-role counters make the draws repeatable.
 */
#include "DemoForge.h"

#include "DemoEquip.h"

#include <cstdlib>
#include <sstream>
#include <vector>

namespace devserver {

namespace {

constexpr int kCoin = 5001;
// Five of these pay for one recast; a re-roll takes one of the item below instead.
constexpr int kStone = 3002;
constexpr int kRerollStone = 3004;

// A missing key and a value that is not a number both give 0, so callers treat 0 as not given and
// reject it through their own lookups and range checks.
int intOf(const std::map<std::string, std::string>& form, const char* key) {
    auto it = form.find(key);
    return it == form.end() ? 0 : std::atoi(it->second.c_str());
}

std::string n(long v) {
    return std::to_string(v);
}

// The demo's shop: sheet id, price, quality; the rows the sample equipment sheet marks purchasable.
struct ShopRow {
    int eId;
    int price;
    int quality;
};
const ShopRow kShop[] = {{101, 500, 1}, {102, 1200, 2}, {201, 500, 1}, {301, 500, 1}, {103, 1000, 2},
                         {104, 800, 1}, {105, 900, 1},  {302, 700, 2}, {502, 1500, 3}};

// Returns a pointer into the static table, so it stays valid for the whole run; null means the id
// is not for sale.
const ShopRow* shopRow(int eId) {
    for (const ShopRow& row : kShop)
        if (row.eId == eId) return &row;
    return nullptr;
}

// What one enhancement step costs in coin; the demo's top level is 30.
int enhanceCost(int level) {
    // The level is the one being reached, not the present one: going from 9 to 10 costs 200 * 10 =
    // 2000 coin.
    return 200 * level;
}

// Reads "a:b|c:d" text into number pairs. A part with no colon is skipped, so the placeholder "0"
// gives an empty list.
std::vector<std::pair<int, int>> pairs(const std::string& text) {
    std::vector<std::pair<int, int>> out;
    std::stringstream in(text);
    std::string part;
    while (std::getline(in, part, '|')) {
        const auto colon = part.find(':');
        if (colon == std::string::npos) continue;
        // The first atoi stops at the colon by itself; the second starts one character after it.
        // "7:12" gives 7 and 12.
        out.emplace_back(std::atoi(part.c_str()), std::atoi(part.c_str() + colon + 1));
    }
    return out;
}

// The inverse of pairs. An empty list becomes "0", which pairs reads back as empty, so a text
// survives being read and written again.
std::string joinPairs(const std::vector<std::pair<int, int>>& list) {
    std::string out;
    for (const auto& [a, b] : list)
        out += (out.empty() ? "" : "|") + n(a) + ":" + n(b);
    return out.empty() ? "0" : out;
}

} // namespace

std::optional<GameReply> DemoForge::answer(const std::string& route,
                                           const std::map<std::string, std::string>& form, int roleId,
                                           int roleGold, DemoItems& items, DemoArmy& army) {
    // Purchases go first because they name a sheet id in e_id; no owned piece exists yet for the
    // lookup below to find.
    if (route == "equipment/doBuy") return buy(form, roleId, roleGold, items, army, false);
    if (route == "equipment/doBuyUse") return buy(form, roleId, roleGold, items, army, true);
    // The position of a route here is its case number in the switch below, so the two must be
    // changed together, along with the loop's count of 6.
    static const char* const kPieceRoutes[] = {"equipment/doEnhanced",      "equipment/doRecasting",
                                               "equipment/doUpStar",        "equipment/getResetInfo",
                                               "equipment/cancelResetInfo", "equipment/useResetInfo"};
    int which = -1;
    for (int i = 0; i < 6; ++i)
        if (route == kPieceRoutes[i]) which = i;
    // Other routes leave here before the bag is touched, so the caller can offer them to another
    // handler.
    if (which < 0) return std::nullopt;
    DemoItems::Piece* piece = items.piece(roleId, roleGold, intOf(form, "id"));
    if (!piece) return GameReply::stateError("equip_no");
    switch (which) {
    case 0:
        return enhance(*piece, roleId, roleGold, items, army);
    case 1:
        return recast(*piece, roleId, roleGold, items, army);
    case 2:
        return upStar(*piece, intOf(form, "quality"), roleId, roleGold, items, army);
    case 3:
        return reroll(*piece, form, roleId, roleGold, items, army);
    case 4:
        return settle(*piece, form, false, roleId, roleGold, items, army);
    // Index 5, useResetInfo. It shares settle with case 4, and the flag decides whether a
    // candidate is applied or all are dropped.
    default:
        return settle(*piece, form, true, roleId, roleGold, items, army);
    }
}

// Call this after the piece has been changed, since the blocks are built from the current state.
// The body must already be valid JSON, as it is inserted unquoted.
std::string DemoForge::blocks(const std::string& member, const std::string& body,
                              const DemoItems::Piece& piece, int roleId, int roleGold, DemoItems& items,
                              DemoArmy& army, bool depot, const std::string& slots,
                              const std::string& deleted) {
    DemoArmyState& a = army.army(roleId);
    std::string out = "{\"state\":\"1\",\"" + member + "\":" + body;
    // A gId of 0 means nobody wears the piece; then, or when the wearer is no longer in the army,
    // the roster block is left out.
    if (piece.gId && a.generals.count(piece.gId)) out += "," + army.generalsBlock(a, {piece.gId}, {});
    out += "," + items.equipmentUpdate(roleId, roleGold, {piece.id}, slots, deleted);
    if (depot) out += "," + items.depotBlock(roleId, roleGold);
    return out + "}";
}

GameReply DemoForge::buy(const std::map<std::string, std::string>& form, int roleId, int roleGold,
                         DemoItems& items, DemoArmy& army, bool wear) {
    const ShopRow* row = shopRow(intOf(form, "e_id"));
    if (!row) return GameReply::stateError("equip_no_buy");
    DemoArmyState& a = army.army(roleId);
    const int gId = intOf(form, "g_id");
    auto general = a.generals.find(gId);
    // Checked before any coin is taken, so naming an unknown general costs nothing. A plain
    // purchase ignores g_id.
    if (wear && general == a.generals.end()) return GameReply::stateError("general_no");
    if (!items.take(roleId, roleGold, kCoin, row->price)) return GameReply::stateError("coin_not_enough");
    const int id = items.addPiece(roleId, roleGold, row->eId, row->quality);
    if (id == 0) return GameReply::stateError("pack_full");
    // addPiece hands back only the new id, so the piece itself is looked up again to set its
    // wearer.
    DemoItems::Piece* piece = items.piece(roleId, roleGold, id);
    std::vector<int> changed{id};
    if (wear) {
        // Groups count from 1 and the worn array from 0: sheet id 302 is in group 3 and uses
        // worn[2]. Group 0 means no slot, and the piece then stays in the bag unworn.
        const int group = DemoEquip::groupOf(row->eId);
        if (group) {
            // Who wears what is kept on both sides, as a piece id in the general's slot and a
            // general id on the piece. Both must change together; the old piece is released before
            // its slot is overwritten.
            int& worn = general->second.worn[group - 1];
            if (worn) {
                items.setWearer(roleId, roleGold, worn, 0);
                // The piece taken off goes into the reply too, or the client would still show it
                // as worn.
                changed.push_back(worn);
            }
            worn = id;
            piece->gId = gId;
        }
    }
    std::string out = "{\"state\":\"1\",\"" + std::string(wear ? "equipment|dobuyuse" : "equipment|dobuy") +
                      "\":{\"is_ok\":1}";
    if (wear) out += "," + army.generalsBlock(a, {gId}, {});
    out += "," + items.equipmentUpdate(roleId, roleGold, changed) + "," + items.depotBlock(roleId, roleGold) +
           "}";
    return GameReply::json(out);
}

GameReply DemoForge::enhance(DemoItems::Piece& piece, int roleId, int roleGold, DemoItems& items,
                             DemoArmy& army) {
    if (piece.enhanced >= 30) return GameReply::stateError("equip_enhanced_top");
    // The price is that of the next level, so the first step from 0 costs 200 coin. The piece
    // changes only once the coin has been taken.
    if (!items.take(roleId, roleGold, kCoin, enhanceCost(piece.enhanced + 1)))
        return GameReply::stateError("coin_not_enough");
    ++piece.enhanced;
    piece.attack += 3;
    return GameReply::json(
        blocks("equipment|doenhanced", "{\"is_ok\":1}", piece, roleId, roleGold, items, army, true));
}

GameReply DemoForge::recast(DemoItems::Piece& piece, int roleId, int roleGold, DemoItems& items,
                            DemoArmy& army) {
    // The sample quality table's two complete lines: the bronze sword becomes the iron spear, the
    // iron spear the halberd, each for five stones and 5000 coin.
    struct Line {
        int from, to, enhanced, attack;
    };
    static const Line kLines[] = {{101, 102, 10, 20}, {102, 106, 20, 30}};
    const Line* line = nullptr;
    // The from ids are distinct, so at most one line matches. A piece without a line, such as 106,
    // counts as already at the top.
    for (const Line& candidate : kLines)
        if (candidate.from == piece.eId) line = &candidate;
    if (!line) return GameReply::stateError("equip_quality_top");
    if (piece.enhanced < line->enhanced) return GameReply::stateError("equip_enhanced_low");
    // Coin is only looked at here and taken after the stones, so a role short of coin keeps its
    // stones and a role short of stones keeps its coin.
    if (items.held(roleId, roleGold, kCoin) < 5000) return GameReply::stateError("coin_not_enough");
    std::string slots, deleted;
    if (!items.takeProp(roleId, roleGold, kStone, 5, slots, deleted))
        return GameReply::stateError("prop_not_enough");
    items.take(roleId, roleGold, kCoin, 5000);
    // The enhancement level is kept. A 101 at level 12 becomes a 102 at level 12 with 20 more
    // attack, and must reach level 20 before its next recast.
    piece.eId = line->to;
    piece.quality += 1;
    piece.attack += line->attack;
    return GameReply::json(blocks("equipment|dorecasting", "{\"is_ok\":1}", piece, roleId, roleGold, items,
                                  army, true, slots, deleted));
}

GameReply DemoForge::upStar(DemoItems::Piece& piece, int quality, int roleId, int roleGold, DemoItems& items,
                            DemoArmy& army) {
    if (quality < 2 || quality > 5) return GameReply::stateError("equip_star_no");
    // The stars text holds quality:count pairs. Only a quality already listed can rise; with
    // "2:1|3:0", quality 2 becomes "2:2|3:0" and quality 4 is refused.
    std::vector<std::pair<int, int>> stars = pairs(piece.stars);
    bool found = false;
    for (const auto& star : stars)
        if (star.first == quality) found = true;
    if (!found) return GameReply::stateError("equip_star_no");
    // A role's counter starts at 0, so its even draws succeed and its odd ones fail. Refused
    // requests return earlier and do not use up a draw.
    const bool success = (m_draws[roleId]++ % 2) == 0;
    if (success) {
        for (auto& star : stars)
            if (star.first == quality) ++star.second;
        piece.stars = joinPairs(stars);
    }
    return GameReply::json(blocks("equipment|doupstar", success ? "{\"is_ok\":1}" : "{\"is_ok\":0}", piece,
                                  roleId, roleGold, items, army, false));
}

GameReply DemoForge::reroll(DemoItems::Piece& piece, const std::map<std::string, std::string>& form,
                            int roleId, int roleGold, DemoItems& items, DemoArmy& army) {
    const int pos = intOf(form, "pos");
    const std::vector<std::pair<int, int>> attrs = pairs(piece.attributes);
    // Positions count from 1. The check comes before the stone is taken, so a bad position costs
    // nothing.
    if (pos < 1 || pos > static_cast<int>(attrs.size())) return GameReply::stateError("equip_attr_no");
    std::string slots, deleted;
    if (!items.takeProp(roleId, roleGold, kRerollStone, 1, slots, deleted))
        return GameReply::stateError("prop_not_enough");
    const int id = attrs[static_cast<std::size_t>(pos - 1)].first;
    const int draw = m_rolls[roleId]++;
    // The draw number sets the values: the first candidate runs from 14 to 18, and a batch adds
    // one of 9 to 11 and one of 25 to 28 for attribute 2. Draw 6 on attribute 7 gives
    // "7:15|7:9|2:27".
    std::string candidates = n(id) + ":" + n(14 + draw % 5);
    if (intOf(form, "lot") == 1) candidates += "|" + n(id) + ":" + n(9 + draw % 3) + "|2:" + n(25 + draw % 4);
    // The position is stored with the candidates, as in "2-7:15", because the settling request
    // does not send it. A new roll replaces candidates still waiting; the attributes themselves
    // stay as they are.
    piece.resets = n(pos) + "-" + candidates;
    return GameReply::json(blocks("equipment|getresetinfo", "{\"is_ok\":1}", piece, roleId, roleGold, items,
                                  army, false, slots, deleted));
}

GameReply DemoForge::settle(DemoItems::Piece& piece, const std::map<std::string, std::string>& form, bool use,
                            int roleId, int roleGold, DemoItems& items, DemoArmy& army) {
    const auto dash = piece.resets.find('-');
    // atoi stops at the dash, so "2-7:15" gives position 2. The cleared form "0-" gives 0 and is
    // refused below as nothing to settle.
    const int pos = std::atoi(piece.resets.c_str());
    const std::vector<std::pair<int, int>> candidates =
        dash == std::string::npos ? std::vector<std::pair<int, int>>() : pairs(piece.resets.substr(dash + 1));
    if (pos < 1 || candidates.empty()) return GameReply::stateError("equip_reset_no");
    if (use) {
        // The chosen candidate, counted from 1. A choice out of range is refused before anything
        // is cleared, so the candidates stay available.
        const int ai = intOf(form, "ai");
        if (ai < 1 || ai > static_cast<int>(candidates.size()))
            return GameReply::stateError("equip_reset_no");
        std::vector<std::pair<int, int>> attrs = pairs(piece.attributes);
        if (pos <= static_cast<int>(attrs.size()))
            attrs[static_cast<std::size_t>(pos - 1)] = candidates[static_cast<std::size_t>(ai - 1)];
        piece.attributes = joinPairs(attrs);
    }
    // Cleared after use and cancel alike, so one roll can be settled only once.
    piece.resets = "0-";
    return GameReply::json(blocks(use ? "equipment|useresetinfo" : "equipment|cancelresetinfo",
                                  "{\"is_ok\":1}", piece, roleId, roleGold, items, army, false));
}

} // namespace devserver
