// The demo world's events and rewards.
#include "DemoRewards.h"

#include <cstdlib>

namespace devserver {

namespace {

// The comma after the state is fixed, so members must hold at least one member; an empty text
// would give broken JSON.
GameReply ok(const std::string& members) {
    return GameReply::json("{\"state\":\"1\"," + members + "}");
}

// A missing field and non-numeric text both read as 0, so callers cannot tell them from a sent 0.
int number(const std::map<std::string, std::string>& form, const char* key) {
    auto it = form.find(key);
    return it == form.end() ? 0 : std::atoi(it->second.c_str());
}

// Texts are inserted without escaping, so a quote or backslash in name, content or value would
// break the reply. Type 8 gets id 1 while a_id stays 8; type 20 gets 20 for both.
std::string event(int type, const std::string& name, const std::string& content, const std::string& value) {
    // The login gift is the first event the server ever ran.
    return "{\"id\":" + std::to_string(type == 8 ? 1 : type) +
           ",\"g_id\":0,\"a_id\":" + std::to_string(type) + ",\"name\":\"" + name + "\",\"content\":\"" +
           content + "\",\"pic\":\"\",\"value\":\"" + value +
           "\",\"start_time\":1699990000,\"end_time\":2000000000}";
}

// The cumulative events: their load and claim actions, their member names and their thresholds.
struct Pair {
    // This name has two uses: it is the route's action after "activity/" and the key of the role's
    // counter in Role::counters.
    const char* load;
    const char* loadMember;
    const char* use;
    const char* useMember;
    // The counter's starting num. Nothing in answer raises num, so this decides which tiers a role
    // can claim.
    int start;
    // Only compared with 100 to choose between the gold and the count tiers; it is not added to a
    // counter.
    int step;
};

const Pair kPairs[] = {
    {"getUseGoldInfo", "activity|getusegoldinfo", "useUseGoldNum", "activity|useusegoldnum", 120, 100},
    {"getPayInfo", "activity|getpayinfo", "usePayNum", "activity|usepaynum", 0, 100},
    {"getAidLTInfo", "activity|getaidltinfo", "useAidNum", "activity|useaidnum", 3, 5},
    {"getBuyEliteLTInfo", "activity|getbuyeliteltinfo", "useBuyEliteNum", "activity|usebuyelitenum", 3, 5},
    {"getShipPLTInfo", "activity|getshippltinfo", "useShipPNum", "activity|useshippnum", 0, 5},
    {"getGoldStudyLTInfo", "activity|getgoldstudyltinfo", "useGoldStudyNum", "activity|usegoldstudynum", 6,
     5},
    {"getGoldTrainLTInfo", "activity|getgoldtrainltinfo", "useGoldTrainNum", "activity|usegoldtrainnum", 0,
     5},
};

// The tiers of the cumulative events, as their values list them: 100, 200, 500 of gold; 5, 10, 20 times.
const int kGoldTiers[] = {100, 200, 500};
// Both tier arrays must stay ascending and three long: the claim loop runs to a fixed 3 and takes
// the first match as the lowest open tier.
const int kCountTiers[] = {5, 10, 20};

// The thresholds 100, 200 and 500 repeat kGoldTiers; change both together, or the client is shown
// tiers that the claim does not follow.
std::string goldTiers() {
    return "x:100:x:1:5001:5000|x:200:x:3:3101:1|x:500:x:3:3004:2";
}

// The leading numbers repeat kCountTiers in the same way.
std::string countTiers() {
    return "5:x:3:3001:1|10:x:3:3002:2|20:x:3:3101:1";
}

} // namespace

// Finds the role's record or builds it on first use, so starting counters and the first day's pack
// are set once and later claims are not reset. The reference stays valid when other roles are
// added, since a std::map does not move its entries.
DemoRewards::Role& DemoRewards::role(int roleId) {
    auto found = m_roles.find(roleId);
    if (found != m_roles.end()) return found->second;
    Role& r = m_roles[roleId];
    for (const Pair& pair : kPairs)
        r.counters[pair.load] = Counter{pair.start, 0};
    // The first login day's gift was taken on the first day.
    r.packs.insert({2, 1});
    return r;
}

// Builds the list in two passes: the three login days are written whether claimed or not, the
// other packs only if they are in the set. A use_time of 0 marks a day still open.
std::string DemoRewards::spreeStates(const Role& r, long serverTime) const {
    // Login days 1 to 3 are reached; top-up packs are listed once claimed.
    std::string out;
    auto add = [&out](int type, int pos, long useTime) {
        if (!out.empty()) out += ",";
        out += "{\"uid\":101,\"type\":" + std::to_string(type) + ",\"pos\":" + std::to_string(pos) +
               ",\"use_time\":" + std::to_string(useTime) + "}";
    };
    for (int day = 1; day <= 3; ++day)
        add(2, day, r.packs.count({2, day}) ? serverTime - 60 : 0);
    // Type 2 is skipped because the loop above has already listed those days; without the test,
    // day 1 would appear twice.
    for (const auto& pack : r.packs)
        if (pack.first != 2) add(pack.first, pack.second, serverTime - 60);
    return "\"spree|getspreeinfo\":{\"info\":[" + out + "]}";
}

// The role's record is fetched before the route is compared, so even a route that ends in nullopt
// creates it. Claims change the record in place and later load routes read it back.
std::optional<GameReply> DemoRewards::answer(const std::string& route,
                                             const std::map<std::string, std::string>& form, int roleId,
                                             long serverTime) {
    Role& r = role(roleId);
    if (route == "main/getActivityList")
        return ok("\"main|getactivitylist\":{\"list\":[" +
                  event(8, "Login gift", "A gift for every login", "3:3001:1|1:5001:800") + "," +
                  event(20, "Spend gold", "Gold spent in the event brings gifts", goldTiers()) + "," +
                  event(19, "Pay gold", "Gold paid in the event brings gifts", goldTiers()) + "," +
                  event(30, "Aid", "Aid your union", countTiers()) + "," +
                  event(31, "Elite", "Buy elite stages", countTiers()) + "," +
                  event(33, "Study", "Study with gold", countTiers()) + "," +
                  event(5, "Weekend", "Double coin all weekend", "3:3003:1") + "]}");
    // The value is the reverse of the flag: 1 means the gift can still be taken.
    if (route == "activity/getLoginSend")
        return ok("\"activity|getloginsend\":{\"login_send\":" + std::string(r.loginGiftTaken ? "0" : "1") +
                  "}");
    if (route == "activity/doGetLoginSend") {
        // The flag is tested before it is set, so a repeated claim gets the error and no second
        // reward.
        if (r.loginGiftTaken) return GameReply::stateError("report_msg_4");
        r.loginGiftTaken = true;
        return ok("\"activity|dogetloginsend\":{\"reward\":[[3,3001,1],[1,5001,800]],\"get_prestige\":20}");
    }
    if (route == "verify/verifyActivationCode") {
        auto code = form.find("code");
        // The end test must stay first, as it keeps the next comparison from reading a missing
        // entry. A missing, wrong or already used code gives the same error.
        if (code == form.end() || code->second != kGiftCode || r.codeUsed)
            return GameReply::stateError("report_msg_4");
        r.codeUsed = true;
        return ok("\"verify|verifyactivationcode\":{\"reward\":[1,5001,1000]}");
    }
    if (route == "main/getWage") {
        // Whole division turns seconds into a UTC day number: 1700000000 / 86400 is 19675, and
        // 6400 seconds later the day becomes 19676 and a new sign-in is allowed.
        const long day = serverTime / 86400;
        if (r.signedDay == day) return GameReply::stateError("report_msg_4");
        r.signedDay = day;
        return ok("\"main|getwage\":{\"wage_item\":[[1,5001,500],[13,0,10]]}");
    }
    if (route == "activity/getPaySpree")
        return ok(
            "\"activity|getpayspree\":{\"info\":[[\"\",100,0,0,3002,0,0,1258],[\"\",500,0,0,3004,0,1,2888],"
            "[\"\",2000,0,0,3003,0,0,5888]]}");
    if (route == "spree/getSpreeInfo") return ok(spreeStates(r, serverTime));
    if (route == "spree/useSpree") {
        const int type = number(form, "type");
        const int pos = number(form, "pos");
        // Login days 1 to 3 are reached; the new-player gift (type 1) needs nothing; the demo role has
        // recharged nothing, so the others are refused.
        const bool reachable = (type == 2 && pos >= 1 && pos <= 3) || type == 1;
        // insert both asks and records: second is true only if the pack was not in the set. Day 1
        // is there from the start, so claiming it answers 0.
        const bool fresh = r.packs.insert({type, pos}).second;
        // Takes back an entry made just now for a refused pack, or spreeStates would list it as
        // claimed. For type 2, pos 4 is inserted, found unreachable, erased and answered with 0.
        if (!reachable && fresh) r.packs.erase({type, pos});
        return ok("\"spree|usespree\":{\"is_ok\":" + std::string(reachable && fresh ? "1" : "0") + "}");
    }
    for (const Pair& pair : kPairs) {
        Counter& counter = r.counters[pair.load];
        if (route == std::string("activity/") + pair.load)
            return ok("\"" + std::string(pair.loadMember) + "\":{\"num\":" + std::to_string(counter.num) +
                      ",\"use_num\":" + std::to_string(counter.useNum) + "}");
        if (route == std::string("activity/") + pair.use) {
            const bool gold = pair.step == 100;
            int claimed = 0;
            const int* tiers = gold ? kGoldTiers : kCountTiers;
            // Finds the lowest tier above the last claimed one and within num, so one call claims
            // one tier. With num 120 the first call claims 100; the next finds 200 too high and
            // answers 0.
            for (int i = 0; i < 3; ++i)
                if (tiers[i] > counter.useNum && tiers[i] <= counter.num) {
                    claimed = tiers[i];
                    break;
                }
            // useNum holds the threshold of the last claimed tier, not a count of claims, which is
            // why the loop compares it with the tiers.
            if (claimed) counter.useNum = claimed;
            return ok("\"" + std::string(pair.useMember) +
                      "\":{\"is_ok\":" + std::string(claimed ? "1" : "0") + "}");
        }
    }
    return std::nullopt;
}

} // namespace devserver
