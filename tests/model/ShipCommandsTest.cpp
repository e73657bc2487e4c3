// The tribute ship model: both sheets (loot shown, colours, a ship that never sails), the NPC ship
// windows, the escort page then its NPC ships (the own ship, arrived and broken ships kept off the
// sea, only sailing NPC ships free to place), and each command's query, the state it changes and its
// callback only on success, against the game-server stand-in.
#include "model/ShipModelList.h"

#include "model/UserData.h"

#include "ArmyNetFixture.h"

#include <limits>
#include <string>
#include <vector>

namespace Korvane {
namespace {

// Drives the shared ShipModelList with scripted replies and compares the state it ends up with. A
// test scripts a reply with answer(), sends the command, and drain() lets the exchange finish.
// This recorder turns the delegate callbacks into short names in one list, so their order, number
// and absence can be compared. escortPage() is the usual start, because it gives the own ship, the
// day's counts and the sea that later commands change. Times are offsets from one fixed instant,
// which decides whether a ship is sailing or has arrived.
struct Calls : ShipModelListDelegate {
    std::vector<std::string> names;
    // The step goes into the name because two different moments share this callback: "call1" comes
    // with the server's answer and "call2" with refreshPackEnd().
    void callShipBack(int step) override { names.push_back("call" + std::to_string(step)); }
    void escortNpcBack() override { names.push_back("escortNpc"); }
    void escortUserBack() override { names.push_back("escortUser"); }
    void finishCoolBack() override { names.push_back("finishCool"); }
    void getNewRobberyBack() override { names.push_back("newRobbery"); }
    void getRewardInfoBack() override { names.push_back("rewardInfo"); }
    void getShipRewardBack() override { names.push_back("shipReward"); }
    void refreshShipBack() override { names.push_back("refresh"); }
    void selectEscortNpcBack() override { names.push_back("selectNpc"); }
    void selectEscortUserNpcBack() override { names.push_back("selectUser"); }
    void startEscortBack() override { names.push_back("start"); }
};

// It is 10:00 on the server, which the window test relies on to find midnight. A ship ending at
// kNow - 5 has arrived, and one ending at kNow + 900 still sails.
constexpr long long kNow = ModelTestEnv::kMonday10h;

// Gives a time as text, to be spliced into JSON bodies and into the colon-separated ship texts.
std::string n(long long v) {
    return std::to_string(v);
}

class ShipCommandsTest : public ArmyNetFixture {
protected:
    // The list is a shared instance, so ships left by an earlier test are cleared first. The name
    // set here is the one the own ship must later carry, since the escort reply brings no name for
    // it.
    void SetUp() override {
        ArmyNetFixture::SetUp();
        ships = ShipModelList::instance();
        ships->clearData();
        UserData::instance()->setServerTimeAtLogin(static_cast<int>(kNow));
        UserData::instance()->setName("Liang");
    }
    // The recorder dies with the test while the list lives on, so it must be taken off as listener
    // before the fixture goes away.
    void TearDown() override {
        ships->destroy(&calls);
        ships->clearData();
        ArmyNetFixture::TearDown();
    }
    // Scripts the route's answer as the given member and waits until the channel is done.
    void answer(const std::string& route, const std::string& member, const std::string& body) {
        // Wraps the body beside a "state" of 1: finishCool's body becomes
        // {"state":"1","ship|finishcool":{"is_ok":1}}. The command itself is sent and drained by
        // the caller.
        server.reply(route, json("{\"state\":\"1\",\"" + member + "\":" + body + "}"));
    }
    // Sends one command for two requests: the model asks for the NPC ships by itself after the
    // players' list, so both replies must be scripted beforehand. The own ship is uid 7 of type 2,
    // started 600 seconds ago and ending in 3000, with the last robbery 100 seconds back. A failed
    // ASSERT leaves this helper and not the calling test.
    void escortPage(const std::string& list, const std::string& npcList) {
        answer("ship/escortUser", "ship|escortuser",
               "{\"userShipInfo\":{\"escort_num\":1,\"rob_num\":2,\"rob_time\":" + n(kNow - 100) +
                   ",\"uid\":7,\"s_id\":2,\"end_time\":" + n(kNow + 3000) +
                   ",\"escort_time\":" + n(kNow - 600) + "},\"list\":" + list + "}");
        answer("ship/escortNpc", "ship|escortnpc", "{\"list\":" + npcList + "}");
        ships->escortUser(&calls);
        ASSERT_TRUE(drain());
    }

    // Points at the shared instance; the fixture does not own it.
    ShipModelList* ships = nullptr;
    Calls calls;
};

// refresh() fills type, shown loot, speed and lane from the kind and type id, so both are set
// before it is called.
TEST_F(ShipCommandsTest, SheetsGiveLootShownColoursAndSpeed) {
    struct Case {
        int id;
        bool npc;
        int coin, prestige;
        unsigned coinShown, prestigeShown;
        int r, g, b;
        float speed;
    };
    // Shown loot is a fifth of the sheet's, with the fraction dropped: 1234 coins show as 246 and
    // 55 prestige as 11, while 1 prestige shows as 0. Speed is one over the minutes at sea, so a
    // voyage of 150 minutes gives 1/150.
    const Case cases[] = {
        {5, false, 1234, 55, 246, 11, 255, 0, 0, 1.0f / 150},
        {2, false, 10000, 20, 2000, 4, 0, 255, 0, 1.0f / 60},
        // A type with no minutes at sea sails as one of a minute.
        {6, false, 100, 1, 20, 0, 255, 255, 255, 1.0f},
        {8002, true, 15000, 40, 3000, 8, 0, 255, 0, 1.0f / 60},
        {8003, true, 0, 0, 0, 0, 46, 123, 229, 1.0f / 15},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        ShipModel ship;
        ship.kind = c.npc ? ShipModel::Npc : ShipModel::OtherPlayer;
        ship.typeId = c.id;
        ship.refresh();
        // Stops here when the type is not found, because the checks below read through the
        // pointer.
        ASSERT_NE(ship.type, nullptr);
        EXPECT_EQ(ship.type->coin, c.coin);
        EXPECT_EQ(ship.type->prestige, c.prestige);
        EXPECT_EQ(ship.coinShown, c.coinShown);
        EXPECT_EQ(ship.prestigeShown, c.prestigeShown);
        EXPECT_EQ(ship.type->r, c.r);
        EXPECT_EQ(ship.type->g, c.g);
        EXPECT_EQ(ship.type->b, c.b);
        EXPECT_FLOAT_EQ(ship.speed, c.speed);
        // The lane is held to a bound and not to a fixed value: it must stay below 6.
        EXPECT_LT(ship.lane, 6);
    }
    // These are the counts before a reply has touched them. Later tests see 7 and then 1 for type
    // 8001, once a server message has brought its rob_num.
    EXPECT_EQ(ships->getNpcShipByID(8001)->robberyCount, 3);
    EXPECT_EQ(ships->getShipInfoByID(1)->robberyCount, 2);
    EXPECT_EQ(ships->getShipInfoByID(4)->robbable, 0);
    EXPECT_EQ(ships->getShipInfoByID(99), nullptr);
    // An id without a sheet row leaves the type null and the loot and speed at zero, so code that
    // reads ship.type has to allow for null.
    ShipModel unknown;
    unknown.typeId = 99;
    unknown.refresh();
    EXPECT_EQ(unknown.type, nullptr);
    EXPECT_EQ(unknown.coinShown, 0u);
    EXPECT_EQ(unknown.speed, 0);
    EXPECT_EQ(ships->shipsPerDay(), 3);
    EXPECT_EQ(ships->robberiesPerDay(), 4);
    // The cooling time in seconds; coolingEnd() adds it to the time of the last robbery.
    EXPECT_EQ(ships->robberyCooling(), 600);
}

TEST_F(ShipCommandsTest, NpcWindowsOpenForEightMinutesAndAreAnnouncedOnce) {
    // kNow is 10:00, so ten hours back is the start of the same day.
    const long long midnight = kNow - 10 * 3600;
    // Moves the server's clock, which is what the window check goes by.
    auto at = [&](int hour, int minute) {
        UserData::instance()->setServerTimeAtLogin(static_cast<int>(midnight + hour * 3600 + minute * 60));
    };
    // The rows run in time order because startNPCShip() remembers what it has announced: 12:00 is
    // announced and 12:01 is not, though both lie in window 1. A window includes its first minute
    // and excludes the eighth after it, so 12:07 is inside and 12:08 outside.
    const struct {
        int hour, minute, window;
        bool announced;
    } steps[] = {
        {11, 59, 0, false}, {12, 0, 1, true},  {12, 1, 1, false},  {12, 7, 1, false},  {12, 8, 0, false},
        {20, 29, 0, false}, {20, 30, 2, true}, {20, 37, 2, false}, {20, 38, 0, false},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(std::to_string(step.hour) + ":" + std::to_string(step.minute));
        at(step.hour, step.minute);
        // Asked before startNPCShip() on purpose: looking at the window must not use up its
        // announcement.
        EXPECT_EQ(ships->checkNPCShipTime(), step.window);
        EXPECT_EQ(ships->startNPCShip(), step.announced);
    }
}

TEST_F(ShipCommandsTest, NpcTimesReadWhatIsThere) {
    using Times = std::vector<std::pair<int, int>>;
    EXPECT_EQ(ShipModelList::parseNpcTimes("12:00|20:30"), (Times{{12, 0}, {20, 30}}));
    EXPECT_EQ(ShipModelList::parseNpcTimes("9:15"), (Times{{9, 15}}));
    // A time without minutes counts as the full hour, so "12" is read as 12:00.
    EXPECT_EQ(ShipModelList::parseNpcTimes("12|20:30"), (Times{{12, 0}, {20, 30}}));
    // Two times are kept at most; the third is dropped.
    EXPECT_EQ(ShipModelList::parseNpcTimes("1:00|2:00|3:00"), (Times{{1, 0}, {2, 0}}));
    EXPECT_TRUE(ShipModelList::parseNpcTimes("").empty());
}

TEST_F(ShipCommandsTest, TheEscortPageKeepsTheOwnArrivedAndBrokenShipsOffTheSea) {
    // A ship text reads uid:type:end:start:losses. 501 has 900 seconds left and one loss, 7 is the
    // own uid, 502 ended five seconds ago, 504 stops after three fields, and the last entry is an
    // object where a text is expected.
    escortPage("[\"501:2:" + n(kNow + 900) + ":" + n(kNow - 900) + ":1\",\"7:1:" + n(kNow + 900) + ":" +
                   n(kNow) + ":0\",\"502:1:" + n(kNow - 5) + ":" + n(kNow - 900) +
                   ":0\",\"503:3:0:0:0\","
                   "\"504:1:99\",{\"uid\":505}]",
               "[{\"id\":91,\"s_id\":8001,\"start_time\":" + n(kNow - 60) + ",\"end_time\":" + n(kNow + 60) +
                   ",\"loss_num\":1,\"rob_num\":7},{\"id\":92,\"s_id\":8002,\"start_time\":" + n(kNow) +
                   ",\"end_time\":" + n(kNow + 600) + ",\"loss_num\":0},\"junk\"]");
    // One call to escortUser() must lead to exactly these two requests, in this order.
    const std::vector<devserver::GameRequest> sent = server.requests();
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].route, "ship/escortUser");
    EXPECT_EQ(sent[1].route, "ship/escortNpc");
    // Only the NPC reply completes the page.
    EXPECT_EQ(calls.names, std::vector<std::string>{"escortUser"});

    const ShipModel& own = ships->ownShip();
    EXPECT_EQ(own.id, 7);
    EXPECT_EQ(own.kind, ShipModel::Own);
    EXPECT_EQ(own.ownerName, "Liang");
    // The own ship counts as placed from the start, so it is not offered as free to place.
    EXPECT_EQ(own.placed, 1);
    EXPECT_EQ(ships->escortsToday(), 1);
    EXPECT_EQ(ships->robberiesToday(), 2);
    EXPECT_EQ(ships->getRobTime(), kNow - 100);
    // The last robbery was 100 seconds ago and cooling lasts 600, so 500 seconds remain.
    EXPECT_EQ(ships->coolingEnd(), kNow - 100 + 600);

    // 501 sails; the own ship, the arrived 502 and the two broken texts stay off; 503 has no end yet.
    std::vector<int> ids;
    // The players' ships come first in the order of their list, then the NPC ships in theirs. The
    // "junk" entry of the NPC list leaves no ship behind.
    for (const ShipModel* ship : ships->ships())
        ids.push_back(ship->id);
    EXPECT_EQ(ids, (std::vector<int>{501, 503, 91, 92}));
    const ShipModel* other = ships->ships()[0];
    EXPECT_EQ(other->kind, ShipModel::OtherPlayer);
    EXPECT_EQ(other->losses, 1);
    EXPECT_EQ(other->startTime, kNow - 900);
    // Index 2 is NPC ship 91, whose voyage began 60 seconds ago and has 60 to go, so it is still
    // free to place.
    const ShipModel* sailing = ships->ships()[2];
    EXPECT_EQ(sailing->kind, ShipModel::Npc);
    EXPECT_EQ(sailing->ownerName, "海盗船");
    EXPECT_EQ(sailing->placed, 0);
    // rob_num is written to the shared record of ship type 8001 and not to ship 91, replacing the
    // 3 from the sheet.
    EXPECT_EQ(ships->getNpcShipByID(8001)->robberyCount, 7);
    // 92 starts exactly now: outside its window, so not free to place.
    EXPECT_EQ(ships->ships()[3]->placed, 1);

    // A later page with "0" for its list brings only the own ship and the NPC ships.
    calls.names.clear();
    // The second page replaces the first one's ships instead of adding to them, and a text where
    // the list should be counts as an empty list.
    escortPage("\"0\"", "[]");
    EXPECT_TRUE(ships->ships().empty());
    EXPECT_EQ(calls.names, std::vector<std::string>{"escortUser"});
}

// One voyage from calling a ship to collecting its reward, as a table of commands run in a single
// session.
TEST_F(ShipCommandsTest, EachCommandChangesItsStateAndCallsBackOnlyOnSuccess) {
    escortPage("\"0\"", "[]");
    calls.names.clear();
    // One command with its scripted reply. The two functions are stored and run later by the loop:
    // send after the reply is scripted, check after the exchange has finished.
    struct Step {
        const char* route;
        const char* member;
        std::string body;
        std::function<void()> send;
        std::vector<std::string> expected;
        std::function<void()> check;
    };
    // Taken once and read by the checks after later replies, so it relies on the model keeping the
    // same own-ship object throughout.
    ShipModel& own = ships->ownShip();
    // The reward is checked as a difference, because UserData is shared and may already hold
    // prestige.
    const int prestige = UserData::instance()->getPrestige();
    // The order matters, since a step starts from what the last one left: the ship goes from type
    // 2 to 5 by the call and to 1 by the reward, and the day's escorts go from 1 to 2. A refused
    // callShip gives no callback, whereas refreshShip calls back for is_ok 1, -1 and 0 alike.
    const std::vector<Step> steps = {
        {"ship/callShip",
         "ship|callship",
         "{\"is_ok\":0}",
         [&] { ships->callShip(&calls); },
         {},
         [&] { EXPECT_EQ(own.typeId, 2); }},
        {"ship/callShip",
         "ship|callship",
         "{\"is_ok\":1}",
         [&] { ships->callShip(&calls); },
         {"call1"},
         [&] {
             // The reply carries nothing but is_ok; the model sets type 5 itself and works out the
             // shown loot anew, a fifth of 1234.
             EXPECT_EQ(own.typeId, 5);
             EXPECT_EQ(own.coinShown, 246u);
         }},
        {"ship/refreshShip",
         "ship|refreshship",
         "{\"is_ok\":1}",
         [&] { ships->refreshShip(&calls); },
         {"refresh"},
         [&] { EXPECT_EQ(own.typeId, 5); }},
        {"ship/startEscort",
         "ship|startescort",
         "{\"escort_time\":" + n(kNow) + "}",
         [&] { ships->startEscort(&calls); },
         {"start"},
         [&] {
             // The reply gives the start alone. The end comes from the 150 minutes of type 5,
             // which is kNow + 9000, and the local end lies two seconds later.
             EXPECT_EQ(own.startTime, kNow);
             EXPECT_EQ(own.endTime, kNow + 150 * 60);
             EXPECT_EQ(own.localEndTime, kNow + 150 * 60 + 2);
             EXPECT_EQ(ships->escortsToday(), 2);
         }},
        {"ship/finishCool",
         "ship|finishcool",
         "{\"is_ok\":1}",
         [&] { ships->finishCool(&calls); },
         {"finishCool"},
         [&] { EXPECT_EQ(ships->getRobTime(), 0); }},
        {"ship/getNewRobbery",
         "ship|getnewrobbery",
         "{\"list\":[{\"uid\":201,\"name\":\"Wei\",\"dfd_uid\":7,\"dfd_name\":\"Liang\",\"ship_id\":2,"
         "\"get_coin\":400,\"get_prestige\":3},5]}",
         [&] { ships->getNewRobbery(&calls); },
         {"newRobbery"},
         [&] {
             // The bare 5 in the list is no robbery object and is skipped, which leaves one entry.
             // Its kind is not in the reply but set by the model: 2 here, 1 for the escort result.
             ASSERT_EQ(ships->newRobberies().size(), 1u);
             EXPECT_EQ(ships->newRobberies()[0].kind, 2);
             EXPECT_EQ(ships->newRobberies()[0].dfdName, "Liang");
             EXPECT_EQ(ships->newRobberies()[0].coin, 400);
         }},
        {"ship/getNewRobbery",
         "ship|getnewrobbery",
         "{\"list\":\"0\"}",
         [&] { ships->getNewRobbery(&calls); },
         {"newRobbery"},
         [&] { EXPECT_TRUE(ships->newRobberies().empty()); }},
        {"ship/getRewardInfo",
         "ship|getrewardinfo",
         "{\"get_coin\":5000,\"get_prestige\":10,\"loss_info\":[[201,\"Wei\",400,3],[202]],"
         "\"reward\":[[1,5001,5000],[],[13,0,10]]}",
         [&] { ships->getRewardInfo(&calls); },
         {"rewardInfo"},
         [&] {
             // The ship type is taken from the own ship, as the reply does not name it. Losses are
             // read by position as uid, name, coin and prestige; the short [202] is kept with its
             // uid, while the empty reward [] is dropped. A reward's amount is its third number,
             // so [13,0,10] gives 10.
             EXPECT_EQ(ships->escortResult().kind, 1);
             EXPECT_EQ(ships->escortResult().coin, 5000);
             EXPECT_EQ(ships->escortResult().shipTypeId, 5);
             ASSERT_EQ(ships->lossReports().size(), 2u);
             EXPECT_EQ(ships->lossReports()[0].name, "Wei");
             EXPECT_EQ(ships->lossReports()[0].prestige, 3);
             EXPECT_EQ(ships->lossReports()[1].uid, 202);
             ASSERT_EQ(ships->rewards().size(), 2u);
             EXPECT_EQ(ships->rewards()[1].type, 13);
             EXPECT_EQ(ships->rewards()[1].num, 10);
         }},
        {"ship/getRewardInfo",
         "ship|getrewardinfo",
         "{\"get_coin\":1,\"loss_info\":\"0\",\"reward\":\"0\"}",
         [&] { ships->getRewardInfo(&calls); },
         {"rewardInfo"},
         [&] {
             // A text in place of the lists must empty those filled by the step before.
             EXPECT_TRUE(ships->lossReports().empty());
             EXPECT_TRUE(ships->rewards().empty());
         }},
        {"ship/getShipReward",
         "ship|getshipreward",
         "{\"get_prestige\":10}",
         [&] { ships->getShipReward(&calls); },
         {"shipReward"},
         [&] {
             // The prestige gained is added to what the player had, and the own ship goes back to
             // type 1 with no voyage.
             EXPECT_EQ(UserData::instance()->getPrestige(), prestige + 10);
             EXPECT_EQ(own.typeId, 1);
             EXPECT_EQ(own.endTime, 0);
             EXPECT_EQ(own.startTime, 0);
         }},
        {"ship/refreshShip",
         "ship|refreshship",
         "{\"is_ok\":-1}",
         [&] { ships->refreshShip(&calls); },
         {"refresh"},
         [&] { EXPECT_EQ(own.typeId, 1); }},
        {"ship/refreshShip",
         "ship|refreshship",
         "{\"is_ok\":0}",
         [&] { ships->refreshShip(&calls); },
         {"refresh"},
         [&] { EXPECT_EQ(own.typeId, 1); }},
    };
    // The escort page has already sent two requests, so counting starts from there.
    std::size_t sent = server.requestCount();
    for (const Step& step : steps) {
        SCOPED_TRACE(std::string(step.route) + " " + step.body);
        calls.names.clear();
        answer(step.route, step.member, step.body);
        step.send();
        ASSERT_TRUE(drain());
        // Exactly one request goes out per step, the refused call included.
        ASSERT_EQ(server.requestCount(), ++sent);
        EXPECT_EQ(server.requests().back().route, step.route);
        EXPECT_EQ(calls.names, step.expected);
        step.check();
    }
    // The bag refresh after a call tells the listener once.
    calls.names.clear();
    // The waiting notice stems from the successful callShip step and has lasted through the steps
    // after it.
    ships->refreshPackEnd();
    ships->refreshPackEnd();
    EXPECT_EQ(calls.names, std::vector<std::string>{"call2"});
}

// The three selections are sent before a single drain, so the replies must find their ships and
// callbacks in the order of sending.
TEST_F(ShipCommandsTest, SelectingAShipSendsItsIdAndFillsIt) {
    escortPage("[\"501:2:" + n(kNow + 900) + ":" + n(kNow - 900) + ":1\"]",
               "[{\"id\":91,\"s_id\":8001,\"start_time\":" + n(kNow - 60) + ",\"end_time\":" + n(kNow + 60) +
                   "}]");
    // Both pointers belong to the model and last until the sea is cleared or loaded again. The
    // player's ship comes first, the NPC ship after it.
    ShipModel* other = ships->ships()[0];
    ShipModel* npc = ships->ships()[1];
    calls.names.clear();
    answer("ship/selectEscortUser", "ship|selectescortuser",
           "{\"list\":{\"name\":\"Wei\",\"loss_num\":2,\"get_coin\":700,\"get_prestige\":6,\"escort_coin\":1,"
           "\"escort_prestige\":1,\"union_name\":\"0\",\"officer\":3,\"is_same_union\":1}}");
    ships->selectEscortUser(&calls, other);
    answer("ship/selectEscortUser", "ship|selectescortuser",
           "{\"list\":{\"name\":\"Liang\",\"get_coin\":700,\"escort_coin\":90,\"escort_prestige\":2,"
           "\"union_name\":\"Red Cliff\"}}");
    ships->selectEscortUser(&calls, &ships->ownShip());
    answer("ship/selectEscortNpc", "ship|selectescortnpc", "{\"list\":{\"rob_num\":1,\"loss_num\":4}}");
    ships->selectEscortNpc(&calls, npc);
    ASSERT_TRUE(drain());
    const std::vector<devserver::GameRequest> sent = server.requests();
    ASSERT_EQ(sent.size(), 5u);
    // Requests 0 and 1 were the escort page, so the selections start at 2. Player ships are asked
    // for by uid, NPC ships by their own id.
    EXPECT_EQ(field(sent[2], "uid"), "501");
    EXPECT_EQ(field(sent[3], "uid"), "7");
    EXPECT_EQ(field(sent[4], "id"), "91");
    EXPECT_EQ(calls.names, (std::vector<std::string>{"selectUser", "selectUser", "selectNpc"}));
    EXPECT_EQ(other->ownerName, "Wei");
    EXPECT_EQ(other->losses, 2);
    // Another player's ship shows what a robber would get (get_coin, 700), while the own ship
    // below shows what the escort earns (escort_coin, 90). The replies hold both numbers.
    EXPECT_EQ(other->coinShown, 700u);
    // The server's "0" stands for no union and is turned into the text shown for none.
    EXPECT_EQ(other->unionName, "无");
    EXPECT_EQ(other->officer, 3);
    EXPECT_EQ(other->sameUnion, 1);
    EXPECT_EQ(ships->ownShip().coinShown, 90u);
    EXPECT_EQ(ships->ownShip().unionName, "Red Cliff");
    // The losses go to this ship, the robbery count to the record shared by its type.
    EXPECT_EQ(npc->losses, 4);
    EXPECT_EQ(ships->getNpcShipByID(8001)->robberyCount, 1);
}

// Replies may come after the ship or the screen they were meant for has gone; they must then
// change nothing and call nobody.
TEST_F(ShipCommandsTest, LateRepliesReachNoGoneShipOrListener) {
    escortPage("[\"501:2:" + n(kNow + 900) + ":" + n(kNow - 900) + ":1\"]", "[]");
    calls.names.clear();
    answer("ship/selectEscortUser", "ship|selectescortuser", "{\"list\":{\"name\":\"Wei\",\"loss_num\":2}}");
    ships->selectEscortUser(&calls, ships->ships()[0]);
    // The sea is cleared before the reply comes (ASan sees a write to a freed ship).
    ships->clearData();
    ASSERT_TRUE(drain());
    EXPECT_TRUE(calls.names.empty());

    answer("ship/finishCool", "ship|finishcool", "{\"is_ok\":1}");
    ships->finishCool(&calls);
    // Takes the listener off between sending and reply, so the successful answer has no one to
    // tell.
    ships->destroy(&calls);
    // The reply carries another member than callShip looks for, and the command has no listener
    // either.
    answer("ship/callShip", "ship|other", "{\"is_ok\":1}");
    ships->callShip(nullptr);
    ASSERT_TRUE(drain());
    EXPECT_TRUE(calls.names.empty());
    // clearData() set the own ship's type to 0, and the later replies must leave it so.
    EXPECT_EQ(ships->ownShip().typeId, 0);
}

// Times and prestige from the server are ints; the sums made of them stay at the int's top instead
// of wrapping to a negative time (a voyage that ends before it began, a robbery never cooled).
TEST_F(ShipCommandsTest, SumsOfServerNumbersStopAtTheTopOfTheIntRange) {
    constexpr int kTop = std::numeric_limits<int>::max();
    // Type 5 is chosen because its 150 minutes give the escort below a voyage time to add.
    answer("ship/escortUser", "ship|escortuser",
           "{\"userShipInfo\":{\"rob_time\":" + n(kTop) + ",\"uid\":7,\"s_id\":5},\"list\":\"0\"}");
    answer("ship/escortNpc", "ship|escortnpc", "{\"list\":[]}");
    ships->escortUser(&calls);
    ASSERT_TRUE(drain());
    // The sum would be kTop + 600, so it is held at kTop.
    EXPECT_EQ(ships->coolingEnd(), kTop);

    answer("ship/startEscort", "ship|startescort", "{\"escort_time\":" + n(kTop) + "}");
    ships->startEscort(&calls);
    ASSERT_TRUE(drain());
    // The end would lie 9000 seconds past kTop and the local end two more; both are held.
    EXPECT_EQ(ships->ownShip().endTime, kTop);
    EXPECT_EQ(ships->ownShip().localEndTime, kTop);

    // With 10 already there, adding kTop would overflow, so the total stops at kTop.
    UserData::instance()->setPrestige(10);
    answer("ship/getShipReward", "ship|getshipreward", "{\"get_prestige\":" + n(kTop) + "}");
    ships->getShipReward(&calls);
    ASSERT_TRUE(drain());
    EXPECT_EQ(UserData::instance()->getPrestige(), kTop);
}

} // namespace
} // namespace Korvane
