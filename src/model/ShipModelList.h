// The tribute ships: the player ship types, the player's own ship and the ships at sea. A singleton
// owning its ships; main thread only. The tribute panel hands it the ships the server announces.
#pragma once

#include "model/KvShipRes.h"
#include "model/ShipModel.h"

#include <utility>
#include <vector>

namespace Korvane {

class ShipModelList {
public:
    static ShipModelList* instance();

    // Reads the player ship sheet and the daily limits once; later calls do nothing.
    void loadShipDB();
    const KvShipRes* getShipInfoByID(int id);
    // The ship at sea with that id, appended empty when there is none.
    ShipModel* getShipModel(int id);
    // A ship at sea not yet placed, chosen at random; null when there is none.
    ShipModel* getNoTrafficShip();
    void removeShip(ShipModel* ship);
    // "user id:type id:end time": joins the sea unless it is the player's own ship or it has
    // already arrived.
    void newShipEnter(const char* text);
    void clearData();
    // Which NPC ship window the server clock is in: 1 or 2 during the first 8 minutes of the first
    // or second time of "refresh_npc_ship_time", else 0.
    int checkNPCShipTime();
    // True exactly when the window has just changed to 1 or 2.
    bool startNPCShip();

    // The robbery time a robbery report brings back.
    void setRobTime(int time) { m_lastRobberyTime = time; }
    int getRobTime() const { return m_lastRobberyTime; }

    ShipModel& ownShip() { return m_ownShip; }
    const std::vector<ShipModel*>& ships() const { return m_ships; }

private:
    ShipModelList() = default;
    ~ShipModelList();

    std::vector<KvShipRes> m_shipTypes;
    ShipModel m_ownShip;
    std::vector<ShipModel*> m_ships;
    int m_shipsPerDay = 0;
    int m_robberiesPerDay = 0;
    int m_robberyCooling = 0;
    int m_escortsToday = 0;
    int m_robberiesToday = 0;
    int m_lastRobberyTime = 0;
    int m_npcWindow = 0;
    // Hour and minute of each NPC window; read on first use.
    std::vector<std::pair<int, int>> m_npcTimes;
    bool m_npcTimesRead = false;
    bool m_loaded = false;
};

} // namespace Korvane
