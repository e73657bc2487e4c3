#include "model/ShipModel.h"

#include "engine/Log.h"
#include "frame/KvString.h"
#include "frame/net/KvPushMessage.h"
#include "model/ShipModelList.h"
#include "model/UserData.h"

#include <cstdlib>
#include <vector>

namespace Korvane {

void ShipModel::init() {
    *this = ShipModel();
}

void ShipModel::refresh() {
    type = ShipModelList::instance()->getShipInfoByID(typeId);
    coinShown = type ? static_cast<unsigned>(static_cast<float>(type->coin) * 0.2f) : 0;
    prestigeShown = type ? static_cast<unsigned>(static_cast<float>(type->prestige) * 0.2f) : 0;
    speed = type && type->time > 0 ? 1.0f / type->time : 0;
    lane = static_cast<std::uint8_t>(lrand48() % 6);
}

bool ShipModel::readShipLit(const char* text) {
    std::vector<std::string> parts;
    spliteStr(text ? text : "", parts, ':');
    int uid = 0, shipType = 0, end = 0;
    if (parts.size() < 3 || !KvPushMessage::toInt(parts[0], uid) ||
        !KvPushMessage::toInt(parts[1], shipType) || !KvPushMessage::toInt(parts[2], end)) {
        eng::logWarning("ShipModel", "[Ship] announced ship is malformed, dropped");
        return false;
    }
    id = uid;
    typeId = shipType;
    endTime = end;
    startTime = 0;
    losses = 0;
    UserData* user = UserData::instance();
    long long offset = static_cast<long long>(user->getLocalTimeAtLogin()) - user->getServerTimeAtLogin();
    localEndTime = static_cast<int>(endTime + offset);
    const KvShipRes* res = ShipModelList::instance()->getShipInfoByID(typeId);
    ownerName = res ? res->name : std::string();
    unionName.clear();
    officer = 1;
    kind = OtherPlayer;
    refresh();
    return true;
}

} // namespace Korvane
