// The tribute commands, their replies and the ship sheets.
#include "model/ShipModelList.h"

#include "engine/Array.h"
#include "engine/Clock.h"
#include "engine/Dictionary.h"
#include "engine/Log.h"
#include "engine/ResetHooks.h"
#include "frame/KvDatabase.h"
#include "frame/KvJsonParser.h"
#include "frame/KvRCHelper.h"
#include "frame/KvString.h"
#include "frame/KvTextManage.h"
#include "frame/net/KvHttpPost1.h"
#include "frame/net/PostInfo.h"
#include "model/ClampedInt.h"
#include "model/GlobalConfig.h"
#include "model/ReplyValue.h"
#include "model/ReportFields.h"
#include "model/UserData.h"

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <new>
#include <string>

namespace Korvane {

namespace {

constexpr const char* kTag = "ShipModelList";
// The highest type the own ship can reach: a called ship gets it at once, and a successful refresh
// stops climbing there.
constexpr int kTopShipType = 5;

struct ShipReply {
    KvCommand command;
    const char* member;
};

// Pairs each command with the member its reply must hold. The switch in onHttpPostBack goes by
// plain command numbers, so a new command needs a row here and a case there.
const ShipReply kReplies[] = {
    {KvCommand::ShipCallShip, "ship|callship"},
    {KvCommand::ShipEscortNpc, "ship|escortnpc"},
    {KvCommand::ShipEscortUser, "ship|escortuser"},
    {KvCommand::ShipFinishCool, "ship|finishcool"},
    {KvCommand::ShipGetNewRobbery, "ship|getnewrobbery"},
    {KvCommand::ShipGetRewardInfo, "ship|getrewardinfo"},
    {KvCommand::ShipGetShipReward, "ship|getshipreward"},
    {KvCommand::ShipRefreshShip, "ship|refreshship"},
    {KvCommand::ShipSelectEscortNpc, "ship|selectescortnpc"},
    {KvCommand::ShipSelectEscortUser, "ship|selectescortuser"},
    {KvCommand::ShipStartEscort, "ship|startescort"},
};

const char* memberOf(int cmdId) {
    for (const ShipReply& r : kReplies)
        if (commandId(r.command) == cmdId) return r.member;
    return nullptr;
}

// Starts from 0, so a reply without "is_ok" is handled as one that did not succeed.
int intOf(const eng::Dictionary* dict, const char* key) {
    int value = 0;
    replyInt(dict, key, value);
    return value;
}

std::string converted(const std::string& text) {
    return KvRCHelper::serverText(text);
}

// Local minus server time at login. Added to a server time it gives the local one, and it is
// negative when the device's clock runs behind.
long long loginOffset() {
    UserData* user = UserData::instance();
    return static_cast<long long>(user->getLocalTimeAtLogin()) - user->getServerTimeAtLogin();
}

// A list member that is the text "0" means none.
bool isNone(const eng::Dictionary* dict, const char* key) {
    KvString* text = replyMember(dict, key);
    return text && text->m_text == "0";
}

void readTypes(const char* sql, bool npc, std::vector<KvShipRes>& out) {
    KvDatabase* db = KvDatabase::shareDataBase();
    // A database that does not open yields a null reader, and out then stays as it was.
    KvDBReader* reader = db->open() ? db->executeReader(sql) : nullptr;
    while (reader && reader->next()) {
        KvShipRes res;
        res.id = static_cast<std::uint16_t>(reader->getInt("id"));
        res.name = reader->getString("name");
        res.time = static_cast<std::uint8_t>(reader->getInt("time"));
        if (npc) {
            const std::string loot = reader->getString("reward");
            // A reward of "NULL" leaves coin and prestige at their initial values; "500|20" gives
            // 500 coins and 20 prestige, and "500" alone gives coins without prestige.
            if (loot != "NULL") {
                std::vector<std::string> parts;
                spliteStr(loot.c_str(), parts, '|');
                res.coin = replyToInt(parts[0].c_str());
                if (parts.size() > 1) res.prestige = replyToInt(parts[1].c_str());
            }
            res.warScore = reader->getInt("war_score");
            res.robberyCount = static_cast<std::uint16_t>(reader->getInt("rob_num"));
            res.robbable = 1;
            // NPC ids are reduced before the colour is picked, so id 8003 is coloured like id 3.
            res.setColourById(res.id % 8000);
        } else {
            res.coin = reader->getInt("get_coin");
            res.prestige = reader->getInt("get_prestige");
            res.robbable = static_cast<std::uint8_t>(reader->getInt("is_rob"));
            // The ship query selects no robbery count, so each of its types gets a fixed 2.
            res.robberyCount = 2;
            res.setColourById(res.id);
        }
        out.push_back(res);
    }
}

} // namespace

ShipModelList* ShipModelList::instance() {
    // Registered before it is made, so a singleton that its constructor makes is reset after it.
    static ShipModelList* s_instance = [] {
        eng::ResetHooks::add(&ShipModelList::reset);
        return new ShipModelList();
    }();
    return s_instance;
}

void ShipModelList::reset() {
    ShipModelList* self = instance();
    // The object is destroyed and rebuilt in the same storage, so a pointer from instance() still
    // points at the model. Pointers to its ships do not survive, because the destructor deletes
    // them.
    self->~ShipModelList();
    new (self) ShipModelList();
}

ShipModelList::~ShipModelList() {
    clearData();
}

void ShipModelList::loadShipDB() {
    if (m_loaded) return;
    // Raised before the read, so the sheet is queried once even when it yields no rows. The limits
    // from the global config are read along with it.
    m_loaded = true;
    readTypes("select id,name,get_coin,time,get_prestige,is_rob from ship", false, m_shipTypes);
    m_shipsPerDay = std::atoi(GlobalConfig::getValueByName("user_ship_day_num").c_str());
    m_robberiesPerDay = std::atoi(GlobalConfig::getValueByName("user_robbery_day_num").c_str());
    m_robberyCooling = std::atoi(GlobalConfig::getValueByName("robbery_cooling_time").c_str());
}

void ShipModelList::loadNpcShipDB() {
    if (m_npcLoaded) return;
    m_npcLoaded = true;
    readTypes("select id,name,war_score,rob_num,time,reward from npc_ship", true, m_npcShipTypes);
}

const KvShipRes* ShipModelList::getShipInfoByID(int id) {
    loadShipDB();
    // Ships keep the returned pointer as their type. It points into the vector, so the rows must
    // not be added to or moved after the first lookup; loading once at the top ensures that here.
    for (const KvShipRes& res : m_shipTypes)
        if (res.id == id) return &res;
    return nullptr;
}

// Returns a writable row, because replies update the type's robbery count in place.
KvShipRes* ShipModelList::getNpcShipByID(int id) {
    loadNpcShipDB();
    for (KvShipRes& res : m_npcShipTypes)
        if (res.id == id) return &res;
    return nullptr;
}

void ShipModelList::post(ShipModelListDelegate* d, int cmdId, const char* query, void* userData,
                         const char* waitKey, bool shown) {
    // There is one listener for all commands. The newest request replaces it, and a reply to an
    // earlier request that is still under way is then reported to the new one.
    m_listener = d;
    KvHttpPost1::instance()->postToUrl(this, cmdId, query, userData, waitKey ? commonText(waitKey) : "",
                                       shown, false, true);
}

void ShipModelList::callShip(ShipModelListDelegate* d) {
    post(d, 180, "", nullptr, "Post_Ship_callShip", true);
}

void ShipModelList::escortNpc(ShipModelListDelegate* d) {
    post(d, 181, "", nullptr, nullptr, false);
}

void ShipModelList::escortUser(ShipModelListDelegate* d) {
    // The fleet is emptied before the page is asked for, since its reply just appends ships. A
    // caller's ship pointers are dead from here on, and the own ship is blank until the reply
    // fills it.
    clearData();
    post(d, 182, "", nullptr, "Post_Ship_escortUser", true);
}

void ShipModelList::finishCool(ShipModelListDelegate* d) {
    post(d, 183, "", nullptr, "Post_Ship_finishCool", false);
}

void ShipModelList::getNewRobbery(ShipModelListDelegate* d) {
    post(d, 184, "", nullptr, "Post_Ship_getNewRobbery", false);
}

void ShipModelList::getRewardInfo(ShipModelListDelegate* d) {
    post(d, 185, "", nullptr, "Post_Ship_getRewardInfo", false);
}

void ShipModelList::getShipReward(ShipModelListDelegate* d) {
    post(d, 186, "", nullptr, "Post_Ship_getShipReward", true);
}

void ShipModelList::refreshShip(ShipModelListDelegate* d) {
    post(d, 187, "", nullptr, "Post_Ship_refreshShip", true);
}

void ShipModelList::selectEscortNpc(ShipModelListDelegate* d, ShipModel* ship) {
    if (!ship) return;
    const std::string query = "&id=" + std::to_string(ship->id);
    // The ship travels with the request as user data. It may be deleted before the reply comes, so
    // the reply handler passes it through liveShip before using it.
    post(d, 190, query.c_str(), ship, "Post_Ship_selectEscortNpc", false);
}

void ShipModelList::selectEscortUser(ShipModelListDelegate* d, ShipModel* ship) {
    if (!ship) return;
    const std::string query = "&uid=" + std::to_string(ship->id);
    post(d, 191, query.c_str(), ship, "Post_Ship_selectEscortUser", false);
}

void ShipModelList::startEscort(ShipModelListDelegate* d) {
    post(d, 192, "", nullptr, "Post_Ship_startEscort", true);
}

void ShipModelList::refreshPackEnd() {
    // The second half of callShip: the reply reports 1 and raises m_called, then this reports 2
    // and lowers the flag, so further calls are silent until another ship is called.
    if (!m_called) return;
    m_called = false;
    if (m_listener) m_listener->callShipBack(2);
}

void ShipModelList::destroy(ShipModelListDelegate* d) {
    // A listener that was already replaced leaves its successor in place. One that is about to be
    // deleted must come through here first, because replies call it through a plain pointer.
    if (m_listener == d) m_listener = nullptr;
}

ShipModel* ShipModelList::liveShip(void* userData) {
    // Compares addresses without reading through userData, because the ship may be gone by now.
    // Null means it has left the fleet; the own ship is a member and is found even though m_ships
    // does not hold it.
    if (userData == &m_ownShip) return &m_ownShip;
    auto it = std::find(m_ships.begin(), m_ships.end(), static_cast<ShipModel*>(userData));
    return it == m_ships.end() ? nullptr : *it;
}

void ShipModelList::onHttpPostBack(PostInfo* info) {
    // A failed post, an unlisted command or a reply without its member ends before the switch, and
    // the listener hears nothing of it.
    if (!info || info->status != PostInfo::Success) return;
    const char* key = memberOf(info->cmdId);
    if (!key) return;
    eng::Dictionary* reply = KvJsonParser::readJsonObject(info->reply.c_str());
    if (!replyMember(reply, key)) {
        eng::logWarning(kTag, "[Ship] reply of command %d without \"%s\"", info->cmdId, key);
        return;
    }
    eng::Dictionary* member = replyObject(reply, key);
    ShipModelListDelegate* listener = m_listener;
    const int ok = intOf(member, "is_ok");
    switch (info->cmdId) {
    case 180:
        if (ok != 1) return;
        // The type changes first, then refresh works out the loot and speed that depend on it.
        m_ownShip.typeId = kTopShipType;
        m_ownShip.refresh();
        m_called = true;
        if (listener) listener->callShipBack(1);
        return;
    case 181:
        readNpcShips(member);
        if (listener) listener->escortUserBack();
        return;
    case 182:
        readEscortPage(member);
        // The page is complete only with the NPC ships, whose reply tells the listener.
        post(m_listener, 181, "", nullptr, "Post_Ship_escortNpc", true);
        return;
    case 183:
        if (ok != 1) return;
        m_lastRobberyTime = 0;
        if (listener) listener->finishCoolBack();
        return;
    case 184:
        readNewRobberies(member);
        if (listener) listener->getNewRobberyBack();
        return;
    case 185:
        readRewardInfo(member);
        if (listener) listener->getRewardInfoBack();
        return;
    case 186: {
        UserData* user = UserData::instance();
        // Added in 64 bits and clamped, so a large reward cannot overflow the int.
        user->setPrestige(
            clampToInt(static_cast<long long>(user->getPrestige()) + intOf(member, "get_prestige")));
        // With the reward taken the voyage is over: both times go to 0 and the ship starts again
        // at type 1.
        m_ownShip.endTime = 0;
        m_ownShip.startTime = 0;
        m_ownShip.typeId = 1;
        m_ownShip.refresh();
        if (listener) listener->getShipRewardBack();
        return;
    }
    case 187:
        // Here "is_ok" gives a direction: from type 3, 1 leads to 4 and -1 to 2, within the bounds
        // 1 and 5. Other values keep the type, but the ship is refreshed and the listener told all
        // the same.
        if (ok == 1)
            m_ownShip.typeId = m_ownShip.typeId >= kTopShipType ? kTopShipType : m_ownShip.typeId + 1;
        if (ok == -1) m_ownShip.typeId = m_ownShip.typeId <= 1 ? 1 : m_ownShip.typeId - 1;
        m_ownShip.refresh();
        if (listener) listener->refreshShipBack();
        return;
    case 190: {
        ShipModel* ship = liveShip(info->userData);
        if (!ship) {
            eng::logWarning(kTag, "[Ship] selected NPC ship left the sea before its reply");
            return;
        }
        eng::Dictionary* list = replyObject(member, "list");
        int robs = 0;
        KvShipRes* res = getNpcShipByID(ship->typeId);
        // Robberies are counted on the type's row, losses on the ship itself.
        if (res && replyInt(list, "rob_num", robs)) res->robberyCount = static_cast<std::uint16_t>(robs);
        replyInt(list, "loss_num", ship->losses);
        if (listener) listener->selectEscortNpcBack();
        return;
    }
    case 191: {
        ShipModel* ship = liveShip(info->userData);
        if (!ship) {
            eng::logWarning(kTag, "[Ship] selected ship left the sea before its reply");
            return;
        }
        readSelectedUser(ship, replyObject(member, "list"));
        if (listener) listener->selectEscortUserNpcBack();
        return;
    }
    case 192: {
        replyInt(member, "escort_time", m_ownShip.startTime);
        // As on the sea panel, a voyage lasts at least a minute.
        const int minutes = std::max(1, m_ownShip.type ? static_cast<int>(m_ownShip.type->time) : 0);
        // With a start of 1000 and a type of 30 minutes the voyage ends at 2800 on the server's
        // clock. If the local clock is 50 seconds ahead, localEndTime becomes 2852, two seconds
        // past the converted end.
        m_ownShip.endTime = clampToInt(minutes * 60LL + m_ownShip.startTime);
        m_ownShip.localEndTime = clampToInt(m_ownShip.endTime + loginOffset() + 2);
        // Counted on the device for now; the next escort page overwrites it with the server's
        // "escort_num".
        ++m_escortsToday;
        if (listener) listener->startEscortBack();
        return;
    }
    default:
        return;
    }
}

void ShipModelList::readEscortPage(const eng::Dictionary* member) {
    if (replyIsObjectText(member->objectForKey("userShipInfo"))) {
        eng::Dictionary* own = replyObject(member, "userShipInfo");
        replyInt(own, "escort_num", m_escortsToday);
        replyInt(own, "rob_num", m_robberiesToday);
        replyInt(own, "rob_time", m_lastRobberyTime);
        // The cooling time comes from the config that loadShipDB reads, so it has to run before
        // the sum below.
        loadShipDB();
        // On the local clock: a cooling of 600, a last robbery at 1000 and an offset of 50 give
        // 1650.
        m_coolingEnd =
            clampToInt(static_cast<long long>(m_robberyCooling) + m_lastRobberyTime + loginOffset());
        m_ownShip.readMyShip(own);
    } else {
        eng::logWarning(kTag, "[Ship] escort page without the own ship");
    }
    // A list of "0" is a normal empty sea, so it returns before the warning about a missing list.
    if (isNone(member, "list")) return;
    eng::Array* list = replyArray(member, "list");
    if (!list) {
        eng::logWarning(kTag, "[Ship] escort page without its ship list");
        return;
    }
    const int now = static_cast<int>(eng::Clock::unixTime());
    for (eng::Ref* element : *list) {
        ShipModel ship;
        if (!ship.readShip(ReportFields::text(element))) continue;
        // Works because the own ship was read first and its id is already known; without this test
        // it would also sail among the others.
        if (ship.id == m_ownShip.id) continue;
        // Drops ships that have arrived by the local clock. One with an end time of 0 has no
        // arrival to compare and is kept.
        if (ship.localEndTime < now && ship.endTime > 0) continue;
        m_ships.push_back(new ShipModel(ship));
    }
}

void ShipModelList::readNpcShips(const eng::Dictionary* member) {
    eng::Array* list = replyArray(member, "list");
    if (!list) {
        if (!isNone(member, "list")) eng::logWarning(kTag, "[Ship] NPC ships without their list");
        return;
    }
    // Server time, unlike in readEscortPage, because it is compared with the start and end times
    // as the server sent them.
    const int now = UserData::instance()->getServerTime();
    for (eng::Ref* element : *list) {
        if (!replyIsObjectText(element)) {
            eng::logWarning(kTag, "[Ship] NPC ship entry is no object, skipped");
            continue;
        }
        eng::Dictionary* entry = replyElementObject(element);
        // Looks the ship up by id or makes it, so a second NPC reply updates the ships it already
        // brought instead of doubling them.
        ShipModel* ship = getShipModel(intOf(entry, "id"));
        ship->readNpcShip(entry);
        // Only a ship inside its sailing window may be placed on the sea.
        ship->placed = now > ship->startTime && now < ship->endTime ? 0 : 1;
    }
}

void ShipModelList::readNewRobberies(const eng::Dictionary* member) {
    // Emptied first, so a reply with no list leaves no old reports behind.
    m_newRobberies.clear();
    if (isNone(member, "list")) return;
    eng::Array* list = replyArray(member, "list");
    if (!list) eng::logWarning(kTag, "[Ship] robbery reports without their list");
    for (std::size_t i = 0; list && i < list->count(); ++i) {
        if (!replyIsObjectText(list->objectAtIndex(i))) continue;
        eng::Dictionary* entry = replyElementObject(list->objectAtIndex(i));
        TributeReport report;
        // Kind 2 marks a robbery; readRewardInfo uses 1 for the player's own finished escort.
        report.kind = 2;
        replyInt(entry, "uid", report.uid);
        std::string text;
        if (replyText(entry, "name", text)) report.name = converted(text);
        replyInt(entry, "dfd_uid", report.dfdUid);
        if (replyText(entry, "dfd_name", text)) report.dfdName = converted(text);
        replyInt(entry, "ship_id", report.shipTypeId);
        replyInt(entry, "get_coin", report.coin);
        replyInt(entry, "get_prestige", report.prestige);
        m_newRobberies.push_back(report);
    }
}

void ShipModelList::readRewardInfo(const eng::Dictionary* member) {
    m_escortResult = TributeReport();
    m_escortResult.kind = 1;
    replyInt(member, "get_coin", m_escortResult.coin);
    replyInt(member, "get_prestige", m_escortResult.prestige);
    // Taken now, because the reply to getShipReward sets the own ship back to type 1.
    m_escortResult.shipTypeId = m_ownShip.typeId;
    m_lossReports.clear();
    if (!isNone(member, "loss_info")) {
        eng::Array* losses = replyArray(member, "loss_info");
        for (std::size_t i = 0; losses && i < losses->count(); ++i) {
            // Each loss is an array read by position: user id, name, coins, prestige.
            eng::Array* values = ReportFields::array(losses, i);
            TributeReport report;
            report.kind = 2;
            report.uid = ReportFields::number(values, 0);
            report.name = converted(ReportFields::text(values, 1));
            report.coin = ReportFields::number(values, 2);
            report.prestige = ReportFields::number(values, 3);
            m_lossReports.push_back(report);
        }
    }
    m_rewards.clear();
    if (isNone(member, "reward")) return;
    eng::Array* rewards = replyArray(member, "reward");
    for (std::size_t i = 0; rewards && i < rewards->count(); ++i) {
        reward line;
        // A line that cannot be read is left out, and the rest of the rewards still count.
        if (line.read(rewards->objectAtIndex(i))) m_rewards.push_back(line);
    }
}

void ShipModelList::readSelectedUser(ShipModel* ship, const eng::Dictionary* list) {
    std::string text;
    if (replyText(list, "name", text)) ship->ownerName = converted(text);
    replyInt(list, "loss_num", ship->losses);
    // The own ship's loot comes under "escort_coin" and "escort_prestige", another player's under
    // "get_coin" and "get_prestige". Values absent from the reply keep what refresh worked out
    // from the type.
    const bool own = ship == &m_ownShip || ship->kind == ShipModel::Own;
    int coin = 0, prestige = 0;
    if (replyInt(list, own ? "escort_coin" : "get_coin", coin)) ship->coinShown = static_cast<unsigned>(coin);
    if (replyInt(list, own ? "escort_prestige" : "get_prestige", prestige))
        ship->prestigeShown = static_cast<unsigned>(prestige);
    // A union name of "0" means the owner has no union and is shown as a word for none.
    if (replyText(list, "union_name", text)) ship->unionName = text == "0" ? "无" : converted(text);
    replyInt(list, "officer", ship->officer);
    replyInt(list, "is_same_union", ship->sameUnion);
}

ShipModel* ShipModelList::getShipModel(int id) {
    for (ShipModel* ship : m_ships)
        if (ship->id == id) return ship;
    // Not found, so a ship holding just its id joins the fleet, which owns it. The result is not
    // null, but the caller still has to fill in the rest.
    ShipModel* ship = new ShipModel();
    ship->id = id;
    m_ships.push_back(ship);
    return ship;
}

ShipModel* ShipModelList::getNoTrafficShip() {
    std::vector<ShipModel*> free;
    for (ShipModel* ship : m_ships)
        if (!ship->placed) free.push_back(ship);
    if (free.empty()) return nullptr;
    // A random pick among the ships not yet placed. The ship is not marked here, so it can be
    // picked again until the caller sets placed.
    return free[static_cast<std::size_t>(lrand48()) % free.size()];
}

void ShipModelList::removeShip(ShipModel* ship) {
    auto it = std::find(m_ships.begin(), m_ships.end(), ship);
    // A pointer outside the fleet, such as the own ship, is ignored. Otherwise the ship is
    // deleted, and the caller must drop its pointer.
    if (it == m_ships.end()) return;
    m_ships.erase(it);
    delete ship;
}

void ShipModelList::newShipEnter(const char* text) {
    ShipModel* ship = new ShipModel();
    // The text has to be read first, since the other tests use the id and times it fills in. The
    // own ship is turned away, and so is one whose local end is 990 when the clock says 1000.
    bool keep = ship->readShipLit(text) && ship->id != m_ownShip.id &&
                !(ship->localEndTime < eng::Clock::unixTime() && ship->endTime >= 1);
    if (!keep) {
        delete ship;
        return;
    }
    m_ships.push_back(ship);
}

void ShipModelList::clearData() {
    // The fleet owns its ships, so they are deleted before the list of pointers is emptied.
    for (ShipModel* ship : m_ships)
        delete ship;
    m_ships.clear();
    m_ownShip.init();
    m_escortsToday = 0;
    m_robberiesToday = 0;
    m_lastRobberyTime = 0;
    // Forgetting the window lets startNPCShip report one that is still running once more.
    m_npcWindow = 0;
}

std::vector<std::pair<int, int>> ShipModelList::parseNpcTimes(const std::string& text) {
    std::vector<std::pair<int, int>> out;
    std::vector<std::string> times;
    spliteStr(text.c_str(), times, '|');
    for (const std::string& time : times) {
        // Two times are taken at most: "12:30|18|20:15" gives 12:30 and 18:00, the missing minute
        // counting as 0, and the third is not read.
        if (out.size() == 2) break;
        if (time.empty()) continue;
        std::vector<std::string> parts;
        spliteStr(time.c_str(), parts, ':');
        const int minute = parts.size() > 1 ? std::atoi(parts[1].c_str()) : 0;
        out.emplace_back(std::atoi(parts[0].c_str()), minute);
    }
    return out;
}

const std::vector<std::pair<int, int>>& ShipModelList::npcTimes() {
    if (m_npcTimesRead) return m_npcTimes;
    // Set before reading, so the config is parsed once even if it holds no time at all.
    m_npcTimesRead = true;
    m_npcTimes = parseNpcTimes(GlobalConfig::getValueByName("refresh_npc_ship_time"));
    if (m_npcTimes.size() < 2)
        eng::logInfo(kTag, "[Ship] %zu NPC ship time(s) configured", m_npcTimes.size());
    return m_npcTimes;
}

int ShipModelList::checkNPCShipTime() {
    const auto& windows = npcTimes();
    // Server time is split into hour and minute in the device's time zone, and the configured
    // times are matched against that.
    std::time_t now = UserData::instance()->getServerTime();
    std::tm local{};
    if (!localtime_r(&now, &local)) return 0;
    for (std::size_t i = 0; i < windows.size(); ++i) {
        const auto& window = windows[i];
        // A window covers its first minute and the seven after it: 12:30 matches from 12:30
        // through 12:37. The result is the window's position counted from 1, as 0 stands for none.
        if (local.tm_hour == window.first && local.tm_min >= window.second &&
            local.tm_min <= window.second + 7)
            return static_cast<int>(i) + 1;
    }
    return 0;
}

bool ShipModelList::startNPCShip() {
    int window = checkNPCShipTime();
    // Reports a window once, on entering it: going from 0 to 1 returns true, staying at 1 returns
    // false, and falling back to 0 is stored but returns false, so the next window is noticed
    // again.
    if (window == m_npcWindow) return false;
    m_npcWindow = window;
    return window != 0;
}

} // namespace Korvane
