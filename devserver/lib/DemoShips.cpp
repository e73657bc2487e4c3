/*
 * Answers the "ship/" commands from one small record per role, mixed with fixed ships, names and
 * rewards. answer fetches the record, created with its defaults on first use, and the action reads
 * or changes it; robbed updates the same record from outside. A ship's type rises through callShip
 * or refreshShip, startEscort stamps its times, and getShipReward sets type and times back. The
 * actions do not check that they come in this order. Times are counted from the constant kNow, so
 * a voyage does not advance between calls.
 */
#include "DemoShips.h"

#include <algorithm>
#include <cstdlib>

namespace devserver {

namespace {

// Minutes at sea of the sample ship types 1 to 5.
constexpr int kMinutes[] = {0, 2, 60, 90, 120, 150};

GameReply ok(const std::string& members) {
    return GameReply::json("{\"state\":\"1\"," + members + "}");
}

std::string n(long v) {
    return std::to_string(v);
}

int intOf(const std::map<std::string, std::string>& form, const char* key) {
    auto it = form.find(key);
    return it == form.end() ? 0 : std::atoi(it->second.c_str());
}

// Builds the short reply shared by the actions that report only success or failure; value is 1 or
// 0.
std::string isOk(const std::string& member, int value) {
    return "\"" + member + "\":{\"is_ok\":" + n(value) + "}";
}

} // namespace

// Works for a role that has sent no ship command yet: the record is created first, and its default
// of one robbery becomes two.
void DemoShips::robbed(int roleId, long time) {
    Ship& ship = m_ships[roleId];
    ++ship.robs;
    ship.robTime = time;
}

std::optional<GameReply> DemoShips::answer(const std::string& route,
                                           const std::map<std::string, std::string>& form, int roleId) {
    // compare with a length copes with routes shorter than five characters, and passing it makes
    // substr(5) below valid.
    if (route.compare(0, 5, "ship/") != 0) return std::nullopt;
    Ship& ship = m_ships[roleId];
    const std::string action = route.substr(5);
    if (action == "escortUser") {
        // Wei and Shu at sea, a ship that has arrived, and the role's own ship, which the client drops.
        return ok("\"ship|escortuser\":{\"userShipInfo\":{\"escort_num\":" + n(ship.escorts) +
                  ",\"rob_num\":" + n(ship.robs) + ",\"rob_time\":" + n(ship.robTime) +
                  ",\"uid\":" + n(roleId) + ",\"s_id\":" + n(ship.type) + ",\"end_time\":" + n(ship.endTime) +
                  ",\"escort_time\":" + n(ship.escortTime) + "},\"list\":[\"201:2:" + n(kNow + 1800) + ":" +
                  n(kNow - 1800) + ":1\",\"202:3:" + n(kNow + 3000) + ":" + n(kNow - 2400) +
                  ":0\",\"203:1:" + n(kNow - 60) + ":" + n(kNow - 1860) + ":2\",\"" + n(roleId) +
                  ":1:" + n(kNow + 600) + ":" + n(kNow - 1200) + ":0\"]}");
    }
    if (action == "escortNpc") {
        return ok("\"ship|escortnpc\":{\"list\":[{\"id\":91,\"s_id\":8001,\"start_time\":" + n(kNow - 600) +
                  ",\"end_time\":" + n(kNow + 1200) +
                  ",\"loss_num\":1,\"rob_num\":3},{\"id\":92,\"s_id\":8002,"
                  "\"start_time\":" +
                  n(kNow + 3600) + ",\"end_time\":" + n(kNow + 7200) + ",\"loss_num\":0,\"rob_num\":5}]}");
    }
    if (action == "callShip") {
        // Goes straight to the highest type, whatever the ship was before.
        ship.type = 5;
        return ok(isOk("ship|callship", 1));
    }
    if (action == "refreshShip") {
        // Every other refresh fails, as a lucky draw would.
        const int result = ship.type >= 4 ? 0 : 1;
        // Types 1 to 3 go up by one and report 1; types 4 and 5 stay and report 0. A new ship thus
        // reaches 4 after three refreshes, and 5 comes from callShip.
        ship.type = std::min(ship.type + result, 5);
        return ok(isOk("ship|refreshship", result));
    }
    if (action == "startEscort") {
        ship.escortTime = kNow;
        // The clamp keeps the index within 1 to 5, as entry 0 is only a filler. Type 2 takes 60
        // minutes, so the end is kNow + 3600.
        ship.endTime = kNow + kMinutes[std::clamp(ship.type, 1, 5)] * 60;
        ++ship.escorts;
        return ok("\"ship|startescort\":{\"escort_time\":" + n(ship.escortTime) + "}");
    }
    if (action == "finishCool") {
        // Clears only the cool-down time; the number of robberies stays.
        ship.robTime = 0;
        return ok(isOk("ship|finishcool", 1));
    }
    if (action == "getNewRobbery") {
        return ok("\"ship|getnewrobbery\":{\"list\":[{\"uid\":201,\"name\":\"Wei\",\"dfd_uid\":" + n(roleId) +
                  ",\"dfd_name\":\"you\",\"ship_id\":2,\"get_coin\":400,\"get_prestige\":3}]}");
    }
    if (action == "getRewardInfo") {
        return ok("\"ship|getrewardinfo\":{\"get_coin\":5000,\"get_prestige\":10,"
                  "\"loss_info\":[[201,\"Wei\",400,3]],\"reward\":[[1,5001,5000],[13,0,10]]}");
    }
    if (action == "getShipReward") {
        // Ends the voyage by restoring type and times to their starting values, while escorts and
        // robs keep counting.
        ship.type = 1;
        ship.endTime = 0;
        ship.escortTime = 0;
        return ok("\"ship|getshipreward\":{\"get_prestige\":10}");
    }
    if (action == "selectEscortNpc") {
        return ok("\"ship|selectescortnpc\":{\"list\":{\"rob_num\":2,\"loss_num\":" +
                  n(intOf(form, "id") == 91 ? 2 : 0) + "}}");
    }
    if (action == "selectEscortUser") {
        const int uid = intOf(form, "uid");
        // Three cases follow from uid: the role itself, 201, and any other value, which is
        // answered as Shu. A missing uid reads as 0 and lands there too.
        const bool own = uid == roleId;
        return ok("\"ship|selectescortuser\":{\"list\":{\"name\":\"" +
                  std::string(own          ? "you"
                              : uid == 201 ? "Wei"
                                           : "Shu") +
                  "\",\"loss_num\":1,\"get_coin\":2000,\"get_prestige\":4,\"escort_coin\":" +
                  n(own ? 1000 : 0) + ",\"escort_prestige\":" + n(own ? 2 : 0) + ",\"union_name\":\"" +
                  std::string(uid == 201 ? "Red Cliff" : "0") +
                  "\",\"officer\":3,\"is_same_union\":" + n(uid == 201 ? 1 : 0) + "}}");
    }
    return std::nullopt;
}

} // namespace devserver
