/*
 * Fills one ship from the player's own reply object, an NPC list entry or a colon-separated text
 * for another player's ship. Each reader stores type id and kind, then calls refresh, which
 * derives the shown loot, speed and lane from the type's sheet row. End times arrive on the
 * server's clock and are also kept shifted to the local one.
 */
#include "model/ShipModel.h"

#include "engine/Log.h"
#include "frame/KvString.h"
#include "model/ClampedInt.h"
#include "model/ReplyValue.h"
#include "model/ShipModelList.h"
#include "model/UnionModel.h"
#include "model/UserData.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace Korvane {

namespace {

// The numbers of a ':'-separated text; false when it holds fewer than count or one is no number.
bool numbersOf(const char* text, std::size_t count, std::vector<int>& out) {
    std::vector<std::string> parts;
    spliteStr(text ? text : "", parts, ':');
    if (parts.size() < count) return false;
    out.clear();
    for (std::size_t i = 0; i < count; ++i) {
        const char* part = parts[i].c_str();
        char* end = nullptr;
        // strtol checks just the start of the part: "12x" passes, an empty part fails. Parts
        // beyond count are ignored.
        std::strtol(part, &end, 10);
        if (end == part) return false;
        out.push_back(replyToInt(part));
    }
    return true;
}

// Adds the clock difference noted at login: with local 1050 and server 1000 then, server time 1600
// becomes 1650.
int localClockOf(int serverTime) {
    UserData* user = UserData::instance();
    long long offset = static_cast<long long>(user->getLocalTimeAtLogin()) - user->getServerTimeAtLogin();
    return clampToInt(serverTime + offset);
}

} // namespace

void ShipModel::init() {
    *this = ShipModel();
}

void ShipModel::refresh() {
    ShipModelList* list = ShipModelList::instance();
    // The kind picks the sheet, so a reader has to set it before calling refresh.
    type = kind == Npc ? list->getNpcShipByID(typeId) : list->getShipInfoByID(typeId);
    // A fifth of the type's value, cut to a whole number: 1003 coins show as 200.
    coinShown = type ? static_cast<unsigned>(static_cast<float>(type->coin) * 0.2f) : 0;
    prestigeShown = type ? static_cast<unsigned>(static_cast<float>(type->prestige) * 0.2f) : 0;
    // A type without minutes at sea sails for one: a speed of 0 would park it on its lane for good.
    speed = type ? 1.0f / std::max<int>(1, type->time) : 0;
    lane = static_cast<std::uint8_t>(lrand48() % 6);
}

void ShipModel::readMyShip(const eng::Dictionary* info) {
    replyInt(info, "uid", id);
    replyInt(info, "s_id", typeId);
    replyInt(info, "end_time", endTime);
    localEndTime = localClockOf(endTime);
    replyInt(info, "escort_time", startTime);
    UserData* user = UserData::instance();
    ownerName = user->getName();
    unionName = UnionModel::instance()->name;
    officer = user->getOffer();
    kind = Own;
    refresh();
    placed = endTime > 0 ? 1 : 0;
}

void ShipModel::readNpcShip(const eng::Dictionary* info) {
    replyInt(info, "id", id);
    replyInt(info, "s_id", typeId);
    replyInt(info, "start_time", startTime);
    replyInt(info, "end_time", endTime);
    localEndTime = localClockOf(endTime);
    replyInt(info, "loss_num", losses);
    kind = Npc;
    if (KvShipRes* res = ShipModelList::instance()->getNpcShipByID(typeId)) {
        // The count lives in the type's row, so it holds for each NPC ship of that type; an entry
        // without "rob_num" leaves it as it was.
        int robs = res->robberyCount;
        if (replyInt(info, "rob_num", robs)) res->robberyCount = static_cast<std::uint16_t>(robs);
        ownerName = res->name;
    } else {
        eng::logWarning("ShipModel", "[Ship] NPC ship %d of unknown type %d", id, typeId);
        ownerName.clear();
    }
    refresh();
}

bool ShipModel::readShip(const char* text) {
    std::vector<int> n;
    if (!numbersOf(text, 5, n)) {
        eng::logWarning("ShipModel", "[Ship] ship text \"%s\" lacks its five numbers, dropped",
                        text ? text : "");
        return false;
    }
    readOther(n[0], n[1], n[2], n[3], n[4]);
    return true;
}

bool ShipModel::readShipLit(const char* text) {
    std::vector<int> n;
    if (!numbersOf(text, 3, n)) {
        eng::logWarning("ShipModel", "[Ship] announced ship is malformed, dropped");
        return false;
    }
    // An announcement carries neither start time nor losses, so both become 0.
    readOther(n[0], n[1], n[2], 0, 0);
    return true;
}

void ShipModel::readOther(int uid, int shipType, int end, int start, int lost) {
    id = uid;
    typeId = shipType;
    endTime = end;
    startTime = start;
    losses = lost;
    localEndTime = localClockOf(endTime);
    const KvShipRes* res = ShipModelList::instance()->getShipInfoByID(typeId);
    // The text names no player, so the type's name stands in until a selection reply brings the
    // owner's.
    ownerName = res ? res->name : std::string();
    unionName.clear();
    officer = 1;
    kind = OtherPlayer;
    refresh();
}

} // namespace Korvane
