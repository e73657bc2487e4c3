// The national war's scene singleton: keeps who owns each city, every country's standing and the
// player's own country, loads them in a fixed chain (city list, countries, base info), applies pushed
// captures, and decides the unification of the world (one country holding every city) and the loss
// of the player's country. The hub builds it on demand and releases it; the chat monitor's pushes and
// the midnight reset reach it only while it exists. Main thread only.
#pragma once

#include "battle/KvFightDelegate.h"
#include "engine/Scene.h"
#include "frame/KvLoadingDelegate.h"
#include "frame/net/KvHttpPost1Delegate.h"
#include "home/KvHomeDelegate.h"
#include "model/FriendInfo.h"
#include "model/KvReportInfoDelegate.h"
#include "ui/KvDialogPanelDelegate.h"
#include "ui/KvSceneSingleton.h"
#include "union/KvFriendDelegate.h"
#include "world/CountryInfo.h"
#include "world/WorldReplies.h"
#include "world/WorldUIDelegate.h"

#include <vector>

namespace Korvane {

class KvHomeLayer;
class ReunifyPanel;
class WorldImageLayer;
class WorldUI;

class WorldScene : public eng::Scene,
                   public WorldUIDelegate,
                   public KvLoadingDelegate,
                   public KvFightDelegate,
                   public KvFriendDelegate,
                   public KvHomeDelegate,
                   public KvHttpPost1Delegate,
                   public KvReportInfoDelegate,
                   public KvDialogPanelDelegate,
                   private KvSceneSingleton<WorldScene> {
public:
    using KvSceneSingleton<WorldScene>::IsMyRun;
    using KvSceneSingleton<WorldScene>::current;

    // Creates the singleton when none exists, which starts the loading chain, and marks the world
    // map valid; null only when it could not be built.
    static WorldScene* scene();
    // Marks the world map invalid and destroys the singleton if there is one.
    static void releasescene();
    static bool isValid() { return s_valid; }

    // Loading tags of the fights and visits shown over the world map.
    static constexpr int kToFight = 7;
    static constexpr int kFromFight = 8;
    static constexpr int kToVisit = 9;
    static constexpr int kFromVisit = 10;
    static constexpr int kHudZOrder = 100;

    bool init() override;
    // The HUD (once) and a new map; then the chain is asked again.
    void createWorld();

    CountryInfo selfCountryInfo() const { return m_ownCountry; }
    // The country list's entry, or an empty record (country 0) when the list holds none.
    CountryInfo getCountryInfo(int country) const;
    // Cities of the player's country whose "city" row has the type.
    int getCityNumByType(int type) const;
    // Cities the country may still take today; negative past the daily allowance.
    int restAttackCityNum() const;
    int attackCityState() const { return restAttackCityNum() > 0 ? 1 : 0; }
    // The owner the map shows; without a map, the city list's (0 for a city it does not hold).
    int getCityCountry(int cityId) const;
    // Centres the map on the city, 0 the player's capital; nothing without a map.
    void pointCity(int cityId);
    void onUserInfoUpdate();

    // A pushed capture: lists, counts and the unification test. Unknown cities and owners outside
    // 0 to 3 are ignored.
    void setCityCountry(unsigned city, unsigned newCountry, int oldCountry);
    void captrue(int city, int country);
    // The capture animation for unsigned ids; nothing while no map is shown.
    void captrue(unsigned city, unsigned country);
    // The pushed HP of the player; it changes nothing.
    void setHp(int value);
    void setReunify(int time, int country, bool send);
    void openReunify(int time, int country, bool send);
    // Asks for the city list again (command 129), which restarts the loading chain.
    void refreshHandler();
    void reunifyEndHandler(float dt = 0);

    // Route planning: the cities from start to target, both included, stepping from neighbour to
    // neighbour of the "city" table through cities of the player's country only (the target may be
    // anyone's); empty when there is no such road or either end is not in the city list.
    std::vector<int> getPaths(int start, int target) const;
    // True for the player's own country, or when a neighbour of the city is the player's.
    bool checkOpened(int city, int country) const;
    // Refreshes the user info and marches along the path on the map, when one is shown.
    void move(const std::vector<int>& path);
    // Takes HUD and map off and builds the world again, centred on the capital.
    void reset();

    void initGetCityList() { refreshHandler(); }
    void initGetCountry();
    void initGetBaseInfo();

    // Attacks a city (command 122) and asks for a stored report's replay (command 120).
    void doWar(int cityId, int c_id, bool npc);
    void doWar(const char* name, int id);
    // Books the battle on the player; a battle that took no city ("atk_city" 2) shows the medals won.
    void countryWarBack() override;

    void countryReportBack() override;
    void friendPKBack() override;
    void onFriendFight(int userId, int returnMode) override;
    void onFriendVisit(FriendInfo* info, int returnMode) override;
    void onLoadingHalf(KvLoading* loading) override;
    void onLoadingCompleted(KvLoading* loading) override;
    void onFightClose() override;
    void onHomeClose() override;

    void onWorldClose() override;
    void onHttpPostBack(PostInfo* info) override;
    void onDialogPanelClose(KvDialogPanel* panel) override;

    const std::vector<CityListInfo>& getCityList() const { return m_cityList; }
    const std::vector<CountryInfo>& getCountryList() const { return m_countryList; }
    int getReunifyTime() const { return m_reunifyTime; }
    ReunifyPanel* getReunifyPanel() const { return m_reunifyPanel; }
    WorldImageLayer* getMapLayer() const { return m_mapLayer; }
    WorldUI* getHud() const { return m_hud; }
    eng::Node* getFightLayer() const { return m_fightLayer; }
    KvHomeLayer* getHomeLayer() const { return m_homeLayer; }
    int getFocusCity() const { return m_focusCity; }

    // Set while the player still has to join a country; the hub opens country joining.
    static bool isAddCountry;
    // The country list handed to the hub on leaving.
    static std::vector<CountryInfo> countryList;
    // Seconds left of the defenders' refresh cool-down; it outlives the panel and the map.
    static int timeInterval;

private:
    friend class KvSceneSingleton<WorldScene>;
    WorldScene() = default;
    ~WorldScene() override;

    void setCityList(const std::vector<CityListInfo>& list);
    void onCityList(eng::Dictionary* member);
    void onCountries(eng::Dictionary* member);
    void onBaseInfo(eng::Dictionary* member);
    // The player has no country, or it has vanished: back to the hub, which opens country joining.
    void leaveWithoutCountry();
    // Takes HUD and map off before a fight or a visit; the focus city is the last one clicked.
    void removeWorld();
    void openLoading(int tag);
    void checkUnification();
    static void showBadData();

    std::vector<CityListInfo> m_cityList;
    std::vector<CountryInfo> m_countryList;
    CountryInfo m_ownCountry;
    int m_focusCity = 0;
    // Server seconds the unification ends, 0 when none.
    int m_reunifyTime = 0;
    ReunifyPanel* m_reunifyPanel = nullptr; // child while shown
    WorldImageLayer* m_mapLayer = nullptr;  // child; null while a fight or a visit is shown
    WorldUI* m_hud = nullptr;               // child, retained; null while a fight or a visit is shown
    eng::Node* m_fightLayer = nullptr;      // one reference from its creation until the replay closes
    KvHomeLayer* m_homeLayer = nullptr;     // one reference while a friend's city is visited
    FriendInfo m_visitedFriend;

    static bool s_valid;
};

} // namespace Korvane
