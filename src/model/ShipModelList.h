// The tribute ships: both ship-type sheets and the daily limits, the player's own ship, the ships at
// sea, the escort and robbery counters with the cool-down, the reports and rewards, and the NPC ship
// windows of the day. Sends the tribute commands and answers one listener. A singleton owning its
// ships; main thread only.
#pragma once

#include "frame/net/KvHttpPost1Delegate.h"
#include "model/KvShipRes.h"
#include "model/ShipModel.h"
#include "model/ShipModelListDelegate.h"
#include "model/TributeReport.h"
#include "model/reward.h"

#include <string>
#include <utility>
#include <vector>

namespace eng {
class Dictionary;
}

namespace Korvane {

class ShipModelList : public KvHttpPost1Delegate {
public:
    static ShipModelList* instance();
    // Back to the state of a new instance, for the test kit's reset between tests (registered when the
    // instance is made); the app never calls it.
    static void reset();

    // Each stores d as the listener.
    void callShip(ShipModelListDelegate* d);
    void escortNpc(ShipModelListDelegate* d);
    // Clears the sea first; the reply asks for the NPC ships itself.
    void escortUser(ShipModelListDelegate* d);
    void finishCool(ShipModelListDelegate* d);
    void getNewRobbery(ShipModelListDelegate* d);
    void getRewardInfo(ShipModelListDelegate* d);
    void getShipReward(ShipModelListDelegate* d);
    void refreshShip(ShipModelListDelegate* d);
    void selectEscortNpc(ShipModelListDelegate* d, ShipModel* ship);
    void selectEscortUser(ShipModelListDelegate* d, ShipModel* ship);
    void startEscort(ShipModelListDelegate* d);
    // The fights go through the battle report model; these send nothing.
    void robbery(ShipModelListDelegate* d) { m_listener = d; }
    void robberyNpc(ShipModelListDelegate* d) { m_listener = d; }
    // After a call for the dragon ship, once the bag is refreshed: callShipBack(2).
    void refreshPackEnd();
    // Forgets the listener when it is d.
    void destroy(ShipModelListDelegate* d);
    void onHttpPostBack(PostInfo* info) override;

    // Read their sheet once; later calls do nothing. The first also reads the daily limits.
    void loadShipDB();
    void loadNpcShipDB();
    const KvShipRes* getShipInfoByID(int id);
    KvShipRes* getNpcShipByID(int id);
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
    ShipModelListDelegate* listener() const { return m_listener; }
    const std::vector<KvShipRes>& shipTypes() const { return m_shipTypes; }
    const std::vector<KvShipRes>& npcShipTypes() const { return m_npcShipTypes; }
    const std::vector<TributeReport>& lossReports() const { return m_lossReports; }
    const TributeReport& escortResult() const { return m_escortResult; }
    const std::vector<TributeReport>& newRobberies() const { return m_newRobberies; }
    const std::vector<reward>& rewards() const { return m_rewards; }
    int shipsPerDay() const { return m_shipsPerDay; }
    int robberiesPerDay() const { return m_robberiesPerDay; }
    int robberyCooling() const { return m_robberyCooling; }
    int escortsToday() const { return m_escortsToday; }
    int robberiesToday() const { return m_robberiesToday; }
    // When the cool-down ends, on the local clock.
    int coolingEnd() const { return m_coolingEnd; }
    // (hour, minute) of each NPC window read.
    const std::vector<std::pair<int, int>>& npcTimes();
    // "h:m|h:m": at most two times; a time without its minute starts on the hour.
    static std::vector<std::pair<int, int>> parseNpcTimes(const std::string& text);

private:
    ShipModelList() = default;
    ~ShipModelList();
    void post(ShipModelListDelegate* d, int cmdId, const char* query, void* userData, const char* waitKey,
              bool shown);
    // The ship a reply's user data names, when it is still at sea or is the own ship.
    ShipModel* liveShip(void* userData);
    void readEscortPage(const eng::Dictionary* member);
    void readNpcShips(const eng::Dictionary* member);
    void readRewardInfo(const eng::Dictionary* member);
    void readNewRobberies(const eng::Dictionary* member);
    void readSelectedUser(ShipModel* ship, const eng::Dictionary* member);

    std::vector<KvShipRes> m_shipTypes;
    std::vector<KvShipRes> m_npcShipTypes;
    ShipModelListDelegate* m_listener = nullptr;
    ShipModel m_ownShip;
    std::vector<ShipModel*> m_ships;
    std::vector<TributeReport> m_lossReports;
    TributeReport m_escortResult;
    std::vector<TributeReport> m_newRobberies;
    std::vector<reward> m_rewards;
    int m_shipsPerDay = 0;
    int m_robberiesPerDay = 0;
    int m_robberyCooling = 0;
    int m_escortsToday = 0;
    int m_robberiesToday = 0;
    int m_lastRobberyTime = 0;
    int m_coolingEnd = 0;
    // Hour and minute of each NPC window; read on first use.
    std::vector<std::pair<int, int>> m_npcTimes;
    int m_npcWindow = 0;
    bool m_called = false;
    bool m_npcTimesRead = false;
    bool m_loaded = false;
    bool m_npcLoaded = false;
};

} // namespace Korvane
