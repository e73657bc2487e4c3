// The demo world's cities, countries and the world map's loading chain.
#include "DemoCountry.h"

#include <vector>

namespace devserver {

namespace {

GameReply ok(const std::string& members) {
    return GameReply::json("{\"state\":\"1\"" + (members.empty() ? std::string() : "," + members) + "}");
}

std::string quoted(int value) {
    return "\"" + std::to_string(value) + "\"";
}

} // namespace

DemoCountry::DemoCountry() {
    // id, type, owner: as the sample "city" table has them.
    const int sample[][3] = {{1, 1, 1}, {2, 2, 1}, {3, 1, 2}, {4, 3, 1}, {5, 2, 0},
                             {6, 3, 2}, {7, 3, 3}, {8, 2, 3}, {9, 1, 3}};
    for (const auto& row : sample)
        m_cities[row[0]] = City{row[1], row[2]};
    for (int country = 1; country <= 3; ++country)
        m_dayStart[country] = cityCount(country);
}

int DemoCountry::owner(int city) const {
    auto it = m_cities.find(city);
    return it == m_cities.end() ? 0 : it->second.owner;
}

int DemoCountry::cityCount(int country) const {
    int count = 0;
    for (const auto& city : m_cities)
        if (city.second.owner == country) ++count;
    return count;
}

int DemoCountry::countryOf(int roleId) const {
    auto it = m_country.find(roleId);
    return it == m_country.end() ? 1 : it->second;
}

bool DemoCountry::capture(int city, int country, ChatServer& chat) {
    auto it = m_cities.find(city);
    if (it == m_cities.end() || country < 0 || country > 3) return false;
    const int old = it->second.owner;
    if (old == country) return true;
    it->second.owner = country;
    chat.sendPushToAll("4|" + std::to_string(city) + "|" + std::to_string(country) + "|0|" +
                       std::to_string(old));
    return true;
}

std::optional<GameReply> DemoCountry::answer(const std::string& route, int roleId) {
    if (route == "country/getCityList") {
        std::string list;
        for (const auto& city : m_cities) {
            if (!list.empty()) list += ",";
            list += "{\"c_id\":" + quoted(city.first) + ",\"country\":" + quoted(city.second.owner) + "}";
        }
        return ok("\"country|getcitylist\":{\"list\":[" + list + "],\"next_time\":" + quoted(m_unifiedUntil) +
                  ",\"country\":" + quoted(m_unifiedCountry) + ",\"send\":\"0\"}");
    }
    if (route == "country/getCountry") {
        std::string list;
        for (int country = 1; country <= 3; ++country) {
            std::map<int, int> byType;
            for (const auto& city : m_cities)
                if (city.second.owner == country) ++byType[city.second.type];
            std::string types;
            for (const auto& t : byType)
                types +=
                    (types.empty() ? "" : "|") + std::to_string(t.first) + ":" + std::to_string(t.second);
            if (!list.empty()) list += ",";
            list += "{\"country\":" + quoted(country) + ",\"city_num\":" + quoted(cityCount(country)) +
                    ",\"old_city_num\":" + quoted(m_dayStart[country]) + ",\"city_info\":\"" + types +
                    "\",\"num\":\"30\",\"live_num\":\"8\"}";
        }
        return ok("\"country|getcountry\":{\"list\":[" + list + "]}");
    }
    if (route == "country/getBaseInfo") {
        const int country = countryOf(roleId);
        auto action = m_action.find(roleId);
        const int points = action == m_action.end() ? 20 : action->second;
        return ok(
            "\"country|getbaseinfo\":{\"country\":" + quoted(country) + ",\"action\":" + quoted(points) +
            ",\"feats\":\"120\",\"medal\":\"15\",\"use_num\":\"0\",\"shift_num\":\"1\",\"shift_time\":\"0\","
            "\"day_medal\":\"5\",\"post\":\"0\",\"post_num\":\"0\",\"win_num\":\"4\"}");
    }
    return std::nullopt;
}

} // namespace devserver
