// One tribute ship at sea: its type, owner, times on the server and the local clock, the loot it
// shows, and where the tribute panel placed it. Owned by the ship model; main thread only.
#pragma once

#include "model/KvShipRes.h"

#include <cstdint>
#include <string>

namespace Korvane {

class ShipModel {
public:
    enum Kind { OtherPlayer = 1, Own = 2, Npc = 3 };

    void init();
    // Type from the type id, shown loot, speed and a new lane.
    void refresh();
    // "user id:type id:end time", another player's ship announced by the server; false when the text
    // does not hold three numbers.
    bool readShipLit(const char* text);

    const KvShipRes* type = nullptr;
    std::string ownerName;
    std::string unionName;
    int officer = 0;
    int id = 0;
    int typeId = 0;
    int endTime = 0;
    int startTime = 0;
    int losses = 0;
    float speed = 0;
    int localEndTime = 0;
    int sameUnion = 0;
    unsigned coinShown = 0;
    unsigned prestigeShown = 0;
    int kind = 0;
    std::uint8_t placed = 0;
    std::uint8_t lane = 0;
};

} // namespace Korvane
