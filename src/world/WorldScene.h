// The national war's scene singleton: keeps who owns each city, every country's standing and the
// player's own country, loads them in a fixed chain (city list, countries, base info), applies pushed
// captures, and decides the unification of the world (one country holding every city) and the loss
// of the player's country. The hub builds it on demand and releases it; the chat monitor's pushes and
// the midnight reset reach it only while it exists. Main thread only.
#pragma once

#include "engine/Scene.h"
#include "frame/net/KvHttpPost1Delegate.h"
#include "model/KvReportInfoDelegate.h"
#include "ui/KvDialogPanelDelegate.h"
#include "ui/KvSceneSingleton.h"
#include "world/CountryInfo.h"
#include "world/WorldReplies.h"
#include "world/WorldUIDelegate.h"

#include <vector>

namespace Korvane {

class ReunifyPanel;

class WorldScene : public eng::Scene,
                   public WorldUIDelegate,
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

    bool init() override;

    CountryInfo selfCountryInfo() const { return m_ownCountry; }
    // The country list's entry, or an empty record (country 0) when the list holds none.
    CountryInfo getCountryInfo(int country) const;
    // Cities of the player's country whose "city" row has the type.
    int getCityNumByType(int type) const;
    // Cities the country may still take today; negative past the daily allowance.
    int restAttackCityNum() const;
    int attackCityState() const { return restAttackCityNum() > 0 ? 1 : 0; }
    // The owner in the city list, 0 for a city it does not hold.
    int getCityCountry(int cityId) const;

    // A pushed capture: lists, counts and the unification test. Unknown cities and owners outside
    // 0 to 3 are ignored.
    void setCityCountry(unsigned city, unsigned newCountry, int oldCountry);
    void captrue(int city, int country);
    // The pushed HP of the player; it changes nothing.
    void setHp(int value);
    void setReunify(int time, int country, bool send);
    void openReunify(int time, int country, bool send);
    // Asks for the city list again (command 129), which restarts the loading chain.
    void refreshHandler();
    void reunifyEndHandler(float dt = 0);

    void initGetCityList() { refreshHandler(); }
    void initGetCountry();
    void initGetBaseInfo();

    // Attacks a city (command 122) and asks for a stored report's replay (command 120).
    void doWar(int cityId, int c_id, bool npc);
    void doWar(const char* name, int id);
    // Books the battle on the player; a battle that took no city ("atk_city" 2) shows the medals won.
    void countryWarBack() override;

    void onWorldClose() override;
    void onHttpPostBack(PostInfo* info) override;
    void onDialogPanelClose(KvDialogPanel* panel) override;

    const std::vector<CityListInfo>& getCityList() const { return m_cityList; }
    const std::vector<CountryInfo>& getCountryList() const { return m_countryList; }
    int getReunifyTime() const { return m_reunifyTime; }
    ReunifyPanel* getReunifyPanel() const { return m_reunifyPanel; }

    // Set while the player still has to join a country; the hub opens country joining.
    static bool isAddCountry;
    // The country list handed to the hub on leaving.
    static std::vector<CountryInfo> countryList;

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
    void checkUnification();
    static void showBadData();

    std::vector<CityListInfo> m_cityList;
    std::vector<CountryInfo> m_countryList;
    CountryInfo m_ownCountry;
    int m_focusCity = 0;
    // Server seconds the unification ends, 0 when none.
    int m_reunifyTime = 0;
    ReunifyPanel* m_reunifyPanel = nullptr; // child while shown

    static bool s_valid;
};

} // namespace Korvane
