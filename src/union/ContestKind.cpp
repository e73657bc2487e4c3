// The union contest's values.
#include "union/ContestKind.h"

#include "frame/KvTextManage.h"
#include "model/UserData.h"

namespace Korvane {

const ContestKind& ContestKind::unionContest() {
    static const ContestKind kind = [] {
        ContestKind k;
        k.module = "Best_Union";
        k.textTable = "bestUnion_CN.json";
        k.sheet = "bestUnion";
        k.stageBit = UserData::BEST_UNION_STATUS;
        k.doBet = {KvCommand::BestUnionDoBetUnion, "doBetUnion"};
        k.doJoin = {KvCommand::BestUnionDoJoin, "doJoin"};
        k.getView = {KvCommand::BestUnionGetBestUnion, "getBestUnion"};
        k.getBetRank = {KvCommand::BestUnionGetBetRank, "getBetRank"};
        k.getBetReward = {KvCommand::BestUnionGetBetReward, "getBetReward"};
        k.getHaveReward = {KvCommand::BestUnionGetHaveReward, "getHaveReward"};
        k.getResultReward = {KvCommand::BestUnionGetUnionReward, "getUnionReward"};
        k.getSelfResult = {KvCommand::BestUnionGetSelfUnionMatchResult, "getSelfUnionMatchResult"};
        k.matchResult = {KvCommand::BestUnionMatchResult, "matchResult"};
        k.matchShow = {KvCommand::BestUnionMatchShow, "matchShow"};
        k.betQuery = "&union_id=%d";
        return k;
    }();
    return kind;
}

std::string ContestKind::member(const ContestCommand& command) const {
    return std::string(module) + "|" + command.action;
}

const char* ContestKind::text(const char* key) const {
    const char* found = KvTextManage::instance()->get(textTable, key);
    return found && *found ? found : key;
}

std::string ContestKind::stage() const {
    UserData* user = UserData::instance();
    return stageBit == UserData::BEST_USER_STATUS ? user->bestUserStatus() : user->bestUnionStatus();
}

} // namespace Korvane
