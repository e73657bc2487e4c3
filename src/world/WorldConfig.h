// The static data of the national war, read once from the configuration database: cities, the NPC
// corps that defend them, medal rank bands, war props and their effects. Lookups copy a row out and
// give an empty record (id 0) when nothing matches. Lives for the whole run; main thread only.
#pragma once

#include "world/WorldConfigRows.h"

#include <cstdint>
#include <vector>

namespace Korvane {

class WorldConfig {
public:
    static constexpr float MAP_CELL_WIDTH = 35.0f;
    static constexpr float MAP_CELL_HEIGHT = 17.5f;

    static WorldConfig* instance();

    CityInfoFromLocal getCityInfo(int id) const;
    CityInfoFromLocal getCapital(std::uint16_t country) const;
    int getCapitalID(std::uint16_t country) const { return getCapital(country).id; }
    CityCorpsFromLocal getCityCorpsInfo(int id) const;
    MedalsFromLocal getMedalsInfo(int id) const;
    // The first band, in table order, holding the rank; a worst rank of 0 is read as -1.
    MedalsFromLocal getMedalsInfoByRank(int rank) const;
    CountryPropInfo getPropInfo(std::uint16_t id) const;
    CountryPropEffectInfo getPropEffectInfo(std::uint16_t id) const;
    std::vector<CityInfoFromLocal> getCityOutByType(int type) const;
    // Read afresh from the database at every call.
    std::vector<UnifyAwardInfo> awardList() const;
    std::string getOutDes(const CityInfoFromLocal& row) const;
    std::vector<CityInfoFromLocal> getCityInfoByCountry(int country) const;

    const std::vector<CityInfoFromLocal>& cities() const { return m_cities; }

    // Reads the five tables again (tests that swap the database).
    void reload();

private:
    WorldConfig() { reload(); }

    std::vector<CityInfoFromLocal> m_cities;
    std::vector<CityCorpsFromLocal> m_corps;
    std::vector<MedalsFromLocal> m_medals;
    std::vector<CountryPropInfo> m_props;
    std::vector<CountryPropEffectInfo> m_effects;
};

} // namespace Korvane
