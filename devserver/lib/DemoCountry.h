// The demo world's national war: who owns the nine sample cities (the same as the sample "city"
// table) with their hit points and defenders, each role's country, base info, action points and
// war props, and the answers of the world map: the loading chain, defenders, attacks (a win over an
// undefended city takes it), hit points, the post prop's heal, action purchases and the props
// commands. A change of owner is pushed (type 4) to every logged-in chat client. The demo world
// calls it under its own mutex, so it keeps no lock of its own.
#pragma once

#include "ChatServer.h"
#include "GameServer.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace devserver {

class DemoCountry {
public:
    DemoCountry();

    // The answer to one of the world map's routes; nothing for every other. An attack that takes a
    // city pushes the capture through the chat server.
    std::optional<GameReply> answer(const std::string& route, const std::map<std::string, std::string>& form,
                                    int roleId, const std::string& roleName, ChatServer& chat);
    // Hands the city to the country; false for an unknown city or a country outside 0 to 3. A
    // change of owner is pushed to every logged-in chat client.
    bool capture(int city, int country, ChatServer& chat);

    int owner(int city) const;
    // Cities held now.
    int cityCount(int country) const;
    // A role's country (1 unless set; 0 is a role without one, whom joining assigns one).
    void setCountry(int roleId, int country) { m_country[roleId] = country; }
    int countryOf(int roleId) const;
    // The unification answered by the city list: the winner and its end in server seconds.
    void setUnified(int country, int until) {
        m_unifiedCountry = country;
        m_unifiedUntil = until;
    }

    // The role may change country again from then on (server seconds); a change moves it a day on.
    void setShiftTime(int roleId, int until) { role(roleId).shiftTime = until; }
    int shiftsOf(int roleId) { return role(roleId).shifts; }
    // The demo world's server time, which the change-country cool-down is measured against.
    void setNow(long now) { m_now = now; }

    // The defenders of a city: corps ids of the "city_corps" table, or players' ids.
    const std::vector<int>& corpsOf(int city) const;
    int hpOf(int city) const;

private:
    struct City {
        int type = 0;
        int owner = 0;
        int hp = 0;
        int fullHp = 0;
        std::vector<int> corps;
        std::vector<int> players;
    };
    struct Grid {
        int id = 0;
        bool used = false;
    };
    struct Effect {
        int id = 0;
        int addition = 0;
        int remain = 0;
    };
    struct Role {
        int action = 20;
        int useNum = 0;
        int postNum = 1;
        int medal = 15;
        std::vector<Grid> grids{{3, false}, {1, false}};
        std::vector<Effect> effects;
        int draws = 0;
        int shifts = 1;
        int shiftTime = 0;
        int rationsDay = 0;
        bool taskCollected = false;
    };
    Role& role(int roleId) { return m_roles[roleId]; }
    std::optional<GameReply> chain(const std::string& route, int roleId);
    std::optional<GameReply> war(const std::string& route, const std::map<std::string, std::string>& form,
                                 int roleId, const std::string& roleName, ChatServer& chat);
    std::optional<GameReply> props(const std::string& route, const std::map<std::string, std::string>& form,
                                   int roleId);
    // Joining, changing country, the posts, corps, rations and today's task.
    std::optional<GameReply> countries(const std::string& route,
                                       const std::map<std::string, std::string>& form, int roleId);
    std::string gridText(int roleId);
    // The next prop a draw gives, in turn.
    int drawProp(Role& r);
    std::map<int, City> m_cities;
    // Cities held at the start of the day.
    std::map<int, int> m_dayStart;
    std::map<int, int> m_country;
    std::map<int, Role> m_roles;
    int m_unifiedCountry = 0;
    int m_unifiedUntil = 0;
    long m_now = 1700000000;
};

} // namespace devserver
