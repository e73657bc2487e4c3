// The world map scene: the loading chain, pushed captures, unification and the ways out.
#include "world/WorldScene.h"

#include "frame/KvJsonParser.h"
#include "frame/KvLoading.h"
#include "frame/KvRCManager.h"
#include "frame/KvString.h"
#include "frame/KvTextManage.h"
#include "frame/net/KvCommand.h"
#include "frame/net/KvHttpPost1.h"
#include "frame/net/PostInfo.h"
#include "home/KvChatMenu.h"
#include "home/KvChatRoom.h"
#include "home/KvFirstScene.h"
#include "home/KvHomeLayer.h"
#include "home/KvHubSeams.h"
#include "model/ClampedInt.h"
#include "model/GlobalConfig.h"
#include "model/KvReportInfo.h"
#include "model/ReplyValue.h"
#include "model/StageModelList.h"
#include "model/UserData.h"
#include "ui/KvDialog.h"
#include "ui/KvFloatMessage.h"
#include "world/CityLayer.h"
#include "world/ReunifyPanel.h"
#include "world/WorldArt.h"
#include "world/WorldConfig.h"
#include "world/WorldImageLayer.h"
#include "world/WorldUI.h"

#include "engine/Dictionary.h"
#include "engine/Director.h"
#include "engine/Log.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <ctime>
#include <deque>
#include <string>
#include <unordered_map>

namespace Korvane {

// Runs the world map: loads its data, applies pushed captures, and switches to a battle or a
// friend's city and back. createWorld() builds HUD and map and asks for the city list; that reply
// leads to the countries' standing and then the base info, unless the world is unified, when a
// panel shows until a timer asks again. For a fight or visit removeWorld() drops the map, and a
// loading screen tagged with the destination has the next layer built half-way and shown at the
// end. Closing that layer loads once more and rebuilds the world from fresh replies.
bool WorldScene::s_valid = false;
// Set when the player is sent away for lack of a country, and cleared once a base info reply names
// a country that the standing lists.
bool WorldScene::isAddCountry = false;
// The standing as it was when the world was last closed; onWorldClose() copies it here because
// m_countryList ends with the scene.
std::vector<CountryInfo> WorldScene::countryList;
int WorldScene::timeInterval = 0;

namespace {
constexpr int kMaxCountry = 3;
// The friend-action origin that tells the duel and the visit they started on the world map.
constexpr int kFromWorld = 4;
} // namespace

// The flag is raised only when the base hands back a scene, so a failed build leaves it unchanged.
WorldScene* WorldScene::scene() {
    WorldScene* built = KvSceneSingleton<WorldScene>::scene();
    if (built) s_valid = true;
    return built;
}

// The flag falls before the base lets go of the scene, so code that tests it during the teardown
// already finds the world gone.
void WorldScene::releasescene() {
    s_valid = false;
    KvSceneSingleton<WorldScene>::releasescene();
}

WorldScene::~WorldScene() {
    // The report object is shared and may serve another delegate by now, so it is cleared only
    // while it still points here.
    if (KvReportInfo::s_ReportInfo.getDelegate() == this) KvReportInfo::s_ReportInfo.setDelegate(nullptr);
    KvHttpPost1::instance()->destroy(this);
    unscheduleAllSelectors();
    // The delegates are unhooked before the reference is given up, because another holder could
    // keep the HUD alive longer than this scene. The home layer below is handled the same way.
    if (m_hud) {
        m_hud->m_worldDelegate = nullptr;
        m_hud->m_friendDelegate = nullptr;
        eng::clearRef(m_hud);
    }
    eng::clearRef(m_fightLayer);
    if (m_homeLayer) {
        m_homeLayer->m_homeDelegate = nullptr;
        eng::clearRef(m_homeLayer);
    }
    KvRCManager::releaseResources(this, false);
    KvTextManage::instance()->destroy("world_CN.json");
}

bool WorldScene::init() {
    if (!eng::Scene::init()) return false;
    KvRCManager::cacheResource(this, "world.png", "world.plist", nullptr);
    // 0 stands for no chosen city; pointCity() then turns to the capital of the player's country.
    m_focusCity = 0;
    createWorld();
    return true;
}

// Expects the old map to be gone. An existing HUD is kept, but m_mapLayer is overwritten, so a map
// still in the tree would stay there with no pointer to it; removeWorld() has to run before a
// rebuild.
void WorldScene::createWorld() {
    if (!m_hud) {
        m_hud = WorldUI::create();
        if (m_hud) {
            // Held as well as shown: the scene unhooks it at its end, even when it has left the tree.
            m_hud->retain();
            m_hud->m_worldDelegate = this;
            m_hud->m_friendDelegate = this;
            addChild(m_hud, kHudZOrder);
        }
    }
    m_mapLayer = WorldImageLayer::create(m_focusCity);
    if (m_mapLayer) {
        addChild(m_mapLayer, 0);
        m_mapLayer->reset();
    }
    m_reunifyTime = 0;
    // Starts the loading chain once the map is in place, since setCityList() paints the owners
    // straight onto its city layer.
    refreshHandler();
    if (KvChatMenu* chat = KvChatRoom::getMenu()) chat->show(this);
}

// After this m_mapLayer stays null until createWorld() runs again; the capture methods test for
// that and ignore pushes during a fight or a visit.
void WorldScene::removeWorld() {
    if (m_hud) {
        m_hud->m_worldDelegate = nullptr;
        m_hud->removeFromParentAndCleanup(true);
        eng::clearRef(m_hud);
    }
    if (m_mapLayer) {
        // Read before the map goes, as the clicked city is taken from it; the base info reply
        // scrolls the next map back to that city.
        m_focusCity = m_mapLayer->click_city();
        m_mapLayer->removeFromParentAndCleanup(true);
        m_mapLayer = nullptr;
    }
}

// The capital used for city 0 depends on the stored country, which is why onBaseInfo() stores the
// country before calling this.
void WorldScene::pointCity(int cityId) {
    if (!m_mapLayer || !m_mapLayer->getCityLayer()) return;
    if (cityId == 0)
        cityId = WorldConfig::instance()->getCapitalID(
            static_cast<std::uint16_t>(UserData::instance()->getCountry()));
    m_mapLayer->setMapPotion(m_mapLayer->getCityLayer()->getCityPoint(cityId));
}

void WorldScene::onUserInfoUpdate() {
    if (m_mapLayer && m_mapLayer->getCityLayer()) m_mapLayer->getCityLayer()->onUserInfoUpdate();
    if (m_hud) m_hud->onUserInfoUpdate();
}

// A country missing from the standing comes back as a default record, which onBaseInfo()
// recognises by its country 0.
CountryInfo WorldScene::getCountryInfo(int country) const {
    for (const CountryInfo& info : m_countryList)
        if (info.country == country) return info;
    return CountryInfo();
}

// The owner comes from the server's list and the type from the local table, so each city is looked
// up in both.
int WorldScene::getCityNumByType(int type) const {
    const int own = UserData::instance()->getCountry();
    int count = 0;
    for (const CityListInfo& city : m_cityList)
        if (city.country == own && WorldConfig::instance()->getCityInfo(city.c_id).type == type) ++count;
    return count;
}

// With old_city_num 5, an allowance of 3 and city_num 6 the result is 2; at city_num 9 it is -1,
// so callers must expect negative values.
int WorldScene::restAttackCityNum() const {
    const long long allowance = replyToInt(GlobalConfig::getValueByName("country_add_city_num_day").c_str());
    // The counts come from the server: worked out in 64 bits and kept within the int range.
    const long long rest =
        static_cast<long long>(m_ownCountry.old_city_num) + allowance - m_ownCountry.city_num;
    return static_cast<int>(std::max<long long>(INT_MIN, std::min<long long>(INT_MAX, rest)));
}

// The city layer is asked first, so the answer matches the map; a negative one passes the question
// on to the list. A city found in neither reads as 0, no owner.
int WorldScene::getCityCountry(int cityId) const {
    if (m_mapLayer && m_mapLayer->getCityLayer()) {
        const int shown = m_mapLayer->getCityLayer()->getCityCountry(cityId);
        if (shown >= 0) return shown;
    }
    for (const CityListInfo& city : m_cityList)
        if (city.c_id == cityId) return city.country;
    return 0;
}

void WorldScene::refreshHandler() {
    KvHttpPost1::instance()->postToUrl(this, KvCommand::CountryGetCityList, "", nullptr, "");
}

void WorldScene::initGetCountry() {
    KvHttpPost1::instance()->postToUrl(this, KvCommand::CountryGetCountry, "", nullptr, "");
}

void WorldScene::initGetBaseInfo() {
    KvHttpPost1::instance()->postToUrl(this, KvCommand::CountryGetBaseInfo, "", nullptr, "");
}

void WorldScene::showBadData() {
    KvDialog::showMessageBox(commonText("CURLE_BADDATA"), commonText("tip"), nullptr);
}

// The command first picks the member's name, so that one check covers a missing member in all
// three replies, and only then the handler. Replies to other commands are ignored.
void WorldScene::onHttpPostBack(PostInfo* info) {
    if (!info || info->status != PostInfo::Success) return;
    eng::Dictionary* reply = KvJsonParser::readJsonObject(info->reply.c_str());
    const char* key = nullptr;
    if (info->cmdId == commandId(KvCommand::CountryGetCityList))
        key = RspGetCityList::kMember;
    else if (info->cmdId == commandId(KvCommand::CountryGetCountry))
        key = RspGetCountry::kMember;
    else if (info->cmdId == commandId(KvCommand::CountryGetBaseInfo))
        key = BaseInfo::kMember;
    else
        return;
    eng::Dictionary* member = replyObject(reply, key);
    if (!member) {
        eng::logWarning("WorldScene", "reply %d without \"%s\": loading stopped", info->cmdId, key);
        return showBadData();
    }
    if (info->cmdId == commandId(KvCommand::CountryGetCityList)) return onCityList(member);
    if (info->cmdId == commandId(KvCommand::CountryGetCountry)) return onCountries(member);
    onBaseInfo(member);
}

void WorldScene::onCityList(eng::Dictionary* member) {
    RspGetCityList rsp;
    rsp.decode(member);
    // Both conditions are needed: country 2 with next_time 5000 means a unified world at server
    // time 4000, but at 5000 the same reply is treated as an ordinary list.
    if (rsp.country != 0 && UserData::instance()->getServerTime() < rsp.next_time) {
        // The world is unified: every city of the table shows the winner.
        rsp.list.clear();
        for (const CityInfoFromLocal& row : WorldConfig::instance()->cities()) {
            CityListInfo city;
            city.c_id = row.id;
            city.country = rsp.country;
            rsp.list.push_back(city);
        }
        setReunify(rsp.next_time, rsp.country, rsp.send);
    } else {
        // Only the ordinary case goes on to the standing and the base info; in a unified world the
        // chain rests until the timer fetches the list again.
        initGetCountry();
        // Time 0 takes down a panel left from an earlier unification and brings the HUD's info
        // back.
        setReunify(0, 0, false);
    }
    setCityList(rsp.list);
}

// The list is kept even without a map, because getPaths() and getCityCountry() read it.
void WorldScene::setCityList(const std::vector<CityListInfo>& list) {
    m_cityList = list;
    CityLayer* cities = m_mapLayer ? m_mapLayer->getCityLayer() : nullptr;
    if (!cities) return;
    for (const CityListInfo& city : m_cityList)
        cities->setCityCountry(city.c_id, city.country);
}

void WorldScene::onCountries(eng::Dictionary* member) {
    RspGetCountry rsp;
    rsp.decode(member);
    m_countryList = rsp.list;
    // Asked for only after the standing is stored, because the base info handler looks the
    // player's country up in it.
    initGetBaseInfo();
}

void WorldScene::onBaseInfo(eng::Dictionary* member) {
    BaseInfo base;
    base.decode(member);
    UserData* user = UserData::instance();
    // These values are stored even when the reply names no country; the zeroes BaseInfo starts
    // with then replace the old ones.
    user->setAction(base.action);
    user->setMedal(base.medal);
    user->setUseNum(base.use_num);
    user->setShiftNum(base.shift_num);
    user->setShiftTime(base.shift_time);
    user->setDayMedal(base.day_medal);
    user->setPost(base.post);
    user->setPostNum(base.post_num);
    user->setWinNum(base.win_num);
    user->setCountry(base.country);
    user->setWfeats(base.feats);
    if (base.country == 0) return leaveWithoutCountry();
    m_ownCountry = getCountryInfo(base.country);
    // A country number that the standing does not list is treated like having no country, as there
    // would be no record to work with.
    if (m_ownCountry.country == 0) return leaveWithoutCountry();
    isAddCountry = false;
    if (m_hud) {
        m_hud->updateCityCount();
        m_hud->showInfoAndOpt();
    }
    pointCity(m_focusCity);
    onUserInfoUpdate();
}

void WorldScene::leaveWithoutCountry() {
    if (m_hud) m_hud->hideInfoAndOpt();
    if (m_mapLayer) m_mapLayer->setVisible(false);
    // Raised before the scene changes, so the next scene can already read it while it is being
    // built.
    isAddCountry = true;
    onWorldClose();
}

// The outcome is later read from the same shared report object, in countryWarBack().
void WorldScene::doWar(int cityId, int c_id, bool npc) {
    KvReportInfo::s_ReportInfo.countryWar(this, cityId, c_id, npc);
}

void WorldScene::doWar(const char* name, int id) {
    KvReportInfo::s_ReportInfo.countryReport(this, name ? name : "", id);
}

// One action is spent and the medals are added to both the total and the day's count, whatever the
// outcome. A getAtkCity() of 2 then only shows the medals as a floating message over the map; any
// other value takes the map down and loads the battle.
void WorldScene::countryWarBack() {
    const KvReportInfo& report = KvReportInfo::s_ReportInfo;
    UserData* user = UserData::instance();
    user->setMedal(addClamped(user->getMedal(), report.getMedal()));
    user->setDayMedal(addClamped(user->getDayMedal(), report.getMedal()));
    user->setAction(addClamped(user->getAction(), -1));
    if (report.getAtkCity() == 2) {
        // The table text is data: its "%d" is filled by hand, never used as a format.
        const char* format = KvTextManage::instance()->get("world_CN.json", "world_130");
        std::string text = format ? format : "%d";
        // Only the first "%d" is replaced: "+%d" with 12 medals reads "+12". A text without one is
        // shown unchanged.
        const std::size_t at = text.find("%d");
        if (at != std::string::npos) text.replace(at, 2, std::to_string(report.getMedal()));
        const eng::Size win = eng::Director::instance()->getWinSize();
        KvFloatMessage::showFloatMessageEx(eng::Point(win.width / 2, win.height / 2), text.c_str(), 10,
                                           eng::Color3B(255, 255, 0));
        return;
    }
    if (m_hud) m_hud->onUserInfoUpdate();
    removeWorld();
    if (KvChatMenu* chat = KvChatRoom::getMenu()) chat->setVisible(false);
    openLoading(kToFight);
}

void WorldScene::countryReportBack() {
    removeWorld();
    if (KvChatMenu* chat = KvChatRoom::getMenu()) chat->setVisible(false);
    openLoading(kToFight);
}

void WorldScene::friendPKBack() {
    removeWorld();
    // Marks where the duel was started from; onLoadingCompleted() calls initParam() on the same
    // list when the map returns.
    StageModelList::instance()->returnMode = kFromWorld;
    openLoading(kToFight);
}

// The caller's mode is ignored, since friendPKBack() sets the world's own origin.
void WorldScene::onFriendFight(int userId, int returnMode) {
    (void)returnMode;
    KvReportInfo::s_ReportInfo.friendPK(this, userId);
}

void WorldScene::onFriendVisit(FriendInfo* info, int returnMode) {
    (void)returnMode;
    // Copied field by field because the friend's city is only built half-way through the loading,
    // when the caller's object may be gone.
    if (info) {
        m_visitedFriend.name = info->name;
        m_visitedFriend.officer = info->officer;
        m_visitedFriend.uid = info->uid;
        m_visitedFriend.v_id = info->v_id;
    }
    removeWorld();
    StageModelList::instance()->returnMode = kFromWorld;
    openLoading(kToVisit);
}

// The tag carries the destination through the loading: onLoadingHalf() builds by it and
// onLoadingCompleted() shows by it, so it is set before the screen appears.
void WorldScene::openLoading(int tag) {
    KvLoading* loading = KvLoading::creat();
    if (!loading) {
        eng::logWarning("WorldScene", "no loading screen for tag %d", tag);
        return;
    }
    loading->setDelegate(this);
    loading->setTag(tag);
    // rand() % 10 gives 0 to 9, so the middle value varies from 40 to 49.
    loading->setAutoLoad(0.02f, static_cast<unsigned char>(40 + std::rand() % 10), 100);
    loading->showInScene(false);
}

// Only the two outward tags have a layer to build here; on the way back the map is made at
// completion. The null tests keep a repeated call from building a second layer.
void WorldScene::onLoadingHalf(KvLoading* loading) {
    if (!loading) return;
    if (loading->getTag() == kToFight) {
        if (!m_fightLayer) m_fightLayer = KvHubSeams::fightLayers().call(KvHubSeams::kFightLayer, 1, this);
    } else if (loading->getTag() == kToVisit) {
        if (!m_homeLayer) {
            m_homeLayer = KvHomeLayer::create(m_visitedFriend.v_id, true);
            if (m_homeLayer) m_homeLayer->m_homeDelegate = this;
        }
    }
}

void WorldScene::onLoadingCompleted(KvLoading* loading) {
    if (!loading) return;
    const int tag = loading->getTag();
    if (tag == kToFight) {
        if (m_fightLayer) {
            // A node that already has a parent must not be added a second time.
            if (!m_fightLayer->getParent()) addChild(m_fightLayer);
            return;
        }
        // No replay could be built: without the map the scene would be a dead end.
        eng::logWarning("WorldScene", "no battle layer for the report: back to the map");
        createWorld();
        StageModelList::instance()->initParam();
    } else if (tag == kToVisit) {
        if (m_homeLayer) {
            if (!m_homeLayer->getParent()) addChild(m_homeLayer);
            m_homeLayer->setFriendInfo(m_visitedFriend);
            return;
        }
        eng::logWarning("WorldScene", "friend %d's city could not be built: back to the map",
                        m_visitedFriend.uid);
        createWorld();
        StageModelList::instance()->initParam();
    } else if (tag == kFromFight || tag == kFromVisit) {
        createWorld();
        StageModelList::instance()->initParam();
    }
}

void WorldScene::onFightClose() {
    if (m_fightLayer) {
        eng::Node* layer = m_fightLayer;
        // Emptied before the layer leaves the tree, so code run by the removal finds no fight
        // layer and the destructor does not release it again.
        m_fightLayer = nullptr;
        layer->removeFromParentAndCleanup(true);
        layer->release();
    }
    openLoading(kFromFight);
}

void WorldScene::onHomeClose() {
    if (m_homeLayer) {
        KvHomeLayer* layer = m_homeLayer;
        m_homeLayer = nullptr;
        // Unhooked first, so that the layer cannot call back into this scene while it is being
        // removed.
        layer->m_homeDelegate = nullptr;
        layer->removeFromParentAndCleanup(true);
        layer->release();
    }
    openLoading(kFromVisit);
}

void WorldScene::onWorldClose() {
    // Copied out first, since replacing the scene can end this one and its own list with it.
    countryList = m_countryList;
    eng::Director::instance()->replaceScene(KvFirstScene::scene());
}

void WorldScene::setCityCountry(unsigned city, unsigned newCountry, int oldCountry) {
    // A push during a fight or a visit is not shown: the next map reads the list afresh.
    if (!m_mapLayer) return;
    // newCountry is unsigned and needs only the upper bound, while oldCountry can also be
    // negative.
    if (newCountry > kMaxCountry || oldCountry < 0 || oldCountry > kMaxCountry) {
        eng::logWarning("WorldScene", "capture of city %u with owners %u/%d outside 0 to 3: ignored", city,
                        newCountry, oldCountry);
        return;
    }
    bool known = false;
    // There is no break after a match, so a city listed twice gets the new owner in both entries.
    for (CityListInfo& entry : m_cityList) {
        if (entry.c_id != static_cast<int>(city)) continue;
        entry.country = static_cast<int>(newCountry);
        known = true;
    }
    if (!known) {
        eng::logWarning("WorldScene", "capture of unknown city %u: ignored", city);
        return;
    }
    const int own = UserData::instance()->getCountry();
    if (static_cast<int>(newCountry) != own) {
        pointCity(0);
        onUserInfoUpdate();
    }
    // With counts 4 and 3, a capture by the first country from the second gives 5 and 2. An old
    // owner without a record changes no count.
    for (CountryInfo& info : m_countryList) {
        if (info.country == static_cast<int>(newCountry))
            info.city_num = addClamped(info.city_num, 1);
        else if (info.country == oldCountry)
            info.city_num = addClamped(info.city_num, -1);
    }
    if ((static_cast<int>(newCountry) == own || oldCountry == own) && m_hud) m_hud->updateCityCount();
    if (CityLayer* cities = m_mapLayer->getCityLayer())
        cities->setCityCountry(static_cast<int>(city), static_cast<int>(newCountry));
    // Comes last because it judges by the counts updated above.
    checkUnification();
}

// Counts the countries that hold at least one city. A single holder has unified the world; with
// two holders, a player whose country has nothing left is sent out. Any other number changes
// nothing.
void WorldScene::checkUnification() {
    int holders = 0;
    int winner = 0;
    for (const CountryInfo& info : m_countryList) {
        if (info.city_num <= 0) continue;
        ++holders;
        winner = info.country;
    }
    if (holders == 1) {
        std::vector<std::string> pair;
        spliteStr(GlobalConfig::getValueByName("country_next_start_time").c_str(), pair, '|');
        const int hours = replyToInt(pair[0].c_str());
        const int hour = pair.size() > 1 ? replyToInt(pair[1].c_str()) : 0;
        std::time_t t = static_cast<std::time_t>(UserData::instance()->getServerTime()) +
                        static_cast<std::time_t>(hours) * 3600;
        std::tm local{};
        localtime_r(&t, &local);
        local.tm_hour = addClamped(hour, -1);
        // -1 lets mktime() work out whether summer time applies on the computed day, instead of
        // keeping the setting localtime_r() filled in.
        local.tm_isdst = -1;
        setReunify(static_cast<int>(std::mktime(&local)), winner, false);
        return;
    }
    // The list the push has just updated tells whether the player's country still holds a city;
    // the own-country record is as old as the last base-info reply.
    if (holders == 2 && getCountryInfo(UserData::instance()->getCountry()).city_num <= 0)
        leaveWithoutCountry();
}

// Concerns the city layer only; the owner list and the counts are changed by setCityCountry().
void WorldScene::captrue(int city, int country) {
    if (m_mapLayer && m_mapLayer->getCityLayer()) m_mapLayer->getCityLayer()->captrue(city, country);
}

void WorldScene::captrue(unsigned city, unsigned country) {
    // While a fight or a visit is shown there is no map to animate.
    if (!m_mapLayer || !m_mapLayer->getCityLayer()) return;
    // Larger values would not survive the casts to int below.
    if (city > INT_MAX || country > INT_MAX) {
        eng::logWarning("WorldScene", "capture of city %u by %u out of range: ignored", city, country);
        return;
    }
    m_mapLayer->getCityLayer()->captrue(static_cast<int>(city), static_cast<int>(country));
}

// ---- route planning and the march ----

std::vector<int> WorldScene::getPaths(int start, int target) const {
    // Breadth-first search over neighbouring cities, so the path found has the fewest steps. The
    // steps lie in the same order as m_cityList, which lets one index reach both a step and its
    // city's owner.
    struct Step {
        int city = 0;
        int parent = -1; // index of the step it was reached from
        bool visited = false;
    };
    std::vector<Step> steps;
    std::unordered_map<int, int> byCity; // the first entry of a city
    steps.reserve(m_cityList.size());
    for (const CityListInfo& city : m_cityList) {
        byCity.emplace(city.c_id, static_cast<int>(steps.size()));
        steps.push_back(Step{city.c_id, -1, false});
    }
    auto indexOf = [&byCity](int city) {
        const auto found = byCity.find(city);
        return found == byCity.end() ? -1 : found->second;
    };
    const int own = UserData::instance()->getCountry();
    const int from = indexOf(start);
    // A start or target missing from the list gives an empty path, as does a target that cannot be
    // reached. Equal start and target give a path of that one city.
    if (from < 0 || indexOf(target) < 0) return {};
    std::deque<int> queue{from};
    steps[static_cast<std::size_t>(from)].visited = true;
    while (!queue.empty()) {
        const int at = queue.front();
        queue.pop_front();
        if (steps[static_cast<std::size_t>(at)].city == target) {
            std::vector<int> path;
            // The parents lead from the target back to the start, whose parent is -1, so the
            // cities come out as 7, 4, 2 and are then turned into 2, 4, 7.
            for (int i = at; i >= 0; i = steps[static_cast<std::size_t>(i)].parent)
                path.push_back(steps[static_cast<std::size_t>(i)].city);
            std::reverse(path.begin(), path.end());
            return path;
        }
        const int city = steps[static_cast<std::size_t>(at)].city;
        for (int next : WorldConfig::instance()->getCityInfo(city).around()) {
            const int n = indexOf(next);
            if (n < 0 || steps[static_cast<std::size_t>(n)].visited) continue;
            // Only the target may belong to another country; the cities passed on the way must be
            // the player's own. The start's owner is not tested.
            if (next != target && m_cityList[static_cast<std::size_t>(n)].country != own) continue;
            // Marked when queued, not when taken out, so no city is queued twice and the first
            // parent, the one on a shortest path, stays.
            steps[static_cast<std::size_t>(n)].visited = true;
            steps[static_cast<std::size_t>(n)].parent = at;
            queue.push_back(n);
        }
    }
    return {};
}

// A foreign city counts as open when at least one of its neighbours belongs to the player's
// country.
bool WorldScene::checkOpened(int city, int country) const {
    const int own = UserData::instance()->getCountry();
    if (country == own) return true;
    for (int next : WorldConfig::instance()->getCityInfo(city).around())
        if (getCityCountry(next) == own) return true;
    return false;
}

void WorldScene::move(const std::vector<int>& path) {
    onUserInfoUpdate();
    if (m_mapLayer && m_mapLayer->getCityLayer()) m_mapLayer->getCityLayer()->move(path);
}

void WorldScene::reset() {
    removeWorld();
    // Must follow removeWorld(), which stores the clicked city here; the other order would bring
    // that city back into view.
    m_focusCity = 0;
    createWorld();
}

void WorldScene::setHp(int value) {
    (void)value;
}

void WorldScene::setReunify(int time, int country, bool send) {
    if (m_reunifyTime != 0) unschedule(static_cast<eng::SEL_SCHEDULE>(&WorldScene::reunifyEndHandler));
    m_reunifyTime = time;
    if (m_hud) {
        if (time != 0)
            m_hud->hideInfoAndOpt();
        else
            m_hud->showInfoAndOpt();
    }
    openReunify(time, country, send);
    if (time != 0) {
        // With time 5000 and server time 4000 the timer runs for 1000 seconds; a time already past
        // gives 0 instead of a negative delay.
        const long long left = static_cast<long long>(time) - UserData::instance()->getServerTime();
        scheduleOnce(static_cast<eng::SEL_SCHEDULE>(&WorldScene::reunifyEndHandler),
                     static_cast<float>(left > 0 ? left : 0));
    }
}

// Time 0 closes the panel and any other time opens it. A panel already open is left alone and
// keeps the values it was built with.
void WorldScene::openReunify(int time, int country, bool send) {
    if (time == 0) {
        if (m_reunifyPanel) {
            ReunifyPanel* panel = m_reunifyPanel;
            m_reunifyPanel = nullptr;
            panel->removeFromParentAndCleanup(true);
        }
        return;
    }
    if (m_reunifyPanel) return;
    auto* panel = new ReunifyPanel();
    if (!panel->init(time, country, send)) {
        eng::logWarning("WorldScene", "unification panel not built");
        // After new this method holds the only claim on the panel, so a failed init() gives it up
        // here; on success autorelease() takes over that claim.
        panel->release();
        return;
    }
    panel->autorelease();
    panel->m_panelDelegate = this;
    panel->m_worldDelegate = this;
    m_reunifyPanel = panel;
    panel->showInParent(this, true);
}

void WorldScene::reunifyEndHandler(float dt) {
    (void)dt;
    // The new reply decides what follows: a later deadline keeps the world closed, an ordinary
    // list removes the panel and resumes the loading chain.
    refreshHandler();
}

void WorldScene::onDialogPanelClose(KvDialogPanel* panel) {
    // The tag is checked so that another dialog closing does not clear the pointer while the
    // unification panel is still open.
    if (panel && panel->getTag() == ReunifyPanel::kTag) m_reunifyPanel = nullptr;
}

} // namespace Korvane
