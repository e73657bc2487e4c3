// The demo world's bag, depot and campaign answers. A fresh role holds a small bag (two stacks of
// props, a beginner's pack and an equipment piece, with a second piece worn by a general in the next slot,
// then two stacks of forging stones), some resources, and a first invasion record.
#include "DemoItems.h"

#include <algorithm>

#include <cstdlib>
#include <vector>

namespace devserver {

namespace {

// Holds the bag slots, equipment pieces and resources of a role in memory and writes changes to
// them as pieces of JSON reply text. A request enters through answer, which fetches the role's
// record and either reads it into a block or lets use and sell change it first. The other public
// methods work on the same record, and several hand back reply members without outer braces for a
// caller to place in its own answer. An equipment piece lives in two maps, as a slot carrying the
// piece id and as the piece's own state, so adding or selling one has to touch both.
constexpr int kCoin = 5001;
constexpr int kMoney = 5002;
constexpr int kFood = 5003;
constexpr int kActionProp = 3001;
constexpr int kBeginnerPack = 2001;
constexpr int kStone = 3002;
constexpr int kRerollStone = 3004;

// Members arrive as ready "key":value text without outer braces or a leading comma. The comma is
// added only when there are members, so an empty string still gives valid JSON.
GameReply ok(const std::string& members) {
    return GameReply::json("{\"state\":\"1\"" + (members.empty() ? std::string() : "," + members) + "}");
}

// A missing field and text that does not start with a number both give 0, which use and sell then
// refuse as a slot or an amount.
int intOf(const std::map<std::string, std::string>& form, const char* key) {
    auto it = form.find(key);
    return it == form.end() ? 0 : std::atoi(it->second.c_str());
}

// The comma depends on the list being empty, so a list may be built up across several calls, as
// takeProp does with changed and deleted.
void join(std::string& list, const std::string& entry) {
    if (!list.empty()) list += ",";
    list += entry;
}

std::string n(long v) {
    return std::to_string(v);
}

// What the demo pays for one item when it is sold.
int sellPrice(int type, int itemId) {
    // The type is tested first, so a prop sells for 10 whatever its item id; the id matters only
    // for the other types.
    if (type == 3) return 10;
    return itemId == 102 ? 240 : 100;
}

} // namespace

// Creates the role's record on first use, whichever public method comes first. roleGold only seeds
// the kMoney amount at that moment; later calls ignore it. The returned reference stays good while
// other roles are added, because std::map does not move its entries.
DemoItems::Role& DemoItems::role(int roleId, int roleGold) {
    auto it = m_roles.find(roleId);
    if (it != m_roles.end()) return it->second;
    Role r;
    r.resources = {{kCoin, 8000}, {kMoney, roleGold}, {kFood, 500}, {5004, 300}, {5005, 100}};
    r.slots[1] = {101, 3, kActionProp, 5, 0};
    r.slots[2] = {102, 3, 3003, 2, 0};
    // The last value is the piece id and must match a key in r.pieces, here 9001. Props carry 0
    // there.
    r.slots[3] = {103, 2, 102, 1, 9001};
    r.slots[4] = {104, 3, kBeginnerPack, 1, 0};
    r.slots[5] = {105, 2, 201, 1, 9002};
    // What the forging tabs spend: strengthening stones (a quality upgrade takes five, a star a few)
    // and re-roll stones.
    r.slots[6] = {106, 3, kStone, 8, 0};
    r.slots[7] = {107, 3, kRerollStone, 6, 0};
    // The values fill Piece in its declared order: id, eId, quality, enhanced, gId. Attack, stars,
    // attributes and resets keep their defaults, so reordering the struct's fields would silently
    // change these rows.
    r.pieces[9001] = {9001, 102, 2, 23, 0};
    r.pieces[9002] = {9002, 201, 1, 5, 1};
    // New slots number on from the seeded ones: a repeated id would make the client take one stack for
    // another.
    for (const auto& entry : r.slots)
        r.nextPid = std::max(r.nextPid, entry.second.pid);
    return m_roles.emplace(roleId, r).first->second;
}

// The position is the map key, not part of Slot, so it is passed in. content carries the piece id,
// which ties an equipment slot to its entry from pieceEntry.
std::string DemoItems::slotEntry(int pos, const Slot& slot) {
    return "{\"id\":" + n(slot.pid) + ",\"pos\":" + n(pos) + ",\"item_id\":" + n(slot.itemId) +
           ",\"item_type\":" + n(slot.type) + ",\"item_num\":" + n(slot.num) +
           ",\"content\":" + n(slot.piece) +
           ",\"is_bind\":0,\"is_system\":0,\"is_over\":" + (slot.type == 3 ? "1" : "0") + ",\"end_time\":0}";
}

// stars, attributes and resets go between quotes unescaped, so they must not hold quotes or
// backslashes.
std::string DemoItems::pieceEntry(const Piece& piece) {
    return "{\"id\":" + n(piece.id) + ",\"e_id\":" + n(piece.eId) + ",\"quality\":" + n(piece.quality) +
           ",\"enhanced_lv\":" + n(piece.enhanced) + ",\"star_lv\":\"" + piece.stars +
           "\",\"attack\":" + n(piece.attack) + ",\"defense\":0,\"hp\":0,\"three\":0,\"attribute\":\"" +
           piece.attributes + "\",\"reset_info\":\"" + piece.resets +
           "\",\"status\":0,\"g_id\":" + n(piece.gId) + ",\"skill_atk\":0,\"skill_dfd\":0,\"war_score\":10}";
}

// With fresh set, the whole bag is listed and changed is ignored; otherwise only the given entries
// go out. deleted holds bag positions, whereas the del list of the equipment block holds piece
// ids.
std::string DemoItems::packageBlock(const Role& r, bool fresh, const std::string& changed,
                                    const std::string& deleted) const {
    std::string info = changed;
    if (fresh) {
        info.clear();
        for (const auto& [pos, slot] : r.slots)
            join(info, slotEntry(pos, slot));
    }
    return "\"Package|upPackageItem\":{\"is_new\":" + std::string(fresh ? "1" : "0") + ",\"info\":[" + info +
           "],\"del\":[" + deleted + "]}";
}

std::string DemoItems::equipmentBlock(const Role& r) const {
    std::string info;
    for (const auto& [id, piece] : r.pieces)
        join(info, pieceEntry(piece));
    return "\"Equipment|upItemsInfo\":{\"is_new\":1,\"info\":[" + info + "],\"del\":[]}";
}

std::string DemoItems::depotEntries(const Role& r) const {
    std::string info;
    for (const auto& [id, num] : r.resources)
        join(info, "{\"r_id\":" + n(id) + ",\"num\":" + n(num) + "}");
    return "[" + info + "]";
}

// Stacks have no upper limit here: the first slot with the prop takes the whole amount. The second
// loop runs only when no slot holds it, and a full bag leaves both the role and changed as they
// were.
void DemoItems::addProp(Role& r, int propId, int num, std::string& changed) {
    for (auto& [pos, slot] : r.slots) {
        if (slot.type == 3 && slot.itemId == propId) {
            slot.num += num;
            join(changed, slotEntry(pos, slot));
            return;
        }
    }
    for (int pos = 1; pos <= r.bagSize; ++pos) {
        if (r.slots.count(pos)) continue;
        // The counter is raised before use. Seeding leaves it at 107, so the first new slot gets
        // pid 108.
        r.slots[pos] = {++r.nextPid, 3, propId, num, 0};
        join(changed, slotEntry(pos, r.slots[pos]));
        return;
    }
}

// The amount check comes after role, so even a grant of nothing creates the record. Types other
// than 1 and 3 change nothing and give an empty string.
std::string DemoItems::grant(int roleId, int roleGold, int type, int itemId, int num) {
    Role& r = role(roleId, roleGold);
    if (num <= 0) return std::string();
    if (type == 3) {
        std::string changed;
        addProp(r, itemId, num, changed);
        return packageBlock(r, false, changed, "");
    }
    if (type == 1) {
        r.resources[itemId] += num;
        return "\"depot|getdepotupresinfo\":{\"info\":" + depotEntries(r) + "}";
    }
    return std::string();
}

// Zero is accepted and succeeds. changed is overwritten rather than joined, so a caller collecting
// several members needs a separate string for this one.
bool DemoItems::spend(int roleId, int roleGold, int resourceId, int num, std::string& changed) {
    Role& r = role(roleId, roleGold);
    // The index operator adds an unknown resource with amount 0, which depotEntries then lists.
    if (num < 0 || r.resources[resourceId] < num) return false;
    r.resources[resourceId] -= num;
    changed = "\"depot|getdepotupresinfo\":{\"info\":" + depotEntries(r) + "}";
    return true;
}

// Looks up with find so that asking about an unknown resource does not add a zero entry to the
// depot.
int DemoItems::held(int roleId, int roleGold, int resourceId) {
    Role& r = role(roleId, roleGold);
    auto it = r.resources.find(resourceId);
    return it == r.resources.end() ? 0 : it->second;
}

// Unlike spend, this refuses zero and writes no reply text; a caller can fetch that from
// depotBlock afterwards.
bool DemoItems::take(int roleId, int roleGold, int resourceId, int num) {
    if (num <= 0 || held(roleId, roleGold, resourceId) < num) return false;
    // held has already shown an amount of at least num, which is above zero, so the entry exists
    // and the index adds nothing.
    role(roleId, roleGold).resources[resourceId] -= num;
    return true;
}

std::string DemoItems::depotBlock(int roleId, int roleGold) {
    return "\"depot|getdepotupresinfo\":{\"info\":" + depotEntries(role(roleId, roleGold)) + "}";
}

GameReply DemoItems::use(Role& r, int pos, int num) {
    auto it = r.slots.find(pos);
    // The end test must stay first, since the later tests read through the iterator. Only the two
    // listed props can be used.
    if (it == r.slots.end() || it->second.type != 3 || num < 1 || num > it->second.num ||
        (it->second.itemId != kBeginnerPack && it->second.itemId != kActionProp))
        return ok("\"package|douse\":{\"is_ok\":0}");
    const int propId = it->second.itemId;
    std::string changed;
    std::string deleted;
    it->second.num -= num;
    // An emptied slot is reported by position in deleted, a remaining one by its new entry in
    // changed. The iterator is invalid after the erase, which is why propId was copied beforehand.
    if (it->second.num == 0) {
        r.slots.erase(it);
        deleted = n(pos);
    } else {
        join(changed, slotEntry(pos, it->second));
    }
    std::string gets;
    int action = 5 * num;
    // Two packs, for example, give 20000 of kCoin, 400 of kFood and 4 of kActionProp, while action
    // is 10. For the other prop gets stays empty and the reply carries an empty get_info list.
    if (propId == kBeginnerPack) {
        r.resources[kCoin] += 10000 * num;
        r.resources[kFood] += 200 * num;
        addProp(r, kActionProp, 2 * num, changed);
        gets = "[" + n(kCoin) + ",1," + n(10000 * num) + "],[" + n(kFood) + ",1," + n(200 * num) + "],[" +
               n(kActionProp) + ",3," + n(2 * num) + "],[0,13," + n(100 * num) + "]";
    }
    return ok("\"package|douse\":{\"is_ok\":1,\"get_info\":[" + gets + "],\"action\":" + n(action) +
              ",\"country_action\":0,\"vip_exp\":0}," + packageBlock(r, false, changed, deleted) +
              ",\"depot|getdepotupresinfo\":{\"info\":" + depotEntries(r) + "}");
}

GameReply DemoItems::sell(Role& r, int pos, int num) {
    auto it = r.slots.find(pos);
    if (it == r.slots.end() || num < 1 || num > it->second.num)
        return ok("\"package|dosellitem\":{\"is_ok\":0}");
    Slot& slot = it->second;
    // Three props bring 30 and a piece with item id 102 brings 240, both credited to kCoin.
    const int coin = sellPrice(slot.type, slot.itemId) * num;
    r.resources[kCoin] += coin;
    std::string changed;
    std::string deleted;
    std::string equipment;
    slot.num -= num;
    // Selling equipment also drops the piece's own state. This has to happen before the slot is
    // erased below, because slot is a reference into the map and slot.piece is still needed for
    // the del list.
    if (slot.type == 2) {
        r.pieces.erase(slot.piece);
        equipment = ",\"Equipment|upItemsInfo\":{\"is_new\":0,\"info\":[],\"del\":[" + n(slot.piece) + "]}";
    }
    if (slot.num == 0) {
        r.slots.erase(it);
        deleted = n(pos);
    } else {
        changed = slotEntry(pos, slot);
    }
    return ok("\"package|dosellitem\":{\"is_ok\":1,\"coin\":" + n(coin) + "}," +
              packageBlock(r, false, changed, deleted) + equipment +
              ",\"depot|getdepotupresinfo\":{\"info\":" + depotEntries(r) + "}");
}

std::optional<GameReply> DemoItems::answer(const std::string& route,
                                           const std::map<std::string, std::string>& form, int roleId,
                                           int roleGold) {
    // Runs before the route is matched, so a role's record is created even for a route that ends
    // in no answer.
    Role& r = role(roleId, roleGold);
    if (route == "equipment/getItemsInfo") return ok("\"equipment|getitemsinfo\":{}," + equipmentBlock(r));
    if (route == "package/getPackageInfo")
        return ok("\"package|getpackageinfo\":{\"pos_num\":" + n(r.bagSize) + "}," +
                  packageBlock(r, true, "", ""));
    if (route == "package/doUse") return use(r, intOf(form, "pos"), intOf(form, "num"));
    if (route == "package/doSellItem") return sell(r, intOf(form, "pos"), intOf(form, "num"));
    if (route == "depot/getDepotInfo")
        return ok("\"depot|getdepotinfo\":{\"max_depot\":100000,\"info\":" + depotEntries(r) + "}");
    if (route == "depot/getDepotResInfo")
        return ok("\"depot|getdepotresinfo\":{\"info\":" + depotEntries(r) + "}");
    if (route == "depot/getDepotUpResInfo")
        return ok("\"depot|getdepotupresinfo\":{\"info\":" + depotEntries(r) + "}");
    if (route == "depot/getResNum") {
        const int id = intOf(form, "r_id");
        auto it = r.resources.find(id);
        return ok("\"depot|getresnum\":{\"info\":{\"r_id\":" + n(id) +
                  ",\"num\":" + n(it == r.resources.end() ? 0 : it->second) + "}}");
    }
    // Tells the caller that the route does not belong here, as opposed to a refused request, which
    // is answered with is_ok 0.
    return std::nullopt;
}

std::vector<DemoItems::PieceView> DemoItems::pieces(int roleId, int roleGold) {
    Role& r = role(roleId, roleGold);
    std::vector<PieceView> out;
    for (const auto& [id, piece] : r.pieces) {
        // pos starts at 0 and is filled in by searching the slots for this piece id, since a piece
        // does not store its own position.
        PieceView v{id, piece.eId, piece.gId, 0};
        for (const auto& [pos, slot] : r.slots)
            if (slot.type == 2 && slot.piece == id) v.pos = pos;
        out.push_back(v);
    }
    return out;
}

// The pointer leads into the role's live record, so writes through it take effect at once. It
// stays valid while other pieces are added but not after this piece is sold.
DemoItems::Piece* DemoItems::piece(int roleId, int roleGold, int pieceId) {
    Role& r = role(roleId, roleGold);
    auto it = r.pieces.find(pieceId);
    return it == r.pieces.end() ? nullptr : &it->second;
}

int DemoItems::addPiece(int roleId, int roleGold, int eId, int quality) {
    Role& r = role(roleId, roleGold);
    for (int pos = 1; pos <= r.bagSize; ++pos) {
        if (r.slots.count(pos)) continue;
        int id = 9001;
        // Takes the lowest free id from 9001 up. With 9001 and 9002 present the new piece is 9003;
        // if 9001 has been sold, its id is used again.
        while (r.pieces.count(id))
            ++id;
        Piece made;
        made.id = id;
        made.eId = eId;
        made.quality = quality;
        r.pieces[id] = made;
        r.slots[pos] = {++r.nextPid, 2, eId, 1, id};
        return id;
    }
    return 0;
}

// Counts the whole holding before touching a slot, so a shortage takes nothing. Zero or less
// succeeds without a change.
bool DemoItems::takeProp(int roleId, int roleGold, int propId, int num, std::string& changed,
                         std::string& deleted) {
    Role& r = role(roleId, roleGold);
    int total = 0;
    for (const auto& [pos, slot] : r.slots)
        if (slot.type == 3 && slot.itemId == propId) total += slot.num;
    if (num <= 0 || total < num) return num <= 0;
    // Slots are emptied in position order. Taking 4 from stacks of 2 and 5 removes the first slot
    // and leaves 3 in the second.
    for (auto it = r.slots.begin(); it != r.slots.end() && num > 0;) {
        Slot& slot = it->second;
        if (slot.type != 3 || slot.itemId != propId) {
            ++it;
            continue;
        }
        const int used = slot.num < num ? slot.num : num;
        slot.num -= used;
        num -= used;
        if (slot.num == 0) {
            join(deleted, n(it->first));
            // erase returns the next slot, so the loop goes on without advancing the iterator
            // again.
            it = r.slots.erase(it);
        } else {
            join(changed, slotEntry(it->first, slot));
            ++it;
        }
    }
    return true;
}

// Changes only the stored piece; equipmentUpdate builds the text that reports it.
bool DemoItems::setWearer(int roleId, int roleGold, int pieceId, int gId) {
    Role& r = role(roleId, roleGold);
    auto it = r.pieces.find(pieceId);
    if (it == r.pieces.end()) return false;
    it->second.gId = gId;
    return true;
}

// Unknown piece ids add nothing. moreSlots must already be comma-joined slot entries, such as
// those takeProp leaves in changed, because the pieces' slots are appended to it.
std::string DemoItems::equipmentUpdate(int roleId, int roleGold, const std::vector<int>& pieceIds,
                                       const std::string& moreSlots, const std::string& deleted) {
    Role& r = role(roleId, roleGold);
    std::string info, slots = moreSlots;
    for (int id : pieceIds) {
        auto it = r.pieces.find(id);
        if (it != r.pieces.end()) join(info, pieceEntry(it->second));
        for (const auto& [pos, slot] : r.slots)
            if (slot.type == 2 && slot.piece == id) join(slots, slotEntry(pos, slot));
    }
    return "\"Equipment|upItemsInfo\":{\"is_new\":0,\"info\":[" + info + "],\"del\":[]}," +
           packageBlock(r, false, slots, deleted);
}

} // namespace devserver
