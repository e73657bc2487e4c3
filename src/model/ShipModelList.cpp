#include "model/ShipModelList.h"

#include "engine/Clock.h"
#include "frame/KvDatabase.h"
#include "frame/KvString.h"
#include "model/GlobalConfig.h"
#include "model/UserData.h"

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <string>

namespace Korvane {

ShipModelList* ShipModelList::instance() {
    static ShipModelList* s_instance = new ShipModelList();
    return s_instance;
}

ShipModelList::~ShipModelList() {
    clearData();
}

void ShipModelList::loadShipDB() {
    if (m_loaded) return;
    m_loaded = true;
    KvDatabase* db = KvDatabase::shareDataBase();
    if (db->open()) {
        if (KvDBReader* reader =
                db->executeReader("select id,name,get_coin,time,get_prestige,is_rob from ship")) {
            while (reader->next()) {
                KvShipRes res;
                res.id = static_cast<std::uint16_t>(reader->getInt("id"));
                res.name = reader->getString("name");
                res.coin = reader->getInt("get_coin");
                res.time = static_cast<std::uint8_t>(reader->getInt("time"));
                res.prestige = reader->getInt("get_prestige");
                res.robbable = static_cast<std::uint8_t>(reader->getInt("is_rob"));
                res.robberyCount = 2;
                res.setColourById(res.id);
                m_shipTypes.push_back(res);
            }
        }
    }
    m_shipsPerDay = std::atoi(GlobalConfig::getValueByName("user_ship_day_num").c_str());
    m_robberiesPerDay = std::atoi(GlobalConfig::getValueByName("user_robbery_day_num").c_str());
    m_robberyCooling = std::atoi(GlobalConfig::getValueByName("robbery_cooling_time").c_str());
}

const KvShipRes* ShipModelList::getShipInfoByID(int id) {
    loadShipDB();
    for (const KvShipRes& res : m_shipTypes)
        if (res.id == id) return &res;
    return nullptr;
}

ShipModel* ShipModelList::getShipModel(int id) {
    for (ShipModel* ship : m_ships)
        if (ship->id == id) return ship;
    ShipModel* ship = new ShipModel();
    m_ships.push_back(ship);
    return ship;
}

ShipModel* ShipModelList::getNoTrafficShip() {
    std::vector<ShipModel*> free;
    for (ShipModel* ship : m_ships)
        if (!ship->placed) free.push_back(ship);
    if (free.empty()) return nullptr;
    return free[static_cast<std::size_t>(lrand48()) % free.size()];
}

void ShipModelList::removeShip(ShipModel* ship) {
    auto it = std::find(m_ships.begin(), m_ships.end(), ship);
    if (it == m_ships.end()) return;
    m_ships.erase(it);
    delete ship;
}

void ShipModelList::newShipEnter(const char* text) {
    ShipModel* ship = new ShipModel();
    bool keep = ship->readShipLit(text) && ship->id != m_ownShip.id &&
                !(ship->localEndTime < eng::Clock::unixTime() && ship->endTime >= 1);
    if (!keep) {
        delete ship;
        return;
    }
    m_ships.push_back(ship);
}

void ShipModelList::clearData() {
    for (ShipModel* ship : m_ships)
        delete ship;
    m_ships.clear();
    m_ownShip.init();
    m_escortsToday = 0;
    m_robberiesToday = 0;
    m_lastRobberyTime = 0;
    m_npcWindow = 0;
}

int ShipModelList::checkNPCShipTime() {
    if (!m_npcTimesRead) {
        m_npcTimesRead = true;
        std::vector<std::string> times;
        spliteStr(GlobalConfig::getValueByName("refresh_npc_ship_time").c_str(), times, '|');
        for (const std::string& time : times) {
            if (m_npcTimes.size() == 2) break;
            std::vector<std::string> parts;
            spliteStr(time.c_str(), parts, ':');
            if (parts.size() < 2) continue;
            m_npcTimes.emplace_back(std::atoi(parts[0].c_str()), std::atoi(parts[1].c_str()));
        }
    }
    std::time_t now = UserData::instance()->getServerTime();
    std::tm local{};
    if (!localtime_r(&now, &local)) return 0;
    for (std::size_t i = 0; i < m_npcTimes.size(); ++i) {
        const auto& window = m_npcTimes[i];
        if (local.tm_hour == window.first && local.tm_min >= window.second &&
            local.tm_min <= window.second + 7)
            return static_cast<int>(i) + 1;
    }
    return 0;
}

bool ShipModelList::startNPCShip() {
    int window = checkNPCShipTime();
    if (window == m_npcWindow) return false;
    m_npcWindow = window;
    return window != 0;
}

} // namespace Korvane
