// The demo world's countries: joining one (the country holding the fewest cities), the change of
// country with its cool-down, the five posts of each country with their holders, the corps details,
// the day's rations and today's country task (city 5, the neutral pass, for every country).
#include "DemoCountry.h"

#include <cstdlib>
#include <ctime>

namespace devserver {

namespace {

// The comma after the state is fixed, so members must hold at least one JSON member; an empty
// string would leave a trailing comma.
GameReply ok(const std::string& members) {
    return GameReply::json("{\"state\":\"1\"," + members + "}");
}

// Numbers go out as JSON strings; the parameter is long so that server seconds fit beside the
// smaller counts.
std::string quoted(long value) {
    return "\"" + std::to_string(value) + "\"";
}

// A missing key and text that is no number both read as 0, so the routes below treat 0 as no
// choice made.
int intOf(const std::map<std::string, std::string>& form, const char* key) {
    auto it = form.find(key);
    return it == form.end() ? 0 : std::atoi(it->second.c_str());
}

constexpr int kShiftCoolDown = 24 * 3600;

// One held post. The uid is the key country/getPostUserInfo looks up, and the two texts go into
// the JSON unescaped, so they must hold no quote or backslash.
struct Holder {
    int country;
    const char* name;
    int post;
    int uid;
    int officer;
    const char* unionName;
    int medal;
    int score;
};
// Two posts of Wei, one of Liang and three of Wu held; the rest vacant.
constexpr Holder kHolders[] = {{1, "Cao Ren", 1, 9101, 5, "Iron Guard", 40, 960},
                               {1, "Xun Yu", 3, 9102, 4, "Iron Guard", 22, 410},
                               {2, "Zhao Yun", 1, 9201, 5, "Beam Hall", 35, 880},
                               {3, "Sun Ce", 1, 9301, 5, "Tide", 38, 900},
                               {3, "Lu Su", 2, 9302, 3, "", 12, 220},
                               {3, "Gan Ning", 4, 9303, 3, "Tide", 18, 305}};

// "YYYY-MM-DD" of server seconds, in UTC.
std::string dayOf(long now) {
    // gmtime_r fills the local struct instead of a shared static one, and UTC keeps the day's
    // change independent of the host's time zone.
    const std::time_t t = static_cast<std::time_t>(now);
    std::tm day{};
    gmtime_r(&t, &day);
    char text[16];
    std::strftime(text, sizeof text, "%Y-%m-%d", &day);
    return text;
}

} // namespace

// Third in the order of answer(). It also takes props/shiftCountry, which props() has no branch
// for; an empty result passes the route on to props().
std::optional<GameReply> DemoCountry::countries(const std::string& route,
                                                const std::map<std::string, std::string>& form, int roleId) {
    // countryOf() reads a role never set as country 1, so joining assigns a country only after
    // setCountry() has stored 0 for the role.
    if (route == "country/addCountry") {
        // A role that has a country is refused (0); the others join the weakest country holding cities.
        if (countryOf(roleId) != 0) return ok("\"country|addcountry\":{\"country\":\"0\"}");
        // The strict comparison keeps the lower number on a tie. With the starting cities the
        // counts are 3, 2 and 3: country 1 is taken first, 2 replaces it, and 3 does not beat 2,
        // so the role joins country 2.
        int chosen = 0;
        for (int country = 1; country <= 3; ++country)
            if (cityCount(country) > 0 && (chosen == 0 || cityCount(country) < cityCount(chosen)))
                chosen = country;
        // When no country holds a city the loop leaves 0, which would mean no country, so country
        // 1 stands in.
        if (chosen == 0) chosen = 1;
        setCountry(roleId, chosen);
        return ok("\"country|addcountry\":{\"country\":" + quoted(chosen) + "}");
    }
    if (route == "country/getShiftInfo") {
        const Role& r = role(roleId);
        return ok("\"country|getshiftinfo\":{\"shift_num\":" + quoted(r.shifts) +
                  ",\"shift_time\":" + quoted(r.shiftTime) + "}");
    }
    if (route == "props/shiftCountry") {
        Role& r = role(roleId);
        const int target = intOf(form, "id");
        // The comparison with the clock is strict: after a change at 1700000000 the stored time is
        // 1700086400, and the next change passes from 1700086401 on. A missing id reads as 0 and
        // fails the range test.
        const bool allowed = target >= 1 && target <= 3 && target != countryOf(roleId) && r.shiftTime < m_now;
        if (allowed) {
            setCountry(roleId, target);
            ++r.shifts;
            r.shiftTime = static_cast<int>(m_now + kShiftCoolDown);
        }
        // A refusal still has state 1; only is_ok tells the two outcomes apart.
        return ok("\"props|shiftcountry\":{\"is_ok\":" + quoted(allowed ? 1 : 0) + "}");
    }
    if (route == "country/getCountryPost") {
        std::string info;
        for (const Holder& h : kHolders)
            info += (info.empty() ? "" : ",") + std::string("{\"country\":") + quoted(h.country) +
                    ",\"name\":\"" + h.name + "\",\"post\":" + quoted(h.post) + ",\"uid\":" + quoted(h.uid) +
                    "}";
        return ok("\"country|getcountrypost\":{\"info\":[" + info + "]}");
    }
    if (route == "country/getPostUserInfo") {
        const int uid = intOf(form, "uid");
        for (const Holder& h : kHolders)
            if (h.uid == uid)
                return ok("\"country|getpostuserinfo\":{\"id\":" + quoted(h.uid) + ",\"name\":\"" + h.name +
                          "\",\"country\":" + quoted(h.country) + ",\"union_name\":\"" + h.unionName +
                          "\",\"officer\":" + quoted(h.officer) + ",\"prestige\":\"900\",\"medal\":" +
                          quoted(h.medal) + ",\"war_score\":" + quoted(h.score) + "}");
        return GameReply::stateError("country_post_none");
    }
    if (route == "country/getCorpsInfo") {
        // Any id is answered, with the name built from it (7 gives "Corps 7") and the asking
        // role's own country.
        const int id = intOf(form, "c_id");
        return ok("\"country|getcorpsinfo\":{\"id\":" + quoted(id) + ",\"name\":\"Corps " +
                  std::to_string(id) + "\",\"country\":" + quoted(countryOf(roleId)) +
                  ",\"union_name\":\"\",\"officer\":\"2\",\"prestige\":\"300\",\"medal\":\"2\","
                  "\"war_num\":\"7\",\"war_score\":\"150\"}");
    }
    if (route == "country/getCountryRations") {
        const int country = countryOf(roleId);
        // The map sorts by city type, so the text always runs upward: country 1 starts with cities
        // of types 1, 2 and 3 and gets "1:1|2:1|3:1". With no city at all the reply says "0".
        std::map<int, int> byType;
        for (const auto& city : m_cities)
            if (city.second.owner == country) ++byType[city.second.type];
        std::string types;
        for (const auto& t : byType)
            types += (types.empty() ? "" : "|") + std::to_string(t.first) + ":" + std::to_string(t.second);
        const Role& r = role(roleId);
        // rationsDay holds the full server seconds of the last claim, not a day number; 0 means
        // never claimed and is shown as a date long past.
        const std::string taken = r.rationsDay == 0 ? "2000-01-01" : dayOf(r.rationsDay);
        return ok("\"country|getcountryrations\":{\"day\":\"" + dayOf(m_now) +
                  "\",\"country\":" + quoted(country) + ",\"city_info\":\"" + (types.empty() ? "0" : types) +
                  "\",\"city_reward\":\"3:3001:1|1:5001:2000\",\"get_rations\":\"" + taken + "\"}");
    }
    if (route == "country/doGetRations") {
        Role& r = role(roleId);
        // Calendar days are compared, not 24 hours: a claim at 23:59 UTC allows the next one a
        // minute later.
        if (r.rationsDay != 0 && dayOf(r.rationsDay) == dayOf(m_now))
            return GameReply::stateError("rations_got");
        r.rationsDay = static_cast<int>(m_now);
        // The reward repeats the city_reward text of country/getCountryRations in another form, so
        // the two have to be changed together.
        return ok("\"country|dogetrations\":{\"reward\":[[3,3001,1],[1,5001,2000]],\"prestige\":\"20\","
                  "\"feats\":\"600\"}");
    }
    if (route == "country/getCountryTask") {
        const Role& r = role(roleId);
        const int country = countryOf(roleId);
        if (country == 0) return ok("\"country|getcountrytask\":{\"task\":[],\"use_task\":\"0\"}");
        // is_get is worked out from the owner of city 5 at each request, so it falls back to 0 if
        // the city is lost before the claim. use_task names the task's id, 7, once it is
        // collected.
        return ok("\"country|getcountrytask\":{\"task\":{\"id\":\"7\",\"city_id\":\"5\",\"country\":" +
                  quoted(country) + ",\"is_get\":" + quoted(owner(5) == country ? 1 : 0) +
                  "},\"use_task\":" + quoted(r.taskCollected ? 7 : 0) + "}");
    }
    if (route == "country/doGetCountryTask") {
        Role& r = role(roleId);
        // Ownership is tested again at the claim, and the flag set below turns a second claim
        // away.
        if (r.taskCollected || owner(5) != countryOf(roleId)) return GameReply::stateError("task_not_done");
        r.taskCollected = true;
        return ok("\"country|dogetcountrytask\":{\"is_ok\":\"1\"}");
    }
    return std::nullopt;
}

} // namespace devserver
