// The demo world's cities, countries, attacks and war props.
#include "DemoCountry.h"
#include "DemoBattle.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace devserver {

namespace {

// Empty members give just the state, without the comma that would otherwise break the JSON.
GameReply ok(const std::string& members) {
    return GameReply::json("{\"state\":\"1\"" + (members.empty() ? std::string() : "," + members) + "}");
}

std::string quoted(int value) {
    return "\"" + std::to_string(value) + "\"";
}

// Missing or non-numeric fields read as 0, which is no city, no defender and no grid in the routes
// below.
int intOf(const std::map<std::string, std::string>& form, const char* key) {
    auto it = form.find(key);
    return it == form.end() ? 0 : std::atoi(it->second.c_str());
}

// State 0 with a message for the player. The text is inserted unescaped, so it must hold no
// quotes.
GameReply refused(const std::string& text) {
    return GameReply::json("{\"state\":\"0\",\"reportMsg\":\"" + text + "\"}");
}

// The cap applies to purchases: a role with the starting 20 points reaches 30 with one purchase of
// 10, and one with 25 also stops at 30.
constexpr int kActionCap = 30;
constexpr int kPostHeal = 100;
constexpr int kBoughtActions = 10;
constexpr int kMedalPerWar = 3;

} // namespace

// Fills the map first and counts afterwards, because the day's starting counts are read from the
// owners just stored: 3, 2 and 3 cities. Cities 1, 2, 4, 6 and 7 get no defenders, so the first
// successful attack on one of them takes it.
DemoCountry::DemoCountry() {
    // id, type, owner, hit points: as the sample "city" table has them.
    const int sample[][4] = {{1, 1, 1, 3000}, {2, 2, 1, 1200}, {3, 1, 2, 3000},
                             {4, 3, 1, 1000}, {5, 2, 0, 1500}, {6, 3, 2, 1000},
                             {7, 3, 3, 1000}, {8, 2, 3, 1200}, {9, 1, 3, 3000}};
    for (const auto& row : sample) {
        City city;
        city.type = row[1];
        city.owner = row[2];
        // A city starts at full strength; fullHp stays as the ceiling for heals and the value a
        // captured city is reset to.
        city.hp = city.fullHp = row[3];
        m_cities[row[0]] = city;
    }
    // The neutral pass and the capitals are held by NPC corps; Wu's harbour by two of its players.
    m_cities[5].corps = {101};
    m_cities[3].corps = {102};
    m_cities[9].corps = {101, 102};
    m_cities[8].players = {501, 502};
    for (int country = 1; country <= 3; ++country)
        m_dayStart[country] = cityCount(country);
}

// An unknown city reads as 0, the same as a neutral one, so this cannot be used to test whether a
// city exists.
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

// A role without an entry counts as country 1, and looking it up stores nothing. Country 0
// therefore has to be set explicitly.
int DemoCountry::countryOf(int roleId) const {
    auto it = m_country.find(roleId);
    return it == m_country.end() ? 1 : it->second;
}

// Changes the owner only; defenders and hit points are left to the caller, as doWar does. Handing
// a city to its present owner succeeds without a push. City 6 going from country 2 to country 1 is
// pushed as "4|6|1|0|2".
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

// Gives the NPC corps only, so city 8, held by players, reads as empty. The result refers to the
// live list, which attacks shorten; the static empty vector gives unknown cities something lasting
// to refer to.
const std::vector<int>& DemoCountry::corpsOf(int city) const {
    static const std::vector<int> none;
    auto it = m_cities.find(city);
    return it == m_cities.end() ? none : it->second.corps;
}

int DemoCountry::hpOf(int city) const {
    auto it = m_cities.find(city);
    return it == m_cities.end() ? 0 : it->second.hp;
}

// Tries the four groups in turn and stops at the first that yields a reply. A refusal is a reply
// too, so it also ends the search; an empty result means that no group knows the route.
std::optional<GameReply> DemoCountry::answer(const std::string& route,
                                             const std::map<std::string, std::string>& form, int roleId,
                                             const std::string& roleName, ChatServer& chat) {
    if (auto reply = chain(route, roleId)) return reply;
    if (auto reply = war(route, form, roleId, roleName, chat)) return reply;
    if (auto reply = countries(route, form, roleId)) return reply;
    return props(route, form, roleId);
}

// The routes that only report: the city list, the countries' totals and the role's own figures. No
// owner, hit points or counter changes here.
std::optional<GameReply> DemoCountry::chain(const std::string& route, int roleId) {
    if (route == "country/getCityList") {
        std::string list;
        for (const auto& city : m_cities) {
            if (!list.empty()) list += ",";
            list += "{\"c_id\":" + quoted(city.first) + ",\"country\":" + quoted(city.second.owner) + "}";
        }
        // next_time and country describe the unification and stay 0 until setUnified() is called.
        return ok("\"country|getcitylist\":{\"list\":[" + list + "],\"next_time\":" + quoted(m_unifiedUntil) +
                  ",\"country\":" + quoted(m_unifiedCountry) + ",\"send\":\"0\"}");
    }
    if (route == "country/getCountry") {
        std::string list;
        for (int country = 1; country <= 3; ++country) {
            // Counts this country's cities by type; the map's order makes the text ascending.
            // Country 2 starts with city 3 of type 1 and city 6 of type 3, which gives "1:1|3:1".
            std::map<int, int> byType;
            for (const auto& city : m_cities)
                if (city.second.owner == country) ++byType[city.second.type];
            std::string types;
            for (const auto& t : byType)
                types +=
                    (types.empty() ? "" : "|") + std::to_string(t.first) + ":" + std::to_string(t.second);
            if (!list.empty()) list += ",";
            // old_city_num is the count taken by the constructor and city_num the present one, so
            // their difference shows gains and losses.
            list += "{\"country\":" + quoted(country) + ",\"city_num\":" + quoted(cityCount(country)) +
                    ",\"old_city_num\":" + quoted(m_dayStart[country]) + ",\"city_info\":\"" + types +
                    "\",\"num\":\"30\",\"live_num\":\"8\"}";
        }
        return ok("\"country|getcountry\":{\"list\":[" + list + "]}");
    }
    if (route == "country/getBaseInfo") {
        const int country = countryOf(roleId);
        // The first access creates the role with its defaults, so a role not seen before gets 20
        // action points, 15 medals and one post heal.
        const Role& r = role(roleId);
        return ok(
            "\"country|getbaseinfo\":{\"country\":" + quoted(country) + ",\"action\":" + quoted(r.action) +
            ",\"feats\":\"120\",\"medal\":" + quoted(r.medal) + ",\"use_num\":" + quoted(r.useNum) +
            ",\"shift_num\":" + quoted(r.shifts) + ",\"shift_time\":" + quoted(r.shiftTime) +
            ",\"day_medal\":\"5\",\"post\":\"1\",\"post_num\":" + quoted(r.postNum) + ",\"win_num\":\"4\"}");
    }
    return std::nullopt;
}

std::optional<GameReply> DemoCountry::war(const std::string& route,
                                          const std::map<std::string, std::string>& form, int roleId,
                                          const std::string& roleName, ChatServer& chat) {
    // Runs before any route is compared, so every route chain() does not answer creates the role's
    // record.
    Role& r = role(roleId);
    const int cityId = intOf(form, "id");
    // The lookup is made for all routes, also those without a city, so the iterator may be the
    // end. A branch that uses it has to test that first.
    auto city = m_cities.find(cityId);
    if (route == "country/doGetWarId") {
        if (city == m_cities.end()) return refused("no such city");
        // The flag also tells the shape of war_info: bare corps ids such as [101,102] for 1,
        // objects with uid and name for 0. A city without defenders answers 0 and an empty list.
        const bool npc = !city->second.corps.empty();
        std::string list;
        if (npc) {
            for (int id : city->second.corps)
                list += (list.empty() ? "" : ",") + std::to_string(id);
        } else {
            for (int uid : city->second.players)
                list += std::string(list.empty() ? "" : ",") + "{\"uid\":" + quoted(uid) +
                        ",\"name\":\"Guard " + std::to_string(uid) +
                        "\",\"prestige\":\"60\",\"war_score\":\"12\"}";
        }
        return ok("\"country|dogetwarid\":{\"npc\":" + quoted(npc ? 1 : 0) + ",\"war_info\":[" + list + "]}");
    }
    if (route == "country/getCityHp") {
        if (city == m_cities.end()) return refused("no such city");
        return ok("\"country|getcityhp\":{\"hp\":" + quoted(city->second.hp) + "}");
    }
    if (route == "country/addCityHp") {
        // The end test has to come first, since the owner test reads through the iterator. Only a
        // city of the role's own country can be healed, and each heal uses up one of postNum.
        if (city == m_cities.end() || r.postNum <= 0 || city->second.owner != countryOf(roleId))
            return ok("\"country|addcityhp\":{\"is_ok\":\"0\"}");
        --r.postNum;
        // The minimum keeps hit points within the city's full value: 2950 of 3000 becomes 3000,
        // not 3050.
        city->second.hp = std::min(city->second.fullHp, city->second.hp + kPostHeal);
        return ok("\"country|addcityhp\":{\"is_ok\":\"1\"}");
    }
    // The march's wait cleared and the hit points refilled: nothing of either is kept here.
    if (route == "country/doClearMove") return ok("\"country|doclearmove\":{\"is_ok\":\"1\"}");
    if (route == "country/doGetHp") return ok("\"country|dogethp\":{\"is_ok\":\"1\"}");
    if (route == "country/doBuyAction") {
        ++r.useNum;
        r.action = std::min(kActionCap, r.action + kBoughtActions);
        return ok("\"country|dobuyaction\":{\"action\":" + quoted(r.action) + "}");
    }
    // One attack is one step: it removes a single defender or, when none is left, takes the city.
    // City 9 with corps 101 and 102 needs three attacks, and only the third answers atk_city 1.
    if (route == "country/doWar") {
        const int own = countryOf(roleId);
        // Both refusals come before the point is deducted, so a refused attack costs nothing and
        // earns no medals.
        if (city == m_cities.end() || city->second.owner == own) return refused("no such enemy city");
        if (r.action <= 0) return refused("no action points left");
        --r.action;
        r.medal += kMedalPerWar;
        // The reference stays valid across capture(), which changes the entry's owner but adds or
        // removes no city.
        City& target = city->second;
        const int defender = intOf(form, "c_id");
        // This must be a reference, since the erase below has to shorten the city's own list.
        // Players are attacked only when no corps stands in the city.
        std::vector<int>& defenders = target.corps.empty() ? target.players : target.corps;
        int atkCity = 0;
        if (!defenders.empty()) {
            // The chosen defender (or the first) is beaten and leaves the city.
            auto it = std::find(defenders.begin(), defenders.end(), defender);
            // A missing or unknown c_id falls back to the first defender; the list is known not to
            // be empty here, so begin() can be erased.
            defenders.erase(it == defenders.end() ? defenders.begin() : it);
        } else {
            // An undefended city falls.
            target.hp = target.fullHp;
            // The hit points are already refilled at this point, so the new owner gets the city at
            // full strength; capture() then stores the owner and sends the push.
            capture(cityId, own, chat);
            atkCity = 1;
        }
        std::string report =
            DemoBattle::report(roleName, "Defender", !target.corps.empty() || atkCity == 1, 0);
        // Position 1 is just behind the report's opening brace. The text ends with a comma, so the
        // report must be an object with at least one member of its own.
        report.insert(1, "\"medal\":" + quoted(kMedalPerWar) + ",\"atk_city\":" + quoted(atkCity) + ",");
        return GameReply::json("{\"state\":\"1\",\"country|dowar\":" + report + "}");
    }
    return std::nullopt;
}

// Writes each grid as id and used flag, so a new role's grids read "3:0|1:0". The order is that of
// the vector, whose places, counted from 1, are the num props/useProps expects.
std::string DemoCountry::gridText(int roleId) {
    std::string text;
    for (const Grid& g : role(roleId).grids)
        text += (text.empty() ? "" : "|") + std::to_string(g.id) + ":" + (g.used ? "1" : "0");
    return text;
}

// Gives 1, 2, 3, 1 and so on. The counter belongs to the role and runs on across purchases and
// refreshes, so the results are repeatable.
int DemoCountry::drawProp(Role& r) {
    return 1 + (r.draws++ % 3);
}

std::optional<GameReply> DemoCountry::props(const std::string& route,
                                            const std::map<std::string, std::string>& form, int roleId) {
    Role& r = role(roleId);
    if (route == "props/getUserProps")
        return ok("\"props|getuserprops\":{\"gridNum\":" + quoted(static_cast<int>(r.grids.size())) +
                  ",\"propsIds\":\"" + gridText(roleId) + "\"}");
    if (route == "props/buyGrid") {
        // The new grid goes to the end, which keeps the numbers of the existing ones. A new role's
        // first purchase draws prop 1 and leaves "3:0|1:0|1:0".
        r.grids.push_back(Grid{drawProp(r), false});
        return ok("\"props|buygrid\":{\"is_ok\":\"1\",\"props_ids\":\"" + gridText(roleId) + "\"}");
    }
    if (route == "props/refreshProps") {
        // Every grid is redrawn, used ones included, and becomes usable again; effects already
        // started stay in their own list.
        for (Grid& g : r.grids)
            g = Grid{drawProp(r), false};
        return ok("\"props|refreshprops\":{\"is_ok\":\"1\",\"props_ids\":\"" + gridText(roleId) + "\"}");
    }
    if (route == "props/useProps") {
        const int num = intOf(form, "num");
        // The range is tested before the index is used, and num counts from 1, so a missing num
        // (0) is refused as well.
        if (num < 1 || num > static_cast<int>(r.grids.size()) || r.grids[num - 1].used)
            return refused("prop already used");
        Grid& g = r.grids[num - 1];
        // The grid is marked rather than removed, so the numbers of the others do not shift. By
        // the expression below, prop 2 starts effect 2 with addition 20, while props 1 and 3 both
        // start effect 1, with 10 and 30.
        g.used = true;
        // Each prop starts the effect of its own number for three battles.
        r.effects.push_back(Effect{g.id == 2 ? 2 : 1, 10 * g.id, 3});
        return ok("\"props|useprops\":{\"is_ok\":\"1\"}");
    }
    if (route == "props/getPropsEffect") {
        // effectInfo is a string that itself contains JSON, hence the escaped quotes: the reader
        // has to parse that text a second time.
        std::string list;
        for (const Effect& e : r.effects)
            list += std::string(list.empty() ? "" : ",") + "{\\\"effect_id\\\":\\\"" + std::to_string(e.id) +
                    "\\\",\\\"addition\\\":\\\"" + std::to_string(e.addition) +
                    "\\\",\\\"remain_times\\\":\\\"" + std::to_string(e.remain) + "\\\"}";
        return ok("\"props|getpropseffect\":{\"effectInfo\":\"[" + list + "]\"}");
    }
    return std::nullopt;
}

} // namespace devserver
