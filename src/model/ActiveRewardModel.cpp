// The reward counters and their info and use pairs.
#include "model/ActiveRewardModel.h"

#include "frame/KvJsonParser.h"
#include "frame/KvString.h"
#include "frame/net/KvHttpPost1.h"
#include "frame/net/PostInfo.h"
#include "model/ARewardModelListDelegate.h"
#include "model/ReplyValue.h"

#include "engine/Dictionary.h"
#include "engine/Log.h"

namespace Korvane {

namespace {

// Ties an info command to the use command that changes its counter. Each command has its own reply
// member.
struct RewardPair {
    int info;
    const char* infoMember;
    int use;
    const char* useMember;
    // The info reply's "use_num" is the tiers' state text.
    bool perTier = false;
};

// For example, a reply to 208 with is_ok 1 posts 195, and the reply to 195 brings the new counts.
// Only 320 is marked perTier.
constexpr RewardPair kPairs[] = {
    {195, "activity|getaidltinfo", 208, "activity|useaidnum"},
    {197, "activity|getbuyeliteltinfo", 210, "activity|usebuyelitenum"},
    {199, "activity|getgoldstudyltinfo", 212, "activity|usegoldstudynum"},
    {200, "activity|getgoldtrainltinfo", 213, "activity|usegoldtrainnum"},
    {203, "activity|getpayinfo", 214, "activity|usepaynum"},
    {205, "activity|getshippltinfo", 215, "activity|useshippnum"},
    {207, "activity|getusegoldinfo", 217, "activity|useusegoldnum"},
    {320, "activity|getonepayinfo", 321, "activity|useonepaynum", true},
};

} // namespace

// Walks past one colon for each field before the wanted one. For "2:1:0" and index 1, start
// becomes 2 and the next colon is at 3, so the text is "1", claimable. Index 3 runs out of colons
// and gives not reached, as does an empty state text.
int ActiveRewardModel::getTierState(int index) const {
    if (index < 0) return kTierNotReached;
    std::size_t start = 0;
    for (int field = 0; field < index; ++field) {
        start = m_tierStates.find(':', start);
        if (start == std::string::npos) return kTierNotReached;
        ++start;
    }
    const std::size_t end = m_tierStates.find(':', start);
    const std::string text =
        m_tierStates.substr(start, end == std::string::npos ? std::string::npos : end - start);
    if (text.empty()) return kTierNotReached;
    const int state = replyToInt(text.c_str());
    return state == kTierClaimable || state == kTierClaimed ? state : kTierNotReached;
}

ActiveRewardModel* ActiveRewardModel::instance() {
    static ActiveRewardModel* s_instance = new ActiveRewardModel();
    return s_instance;
}

void ActiveRewardModel::getSevData(int command, int grade) {
    // A grade of 3 gives "&grade=3", while 0 or less sends an empty query.
    std::string query = grade > 0 ? KvString::format("&grade=%d", grade)->getCString() : "";
    KvHttpPost1::instance()->postToUrl(this, static_cast<KvCommand>(command), query.c_str(), nullptr,
                                       nullptr);
}

void ActiveRewardModel::onHttpPostBack(PostInfo* info) {
    if (!info || info->status != PostInfo::Success) return;
    eng::Dictionary* reply = KvJsonParser::readJsonObject(info->reply.c_str());
    // The command id alone selects the pair and the branch, so a reply to a command outside the
    // table does nothing.
    for (const RewardPair& pair : kPairs) {
        if (info->cmdId == pair.info) {
            eng::Dictionary* member = replyObject(reply, pair.infoMember);
            // Without the expected member the method returns before touching the counters or
            // calling the listener, so the previous values stay.
            if (!member) {
                eng::logWarning("ActiveRewardModel", "reply %d without %s", pair.info, pair.infoMember);
                return;
            }
            if (pair.perTier) {
                // The state text is all that this reply is for: without it the tiers stay as they were.
                if (!replyText(member, "use_num", m_tierStates)) {
                    eng::logWarning("ActiveRewardModel", "reply %d without its tier states", pair.info);
                    return;
                }
            } else {
                replyInt(member, "num", m_num);
                replyInt(member, "use_num", m_useNum);
            }
            // The listener is called after the values are stored, so it can read them through the
            // getters.
            if (listener) listener->loadARewardList();
            return;
        }
        if (info->cmdId == pair.use) {
            eng::Dictionary* member = replyObject(reply, pair.useMember);
            int ok = 0;
            if (!member || !replyInt(member, "is_ok", ok)) {
                eng::logWarning("ActiveRewardModel", "reply %d without its is_ok", pair.use);
                return;
            }
            // A use reply does not change the counters itself. It asks for the info again, and the
            // listener is told only when that second reply has been read. An is_ok other than 1
            // ends here.
            if (ok == 1) getSevData(pair.info, 0);
            return;
        }
    }
}

} // namespace Korvane
