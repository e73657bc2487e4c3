/*
 * Answers the consort routes from per-role records held in memory. Each request involves two roles
 * that may differ: the owner, named by cId, whose consorts are shown or courted, and the caller,
 * who spends flowers and gets the log entries. Lists and info reply at once, while the other
 * actions change the records and share one is_ok reply at the end.
 */
#include "DemoBeauty.h"

#include <cstdlib>

namespace devserver {

namespace {

// The comma is fixed, so members must not be empty.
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

} // namespace

// Creates and seeds a role on first use; the flag stops later calls from resetting its progress.
// Map references stay valid as roles are added, so the owner's and the caller's records can be
// held side by side.
DemoBeauty::Role& DemoBeauty::role(int roleId) {
    Role& r = m_roles[roleId];
    if (!r.seeded) {
        r.seeded = true;
        r.consorts = {{1, 1, 40}, {2, 1, 10}};
        r.log.push_back("{\"bId\":1,\"uId\":201,\"uName\":\"Wei\",\"time\":1699990000}");
    }
    return r;
}

// The war score is derived as twice the impression, so consort 1 starts at 80.
std::string DemoBeauty::state(int uid, const Consort& c) {
    return "{\"uid\":" + n(uid) + ",\"bid\":" + n(c.bid) + ",\"imp_lv\":" + n(c.impLv) +
           ",\"imp\":" + n(c.imp) + ",\"visite_num\":" + n(c.visits) + ",\"chat_num\":" + n(c.chats) +
           ",\"flower_num\":" + n(c.flowers) + ",\"outing_num\":" + n(c.outings) +
           ",\"war_score\":" + n(c.imp * 2) + ",\"operate_date\":20231114}";
}

std::optional<GameReply> DemoBeauty::answer(const std::string& route,
                                            const std::map<std::string, std::string>& form, int roleId,
                                            const std::string& roleName) {
    if (route.compare(0, 7, "beauty/") != 0) return std::nullopt;
    const std::string action = route.substr(7);
    // A missing or zero cId means the caller's own consorts.
    const int owner = intOf(form, "cId") != 0 ? intOf(form, "cId") : roleId;
    Role& r = role(owner);
    if (action == "getBeautyList") {
        std::string list;
        for (const Consort& c : r.consorts)
            list += (list.empty() ? "" : ",") + state(owner, c);
        return ok("\"beauty|getbeautylist\":{\"flowerPropsNum\":" + n(r.flowerProps) +
                  ",\"hasLockBeautyList\":[" + list + "]}");
    }
    if (action == "getDallianceList") {
        std::string list;
        // The log comes from the caller, even when cId names another role.
        for (const std::string& line : role(roleId).log)
            list += (list.empty() ? "" : ",") + line;
        return ok("\"beauty|getdalliancelist\":{\"dallianceList\":[" + list + "]}");
    }
    const int bid = intOf(form, "bId");
    Consort* consort = nullptr;
    for (Consort& c : r.consorts)
        if (c.bid == bid) consort = &c;
    if (action == "getBeautyInfo") {
        // A consort not yet unlocked is shown with starting values, and nothing is stored.
        if (!consort)
            return ok("\"beauty|getbeautyinfo\":{\"beautyInfo\":" + state(owner, Consort{bid}) + "}");
        return ok("\"beauty|getbeautyinfo\":{\"beautyInfo\":" + state(owner, *consort) + "}");
    }
    // Reply members are lower case, so the two mixed-case actions are mapped by hand.
    const std::string member = "beauty|" + std::string(action == "outingActivity" ? "outingactivity"
                                                       : action == "sendFlower"   ? "sendflower"
                                                                                  : action);
    int result = 1;
    if (action == "unlock") {
        // Only the role itself can unlock, and only once per consort. The list grows only while
        // consort is null, so the pointer into it is never left dangling for the level check
        // below.
        if (consort || owner != roleId)
            result = 0;
        else
            r.consorts.push_back({bid});
    } else if (!consort) {
        // Refusing here lets the branches below use the consort without a check.
        result = 0;
    } else if (action == "chat") {
        ++consort->chats;
        consort->imp += 10;
    } else if (action == "visit") {
        ++consort->visits;
        consort->imp += 5;
    } else if (action == "outingActivity") {
        ++consort->outings;
        consort->imp += 20;
    } else if (action == "sendFlower") {
        // The flower is taken from the caller, but the impression goes to the owner's consort.
        if (role(roleId).flowerProps <= 0) {
            result = 0;
        } else {
            --role(roleId).flowerProps;
            ++consort->flowers;
            consort->imp += 30;
        }
    } else if (action == "dalliance") {
        // Only the log changes; impression and day counts stay as they are.
        role(roleId).log.push_back("{\"bId\":" + n(bid) + ",\"uId\":" + n(roleId) + ",\"uName\":\"" +
                                   roleName + "\",\"time\":1700000000}");
    } else {
        return std::nullopt;
    }
    // Level 2 comes at 100 impression and is the highest reached here: consort 1 starts at 40, so
    // two flowers of 30 get there.
    if (consort && consort->imp >= 100 && consort->impLv < 2) consort->impLv = 2;
    return ok("\"" + member + "\":{\"is_ok\":" + n(result) + "}");
}

} // namespace devserver
