#include "DemoTribute.h"

#include "DemoBattle.h"

#include <cstdlib>

namespace devserver {

namespace {

int intOf(const std::map<std::string, std::string>& form, const char* key) {
    auto it = form.find(key);
    return it == form.end() ? 0 : std::atoi(it->second.c_str());
}

std::string defenderName(int uid) {
    if (uid == 201) return "Wei";
    if (uid == 202) return "Shu";
    return "Player" + std::to_string(uid);
}

// The battle report with what a robbery adds: the robbery's time and the loot.
GameReply robberyReply(const std::string& member, const std::string& report, long robTime, int coin,
                       int prestige) {
    std::string body = report;
    body.insert(body.size() - 1, ",\"rob_time\":" + std::to_string(robTime) + ",\"reward\":[[1,5001," +
                                     std::to_string(coin) + "],[13,0," + std::to_string(prestige) + "]]");
    return GameReply::json("{\"state\":\"1\",\"" + member + "\":" + body + "}");
}

} // namespace

std::optional<GameReply> DemoTribute::answer(const std::string& route,
                                             const std::map<std::string, std::string>& form, int roleId,
                                             const std::string& roleName, DemoShips& ships,
                                             ChatServer& chat) {
    if (route == "ship/escortUser") {
        chat.sendPushToAll("1|" + std::to_string(kAnnouncedUid) +
                           ":2:" + std::to_string(DemoShips::kNow + 1500));
        return std::nullopt;
    }
    if (route == "ship/robbery") {
        const int uid = intOf(form, "dfdUId");
        ships.robbed(roleId, DemoShips::kNow);
        return robberyReply("ship|robbery", DemoBattle::report(roleName, defenderName(uid), false, 0),
                            DemoShips::kNow, 2000, 4);
    }
    if (route == "ship/robberyNpc") {
        const int id = intOf(form, "nId");
        ships.robbed(roleId, DemoShips::kNow);
        return robberyReply("ship|robberynpc",
                            DemoBattle::report(roleName, "NPC" + std::to_string(id), true, 0),
                            DemoShips::kNow, 1600, 4);
    }
    return std::nullopt;
}

} // namespace devserver
