// The demo world's war log, feats shop, medals, rankings and history.
#include "DemoWar.h"
#include "DemoBattle.h"

#include <cstdlib>

namespace devserver {

namespace {

// Wraps reply members in the success envelope. The comma after the state is written
// unconditionally, so members must hold at least one JSON member or the object is malformed.
GameReply ok(const std::string& members) {
    return GameReply::json("{\"state\":\"1\"," + members + "}");
}

// Numbers in these replies travel as JSON strings, so 7 becomes "7" with its quotes.
std::string quoted(int value) {
    return "\"" + std::to_string(value) + "\"";
}

// A missing key and text that does not start with a number both give 0, which callers below treat
// as no position and as ranking type 1.
int intOf(const std::map<std::string, std::string>& form, const char* key) {
    auto it = form.find(key);
    return it == form.end() ? 0 : std::atoi(it->second.c_str());
}

// Name and report go into the JSON unescaped, so pass only text without quotes, backslashes or
// control characters, as the literals below are.
std::string logEntry(int type, int uid, const std::string& name, int result, int time,
                     const std::string& report, int city) {
    return "{\"type\":" + quoted(type) + ",\"uid\":" + quoted(uid) + ",\"name\":\"" + name +
           "\",\"result\":" + quoted(result) + ",\"time\":" + quoted(time) + ",\"report\":\"" + report +
           "\",\"city\":" + quoted(city) + "}";
}

// The draws deal these cards in turn, three at a time.
const int kDeck[][3] = {{1, 5001, 2000}, {3, 3001, 1}, {1, 5002, 20},
                        {14, 0, 50},     {3, 3002, 2}, {1, 5001, 800}};

} // namespace

// Cards are written type:id:count and joined by '|', and an empty table is the text "0". After a
// role's first draw this gives 1:5001:2000|3:3001:1|1:5002:20.
std::string DemoWar::tableText(const Role& r) {
    if (r.table.empty()) return "0";
    std::string text;
    for (const Card& c : r.table)
        text += (text.empty() ? "" : "|") + std::to_string(c.type) + ":" + std::to_string(c.id) + ":" +
                std::to_string(c.count);
    return text;
}

std::optional<GameReply> DemoWar::answer(const std::string& route,
                                         const std::map<std::string, std::string>& form, int roleId,
                                         const std::string& roleName) {
    // This runs before any route is matched, so a role gets its default record, 120 feats and an
    // empty table, even when the route is not answered here.
    Role& r = role(roleId);
    if (route == "country/getWarLog") {
        const int t = 1700000000;
        const std::string log = logEntry(1, 201, "Wei", 1, t, "war_201_1", 7) + "," +
                                logEntry(1, 202, "Shu", 2, t + 600, "war_202_1", 8) + "," +
                                logEntry(2, 201, "Wei", 2, t + 1200, "war_201_2", 2) + "," +
                                logEntry(2, 202, "Shu", 1, t + 1800, "war_202_2", 4) + "," +
                                logEntry(3, 201, "Wei", 0, t + 2400, "Northford", 2) + "," +
                                logEntry(4, 202, "Shu", 0, t + 3000, "Westmoor", 4);
        return ok("\"country|getwarlog\":{\"log\":[" + log + "]}");
    }
    if (route == "country/doGetReport") {
        // Only names beginning with war_ have a replay; rfind with position 0 is a prefix test.
        // The log's entries of types 3 and 4 carry a place name such as Northford instead, so
        // asking for their report is refused.
        auto it = form.find("name");
        if (it == form.end() || it->second.rfind("war_", 0) != 0)
            return GameReply::stateError("report_msg_1");
        return GameReply::json("{\"state\":\"1\",\"country|dogetreport\":" +
                               DemoBattle::report(roleName, "Defender", false, 0) + "}");
    }
    if (route == "country/getFeatsShop")
        return ok("\"country|getfeatsshop\":{\"feats\":" + quoted(r.feats) + ",\"item\":\"" + tableText(r) +
                  "\"}");
    if (route == "country/refreshFeatsShop") {
        // A new draw needs an empty table, so the cards on it must be taken first, and enough
        // feats to pay. The starting 120 feats cover six draws at 20 each.
        if (!r.table.empty() || r.feats < kRefreshCost) return GameReply::stateError("report_msg_1");
        r.feats -= kRefreshCost;
        for (int i = 0; i < 3; ++i) {
            // Draw 0 deals deck rows 0 to 2, draw 1 rows 3 to 5, and draw 2 wraps round to row 0
            // because 6 % 6 is 0. The 6 must match the number of rows in kDeck.
            const int* c = kDeck[(r.draws * 3 + i) % 6];
            r.table.push_back({c[0], c[1], c[2]});
        }
        ++r.draws;
        return ok("\"country|refreshfeatsshop\":{\"item\":\"" + tableText(r) + "\"}");
    }
    if (route == "country/buyFeatsShop") {
        const int pos = intOf(form, "pos");
        // Positions count from 1, so a missing pos, read as 0, takes nothing. Taking one card
        // clears the whole table, which is what allows the next draw; a bad position still answers
        // state 1, but with is_ok 0.
        const bool taken = pos >= 1 && pos <= static_cast<int>(r.table.size());
        if (taken) r.table.clear();
        return ok(std::string("\"country|buyfeatsshop\":{\"is_ok\":") + (taken ? "\"1\"" : "\"0\"") + "}");
    }
    if (route == "country/getMedalReward") {
        // Both listed rewards share the role's single claim flag, so one claim marks the two as
        // used.
        const std::string used = r.medalClaimed ? "\"1\"" : "\"0\"";
        return ok("\"country|getmedalreward\":{\"list\":[{\"type\":\"1\",\"rank\":\"2\",\"medal\":\"90\","
                  "\"country\":\"1\",\"task\":\"1\",\"content\":\"14:0:" +
                  std::to_string(kMedalFeats) + "\",\"is_use\":" + used +
                  "},{\"type\":\"2\",\"rank\":\"12\",\"medal\":\"15\",\"country\":\"1\",\"task\":\"1\","
                  "\"content\":\"14:0:200\",\"is_use\":" +
                  used + "}]}");
    }
    if (route == "country/doGetMedalReward") {
        // The flag is checked before feats are added, so a repeated claim is refused and pays
        // nothing. Nothing in the class clears it again.
        if (r.medalClaimed) return GameReply::stateError("report_msg_1");
        r.medalClaimed = true;
        r.feats += kMedalFeats;
        return ok("\"country|dogetmedalreward\":{\"feats\":" + quoted(kMedalFeats) + "}");
    }
    if (route == "country/getMedalRank") {
        // Every value but 2, a missing type included, selects ranking 1.
        const int type = intOf(form, "type") == 2 ? 2 : 1;
        // The demo's own roles rank first so that their cards open.
        const char* names[] = {"Wei",  "Shu", "Liang", "Solo",  "Guan", "Zhang",
                               "Zhao", "Ma",  "Huang", "Jiang", "Pang", "Wen"};
        const int uids[] = {201, 202, 101, 111, 301, 302, 303, 304, 305, 306, 307, 308};
        std::string list;
        // Officer ranks fall by one every three places: i = 0 gives 1 + 11 / 3 = 4 and i = 11
        // gives 1. Medals run from 300 down to 80 in steps of 20 for type 1, and from 40 down to 7
        // in steps of 3 for type 2. The names and uids arrays are read in parallel, so keep them
        // the same length and order.
        for (int i = 0; i < 12; ++i)
            list += std::string(i ? "," : "") + "{\"rank\":" + quoted(i + 1) + ",\"uid\":" + quoted(uids[i]) +
                    ",\"name\":\"" + names[i] + "\",\"officer\":" + quoted(1 + (11 - i) / 3) +
                    ",\"medal\":" + quoted((type == 1 ? 300 : 40) - i * (type == 1 ? 20 : 3)) + "}";
        return ok("\"country|getmedalrank\":{\"list\":[" + list +
                  "],\"page\":\"1\",\"nums\":\"1\",\"type\":" + quoted(type) + ",\"user\":\"" +
                  (type == 1 ? "3|220" : "12|15") + "\"}");
    }
    if (route == "country/getHistory") {
        // Each list of leading players ends with '|', as the server writes them.
        return ok("\"country|gethistory\":{\"history\":["
                  "{\"win_time\":\"2023-09-01\",\"win_country\":\"1\",\"win_users\":\"Wei|Liang|Solo|\"},"
                  "{\"win_time\":\"2023-10-01\",\"win_country\":\"3\",\"win_users\":\"Zhao|\"},"
                  "{\"win_time\":\"2023-11-01\",\"win_country\":\"2\",\"win_users\":\"Shu|Ma|Huang|Jiang|"
                  "Pang|\"}]}");
    }
    // No reply means the route is not a war panel's, and DemoWorld goes on to ask the next part.
    return std::nullopt;
}

} // namespace devserver
