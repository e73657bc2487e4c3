// The demo world's national war: who owns the nine sample cities (the same as the sample "city"
// table), each role's country and base info, and the answers of the world map's loading chain. A
// change of owner is pushed (type 4) to every logged-in chat client. The demo world calls it under
// its own mutex, so it keeps no lock of its own.
#pragma once

#include "ChatServer.h"
#include "GameServer.h"

#include <map>
#include <optional>
#include <string>

namespace devserver {

class DemoCountry {
public:
    DemoCountry();

    // The answer to one of the world map's routes; nothing for every other.
    std::optional<GameReply> answer(const std::string& route, int roleId);
    // Hands the city to the country; false for an unknown city or a country outside 0 to 3. A
    // change of owner is pushed to every logged-in chat client.
    bool capture(int city, int country, ChatServer& chat);

    int owner(int city) const;
    // Cities held now.
    int cityCount(int country) const;
    // A role's country (1 unless set; 0 is a role without one).
    void setCountry(int roleId, int country) { m_country[roleId] = country; }
    int countryOf(int roleId) const;
    // The unification answered by the city list: the winner and its end in server seconds.
    void setUnified(int country, int until) {
        m_unifiedCountry = country;
        m_unifiedUntil = until;
    }

private:
    struct City {
        int type = 0;
        int owner = 0;
    };
    std::map<int, City> m_cities;
    // Cities held at the start of the day.
    std::map<int, int> m_dayStart;
    std::map<int, int> m_country;
    std::map<int, int> m_action;
    int m_unifiedCountry = 0;
    int m_unifiedUntil = 0;
};

} // namespace devserver
