// The team commands, their replies and the team-campaign sheet.
#include "model/YangSanModelList.h"

#include "engine/Array.h"
#include "engine/Dictionary.h"
#include "engine/Log.h"
#include "frame/KvDatabase.h"
#include "frame/KvJsonParser.h"
#include "frame/KvRCHelper.h"
#include "frame/KvString.h"
#include "frame/KvTextManage.h"
#include "frame/net/KvHttpPost1.h"
#include "frame/net/KvUrlEncoder.h"
#include "frame/net/PostInfo.h"
#include "model/GeneralListModel.h"
#include "model/GeneralModel.h"
#include "model/ReplyValue.h"
#include "model/SoldierModel.h"
#include "model/SoldierModelList.h"
#include "model/UserData.h"

#include <algorithm>
#include <string>

namespace Korvane {

namespace {

// Sends the team commands to the server and turns their replies into the state the team screens
// read: the current team, the team listing, the player's own team army, the other members' armies
// and the stages with their fought flags. A post method records the listener and sends a numbered
// command; onHttpPostBack picks a reader by that number, and the reader stores the data before the
// listener is called. One listener slot serves nearly all commands, so a reply goes to whoever
// asked last; the team listing has its own slot. The stage sheet is read from the database on
// first need and kept.
constexpr const char* kTag = "YangSanModelList";
// Names of top-level reply members. The readers test for their presence to tell what kind of reply
// has come, so one reply can be offered to several readers in turn.
constexpr const char* kTeam = "Team_Pve|getTeamInfo";
constexpr const char* kTeamList = "Team_Pve|getTeamList";
constexpr const char* kUserStage = "team_pve|getuserstage";
constexpr const char* kOwnArmy = "Team_Pve|upUserTeamCorps";
constexpr const char* kGeneralPos = "team_pve|setgeneralpos";
constexpr const char* kTeamReport = "Team_Pve|getTeamReport";

// Gives an empty string when the member cannot be read as text; otherwise the text goes through
// the server text conversion, which names need before they are shown.
std::string converted(const eng::Dictionary* dict, const char* key) {
    std::string text;
    if (!replyText(dict, key, text)) return std::string();
    return KvRCHelper::serverText(text);
}

std::vector<std::string> split(const std::string& text, char sep) {
    std::vector<std::string> parts;
    spliteStr(text.c_str(), parts, sep);
    return parts;
}

// The object elements of an array member; anything else is skipped with a log line.
std::vector<eng::Dictionary*> objectsOf(const eng::Dictionary* dict, const char* key) {
    // The result keeps the order of the array; a missing array gives an empty result, because the
    // loop condition tests the pointer first.
    std::vector<eng::Dictionary*> out;
    eng::Array* list = replyArray(dict, key);
    for (std::size_t i = 0; list && i < list->count(); ++i) {
        if (!replyIsObjectText(list->objectAtIndex(i))) {
            eng::logWarning(kTag, "\"%s\" entry %zu is no object, skipped", key, i);
            continue;
        }
        out.push_back(replyElementObject(list->objectAtIndex(i)));
    }
    return out;
}

} // namespace

// Created on first use and never deleted, so pointers to it and to its stages can be kept.
YangSanModelList* YangSanModelList::instance() {
    static YangSanModelList* s_instance = new YangSanModelList();
    return s_instance;
}

// Fills the sheet rows, the chapter ids and the stage objects, once per run. The stages are made
// only here, so a second pass would append every row again; the flag prevents that.
void YangSanModelList::loadYangSanDB() {
    if (m_loaded) return;
    // Set before the reading, so a database that does not open leaves the lists empty and is not
    // tried again.
    m_loaded = true;
    KvDatabase* db = KvDatabase::shareDataBase();
    KvDBReader* reader =
        db->open()
            ? db->executeReader(
                  "select id,c_id,name,desc,pic,war_score,exp,skill_point,reward,need_s_id from team_stage")
            : nullptr;
    while (reader && reader->next()) {
        KvYangsanRes res;
        // The id is kept in 16 bits, so sheet ids have to stay within 0 to 65535 to remain
        // distinct.
        res.id = static_cast<std::uint16_t>(reader->getInt("id"));
        res.c_id = reader->getInt("c_id");
        res.name = reader->getString("name");
        // The first picture of the column goes to pic4 and the rest follow from pic1: "a|b|c|d"
        // gives pic4 = a, pic1 = b, pic2 = c, pic3 = d. With any other number of parts all four
        // stay as constructed.
        std::vector<std::string> pics = split(reader->getString("pic"), '|');
        if (pics.size() == 4) {
            res.pic4 = pics[0];
            res.pic1 = pics[1];
            res.pic2 = pics[2];
            res.pic3 = pics[3];
        }
        res.war_score = reader->getInt("war_score");
        const std::string rewards = reader->getString("reward");
        if (!rewards.empty()) {
            // Only the part before the first colon of each reward is kept: "12:3|15:1" stores 12
            // and 15.
            for (const std::string& item : split(rewards, '|'))
                res.reward.push_back(replyToInt(split(item, ':')[0].c_str()));
        }
        res.exp = reader->getInt("exp");
        res.skill_point = reader->getInt("skill_point");
        res.desc = reader->getString("desc");
        res.need_s_id = reader->getInt("need_s_id");
        // Each chapter id is stored once, in the order in which the rows first bring it.
        if (std::find(m_chapterIds.begin(), m_chapterIds.end(), res.c_id) == m_chapterIds.end())
            m_chapterIds.push_back(res.c_id);
        m_sheet.push_back(res);
    }
    // Each stage is a separate heap object owned by m_stages, so the raw pointers handed out by
    // getStage and getYangSanList do not depend on the vector's own storage.
    for (const KvYangsanRes& res : m_sheet) {
        auto stage = std::make_unique<YangSanModel>();
        stage->res = res;
        stage->id = res.id;
        m_stages.push_back(std::move(stage));
    }
}

// Loads the sheet if needed and returns null for an unknown id. The object stays owned by this
// list.
YangSanModel* YangSanModelList::getStage(unsigned id) {
    loadYangSanDB();
    for (const auto& stage : m_stages)
        if (static_cast<unsigned>(stage->id) == id) return stage.get();
    return nullptr;
}

// Appends to the caller's list without clearing it first.
void YangSanModelList::getYangSanList(std::vector<YangSanModel*>& list) {
    loadYangSanDB();
    for (const auto& stage : m_stages)
        list.push_back(stage.get());
}

// Being const, it does not load the sheet: before loadYangSanDB has run, every id gives the
// default row. An unknown id gives the default row too.
KvYangsanRes YangSanModelList::getYangSanRes(int id) const {
    KvYangsanRes found;
    for (const KvYangsanRes& res : m_sheet)
        if (res.id == id) found = res;
    return found;
}

// Resets what belongs to the player but keeps the sheet and the stage objects, so stage pointers
// held elsewhere stay valid.
void YangSanModelList::clearData() {
    for (const auto& stage : m_stages)
        stage->is_war = false;
    m_team = YangSanTeamMore();
}

// The listeners are raw pointers, so one has to be taken out here before it is deleted. A slot
// that has since passed to another listener is left alone.
void YangSanModelList::destroy(YangSanModelListDelegate* d) {
    if (m_listener == d) m_listener = nullptr;
    if (m_teamListListener == d) m_teamListListener = nullptr;
}

// Common end of all commands. The command number comes back in the reply's PostInfo and selects
// the case in onHttpPostBack, so both places must use the same number. A null waitKey sends an
// empty waiting text.
void YangSanModelList::post(int cmdId, const std::string& query, const char* waitKey, bool shown) {
    KvHttpPost1::instance()->postToUrl(this, cmdId, query.c_str(), nullptr,
                                       waitKey ? commonText(waitKey) : "", shown, false, true);
}

void YangSanModelList::postaddTeam(YangSanModelListDelegate* d, int id, const char* t_id) {
    m_listener = d;
    // The team id comes from another player's listing: it is encoded like any such text.
    post(285, "&id=" + std::to_string(id) + "&t_id=" + KvUrlEncoder::encode(t_id), "Post_Team_addTeam", true);
}

void YangSanModelList::postchangePos(YangSanModelListDelegate* d, int pos, int type) {
    m_listener = d;
    post(286, "&pos=" + std::to_string(pos) + "&type=" + std::to_string(type), "Post_Team_changePos", true);
}

void YangSanModelList::postcreateTeam(YangSanModelListDelegate* d, int id, int c_id) {
    m_listener = d;
    post(287, "&id=" + std::to_string(id) + "&c_id=" + std::to_string(c_id), "Post_Team_createTeam", true);
}

// A silent request shows no waiting text and remembers the members as they are now, so that the
// reply can be compared with them.
void YangSanModelList::postgetDataInfo(YangSanModelListDelegate* d, int id, int page, int num, int nauto,
                                       bool silent) {
    m_listener = d;
    // The copy is taken when asking, not when the reply arrives: a team reply that comes in
    // between replaces m_team, and its changes still count as changes.
    if (silent) m_previousMembers = m_team.members;
    post(288,
         "&id=" + std::to_string(id) + "&page=" + std::to_string(page) + "&num=" + std::to_string(num) +
             "&nauto=" + std::to_string(nauto),
         silent ? nullptr : "Post_Team_getDataInfo", !silent);
}

void YangSanModelList::postgetTeamInfo(YangSanModelListDelegate* d) {
    m_listener = d;
    post(289, "", "Post_Team_getTeamInfo", true);
}

// Uses the separate listener slot, so refreshing the listing does not take the reply of another
// pending command away from its listener.
void YangSanModelList::postgetTeamList(YangSanModelListDelegate* d, int id, int page, int num) {
    m_teamListListener = d;
    post(290, "&id=" + std::to_string(id) + "&page=" + std::to_string(page) + "&num=" + std::to_string(num),
         nullptr, false);
}

void YangSanModelList::postgetUserStage(YangSanModelListDelegate* d, int c_id) {
    m_listener = d;
    post(292, "&c_id=" + std::to_string(c_id), "Post_Team_getUserStage", true);
}

// Once the own army has a uid it is answered from memory: the callback then runs inside this call,
// before it returns, and nothing is sent.
void YangSanModelList::postgetUserTeamCorps(YangSanModelListDelegate* d) {
    m_listener = d;
    if (m_ownArmy.uid > 0) {
        if (d) d->getUserTeamCorpsBack();
        return;
    }
    post(293, "", "Post_Team_getUserTeamCorps", true);
}

// The page arguments are sent along because the reply is read as a team listing, which replaces
// the stored one before quitTeamBack.
void YangSanModelList::postquitTeam(YangSanModelListDelegate* d, int id, int page, int num) {
    m_listener = d;
    post(294, "&id=" + std::to_string(id) + "&page=" + std::to_string(page) + "&num=" + std::to_string(num),
         "Post_Team_quitTeam", true);
}

void YangSanModelList::postrandInvite(YangSanModelListDelegate* d) {
    m_listener = d;
    post(295, "", "Post_Team_randInvite", true);
}

void YangSanModelList::postremoveMem(YangSanModelListDelegate* d, int id) {
    m_listener = d;
    post(296, "&id=" + std::to_string(id), "Post_Team_removeMem", true);
}

void YangSanModelList::postsetGeneral(YangSanModelListDelegate* d, int g_id) {
    m_listener = d;
    post(297, "&g_id=" + std::to_string(g_id), "Post_Team_setGeneral", true);
}

void YangSanModelList::postsetGeneralPos(YangSanModelListDelegate* d, int g_pos) {
    m_listener = d;
    post(298, "&g_pos=" + std::to_string(g_pos), "Post_Team_setGeneralPos", true);
}

void YangSanModelList::postsetSkill(YangSanModelListDelegate* d, int s_id, int pos) {
    m_listener = d;
    post(299, "&s_id=" + std::to_string(s_id) + "&pos=" + std::to_string(pos), "Post_Team_setSkill", true);
}

void YangSanModelList::postsetSoldier(YangSanModelListDelegate* d, int s_id) {
    m_listener = d;
    post(300, "&s_id=" + std::to_string(s_id), "Post_Team_setSoldier", true);
}

void YangSanModelList::postunsetSkill(YangSanModelListDelegate* d, int pos) {
    m_listener = d;
    post(302, "&pos=" + std::to_string(pos), "Post_Team_unsetSkill", true);
}

// A failed request changes nothing and calls no listener. In the other cases the state is stored
// first and the callback comes last, so a listener can read the new values from within it.
void YangSanModelList::onHttpPostBack(PostInfo* info) {
    if (!info || info->status != PostInfo::Success) return;
    eng::Dictionary* reply = KvJsonParser::readJsonObject(info->reply.c_str());
    YangSanModelListDelegate* d = m_listener;
    switch (info->cmdId) {
    case 285:
    case 286:
    case 287:
    case 295:
    case 296: {
        // These five commands all answer with the whole team; without it there is no callback, and
        // the stored team stays as it was.
        if (!readTeam(reply) || !d) return;
        if (info->cmdId == 285) d->addTeamBack();
        if (info->cmdId == 286) d->changePosBack();
        if (info->cmdId == 287) d->createTeamBack();
        if (info->cmdId == 295) d->randInviteBack();
        if (info->cmdId == 296) d->removeMemBack();
        return;
    }
    case 288:
        onDataInfo(reply);
        return;
    case 290:
        if (readTeamList(reply) && m_teamListListener) m_teamListListener->getTeamListBack();
        return;
    case 292:
        if (readUserStage(reply) && d) d->getUserStageBack();
        return;
    case 293:
        if (readOwnArmy(reply) && d) d->getUserTeamCorpsBack();
        return;
    case 294:
        if (readTeamList(reply) && d) d->quitTeamBack();
        return;
    case 297:
        if (!readOwnArmy(reply)) return;
        // The same reply also updates the general list, before the callback, so the listener finds
        // the own army and the generals in step.
        GeneralListModel::instance()->updateGenerals(reply);
        if (d) d->setGeneralBack();
        return;
    case 298: {
        int ok = 0;
        // A missing is_ok counts as a refusal, since ok starts at 0. The listener is not called
        // then.
        if (!replyInt(replyObject(reply, kGeneralPos), "is_ok", ok) || ok != 1) {
            eng::logInfo(kTag, "general line not changed");
            return;
        }
        // The new line is not taken from the reply but switched here: 1 becomes 2, and any other
        // value becomes 1.
        m_ownArmy.g_pos = m_ownArmy.g_pos == 1 ? 2 : 1;
        if (d) d->setGeneralPosBack();
        return;
    }
    case 299:
    case 300:
    case 302:
        if (!readOwnArmy(reply) || !d) return;
        if (info->cmdId == 299) d->setSkillBack();
        if (info->cmdId == 300) d->setSoldierBack();
        if (info->cmdId == 302) d->unsetSkillBack();
        return;
    default:
        return;
    }
}

// The reply may be one of several kinds, tried in a fixed order. The listener gets 2 for a team, 1
// for a team listing and 0 when neither these nor a report is there; a report is passed on unread
// through its own callback.
void YangSanModelList::onDataInfo(eng::Dictionary* reply) {
    YangSanModelListDelegate* d = m_listener;
    if (readTeam(reply)) {
        const bool changed = membersChanged();
        if (d) d->getDataInfoBack(2, changed);
    } else if (readTeamList(reply)) {
        if (d) d->getDataInfoBack(1, false);
    } else if (replyMember(reply, kTeamReport)) {
        if (d) d->getTeamReportBack(reply);
    } else {
        // No known member means there is no team: the stored one is emptied and the other members'
        // armies are freed, so nothing of the former team remains on show.
        m_team = YangSanTeamMore();
        clearMemberArmies();
        if (d) d->getDataInfoBack(0, false);
    }
}

// Compares place and user position by position, so two members who swap places count as a change,
// while a new general or soldier does not.
bool YangSanModelList::membersChanged() const {
    const std::vector<YangSanCropInfo>& now = m_team.members;
    if (now.size() != m_previousMembers.size()) return true;
    for (std::size_t i = 0; i < now.size(); ++i) {
        if (now[i].pos != m_previousMembers[i].pos || now[i].uid != m_previousMembers[i].uid) return true;
    }
    return false;
}

// Returns false, with nothing touched, when the reply has no team member. Otherwise the team is
// built in a local value and replaces the stored one as a whole, after which the armies are
// rebuilt from it.
bool YangSanModelList::readTeam(const eng::Dictionary* reply) {
    if (!replyMember(reply, kTeam)) return false;
    eng::Dictionary* team = replyObject(replyObject(reply, kTeam), "team");
    if (!team) {
        eng::logWarning(kTag, "\"%s\" without its team", kTeam);
        // An empty object lets the reading below run as usual and end in a default team without
        // members.
        team = KvJsonParser::readJsonObject("{}");
    }
    YangSanTeamMore read;
    replyInt(team, "id", read.id);
    replyText(team, "t_id", read.t_id);
    replyInt(team, "leader", read.leader);
    replyInt(team, "add_time", read.add_time);
    replyInt(team, "report_time", read.report_time);
    replyInt(team, "is_war", read.is_war);
    // A team without "info" passes quietly; only one of the wrong kind is logged. Either way the
    // members are still listed, with just their uid.
    eng::Ref* infoText = team->objectForKey("info");
    eng::Dictionary* info = nullptr;
    if (replyIsObjectText(infoText)) {
        info = replyObject(team, "info");
    } else if (infoText) {
        eng::logWarning(kTag, "team %d: its \"info\" is no object, members without details", read.id);
    }
    eng::Array* mem = replyArray(team, "mem");
    for (std::size_t i = 0; mem && i < mem->count(); ++i) {
        YangSanCropInfo member;
        member.uid = replyToInt(static_cast<KvString*>(mem->objectAtIndex(i))->getCString());
        // The details are keyed by the uid in decimal: member 42 has its entry under "42".
        const std::string key = std::to_string(member.uid);
        if (!replyIsObjectText(info ? info->objectForKey(key) : nullptr)) {
            if (info) eng::logWarning(kTag, "team %d: member %d missing from \"info\"", read.id, member.uid);
        } else {
            eng::Dictionary* entry = replyObject(info, key.c_str());
            replyInt(entry, "pos", member.pos);
            member.name = converted(entry, "name");
            replyInt(entry, "g_id", member.g_id);
            replyInt(entry, "g_pos", member.g_pos);
            replyInt(entry, "g_lv", member.g_lv);
            replyInt(entry, "s_id", member.s_id);
            replyInt(entry, "war_score", member.war_score);
            replyInt(entry, "is_user", member.is_user);
        }
        read.members.push_back(member);
    }
    m_team = read;
    fillArmies();
    return true;
}

// The record owns its general and soldier. Both pointers are taken before empty(), so deleting
// them does not depend on what empty() leaves in the record; a null pointer is harmless to delete.
void YangSanModelList::clearMemberArmy(CropModel& army) {
    GeneralModel* general = army.general;
    SoldierModel* soldier = army.soldier;
    army.empty();
    delete general;
    delete soldier;
}

void YangSanModelList::clearMemberArmies() {
    for (CropModel& army : m_memberArmies)
        clearMemberArmy(army);
}

// Rebuilds the armies from m_team, so it has to run after the team was replaced. Pointers to the
// former members' generals and soldiers are invalid afterwards.
void YangSanModelList::fillArmies() {
    clearMemberArmies();
    const int self = UserData::instance()->getUid();
    for (const YangSanCropInfo& member : m_team.members) {
        const int leads = member.uid == m_team.leader ? 1 : 0;
        // For the player only place, name and leadership come from the team; general and soldier
        // are left to readOwnArmy.
        if (member.uid == self) {
            m_ownArmy.pos = member.pos;
            m_ownArmy.extraText = member.name;
            m_ownArmy.extra = leads;
            continue;
        }
        // A uid of 0 marks the first place as free. With the player as 7 in a team of 7, 8 and 9,
        // member 8 takes place 0 and member 9 place 1.
        CropModel& army = m_memberArmies[0].uid == 0 ? m_memberArmies[0] : m_memberArmies[1];
        // A third other member would take the second place: its records go first.
        clearMemberArmy(army);
        if (member.g_id > 0) {
            GeneralModel* general = GeneralListModel::instance()->getGeneralNewModel(member.g_id);
            // The model is made from the general's id alone, so the member's own level has to be
            // set from the team reply.
            general->lv = member.g_lv;
            army.general = general;
        }
        if (member.s_id > 0) army.soldier = SoldierModelList::instance()->getSoldierNewModel(member.s_id);
        army.g_id = member.g_id;
        army.s_id = member.s_id;
        army.pos = member.pos;
        army.uid = member.uid;
        army.extraText = member.name;
        army.extra = leads;
    }
}

// A reply without the listing leaves the stored teams as they were; one with an empty listing
// clears them.
bool YangSanModelList::readTeamList(const eng::Dictionary* reply) {
    if (!replyMember(reply, kTeamList)) return false;
    eng::Dictionary* member = replyObject(reply, kTeamList);
    m_teams.clear();
    for (eng::Dictionary* entry : objectsOf(member, "list")) {
        YangSanTeamInfo team;
        replyText(entry, "id", team.id);
        replyInt(entry, "s_id", team.s_id);
        replyInt(entry, "leader", team.leader);
        team.name = converted(entry, "name");
        replyInt(entry, "num", team.num);
        m_teams.push_back(team);
    }
    return true;
}

// Changes only the stages named in the reply; the others keep their flag, and ids that are not in
// the sheet are ignored.
bool YangSanModelList::readUserStage(const eng::Dictionary* reply) {
    if (!replyMember(reply, kUserStage)) return false;
    loadYangSanDB();
    for (eng::Dictionary* entry : objectsOf(replyObject(reply, kUserStage), "info")) {
        int id = 0, war = 0;
        replyInt(entry, "s_id", id);
        replyInt(entry, "is_war", war);
        if (YangSanModel* stage = getStage(static_cast<unsigned>(id))) stage->is_war = war != 0;
    }
    return true;
}

// Returns true whenever the member is present, even if the army was not replaced, so the caller
// still goes on to its callback.
bool YangSanModelList::readOwnArmy(const eng::Dictionary* reply) {
    if (!replyMember(reply, kOwnArmy)) return false;
    eng::Dictionary* member = replyObject(reply, kOwnArmy);
    std::string info;
    replyText(member, "info", info);
    // An empty array stands for no army data: the stored army is kept and nothing is logged.
    if (info == "[]") return true;
    if (!replyIsObjectText(member->objectForKey("info"))) {
        eng::logWarning(kTag, "own team army is no object, kept as it was");
        return true;
    }
    m_ownArmy.read(replyObject(member, "info"), CropModel::TeamCampaign);
    return true;
}

} // namespace Korvane
