// The player state hub. Observers are called from a snapshot of the registrations, and an entry
// removed during the walk is skipped, so a panel that closes inside its own notice is never called
// again. Summary members that are absent or hold no number leave their value unchanged.
#include "model/UserData.h"

#include "model/ClampedInt.h"

#include "engine/Clock.h"
#include "engine/Dictionary.h"
#include "engine/Log.h"
#include "frame/KvDatabase.h"
#include "frame/KvJsonParser.h"
#include "frame/KvMarqueeSink.h"
#include "frame/KvRCHelper.h"
#include "frame/KvSheetSingleton.h"
#include "frame/KvString.h"
#include "frame/KvTextManage.h"
#include "frame/net/KvHttpPost1.h"
#include "frame/net/PostInfo.h"
#include "model/BestUnionTime.h"
#include "model/BestUnionType.h"
#include "model/BestUserTime.h"
#include "model/Errand.h"
#include "model/ReplyValue.h"
#include "model/StageModelList.h"
#include "model/TacticalListModel.h"
#include "model/UserDataDelegate.h"

#include <algorithm>
#include <climits>
#include <ctime>

namespace Korvane {

namespace {

// Seconds between two gains; setActionTime and checkActionRegeneration both add it, so they stay
// in step.
constexpr int kActionRegenInterval = 1800;
constexpr int kActionRegenAmount = 5;
// The highest action that still receives a gain, not a cap on the result: 199 grows to 204, while
// 200 stays as it is.
constexpr int kActionRegenCeiling = 199;

int localNow() {
    return static_cast<int>(eng::Clock::unixTime());
}

// The text key announcing a stage of a contest; null when that stage is not announced.
const char* noticeKey(const std::string& key, bool userContest) {
    // The three tables are read with one index and must keep the same order and length. "eight" is
    // entry 4, which gives "best_25" for the user contest and "best_15" for the union contest.
    static const char* const kStages[] = {"join",  "knockout", "knockout_end", "sixteen",
                                          "eight", "four",     "two",          "one"};
    static const char* const kUserKeys[] = {"best_21", "best_22", "best_23", "best_24",
                                            "best_25", "best_26", "best_27", "best_28"};
    static const char* const kUnionKeys[] = {"best_11", "best_12", "best_13", "best_14",
                                             "best_15", "best_16", "best_17", "best_18"};
    for (unsigned i = 0; i < sizeof(kStages) / sizeof(kStages[0]); ++i) {
        if (key == kStages[i]) return userContest ? kUserKeys[i] : kUnionKeys[i];
    }
    return nullptr;
}

// The third ':'-part of one '|'-item of a wage column, 0 when the item is shorter.
int wagePart(const std::vector<std::string>& items, unsigned index) {
    // For the column "1:0:500|2:0:30", index 0 yields 500 and index 1 yields 30; an index past the
    // last item yields 0.
    if (index >= items.size()) return 0;
    std::vector<std::string> parts;
    spliteStr(items[index].c_str(), parts, ':');
    return parts.size() > 2 ? replyToInt(parts[2].c_str()) : 0;
}

} // namespace

UserData* UserData::instance() {
    return KvSheetSingleton<UserData>::instance(&UserData::reset);
}

void UserData::reset(UserData& self) {
    // Goes through clearData and not straight to resetValues, because an object already in use may
    // have requests queued.
    self.clearData();
}

UserData::UserData() {
    // A new object has queued nothing, so the reset skips withdrawing requests; the channel is not
    // created on its behalf.
    resetValues();
    // The sheets are configuration, not player state: resetValues leaves them alone, so they
    // survive clearData and are read again only by reloadSheets.
    readSheets();
}

void UserData::reloadSheets() {
    // readSheets appends, so the old rows must go first or each row would be found twice. If the
    // database does not open, the sheets remain empty afterwards.
    m_villageLvInfos.clear();
    m_vipInfos.clear();
    m_officerInfos.clear();
    m_prestigeInfos.clear();
    readSheets();
}

void UserData::readSheets() {
    KvDatabase* db = KvDatabase::shareDataBase();
    if (!db->open()) {
        eng::logError("UserData", "configuration database did not open; sheets stay empty");
        return;
    }
    // Each sheet is read on its own: a query that gives no reader leaves that one list empty and
    // the others are still filled.
    if (KvDBReader* r = db->executeReader("select * from village_lv_list")) {
        while (r->next()) {
            VillageLvInfo v;
            v.need = r->getString("need");
            v.id = r->getInt("id");
            v.lv = r->getInt("lv");
            v.name = r->getString("name");
            v.need_officer = r->getInt("need_officer");
            v.max_g_num = r->getInt("max_g_num");
            v.gold_to_coin = r->getInt("gold_to_coin");
            v.gold_to_boom = r->getInt("gold_to_boom");
            m_villageLvInfos.push_back(v);
        }
    }
    if (KvDBReader* r = db->executeReader("select * from vip_info")) {
        while (r->next()) {
            VIPInfo v;
            v.lv = r->getInt("lv");
            v.name = r->getString("name");
            v.desc = r->getString("desc");
            v.need_money = r->getInt("need_money");
            v.add_build_queue = r->getInt("add_build_queue");
            v.buy_coin = r->getInt("buy_coin");
            v.buy_action = r->getInt("buy_action");
            v.gold_study = r->getInt("gold_study");
            v.buy_elite = r->getInt("buy_elite");
            v.train_pos = r->getInt("train_pos");
            v.train_lv = r->getInt("train_lv");
            v.gold_train = r->getInt("gold_train");
            v.coin_train = r->getInt("coin_train");
            v.train_time = r->getInt("train_time");
            v.build_out = r->getInt("build_out");
            // Flag columns count as set only when they hold exactly 1; any other number reads as
            // false.
            v.lot_reset = r->getInt("lot_reset") == 1;
            v.buy_star_rate = r->getInt("buy_star_rate");
            v.general_gold_buy_attri = r->getInt("general_gold_buy_attri") == 1;
            v.friends = r->getInt("friends");
            v.blacklist = r->getInt("blacklist");
            v.buy_sports = r->getInt("buy_sports");
            v.max_people_use = r->getInt("max_people_use");
            v.union_add_vip = r->getInt("union_add_vip");
            v.buy_forage = r->getInt("buy_forage");
            v.props_grid = r->getInt("props_grid");
            v.buy_invade = r->getInt("buy_invade");
            v.batch_buy_coin = r->getInt("batch_buy_coin");
            m_vipInfos.push_back(v);
        }
    }
    if (KvDBReader* r = db->executeReader("select * from officer")) {
        while (r->next()) {
            OfficerInfo o;
            o.lv = r->getInt("lv");
            o.name = r->getString("name");
            o.soldier_science_lv = r->getInt("soldier_science_lv");
            o.equipment_enhanced_lv = r->getInt("equipment_enhanced_lv");
            o.need_boom = r->getInt("need_boom");
            std::string chapters = r->getString("open_chapter");
            // An empty text or a lone "0" means that the rank opens no chapter; "1,2,3" adds the
            // three numbers 1, 2 and 3.
            if (!chapters.empty() && chapters != "0") {
                std::vector<std::string> parts;
                spliteStr(chapters.c_str(), parts, ',');
                for (const std::string& p : parts)
                    o.open_chapter.push_back(replyToInt(p.c_str()));
            }
            std::vector<std::string> wages;
            spliteStr(r->getString("wage").c_str(), wages, '|');
            o.wage1 = wagePart(wages, 0);
            o.wage2 = wagePart(wages, 1);
            m_officerInfos.push_back(o);
        }
    }
    if (KvDBReader* r = db->executeReader("select id,prestige from prestige")) {
        while (r->next()) {
            PrestigeInfo p;
            p.id = r->getInt("id");
            p.prestige = r->getInt("prestige");
            m_prestigeInfos.push_back(p);
        }
    }
    db->close();
}

void UserData::setDataDelegate(UserDataDelegate* delegate, int mask) {
    if (!delegate) return;
    // The pointer is not owned. A delegate may register several times with different masks, and
    // each entry whose mask matches gets its own call.
    m_delegates.push_back(UserDelegateInfo{delegate, mask});
}

void UserData::destroy(UserDataDelegate* delegate) {
    // Drops all entries of this delegate, whatever their masks. It must run before the delegate
    // dies, since updateFinish calls through the stored pointer.
    m_delegates.erase(
        std::remove_if(m_delegates.begin(), m_delegates.end(),
                       [delegate](const UserDelegateInfo& d) { return d.delegate == delegate; }),
        m_delegates.end());
}

void UserData::updateFinish(int bit) {
    // A callback may register or remove delegates, which would invalidate iterators into
    // m_delegates; the walk therefore uses a copy. A delegate added during the walk is first
    // called at the next notice.
    const std::vector<UserDelegateInfo> snapshot = m_delegates;
    for (const UserDelegateInfo& entry : snapshot) {
        if ((entry.mask & bit) == 0) continue;
        // Only the pointer values are compared here, so an entry whose object has been deleted
        // after its removal is never dereferenced.
        bool stillRegistered =
            std::any_of(m_delegates.begin(), m_delegates.end(), [&](const UserDelegateInfo& d) {
                return d.delegate == entry.delegate && d.mask == entry.mask;
            });
        if (stillRegistered) entry.delegate->onUserDataSel();
    }
}

void UserData::setOffer(int v) {
    // As in the setters below, the value is stored before the notice so that observers read the
    // new one. The notice goes out even when the value has not changed.
    m_offer = v;
    updateFinish(OFFICER);
}

void UserData::setAction(int v) {
    m_action = v;
    updateFinish(ACTION);
}

void UserData::setPrestige(int v) {
    m_prestige = v;
    updateFinish(PRESTIGE);
}

void UserData::setVipLv(int v) {
    m_vipLv = v;
    updateFinish(VIP_LV);
}

void UserData::setWfeats(int v) {
    m_wfeats = v;
    updateFinish(WFEATS);
}

void UserData::setBoom(int v) {
    m_boom = v;
    updateFinish(BOOM);
}

void UserData::setReceiveActionTime(int v) {
    m_receiveActionTime = v;
    updateFinish(RECEIVE_ACTION_TIME);
}

void UserData::setBestUnionStatus(const std::string& key) {
    m_bestUnionStatus = key;
    // A refresh first drops the key to "none" without telling anyone; observers hear only a key
    // that differs from the one they last heard, so an unchanged stage is not re-announced.
    if (key == m_bestUnionNotified) return;
    // Recorded before anyone is told, so an observer that sets the same key again from its
    // callback returns at the test above instead of looping.
    m_bestUnionNotified = key;
    announce(key, false);
    updateFinish(BEST_UNION_STATUS);
}

void UserData::setBestUserStatus(const std::string& key) {
    // Same course as setBestUnionStatus, with a notified key of its own, so the two contests never
    // silence each other.
    m_bestUserStatus = key;
    if (key == m_bestUserNotified) return;
    m_bestUserNotified = key;
    announce(key, true);
    updateFinish(BEST_USER_STATUS);
}

void UserData::announce(const std::string& key, bool userContest) {
    if (key == BestUnionType::NONE) return;
    const char* textKey = noticeKey(key, userContest);
    if (!textKey) return;
    // Remembers the last stage that had a text, separately for each contest. If the status moves
    // from "eight" to a key without a text and back to "eight", observers are told again but the
    // marquee text is not repeated.
    std::string& last = userContest ? m_lastUserNotice : m_lastUnionNotice;
    if (key == last) return;
    // Set before the lock test, so a stage that arrives under a locked screen counts as announced.
    last = key;
    if (Errand::instance()->isLockScreen()) return;
    const char* text = commonText(textKey);
    if (KvMarqueeSink* marquee = KvMarqueeSink::slot().get()) {
        marquee->addNotice(text ? text : "", 3, false);
        marquee->show();
    }
}

// Turns a server moment into the local moment of the next gain. With t = 10000, server login time
// 9900 and local login time 9400, the result is 10000 + 9400 - 9900 + 1800 = 11300.
// setServerTimeAtLogin must have run before, as both login times come from it.
void UserData::setActionTime(int t) {
    // Summed wide: a server time plus a local time exceeds the int range.
    long long moment =
        static_cast<long long>(t) + m_localTimeAtLogin - m_serverTimeAtLogin + kActionRegenInterval;
    m_actionTime = static_cast<int>(moment);
}

void UserData::setCheckPoint(int stageId) {
    m_lastStage = stageId;
    StageModelList* stages = StageModelList::instance();
    // The lookup by needed id goes first; the stage with the id itself is the fallback when that
    // finds nothing.
    StageModel* stage = stages->getStageByNeedID(stageId);
    if (!stage) stage = stages->getStageByID(stageId);
    // Without a stage or its sheet row only the last stage has changed; the current stage, chapter
    // and difficulty keep their values.
    if (!stage || !stage->res) return;
    m_curStageId = stage->id;
    m_curChapterId = stage->res->c_id;
    m_curChapterDif = stages->getChatperInfoByID(stage->res->c_id).difficulty;
}

void UserData::setVipLvByMoney() {
    KvDatabase* db = KvDatabase::shareDataBase();
    if (!db->open()) return;
    // The descending order with limit 1 picks the highest level whose price is covered. With
    // prices 0, 100 and 500 for levels 0, 1 and 2, money of 300 gives level 1.
    KvDBReader* r = db->executeReader("select lv from vip_info where need_money<=? order by lv desc limit 1",
                                      {KvDatabase::Value(m_vipMoney)});
    // Writes the member directly, so VIP_LV observers are not called. Without a matching row the
    // level stays as it was; the row is read before the database closes.
    if (r && r->next()) m_vipLv = r->getInt("lv");
    db->close();
}

// Fixes the distance between the two clocks. With server time 5000 and local time 4700 the offset
// is 300, so getServerTime returns 5060 once the local clock shows 4760.
void UserData::setServerTimeAtLogin(int serverTime) {
    m_serverTimeAtLogin = serverTime;
    m_localTimeAtLogin = localNow();
    m_timeOffset = clampToInt(static_cast<long long>(m_serverTimeAtLogin) - m_localTimeAtLogin);
}

int UserData::getServerTime() const {
    // A server clock at the far end of the int range stops there instead of wrapping.
    return clampToInt(static_cast<long long>(localNow()) + m_timeOffset);
}

VIPInfo UserData::getVIPInfo(int lv) const {
    // A negative level asks for the player's own. The result is a copy, and a default row when the
    // sheet lacks that level.
    if (lv < 0) lv = m_vipLv;
    for (const VIPInfo& v : m_vipInfos) {
        if (v.lv == lv) return v;
    }
    return VIPInfo();
}

OfficerInfo UserData::getOfficerInfo(int rank) const {
    // A negative rank stands for the player's current office, which setOffer keeps.
    if (rank < 0) rank = m_offer;
    for (const OfficerInfo& o : m_officerInfos) {
        if (o.lv == rank) return o;
    }
    return OfficerInfo();
}

VillageLvInfo UserData::getVillageLvInfo(int lv, int officer) const {
    for (const VillageLvInfo& v : m_villageLvInfos) {
        // -1 switches off the test on that argument. With both at -1 the first row of the sheet is
        // returned, otherwise the first row that meets the remaining tests.
        if ((lv == -1 || v.lv == lv) && (officer == -1 || v.need_officer == officer)) return v;
    }
    return VillageLvInfo();
}

VIPInfo UserData::getTrianNeedVipInfo(unsigned n) const {
    VIPInfo found;
    for (const VIPInfo& v : m_vipInfos) {
        if (static_cast<unsigned>(v.train_pos) < n) continue;
        // The rows need not be sorted: the lowest level with enough places wins. Given levels 1, 3
        // and 5 with 2, 4 and 6 places, n = 3 yields level 3. A found.lv of 0 stands for nothing
        // chosen yet.
        if (found.lv == 0 || static_cast<unsigned>(v.lv) < static_cast<unsigned>(found.lv)) found = v;
    }
    return found;
}

int UserData::getPrestigeLevel(unsigned prestige) const {
    // Walks from the back and stops at the first smaller value, so the sheet must list prestige in
    // ascending order. The comparison is strict: with 100 for id 2 and 300 for id 3, a prestige of
    // 300 returns 2 and 301 returns 3.
    for (auto it = m_prestigeInfos.rbegin(); it != m_prestigeInfos.rend(); ++it) {
        if (static_cast<unsigned>(it->prestige) < prestige) return it->id;
    }
    return 0;
}

int UserData::getPrestige(unsigned id) const {
    // The opposite lookup, from id to prestige; if an id occurred twice, the later row would win.
    // An unknown id gives 0.
    for (auto it = m_prestigeInfos.rbegin(); it != m_prestigeInfos.rend(); ++it) {
        if (static_cast<unsigned>(it->id) == id) return it->prestige;
    }
    return 0;
}

void UserData::getInterface() {
    // The reply comes back through onHttpPostBack and is taken over by updateInterface.
    KvHttpPost1::instance()->postToUrl(this, KvCommand::MainGetInterface, "", nullptr, "获取角色信息");
}

void UserData::updateBestUserStatus() {
    m_bestUserStatus = BestUnionType::NONE;
    // During the join period the local schedule already settles the stage, so no request is sent.
    // Otherwise the status stays at none until updateBestUser handles the reply.
    if (BestUserTime::instance()->currentStatus() == BestUserTime::BEST_USER_JOIN_TIME) {
        setBestUserStatus(BestUnionType::JOIN);
        return;
    }
    KvHttpPost1::instance()->postToUrl(this, KvCommand::BestUserGetBestUserStatus, "", nullptr, "",
                                       KvPostFlags::HideWhenDone);
}

void UserData::updateBestUnionStatus() {
    m_bestUnionStatus = BestUnionType::NONE;
    // Same shortcut as for the user contest; outside the join period the answer arrives in
    // updateBestUnion.
    if (BestUnionTime::instance()->currentStatus() == BestUnionTime::BEST_UNION_JOIN_TIME) {
        setBestUnionStatus(BestUnionType::JOIN);
        return;
    }
    KvHttpPost1::instance()->postToUrl(this, KvCommand::BestUnionGetBestUnionStatus, "", nullptr, "",
                                       KvPostFlags::HideWhenDone);
}

void UserData::applyContestStatus(eng::Dictionary* member, bool userContest) {
    eng::Dictionary* status = replyObject(member, "status");
    if (!status) eng::logWarning("UserData", "contest status reply without a \"status\" object: no stage");
    // A counter that is absent reads as 0, which matches none of the tests below and so cannot
    // select a stage.
    auto counter = [status](const char* key) {
        int v = 0;
        replyInt(status, key, v);
        return v;
    };
    const int knockout = counter("knockout");
    const int sixteen = counter("sixteen");
    const int eight = counter("eight");
    const int four = counter("four");
    const int two = counter("two");
    const int one = counter("one");

    std::string& current = userContest ? m_bestUserStatus : m_bestUnionStatus;
    current = BestUnionType::NONE;
    // Derived first and set once, so that one reply tells the observers at most once.
    const char* key = BestUnionType::NONE;
    // These tests look for a round in progress, and a later match overrides an earlier one, so the
    // most advanced round wins. With sixteen = 16 and eight = 3 the sixteen test fails, as 16 is
    // outside 1 to 15, and EIGHT is chosen.
    if (knockout == 1) {
        key = BestUnionType::KNOCKOUT;
    } else if (one == 2) {
        key = BestUnionType::REWARD;
    }
    if (sixteen >= 1 && sixteen <= 15) key = BestUnionType::SIXTEEN;
    if (eight >= 1 && eight <= 7) key = BestUnionType::EIGHT;
    if (four >= 1 && four <= 3) key = BestUnionType::FOUR;
    if (two == 1) key = BestUnionType::TWO;
    if (one == 1) key = BestUnionType::ONE;
    // Finished rounds count only when none is in progress. With knockout = 2, sixteen = 16 and the
    // rest 0, KNOCKOUT_END is set first and then replaced by SIXTEEN_END. The comparison is
    // between pointers, so key must only ever be assigned from these constants.
    if (key == BestUnionType::NONE) {
        if (knockout == 2) key = BestUnionType::KNOCKOUT_END;
        if (sixteen == 16) key = BestUnionType::SIXTEEN_END;
        if (eight == 8) key = BestUnionType::EIGHT_END;
        if (four == 4) key = BestUnionType::FOUR_END;
        if (two == 2) key = BestUnionType::TWO_END;
    }
    // The setter is not called for none: the status already holds it, and observers hear nothing.
    if (key == BestUnionType::NONE) return;
    if (userContest) {
        setBestUserStatus(key);
    } else {
        setBestUnionStatus(key);
    }
}

void UserData::updateBestUser(eng::Dictionary* reply) {
    // The member name may come in either spelling; a reply with neither leaves flag and status
    // untouched.
    eng::Dictionary* member = replyObject(reply, "Best_User|getBestUserStatus");
    if (!member) member = replyObject(reply, "best_user|getbestuserstatus");
    if (!member) return;
    int type = 0;
    replyInt(member, "type", type);
    // Stored before the status is applied, because applyContestStatus may call observers at once.
    m_bestUserTypeFlag = type == 1 ? 1 : 0;
    applyContestStatus(member, true);
}

void UserData::updateBestUnion(eng::Dictionary* reply) {
    eng::Dictionary* member = replyObject(reply, "Best_Union|getBestUnionStatus");
    if (!member) member = replyObject(reply, "best_union|getbestunionstatus");
    if (!member) return;
    int type = 0;
    replyInt(member, "type", type);
    // Set first for the same reason as in updateBestUser.
    m_bestUnionTypeFlag = type == 1 ? 1 : 0;
    applyContestStatus(member, false);
}

void UserData::updateInterface(eng::Dictionary* reply) {
    eng::Dictionary* d = replyObject(reply, "main|getinterface");
    if (!d) return;
    int v = 0;
    std::string text;
    if (replyText(d, "name", text)) m_name = KvRCHelper::utf8ToChinaString(text.c_str());
    replyInt(d, "union_id", m_unionId);
    replyInt(d, "country", m_country);
    replyInt(d, "vip_money", m_vipMoney);
    // The setters call observers immediately, in the middle of this method. An observer of the VIP
    // level therefore still sees the old values of the fields read further down, such as the level
    // and the boom.
    if (replyInt(d, "vip_lv", v)) setVipLv(v);
    replyInt(d, "lv", m_lv);
    replyInt(d, "civy", m_civy);
    if (replyInt(d, "boom", v)) setBoom(v);
    if (replyInt(d, "action", v)) setAction(v);
    // Converted to the local clock with the login times, so setServerTimeAtLogin has to come
    // before this reply.
    if (replyInt(d, "action_time", v)) setActionTime(v);
    if (replyInt(d, "receive_a_time", v)) setReceiveActionTime(v);
    if (replyInt(d, "last_stage", v)) setCheckPoint(v);
    if (replyInt(d, "officer", v)) setOffer(v);
    if (replyInt(d, "wage", v)) m_wage = v != 0;
    replyInt(d, "gold_train", m_goldTrain);
    replyInt(d, "coin_train", m_coinTrain);
    replyInt(d, "online_gift_bag_status", m_onlineGiftBagStatus);
    replyInt(d, "gift_bag_id", m_giftBagId);
    replyInt(d, "gift_bag_timer", m_giftBagTimer);
    replyInt(d, "sign_day", m_signDay);
    replyInt(d, "sports_day", m_sportsDay);
    replyInt(d, "sports_week", m_sportsWeek);
    replyInt(d, "use_sports", m_useSports);
    if (replyInt(d, "prestige", v)) setPrestige(v);
    replyInt(d, "skill_point", m_skillPoint);
}

void UserData::onHttpPostBack(PostInfo* info) {
    if (!info || info->status != PostInfo::Success) return;
    // Replies to other commands are turned away before the JSON is parsed. A new command needs an
    // entry both here and in the switch.
    if (info->cmdId != commandId(KvCommand::MainGetInterface) &&
        info->cmdId != commandId(KvCommand::BestUserGetBestUserStatus) &&
        info->cmdId != commandId(KvCommand::BestUnionGetBestUnionStatus))
        return;
    eng::Dictionary* reply = KvJsonParser::readJsonObject(info->reply.c_str());
    switch (info->cmdId) {
    case commandId(KvCommand::BestUnionGetBestUnionStatus):
        updateBestUnion(reply);
        break;
    case commandId(KvCommand::BestUserGetBestUserStatus):
        updateBestUser(reply);
        break;
    case commandId(KvCommand::MainGetInterface):
        updateInterface(reply);
        break;
    default:
        break;
    }
}

void UserData::checkActionRegeneration() {
    // 0 means that no gain is scheduled, since no action time has been received. The stored moment
    // is on the local clock, hence localNow and not getServerTime.
    if (m_actionTime == 0 || localNow() < m_actionTime) return;
    // Moves on by one interval per call, so several missed intervals are caught up over several
    // calls. At 11300 with an action of 120 the action becomes 125 and the next moment 13100. The
    // moment also advances above the ceiling, so waiting there saves up no gains.
    m_actionTime += kActionRegenInterval;
    if (m_action <= kActionRegenCeiling) setAction(m_action + kActionRegenAmount);
}

void UserData::checkDailyResets() {
    std::time_t now = getServerTime();
    std::tm local{};
    if (!localtime_r(&now, &local)) return;
    // Only minute 0 of an hour can trigger a reset. Nothing records that one has run, so every
    // call within that minute repeats it and the handlers must bear being run again.
    if (local.tm_min != 0) return;
    if (local.tm_hour == 0) refreshHander();
    if (local.tm_hour == 22) refresh22Hander();
}

void UserData::refreshHander() {
    m_goldTrain = 0;
    m_coinTrain = 0;
    m_getNum = 0;
    m_wage = true;
    TacticalListModel* tactics = TacticalListModel::instance();
    // The tactics counters are reset only when that model already holds its data.
    if (tactics->isLoaded()) {
        tactics->setGoldNum(0);
        tactics->setStudyNum(0);
    }
    // Called last, so the registered handlers find the counters above already reset.
    dailyResets().callAll();
}

UserData::DailyResets& UserData::dailyResets() {
    // Built on first use, so other code can register however early it runs, and never destroyed,
    // so it outlives every registrant.
    static auto* s_resets = new DailyResets("UserData daily resets");
    return *s_resets;
}

void UserData::refresh22Hander() {
    m_useSports = 0;
    m_sportsDay = 1;
}

void UserData::clearData() {
    // Requests are withdrawn first so that a late reply cannot write the old player's data into
    // the cleared object.
    KvHttpPost1::instance()->destroy(this);
    resetValues();
}

void UserData::resetValues() {
    // Members are written directly and not through their setters, so a reset calls no observer.
    // The sheets and the registered delegates stay.
    m_bestUnionStatus.clear();
    m_bestUserStatus.clear();
    // With the remembered keys emptied, the next contest stage is told and announced even if it
    // equals the one from before the reset.
    m_bestUnionNotified.clear();
    m_bestUserNotified.clear();
    m_lastUserNotice.clear();
    m_lastUnionNotice.clear();
    m_vipLv = 0;
    m_offer = 0;
    m_action = 0;
    m_prestige = 0;
    m_wfeats = 0;
    m_curChapterId = 0;
    m_boom = 0;
    m_serverTimeAtLogin = 0;
    m_localTimeAtLogin = 0;
    m_uid = 0;
    m_vId = 0;
    // With an offset of 0, getServerTime returns the plain local time until setServerTimeAtLogin
    // runs.
    m_timeOffset = 0;
    m_unionId = 0;
    m_country = 0;
    m_vipMoney = 0;
    m_lv = 0;
    m_civy = 0;
    // Switches off checkActionRegeneration until setActionTime supplies a new moment.
    m_actionTime = 0;
    m_receiveActionTime = 0;
    m_goldTrain = 0;
    m_coinTrain = 0;
    m_onlineGiftBagStatus = 0;
    m_giftBagId = 0;
    m_giftBagTimer = 0;
    m_sportsDay = 0;
    m_sportsWeek = 0;
    m_useSports = 0;
    m_skillPoint = 0;
    m_topUpWaitTime = 0;
    m_topUpWaitAmount = 0;
    m_signDay = 0;
    m_name.clear();
    m_verify.clear();
    m_wage = false;
    m_loginFinished = 0;
}

} // namespace Korvane
