// The two contests' values.
#include "union/ContestKind.h"

#include "frame/KvTextManage.h"
#include "frame/net/KvHttpRoute.h"
#include "model/GlobalConfig.h"
#include "model/UserData.h"
#include "union/BestUnionProtocolDef.h"
#include "union/BestUserProtocolDef.h"
#include "union/ContestReply.h"
#include "union/RspBUMatchShow.h"
#include "union/RspGetUBetReward.h"
#include "union/RspMatchShow.h"

#include <cstring>

namespace Korvane {

namespace {

// Describes each contest as one constant record, so that shared panels such as BetRankPanel run
// either contest without branching on it. unionContest() and playerContest() fill the record on
// first use with commands, view keys, text numbers and pointers to the helper functions. The
// remaining methods derive reply names, texts and the current stage from those fields.
std::string unionRequirement() {
    const std::string level = GlobalConfig::getValueByName("join_best_union_need_union_lv");
    return ContestReply::fill(ContestKind::unionContest().text("bestUnion_52"), {level});
}

// The officer rank is named, not numbered.
std::string playerRequirement() {
    // atoi turns an empty or non-numeric setting into 0, so rank 0 is looked up in that case.
    const int rank = std::atoi(GlobalConfig::getValueByName("join_best_user_need_officer").c_str());
    const std::string officer = UserData::instance()->getOfficerInfo(rank).name;
    const std::string sports = GlobalConfig::getValueByName("join_best_user_need_sports");
    return ContestReply::fill(ContestKind::playerContest().text("bestUser_52"), {officer, sports});
}

// The contests' replies decode into different record types; this and playerBracket reduce them to
// the one ContestBracket the shared code handles. Here the entrant bet on is a union id, there a
// player's uid.
ContestBracket unionBracket(const eng::Dictionary* member) {
    RspBUMatchShow rsp;
    rsp.decode(member);
    return {rsp.bet_union, rsp.old, rsp.match};
}

ContestBracket playerBracket(const eng::Dictionary* member) {
    RspMatchShow rsp;
    rsp.decode(member);
    return {rsp.bet_uid, rsp.old, rsp.match};
}

// Gives both record types the same function signature, so newBetReward can hold either
// instantiation and callers see just the base type.
template <class Record> std::unique_ptr<RspGetBetReward> newRecord() {
    return std::make_unique<Record>();
}

} // namespace

// The lambda runs once, and the reference it leaves stays valid for the rest of the program, so
// panels may keep it.
const ContestKind& ContestKind::unionContest() {
    static const ContestKind kind = [] {
        ContestKind k;
        k.module = "Best_Union";
        k.textTable = "bestUnion_CN.json";
        k.keyPrefix = "bestUnion_";
        k.sheet = "bestUnion";
        // Also serves as the contest's identity: isPlayerContest() compares this field.
        k.stageBit = UserData::BEST_UNION_STATUS;
        k.doBet = {KvCommand::BestUnionDoBetUnion};
        k.doJoin = {KvCommand::BestUnionDoJoin};
        k.getView = {KvCommand::BestUnionGetBestUnion};
        k.getBetRank = {KvCommand::BestUnionGetBetRank};
        k.getBetReward = {KvCommand::BestUnionGetBetReward};
        k.getHaveReward = {KvCommand::BestUnionGetHaveReward};
        k.getResultReward = {KvCommand::BestUnionGetUnionReward};
        k.getSelfResult = {KvCommand::BestUnionGetSelfUnionMatchResult};
        k.matchResult = {KvCommand::BestUnionMatchResult};
        k.matchShow = {KvCommand::BestUnionMatchShow};
        // A printf format taking one int: a bet on union 12 sends "&union_id=12".
        k.betQuery = "&union_id=%d";
        k.joinView = BestUnionProtocolDef::JOIN_SHOW;
        k.knockoutView = BestUnionProtocolDef::KNOCKOUT_SHOW;
        k.matchView = BestUnionProtocolDef::MATCH_HOW;
        // Text numbers, not texts: key() puts the prefix before them, so 63 becomes
        // "bestUnion_63".
        k.titleText = 63;
        k.firstStageText = 64;
        k.oldBracketText = 73;
        k.newBracketText = 74;
        k.needsOwner = true;
        k.betFlag = "best_union_bet";
        k.resultFlag = "best_union_result";
        // Stored as a pointer and not called here: unionRequirement() itself calls unionContest(),
        // and re-entering that while its static is still being initialised is undefined behaviour.
        k.requirement = unionRequirement;
        k.decodeBracket = unionBracket;
        k.newBetReward = newRecord<RspGetUBetReward>;
        k.rulesInScene = false;
        return k;
    }();
    return kind;
}

const ContestKind& ContestKind::playerContest() {
    static const ContestKind kind = [] {
        ContestKind k;
        k.module = "Best_User";
        k.textTable = "bestUser_CN.json";
        k.keyPrefix = "bestUser_";
        k.sheet = "bestUser";
        k.stageBit = UserData::BEST_USER_STATUS;
        k.doBet = {KvCommand::BestUserDoBetUser};
        k.doJoin = {KvCommand::BestUserDoJoin};
        k.getView = {KvCommand::BestUserGetBestUser};
        k.getBetRank = {KvCommand::BestUserGetBetRank};
        k.getBetReward = {KvCommand::BestUserGetBetReward};
        k.getHaveReward = {KvCommand::BestUserGetHaveReward};
        k.getResultReward = {KvCommand::BestUserGetResultReward};
        k.getSelfResult = {KvCommand::BestUserGetSelfMatchResult};
        k.matchResult = {KvCommand::BestUserMatchResult};
        k.matchShow = {KvCommand::BestUserMatchShow};
        k.betQuery = "&id=%d";
        k.joinView = BestUserProtocolDef::JOIN_SHOW;
        k.knockoutView = BestUserProtocolDef::KNOCKOUT_SHOW;
        k.matchView = BestUserProtocolDef::MATCH_HOW;
        k.titleText = 61;
        // The numbering differs between the two tables: 63 is the first stage here but the title
        // in the union contest, so numbers cannot be copied across.
        k.firstStageText = 63;
        k.oldBracketText = 72;
        k.newBracketText = 73;
        k.needsOwner = false;
        k.betFlag = "bet";
        k.resultFlag = "result";
        k.requirement = playerRequirement;
        k.decodeBracket = playerBracket;
        k.newBetReward = newRecord<RspGetBetReward>;
        k.rulesInScene = true;
        return k;
    }();
    return kind;
}

// Takes what follows "&a=" in the command's route: an action getBetRank in the union contest gives
// "Best_Union|getBetRank". The action has to come last in the route, as the rest of the string is
// used. Without a route or an action the result is "Best_Union|".
std::string ContestKind::member(const ContestCommand& command) const {
    const char* path = KvHttpRoute::path(commandId(command.command));
    const char* action = path ? std::strstr(path, "&a=") : nullptr;
    return std::string(module) + "|" + (action ? action + 3 : "");
}

// A missing or empty text falls back to the key itself, so the result is not null for a valid key.
// In that case it is the caller's own pointer and lives no longer than the argument.
const char* ContestKind::text(const char* key) const {
    const char* found = KvTextManage::instance()->get(textTable, key);
    return found && *found ? found : key;
}

std::string ContestKind::key(int number) const {
    return keyPrefix + std::to_string(number);
}

std::string ContestKind::text(int number) const {
    // The temporary key lives until the end of this statement, by which time the result has been
    // copied into the returned string. Splitting the expression could leave a dangling pointer
    // when text() falls back to the key.
    return text(key(number).c_str());
}

bool ContestKind::isPlayerContest() const {
    return stageBit == UserData::BEST_USER_STATUS;
}

std::string ContestKind::stage() const {
    UserData* user = UserData::instance();
    // Asked anew on each call, since the stage changes while the contest record stays fixed after
    // its first use.
    return isPlayerContest() ? user->bestUserStatus() : user->bestUnionStatus();
}

} // namespace Korvane
