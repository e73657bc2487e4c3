// The demo world's home cities. A seeded city has the main hall, three houses, a farm in production,
// a lumber yard, a barracks, two decorations and a short road, and a queue of two free entries.
#include "DemoHome.h"

#include <algorithm>
#include <cstdlib>

namespace devserver {

namespace {

GameReply ok(const std::string& members) {
    return GameReply::json("{\"state\":\"1\"" + (members.empty() ? std::string() : "," + members) + "}");
}

int intOf(const std::map<std::string, std::string>& form, const char* key) {
    auto it = form.find(key);
    return it == form.end() ? 0 : std::atoi(it->second.c_str());
}

std::string n(long v) {
    return std::to_string(v);
}

// Puts the comma before every entry but the first, so lists built in a loop need no trimming at
// the end.
void join(std::string& list, const std::string& entry) {
    if (!list.empty()) list += ",";
    list += entry;
}

constexpr int kMainHall = 12001;
// This and the next are values of the request's type field, which choose the list to search. They
// are not building kinds; any other type means a functional building.
constexpr int kRoadType = 99;
constexpr int kShowType = 9;

// Production numbers of the sample kinds at a level, as the sample build_attribute rows have them.
struct Yield {
    // What one step of production gives: the resource id, the step's length in seconds and the
    // amount per step. An amount of 0 marks a kind that produces nothing.
    int resource = 0;
    int seconds = 0;
    int amount = 0;
};

// Only the amount grows with the level; the step length is fixed per kind. Kind 3001 at level 2
// gives 10 of resource 5003 every 60 seconds.
Yield yieldOf(int kind, int level) {
    switch (kind) {
    case 3001:
        return {5003, 60, 5 * level};
    case 3004:
        return {5004, 90, 4 * level};
    case 3007:
        return {5005, 120, 3 * level};
    case 4007:
        return {5101, 300, level};
    default:
        return {};
    }
}

bool isRoadKind(int kind) {
    // The upper bound is excluded: 88100 to 88399 are roads.
    return kind >= 88100 && kind < 88400;
}

bool isShowKind(int kind) {
    // Integer division makes this the range 8000 to 8999.
    return kind / 1000 == 8;
}

} // namespace

DemoHome::DemoHome(long serverTimeAtStart) : m_serverTimeAtStart(serverTimeAtStart) {}

// Adds the elapsed steady time to the server time given at the start, so a change of the machine's
// wall clock can't move running builds. Part seconds are cut off.
long DemoHome::now() const {
    const auto elapsed = std::chrono::steady_clock::now() - m_started;
    return m_serverTimeAtStart +
           static_cast<long>(std::chrono::duration_cast<std::chrono::seconds>(elapsed).count());
}

DemoHome::City DemoHome::seed(int villageId) {
    City c;
    // Each village has numbers of its own, so a visit shows another city's.
    const int k = std::abs(villageId / 10);
    // The last digit of the village id has no effect, so 1230 and 1234 look alike. Both give k =
    // 123: level 3, civy 270, useCivy 50 and boom 160.
    c.level = 3 + k % 3;
    c.civy = 120 + (k % 5) * 50;
    c.useCivy = 20 + (k % 4) * 10;
    c.boom = 40 + (k % 9) * 20;
    // Laid right of the map's middle, where the city view opens.
    c.buildings = {
        {1, 23, 20, kMainHall, c.level},
        {2, 19, 24, 1001, 2},
        {3, 27, 24, 1001, 1},
        {4, 20, 34, 1001, 3},
        {5, 21, 30, 3001, 2, false, 0, 0, "0"},
        {6, 26, 31, 3004, 1, false, -1, 0, "0", false, true},
        {7, 25, 38, 11001, 1},
    };
    c.roads = {{20, 23, 24}, {21, 23, 25}, {22, 24, 26}, {23, 24, 27}, {24, 25, 28},
               {25, 23, 27}, {26, 22, 28}, {27, 26, 27}, {28, 27, 26}};
    c.shows = {{30, 17, 18, 8001}, {31, 27, 19, 8002}};
    // A building of 0 marks an entry as free. The entries themselves are never added or removed
    // later, only filled and cleared, so two jobs can run at once.
    c.queue = {{1, 0, 0, 0}, {2, 0, 0, 0}};
    return c;
}

// Creates the city on first request, whether by its owner or a visitor, and keeps it from then on.
// The reference points into the map, so changes made through it last.
DemoHome::City& DemoHome::city(int villageId) {
    auto it = m_cities.find(villageId);
    if (it != m_cities.end()) return it->second;
    City c = seed(villageId);
    // The farm's run: started 60 s before the server clock began, 300 s long.
    c.buildings[4].start = m_serverTimeAtStart - 60;
    // Index 4 is the farm's place in the seeded list, not its id, which is 5; moving entries in
    // seed would give this run to another building. The product reads resource, total, seconds per
    // step and amount per step.
    c.buildings[4].end = m_serverTimeAtStart + 240;
    c.buildings[4].product = "5003:600:60:10";
    return m_cities.emplace(villageId, c).first->second;
}

// Records are plain arrays read by position, so the order of the fields is part of the protocol.
// The product is quoted because it is colon-separated text.
std::string DemoHome::funcBlock(const std::vector<Building>& list) const {
    std::string records;
    for (const Building& b : list)
        join(records, "[" + n(b.id) + "," + n(b.col) + "," + n(b.row) + "," + n(b.kind) + "," + n(b.level) +
                          ",0," + (b.busy ? "1" : "0") + "," + n(b.start) + "," + n(b.end) + ",\"" +
                          b.product + "\"]");
    return "\"Build|upFuncBuild\":{\"info\":[" + records + "]}";
}

std::string DemoHome::roadBlock(const std::vector<Road>& list) const {
    std::string records;
    for (const Road& r : list)
        join(records,
             "[" + n(r.id) + "," + n(r.col) + "," + n(r.row) + "," + n(r.kind) + "," + n(r.connected) + "]");
    return "\"Build|upRoadBuild\":{\"info\":[" + records + "]}";
}

std::string DemoHome::showBlock(const std::vector<Show>& list) const {
    std::string records;
    for (const Show& s : list)
        join(records, "[" + n(s.id) + "," + n(s.col) + "," + n(s.row) + "," + n(s.kind) + "]");
    return "\"Build|upShowBuild\":{\"info\":[" + records + "]}";
}

// Free entries are listed too, with a building of 0, so the client can tell how many are open.
std::string DemoHome::queueBlock(const City& c, int villageId) const {
    std::string entries;
    for (const QueueEntry& q : c.queue)
        join(entries, "{\"id\":" + n(q.id) + ",\"v_id\":" + n(villageId) + ",\"b_l_id\":" + n(q.building) +
                          ",\"end_time\":" + n(q.end) + ",\"type\":" + n(q.type) + "}");
    return "{\"queue\":[" + entries + "]}";
}

// The pointer goes into the city's vector and is valid only until a building is added or removed.
// An unknown id gives null, which callers must check.
DemoHome::Building* DemoHome::building(City& c, int id) {
    for (Building& b : c.buildings)
        if (b.id == id) return &b;
    return nullptr;
}

GameReply DemoHome::upgrade(City& c, int villageId, int id) {
    Building* b = building(c, id);
    if (!b || b->busy) return ok("\"build|upbuildlv\":{\"is_ok\":0}");
    // The main hall takes no queue entry and no time, and the city's level rises with it so that
    // the two stay equal.
    if (b->kind == kMainHall) {
        // The main hall follows the lord's level at once.
        ++b->level;
        ++c.level;
        return ok("\"build|upbuildlv\":{\"is_ok\":1},\"Village|upLv\":{\"is_ok\":1}," + funcBlock({*b}));
    }
    auto free =
        std::find_if(c.queue.begin(), c.queue.end(), [](const QueueEntry& q) { return q.building == 0; });
    // Checked before the building is touched, so a full queue leaves it idle and unchanged.
    if (free == c.queue.end()) return GameReply::stateError("report_msg_150");
    b->busy = true;
    b->start = now();
    b->end = now() + kBuildSeconds;
    // Each upgrade starts with the early refusal unused, so its first finish request is turned
    // down once.
    b->refused = false;
    free->building = b->id;
    free->end = b->end;
    // Type 6 marks an upgrade; a new building is queued with type 1.
    free->type = 6;
    return ok("\"build|upbuildlv\":{\"is_ok\":1}," + funcBlock({*b}) +
              ",\"Build|getBuildQueue\":" + queueBlock(c, villageId));
}

// Ends an upgrade or a new construction on the second request. Both raise the level by one, so a
// new building goes from 0 to 1.
GameReply DemoHome::finish(City& c, int villageId, int id) {
    Building* b = building(c, id);
    if (!b || !b->busy) return ok("\"build|finishbuild\":{\"is_ok\":0}");
    if (!b->refused) {
        // The server's clock and the phone's seldom agree to the second: the first finish comes too early.
        b->refused = true;
        return GameReply::stateError("report_msg_151");
    }
    b->busy = false;
    ++b->level;
    // A start of -1 means no production run, which is what produce looks for before it begins one.
    b->start = -1;
    b->end = 0;
    // The queue entry is found by building id and cleared, which makes it free for the next
    // upgrade or construction.
    for (QueueEntry& q : c.queue) {
        if (q.building != b->id) continue;
        q.building = 0;
        q.end = 0;
        q.type = 0;
    }
    return ok("\"build|finishbuild\":{\"is_ok\":1}," + funcBlock({*b}) +
              ",\"Build|getBuildQueue\":" + queueBlock(c, villageId));
}

GameReply DemoHome::move(City& c, const std::map<std::string, std::string>& form) {
    const int id = intOf(form, "id");
    const int type = intOf(form, "type");
    const int col = intOf(form, "pos_x");
    const int row = intOf(form, "pos_y");
    // The three lists hold different types with the same id, col and row fields, so one generic
    // lambda serves them all. An id is looked for only in the list its type names.
    auto place = [&](auto& list) {
        for (auto& o : list) {
            if (o.id != id) continue;
            o.col = col;
            o.row = row;
            return true;
        }
        return false;
    };
    bool moved = type == kRoadType ? place(c.roads) : type == kShowType ? place(c.shows) : place(c.buildings);
    return ok(std::string("\"build|movebuild\":{\"is_ok\":") + (moved ? "1" : "0") + "}");
}

GameReply DemoHome::demolish(City& c, const std::map<std::string, std::string>& form) {
    const int id = intOf(form, "id");
    const int type = intOf(form, "type");
    bool gone = false;
    // Removes by id and sets gone by comparing sizes, so an unknown id leaves the list as it was
    // and answers is_ok 0.
    auto drop = [&](auto& list) {
        auto before = list.size();
        list.erase(std::remove_if(list.begin(), list.end(), [id](const auto& o) { return o.id == id; }),
                   list.end());
        gone = list.size() != before;
    };
    if (type == kRoadType) {
        drop(c.roads);
        // The whole road list goes back, not just the result, unlike the other two kinds.
        return ok(std::string("\"build|delbuild\":{\"is_ok\":") + (gone ? "1" : "0") + "}," +
                  roadBlock(c.roads));
    }
    if (type == kShowType) {
        drop(c.shows);
    } else {
        auto it = std::find_if(c.buildings.begin(), c.buildings.end(),
                               [id](const Building& b) { return b.id == id; });
        // The main hall can't be torn down; this is tested on the stored kind, since the request
        // gives only an id and a type.
        if (it != c.buildings.end() && it->kind == kMainHall) return ok("\"build|delbuild\":{\"is_ok\":0}");
        drop(c.buildings);
    }
    return ok(std::string("\"build|delbuild\":{\"is_ok\":") + (gone ? "1" : "0") + "}");
}

GameReply DemoHome::info(City& c, const std::map<std::string, std::string>& form) {
    const int id = intOf(form, "id");
    const int type = intOf(form, "type");
    if (type == kRoadType) {
        for (const Road& r : c.roads)
            if (r.id == id) return ok(roadBlock({r}));
    } else if (type == kShowType) {
        for (const Show& s : c.shows)
            if (s.id == id) return ok(showBlock({s}));
    } else if (Building* b = building(c, id)) {
        return ok(funcBlock({*b}));
    }
    // Nothing found under that id and type: the reply is a bare success state with no block.
    return ok("");
}

GameReply DemoHome::add(City& c, int villageId, const std::map<std::string, std::string>& form) {
    const int kind = intOf(form, "b_id");
    const int col = intOf(form, "pos_x");
    const int row = intOf(form, "pos_y");
    if (kind <= 0) return ok("\"build|addbuild\":{\"is_ok\":0}");
    // One counter numbers roads, decorations and buildings alike, so new ids don't repeat between
    // the three lists.
    const int id = c.nextId++;
    const std::string added = "\"build|addbuild\":{\"is_ok\":1,\"id\":" + n(id) + "}";
    // Roads and decorations stand at once. Only the functional buildings below need a free queue
    // entry and build time.
    if (isRoadKind(kind)) {
        c.roads.push_back({id, col, row, kind, 1});
        return ok(added + "," + roadBlock({c.roads.back()}));
    }
    if (isShowKind(kind)) {
        c.shows.push_back({id, col, row, kind});
        return ok(added + "," + showBlock({c.shows.back()}));
    }
    auto free =
        std::find_if(c.queue.begin(), c.queue.end(), [](const QueueEntry& q) { return q.building == 0; });
    if (free == c.queue.end()) return GameReply::stateError("report_msg_152");
    Building b;
    b.id = id;
    b.col = col;
    b.row = row;
    b.kind = kind;
    // Starts at 0 because finish adds the first level when construction ends.
    b.level = 0;
    b.busy = true;
    b.start = now();
    b.end = now() + kBuildSeconds;
    // The list gets a copy, and the reply is built from the local b, so it doesn't matter if the
    // vector moves its elements.
    c.buildings.push_back(b);
    free->building = id;
    free->end = b.end;
    free->type = 1;
    return ok(added + "," + funcBlock({b}) + ",\"Build|getBuildQueue\":" + queueBlock(c, villageId));
}

GameReply DemoHome::collect(City& c, int id) {
    Building* b = building(c, id);
    // Refuses a building that is missing, under construction, without a run, or whose run began
    // within the current second. The end time is not asked for, so a run may be collected early,
    // which ends it.
    if (!b || b->busy || b->start < 0 || b->product == "0" || now() <= b->start)
        return ok("\"process|getbuildout\":{\"is_ok\":0}");
    b->start = -1;
    b->end = 0;
    b->product = "0";
    return ok("\"process|getbuildout\":{\"is_ok\":1}");
}

GameReply DemoHome::produce(City& c, const std::map<std::string, std::string>& form) {
    Building* b = building(c, intOf(form, "id"));
    const int amount = intOf(form, "b_num");
    // An empty yield stands in for a missing building, so the test below can read y without
    // following a null pointer.
    const Yield y = b ? yieldOf(b->kind, b->level) : Yield();
    // A start of 0 or more means a run is still uncollected. The amount test also keeps the
    // division below from dividing by zero for kinds that produce nothing.
    if (!b || b->busy || b->start >= 0 || y.amount <= 0 || amount <= 0)
        return ok("\"process|dobuildout\":{\"is_ok\":0}");
    // Refuses once and clears the flag, so the same request passes the next time. It stands after
    // the other tests, so an invalid request does not use it up.
    if (b->refuseProduct) {
        b->refuseProduct = false;
        return GameReply::stateError("report_msg_153", {"铜钱"});
    }
    // The run's capacity is what was asked for, so the phone's timer and its windows agree.
    const long steps = (amount + y.amount - 1) / y.amount;
    b->start = now();
    b->end = now() + steps * y.seconds;
    // The same four-part text the seeded farm carries; here it would read "5003:25:60:10".
    b->product = n(y.resource) + ":" + n(amount) + ":" + n(y.seconds) + ":" + n(y.amount);
    return ok("\"process|dobuildout\":{\"is_ok\":1,\"start_time\":" + n(b->start) +
              ",\"end_time\":" + n(b->end) + ",\"out\":\"" + b->product + "\"}");
}

std::optional<GameReply> DemoHome::answer(const std::string& route,
                                          const std::map<std::string, std::string>& form, int roleId,
                                          int villageId) {
    (void)roleId;
    // Only the two village routes use the visited id, and 0 or less falls back to the caller's own
    // village.
    const int visited = intOf(form, "v_id");
    if (route == "village/getVillageInfo") {
        const int id = visited > 0 ? visited : villageId;
        const City& c = city(id);
        return ok("\"village|getvillageinfo\":{\"info\":{\"use_civy\":" + n(c.useCivy) +
                  ",\"civy\":" + n(c.civy) + ",\"boom\":" + n(c.boom) + ",\"lv\":" + n(c.level) + "}}");
    }
    if (route == "village/getBuildList") {
        const City& c = city(visited > 0 ? visited : villageId);
        return ok(funcBlock(c.buildings) + "," + roadBlock(c.roads) + "," + showBlock(c.shows));
    }
    // From here on every command works on the caller's own city, whatever v_id says, so a visitor
    // can look at another city but not change it.
    City& own = city(villageId);
    if (route == "build/getBuildQueue") return ok("\"build|getbuildqueue\":" + queueBlock(own, villageId));
    if (route == "build/upBuildLv") return upgrade(own, villageId, intOf(form, "id"));
    if (route == "build/finishBuild") return finish(own, villageId, intOf(form, "id"));
    if (route == "build/moveBuild") return move(own, form);
    if (route == "build/delBuild") return demolish(own, form);
    if (route == "build/getBuildInfo") return info(own, form);
    if (route == "build/addBuild") return add(own, villageId, form);
    if (route == "process/getBuildOut") return collect(own, intOf(form, "id"));
    if (route == "process/doBuildOut") return produce(own, form);
    return std::nullopt;
}

} // namespace devserver
