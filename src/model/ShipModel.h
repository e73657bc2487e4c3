// One tribute ship at sea: its type, owner, times on the server and the local clock, the loot it
// shows, and where the tribute panel placed it. Owned by the ship model; main thread only.
#pragma once

#include "model/KvShipRes.h"

#include <cstdint>
#include <string>

namespace eng {
class Dictionary;
}

namespace Korvane {

class ShipModel {
public:
    enum Kind { OtherPlayer = 1, Own = 2, Npc = 3 };

    void init();
    // Type from the type id (an NPC ship's from the NPC sheet), shown loot, speed and a new lane.
    void refresh();
    // The player's own ship from "userShipInfo".
    void readMyShip(const eng::Dictionary* info);
    // A server ship from one entry of the NPC list.
    void readNpcShip(const eng::Dictionary* info);
    // "user id:type id:end time:start time:losses", another player's ship of the escort page; false,
    // and the ship as it was, when the text does not hold five numbers.
    bool readShip(const char* text);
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

private:
    // Another player's ship from the numbers of its text.
    void readOther(int uid, int shipType, int end, int start, int lost);
};

} // namespace Korvane
