// The battle report model. Requests go through the one request channel; replies are decoded on the
// main thread as the channel dispatches them.
#include "model/KvReportInfo.h"

#include "engine/Dictionary.h"
#include "engine/Log.h"
#include "frame/KvJsonParser.h"
#include "frame/KvRCHelper.h"
#include "frame/KvString.h"
#include "frame/KvTextManage.h"
#include "frame/net/KvHttpPost1.h"
#include "frame/net/KvUrlEncoder.h"
#include "frame/net/PostInfo.h"
#include "model/ClampedInt.h"
#include "model/CropModelList.h"
#include "model/GeneralListModel.h"
#include "model/ReportFields.h"
#include "model/ShipModelList.h"
#include "model/SkillModelList.h"
#include "model/SoldierModelList.h"
#include "model/StageModelList.h"
#include "model/UserData.h"
#include "ui/KvDialog.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>

namespace Korvane {

// Sends the battle requests and turns their replies into the fields, armies and rounds that a
// battle is shown from. A request method hands its delegate, target id and battle kind to post,
// which notes them in this one object. onHttpPostBack later finds the command's reply member in
// the table, fills the fields in an order that matters, and calls the delegate. The target id also
// steers the reading: when it is not 0, the defenders are looked up as NPC figures. Reports from a
// file or a team reply enter through load and setTeamReport, without a request or a callback.
KvReportInfo KvReportInfo::s_ReportInfo;

namespace {

// Ties a request to the reply member that holds its report and to the delegate method told
// afterwards. A new battle command needs a row here, or its reply is ignored.
struct ReportCommand {
    KvCommand command;
    const char* member;
    void (KvReportInfoDelegate::*callback)();
};

// 172 serves both the player contest and the unused getWarReport request.
const ReportCommand kCommands[] = {
    {KvCommand::WarCampaign, "war|campaign", &KvReportInfoDelegate::campaignBack},
    {KvCommand::WarCommonRaid, "war|commonraid", &KvReportInfoDelegate::commonRaidBack},
    {KvCommand::ShipRobbery, "ship|robbery", &KvReportInfoDelegate::robberyBack},
    {KvCommand::ShipRobberyNpc, "ship|robberynpc", &KvReportInfoDelegate::robberyNpcBack},
    {KvCommand::CountryDoWar, "country|dowar", &KvReportInfoDelegate::countryWarBack},
    {KvCommand::BestUserGetWarReport, "best_user|getwarreport", &KvReportInfoDelegate::BestUserWarBack},
    {KvCommand::CountryDoGetReport, "country|dogetreport", &KvReportInfoDelegate::countryReportBack},
    {KvCommand::BarbariansInvade, "barbarians|invade", &KvReportInfoDelegate::invadeWarBack},
    {KvCommand::SportsDoSports, "sports|dosports", &KvReportInfoDelegate::sportsWarBack},
    {KvCommand::SportsDoGetSportsReport, "sports|dogetsportsreport", &KvReportInfoDelegate::sportsReportBack},
    {KvCommand::RelationDoFriendPK, "relation|dofriendpk", &KvReportInfoDelegate::friendPKBack},
    {KvCommand::BestUnionGetWarReport, "best_union|getwarreport", &KvReportInfoDelegate::getWarReportBack},
    {KvCommand::TeamPveStartWar, "team_pve|startwar", &KvReportInfoDelegate::startWarBack},
    {KvCommand::TeamPveGetTeamReport, "team_pve|getteamreport", &KvReportInfoDelegate::getTeamReportBack},
};

// Null for a command that is not in the table; onHttpPostBack then drops the reply without a
// callback.
const ReportCommand* findCommand(int cmdId) {
    for (const ReportCommand& c : kCommands) {
        if (commandId(c.command) == cmdId) return &c;
    }
    return nullptr;
}

// Only a text that is an object (braces at both ends) counts as parsed; anything else keeps the
// previous report.
eng::Dictionary* parseObject(const char* text) {
    // A null text becomes an empty view, which is refused below before the parser sees it.
    std::string_view view(text ? text : "");
    const char* blanks = " \t\r\n";
    std::size_t first = view.find_first_not_of(blanks);
    std::size_t last = view.find_last_not_of(blanks);
    // Blanks around the braces are allowed, so " {} " passes, while "", "0", "[]" and a lone "{"
    // give null.
    if (first == std::string_view::npos || view[first] != '{' || view[last] != '}') return nullptr;
    return KvJsonParser::readJsonObject(text);
}

// Takes an array of arrays, each with three numbers in a fixed order: [[1,20,300],[]] adds the
// single reward {1,20,300}. It adds to out without clearing it.
void appendRewards(const char* text, std::vector<reward>& out) {
    for (eng::Ref* item : *KvJsonParser::readJsonArray(text)) {
        eng::Array* values = ReportFields::array(item);
        // An empty entry would only repeat the line before it.
        if (values->empty()) continue;
        out.push_back({ReportFields::number(values, 0), ReportFields::number(values, 1),
                       ReportFields::number(values, 2)});
    }
}

std::string waitText() {
    return commonText("Post_campaign");
}

// A reply without its report member: the player is told, nobody is called back.
void showBadData() {
    KvTextManage* texts = KvTextManage::instance();
    KvDialog::showMessageBox(texts->get("common_CN.json", "CURLE_BADDATA"),
                             texts->get("common_CN.json", "OpErr"), nullptr);
}

} // namespace

KvReportInfo::~KvReportInfo() {
    // Runs at process exit, after the channel and the engine may be gone: the channel is not called.
    clear();
}

// Every request goes out through here. The delegate, target and kind are held once for the whole
// model, not per request, so a new request replaces those of the one before.
void KvReportInfo::post(KvReportInfoDelegate* delegate, int targetId, int kind, KvCommand command,
                        const std::string& query) {
    // Noted before the request is sent, since the reading of the reply depends on them.
    m_delegate = delegate;
    m_targetId = targetId;
    m_battleKind = kind;
    KvHttpPost1::instance()->postToUrl(this, command, query.c_str(), nullptr, waitText().c_str());
}

// The stage id becomes the target, which makes the defenders NPCs and lets applyFrontier tell
// whether the current stage was fought.
void KvReportInfo::campaign(KvReportInfoDelegate* delegate, int chapterId, int stageId) {
    post(delegate, stageId, Campaign, KvCommand::WarCampaign,
         KvString::format("&c_id=%d&s_id=%d", chapterId, stageId)->m_text);
}

// Fights the stage count times in one request. Its reply is read for rewards and experience per
// battle, not for armies or rounds.
void KvReportInfo::commonRaid(KvReportInfoDelegate* delegate, int chapterId, int stageId, int count) {
    post(delegate, stageId, Campaign, KvCommand::WarCommonRaid,
         KvString::format("&c_id=%d&s_id=%d&num=%d", chapterId, stageId, count)->m_text);
}

// The opponent is a player, so the target is 0 and the defenders are looked up as ordinary
// figures; the user id is kept in its own field.
void KvReportInfo::robbery(KvReportInfoDelegate* delegate, int userId) {
    m_robbedUserId = userId;
    post(delegate, 0, ShipRobbery, KvCommand::ShipRobbery, KvString::format("&dfdUId=%d", userId)->m_text);
}

// The ship id is kept as the target, and being other than 0 it has the defenders looked up as
// NPCs.
void KvReportInfo::robberyNpc(KvReportInfoDelegate* delegate, int npcShipId) {
    post(delegate, npcShipId, ShipRobbery, KvCommand::ShipRobberyNpc,
         KvString::format("&nId=%d", npcShipId)->m_text);
}

// The npc flag is not sent; it only decides whether the city id is kept as the target, and with it
// how the defenders' figures are looked up.
void KvReportInfo::countryWar(KvReportInfoDelegate* delegate, int id, int cityId, bool npc) {
    post(delegate, npc ? cityId : 0, Other, KvCommand::CountryDoWar,
         KvString::format("&id=%d&c_id=%d", id, cityId)->m_text);
}

// Shares its command with getWarReport, so both end in the delegate's BestUserWarBack.
void KvReportInfo::BestUserWar(KvReportInfoDelegate* delegate, int id, int aId, int num) {
    post(delegate, 0, Other, KvCommand::BestUserGetWarReport,
         KvString::format("&id=%d&a_id=%d&num=%d", id, aId, num)->m_text);
}

void KvReportInfo::countryReport(KvReportInfoDelegate* delegate, const char* name, int id) {
    // The report name came from the server's war log: encoded so it stays one value.
    post(delegate, 0, Other, KvCommand::CountryDoGetReport,
         KvString::format("&name=%s&id=%d", KvUrlEncoder::encode(name).c_str(), id)->m_text);
}

// Sends the same two ids as campaign, but under its own command and battle kind, and its reply
// never moves the campaign frontier.
void KvReportInfo::invadeWar(KvReportInfoDelegate* delegate, int chapterId, int stageId) {
    post(delegate, stageId, Invasion, KvCommand::BarbariansInvade,
         KvString::format("&c_id=%d&s_id=%d", chapterId, stageId)->m_text);
}

void KvReportInfo::sportsWar(KvReportInfoDelegate* delegate, int rank) {
    post(delegate, 0, Other, KvCommand::SportsDoSports, KvString::format("&atk=%d", rank)->m_text);
}

// The name is encoded so that a character such as "&" in it cannot end the value and begin another
// parameter.
void KvReportInfo::sportsReport(KvReportInfoDelegate* delegate, const char* name) {
    post(delegate, 0, Other, KvCommand::SportsDoGetSportsReport,
         KvString::format("&name=%s", KvUrlEncoder::encode(name).c_str())->m_text);
}

// Player against player, so the target is 0 and the defenders are not taken for NPCs.
void KvReportInfo::friendPK(KvReportInfoDelegate* delegate, int otherUserId) {
    post(delegate, 0, Other, KvCommand::RelationDoFriendPK,
         KvString::format("&o_id=%d", otherUserId)->m_text);
}

void KvReportInfo::getWarReport(KvReportInfoDelegate* delegate, int id, int aId) {
    // Keeps the battle kind of the request before.
    post(delegate, 0, m_battleKind, KvCommand::BestUserGetWarReport,
         KvString::format("&id=%d&a_id=%d", id, aId)->m_text);
}

// Takes the same ids as getWarReport but asks under another command, so the delegate hears it
// through getWarReportBack, and the battle kind is set to Other.
void KvReportInfo::getWarReport2(KvReportInfoDelegate* delegate, int id, int aId) {
    post(delegate, 0, Other, KvCommand::BestUnionGetWarReport,
         KvString::format("&id=%d&a_id=%d", id, aId)->m_text);
}

// The id is not part of the query, which is empty; it is only kept as the target for reading the
// reply.
void KvReportInfo::startWar(KvReportInfoDelegate* delegate, int teamCampaignId) {
    post(delegate, teamCampaignId, TeamCampaign, KvCommand::TeamPveStartWar, std::string());
}

// The report id serves as the target too, so the defenders of a team report are looked up as NPCs.
void KvReportInfo::getTeamReport(KvReportInfoDelegate* delegate, int reportId) {
    post(delegate, reportId, TeamCampaign, KvCommand::TeamPveGetTeamReport,
         KvString::format("&id=%d", reportId)->m_text);
}

// Reads a team report out of a reply that the caller already holds. The delegate is not called,
// and the battle kind stays as it was.
void KvReportInfo::setTeamReport(int id, eng::Dictionary* reply) {
    // Set before the armies are read, because readArmiesAndRounds picks the defenders' figure kind
    // by it.
    m_targetId = id;
    eng::Dictionary* report = parseObject(ReportFields::text(reply, "Team_Pve|getTeamReport"));
    if (!report) return;
    readArmiesAndRounds(report);
    readAttributes(report, reply);
}

// Plays a report from a file. Its keys are spelled differently from those of a reply ("atkArmy",
// not "atk_army"), both sides are read as ordinary figures, and score, rewards and the player's
// data are left alone. Returns false if the file cannot be read or does not hold an object.
bool KvReportInfo::load(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        std::printf("report file %s cannot be read\n", path.c_str());
        return false;
    }
    std::ostringstream text;
    text << in.rdbuf();
    eng::Dictionary* report = parseObject(text.str().c_str());
    if (!report) {
        std::printf("report file %s is not a report\n", path.c_str());
        return false;
    }
    // Only after the text has parsed, so a bad file leaves the previous report in place.
    clear();
    m_atkName = ReportFields::text(report, "atkName");
    m_dfdName = ReportFields::text(report, "dfdName");
    // Has to come before readArmies, which asks the soldier model for the show entries of each
    // figure.
    loadPlaybackData();
    readArmies(ReportFields::text(report, "atkArmy"), m_atkArmies, false, false);
    readArmies(ReportFields::text(report, "dfdArmy"), m_dfdArmies, true, false);
    readRounds(ReportFields::text(report, "report"));
    m_loaded = true;
    return true;
}

// Drops both armies and the rounds, but not the names, the result or the attributes.
void KvReportInfo::clear() {
    m_atkArmies.clear();
    m_dfdArmies.clear();
    // The old rounds are set aside instead of freed, so that readRounds can fill the same objects
    // again. When spares are already waiting, the old rounds are simply destroyed on the next
    // line.
    if (m_spareRounds.empty()) m_spareRounds.swap(m_rounds);
    m_rounds.clear();
}

// Reads the rounds into the spare objects left by clear and adds new ones only when those run out.
// A round that cannot be read is left out.
void KvReportInfo::readRounds(const char* text) {
    std::vector<KvRoundInfo> rounds;
    // Leaves m_spareRounds empty, so the next clear can set rounds aside again.
    rounds.swap(m_spareRounds);
    std::size_t read = 0;
    for (eng::Ref* item : *KvJsonParser::readJsonArray(text)) {
        if (read == rounds.size()) rounds.emplace_back();
        // The index moves on only after a good read, so the next text reuses the slot of a failed
        // one. Of three texts with a bad second, the first fills slot 0 and the third slot 1.
        if (rounds[read].readInPlace(ReportFields::text(item))) ++read;
    }
    // Cuts off spares that were not needed, which still hold an older report's data, and a last
    // slot whose read failed.
    rounds.resize(read);
    // The usual case after clear; if rounds are still there, the new ones are put behind them.
    if (m_rounds.empty()) {
        m_rounds.swap(rounds);
    } else {
        m_rounds.insert(m_rounds.end(), std::make_move_iterator(rounds.begin()),
                        std::make_move_iterator(rounds.end()));
    }
}

// Handles a reply from the channel: finds the command, reads its report in the steps that command
// needs, then calls the delegate.
void KvReportInfo::onHttpPostBack(PostInfo* info) {
    // A failed request was already shown by the channel and calls nobody.
    if (!info || info->status != PostInfo::Success) return;
    const ReportCommand* command = findCommand(info->cmdId);
    if (!command) return;

    eng::Dictionary* root = KvJsonParser::readJsonObject(info->reply.c_str());
    // The reply is an object whose member, such as "war|campaign", holds the report as a text of
    // its own, which is parsed in a second step.
    const KvString* member = ReportFields::member(root, command->member);
    if (!member) {
        showBadData();
        return;
    }
    // When the member is there but is not an object, such as "0", nothing is read and the earlier
    // report stays; the delegate is still called below.
    if (eng::Dictionary* report = parseObject(member->getCString())) {
        switch (command->command) {
        case KvCommand::WarCampaign:
            readArmiesAndRounds(report);
            // Must come before the result armies, rewards and experience are read, because it
            // empties those lists first.
            readAttributes(report, root);
            readResultArmies(report);
            readRewards(report);
            readExperience(report);
            // Last, because it needs the m_result that readArmiesAndRounds has just set.
            applyFrontier();
            break;
        case KvCommand::WarCommonRaid:
            readAttributes(report, root);
            readExperience(report);
            // Needs m_warNum from readAttributes to know how many battles to look for.
            readRewardLists(report);
            break;
        case KvCommand::ShipRobbery:
            readArmiesAndRounds(report);
            readAttributes(report, root);
            readRewards(report);
            // Passes on the rob_time that readAttributes took from this reply; it is 0 when the
            // report does not name one.
            ShipModelList::instance()->setRobTime(m_robTime);
            break;
        case KvCommand::ShipRobberyNpc:
        case KvCommand::SportsDoSports:
            readArmiesAndRounds(report);
            readAttributes(report, root);
            readRewards(report);
            break;
        case KvCommand::CountryDoWar:
            // Here the attributes go first, because atk_city among them tells whether the reply
            // holds a battle to read.
            readAttributes(report, root);
            if (m_atkCity == 1) readArmiesAndRounds(report);
            break;
        case KvCommand::BarbariansInvade:
            readArmiesAndRounds(report);
            readAttributes(report, root);
            readResultArmies(report);
            readRewards(report);
            readExperience(report);
            break;
        // The other commands carry a battle and attributes, but no rewards, experience or result
        // armies are read for them.
        default:
            readArmiesAndRounds(report);
            readAttributes(report, root);
            break;
        }
    }
    if (m_delegate) (m_delegate->*(command->callback))();
}

// Replaces the previous battle with the one in the report. m_targetId must already be that of this
// battle.
void KvReportInfo::readArmiesAndRounds(eng::Dictionary* report) {
    loadPlaybackData();
    clear();
    m_atkName = KvRCHelper::utf8ToChinaString(ReportFields::text(report, "atk_name"));
    m_dfdName = KvRCHelper::utf8ToChinaString(ReportFields::text(report, "dfd_name"));
    // Narrowed to 8 bits, so only ids from 0 to 255 survive unchanged.
    m_bgId = static_cast<uint8_t>(ReportFields::number(report, "bg_id"));
    readArmies(ReportFields::text(report, "atk_army"), m_atkArmies, false, false);
    // Only defenders can be NPCs: with stage 12 as the target they are, while a fight against a
    // player has target 0. The attackers are always looked up as ordinary figures.
    readArmies(ReportFields::text(report, "dfd_army"), m_dfdArmies, true, m_targetId != 0);
    readRounds(ReportFields::text(report, "report"));
    if (eng::Dictionary* result = parseObject(ReportFields::text(report, "result"))) {
        m_result = static_cast<uint8_t>(ReportFields::number(result, "atk"));
    }
    m_loaded = true;
}

// Loads the show and skill data when the first report needs it, not when the program starts.
void KvReportInfo::loadPlaybackData() {
    if (m_playbackDataLoaded) return;
    // Set before the loading, so the files are asked for once, whatever comes of it.
    m_playbackDataLoaded = true;
    SoldierModelList::instance()->loadShowXml();
    SkillModelList::instance()->loadSkillOffset();
    SkillModelList::instance()->loadSkillBuff();
}

// Appends one side's armies to out, with their figure records and show entries looked up. The
// limits on armies and units bound what a single report can take up.
void KvReportInfo::readArmies(const char* text, std::vector<KvArmyInfo>& out, bool defenders, bool npc) {
    SoldierModelList* soldiers = SoldierModelList::instance();
    std::size_t units = 0;
    for (eng::Ref* item : *KvJsonParser::readJsonArray(text)) {
        // Both limits are checked before an entry is parsed, so the rest of an overlong list costs
        // nothing more.
        if (out.size() == kMostArmiesPerSide || units == kMostUnitsPerSide) {
            eng::logWarning("KvReportInfo",
                            "a side holds more than %zu armies or %zu units: the rest dropped",
                            kMostArmiesPerSide, kMostUnitsPerSide);
            break;
        }
        KvArmyInfo army;
        // An army that cannot be read is skipped and does not count towards the limits.
        if (!army.read(ReportFields::text(item))) continue;
        // Cuts the army to the units still free: with 5 left, an army of 8 keeps its first 5.
        // units never exceeds the limit, so the unsigned subtraction cannot wrap.
        if (army.soldiers.size() > kMostUnitsPerSide - units) army.soldiers.resize(kMostUnitsPerSide - units);
        units += army.soldiers.size();
        if (npc) {
            army.generalRes = soldiers->getNPCRes(army.generalId(), KvFigureRes::NpcGeneral);
            army.soldierRes = soldiers->getNPCRes(army.soldierId(), KvFigureRes::NpcSoldier);
        } else {
            army.generalRes = soldiers->getRes(army.generalId(), KvFigureRes::General);
            army.soldierRes = soldiers->getRes(army.soldierId(), KvFigureRes::Soldier);
        }
        // A figure without a record has no show entry either.
        auto show = [soldiers, defenders](const KvFigureRes* res) -> KvShowInfo* {
            if (!res) return nullptr;
            // The side decides which animation a figure shows: attackers and defenders have one
            // each in the same record.
            return soldiers->getShowInfo(defenders ? res->defendAnimation : res->attackAnimation);
        };
        army.generalShow = show(army.generalRes);
        army.soldierShow = show(army.soldierRes);
        out.push_back(std::move(army));
    }
}

// Starts the result part of a report afresh: empties the lists, sets the plain fields, then brings
// the player's own data up to date. report is the battle itself; root is the whole reply around
// it.
void KvReportInfo::readAttributes(eng::Dictionary* report, eng::Dictionary* root) {
    // The four readers of these lists only append, so without this the entries of the last battle
    // would remain.
    m_resultArmies.clear();
    m_rewards.clear();
    m_experience.clear();
    m_rewardLists.clear();

    // Pairs a report key with the field it fills. A null field means the value is not kept here
    // but handled in the loop below.
    static const struct {
        const char* key;
        int KvReportInfo::*field;
    } kFields[] = {
        {"score", &KvReportInfo::m_score},
        {"star", &KvReportInfo::m_stars},
        {"is_over", &KvReportInfo::m_overFlag},
        {"action", nullptr},
        {"get_prestige", &KvReportInfo::m_prestigeGained},
        {"status", &KvReportInfo::m_status},
        {"war_num", &KvReportInfo::m_warNum},
        {"rob_time", &KvReportInfo::m_robTime},
        {"dfd_use_hp", &KvReportInfo::m_dfdUseHp},
        {"feats", &KvReportInfo::m_feats},
        {"medal", &KvReportInfo::m_medal},
        {"get_city", &KvReportInfo::m_getCity},
        {"is_reward", &KvReportInfo::m_isReward},
        {"atk_city", &KvReportInfo::m_atkCity},
        {"atkResult", &KvReportInfo::m_atkResult},
        {"move_city_hp", &KvReportInfo::m_moveCityHp},
    };
    UserData* user = UserData::instance();
    for (const auto& f : kFields) {
        const KvString* value = ReportFields::member(report, f.key);
        // A key the report does not name sets its field to 0, so no number from an earlier battle
        // shows through.
        if (f.field) this->*(f.field) = value ? replyToInt(value->getCString()) : 0;
        // The player's own values change only when the report names them.
        if (!value) continue;
        if (std::strcmp(f.key, "action") == 0) {
            // The report gives the new action value itself, not a difference.
            user->setAction(replyToInt(value->getCString()));
        } else if (std::strcmp(f.key, "get_prestige") == 0) {
            // Here the report gives a gain: 100 prestige and a gain of 20 make 120. The line above
            // has just stored that gain in m_prestigeGained, so the order matters.
            user->setPrestige(addClamped(user->getPrestige(), m_prestigeGained));
        }
    }
    // The same reply carries the roster and formation changes the fight caused.
    GeneralListModel::instance()->updateGenerals(root);
    CropModelList::instance()->upMembers(root);
    CropModelList::instance()->upCorpsList(root);
}

// Reads the attackers' side only, from the "atk" text inside "result_army". Without that object
// the list stays empty, as readAttributes left it.
void KvReportInfo::readResultArmies(eng::Dictionary* report) {
    eng::Dictionary* armies = parseObject(ReportFields::text(report, "result_army"));
    if (!armies) return;
    for (eng::Ref* item : *KvJsonParser::readJsonArray(ReportFields::text(armies, "atk"))) {
        eng::Dictionary* o = KvJsonParser::readJsonObject(ReportFields::text(item));
        result_army a;
        a.id = ReportFields::number(o, "id");
        a.g_id = ReportFields::number(o, "g_id");
        a.g_dead = ReportFields::number(o, "g_dead");
        a.g_hp = ReportFields::number(o, "g_hp");
        a.kill = ReportFields::number(o, "kill");
        a.lose = ReportFields::number(o, "lose");
        a.num = ReportFields::number(o, "num");
        m_resultArmies.push_back(a);
    }
}

void KvReportInfo::readRewards(eng::Dictionary* report) {
    const char* text = ReportFields::text(report, "reward");
    // The text "0" means no reward and is not handed to the array parser.
    if (std::strcmp(text, "0") == 0) return;
    appendRewards(text, m_rewards);
}

// Adds one entry per general: the general's id and the experience gained.
void KvReportInfo::readExperience(eng::Dictionary* report) {
    for (eng::Ref* item : *KvJsonParser::readJsonArray(ReportFields::text(report, "add_exp"))) {
        eng::Dictionary* o = KvJsonParser::readJsonObject(ReportFields::text(item));
        m_experience.push_back({ReportFields::number(o, "g_id"), ReportFields::number(o, "exp")});
    }
}

// For a sweep, "reward" is an object keyed by battle number and not one list: with a war_num of 3,
// within the cap, the keys "1", "2" and "3" are read.
void KvReportInfo::readRewardLists(eng::Dictionary* report) {
    eng::Dictionary* byBattle = parseObject(ReportFields::text(report, "reward"));
    if (!byBattle) return;
    // The count comes from the reply, so it is capped; 0 or a negative number reads no battle.
    const int battles = std::min(m_warNum, kMaxSweepBattles);
    for (int n = 1; n <= battles; ++n) {
        rewardlist list;
        list.battle = n;
        appendRewards(ReportFields::text(byBattle, std::to_string(n).c_str()), list.rewards);
        // Added even when the battle brought no rewards, so entry n - 1 always belongs to battle
        // n.
        m_rewardLists.push_back(std::move(list));
    }
}

// Moves the player's campaign progress on after a win. Relies on m_targetId still being the stage
// of this fight.
void KvReportInfo::applyFrontier() {
    UserData* user = UserData::instance();
    // A lost fight, or a win on a stage other than the player's current one, leaves the frontier
    // alone.
    if (m_result != 1 || m_targetId != user->getCurStageId()) return;
    user->setCheckPoint(m_targetId);
    // The campaign map opens next at the player's new frontier.
    StageModelList* stages = StageModelList::instance();
    // Read only after setCheckPoint, since these values come from the player's data that it
    // updates.
    stages->jumpDifficulty = user->getCurChapterDif();
    stages->jumpStageId = user->getCurStageId();
    stages->jumpChapterId = static_cast<uint16_t>(user->getCurChapterId());
    stages->returnMode = 0;
}

} // namespace Korvane
