// The demo world's gifts and purchases for the main menu: the heartbeat's mail counts and online gift
// bag, the login gifts (their pack states are DemoRewards'), the union's daily reward, the action-point
// gift and purchase, and the claims with their gains. Called under the world's lock.
#include "DemoWorld.h"

#include <string>

namespace devserver {

namespace {

// The member list must not be empty, because the comma after the state is always written.
GameReply okWith(const std::string& members) {
    return GameReply::json("{\"state\":\"1\"," + members + "}");
}

} // namespace

std::string DemoWorld::heartbeatBlocks(const std::string& account) {
    DemoGifts& g = m_gifts[account];
    // A timer of 0 means not yet set. The first heartbeat puts it 60 past the server time, and
    // later ones leave it alone.
    if (g.bagTimer == 0) g.bagTimer = m_serverTime + 60;
    // The counts follow the role's mailbox.
    const int roleId = m_current.count(account) ? m_current[account].id : 0;
    // The second argument picks the kind of mail: 2 for system mail, 1 for mail from users.
    g.systemMail = m_mail.unread(roleId, 2);
    g.userMail = m_mail.unread(roleId, 1);
    return "\"Mail|getNewMailNum\":{\"s_n\":" + std::to_string(g.systemMail) +
           ",\"u_n\":" + std::to_string(g.userMail) +
           "},\"GiftBag|receiveGiftBagStatus\":{\"online_gift_bag_status\":" + std::to_string(g.bagStatus) +
           ",\"gift_bag_id\":" + std::to_string(g.bagId) +
           ",\"gift_bag_timer\":" + std::to_string(g.bagTimer) + "}";
}

// Gift state is kept per account, not per role, and is created with its defaults on the first
// request of whatever route.
std::optional<GameReply> DemoWorld::giftAnswer(const std::string& account, const std::string& route) {
    DemoGifts& g = m_gifts[account];
    if (route == "user/doHeartbeat") return okWith("\"user|doheartbeat\":{}," + heartbeatBlocks(account));
    if (route == "activity/getLoginReward")
        return okWith("\"activity|getloginreward\":{\"info\":[[[1,3,3001,1],[2,1,5001,500],[3,3,3003,1]],"
                      "[[1,1,5002,10],[2,3,3002,2],[3,3,3003,2]]]}");
    if (route == "union/getDayReward")
        return okWith("\"union|getdayreward\":{\"is_have\":" + std::string(g.unionGift ? "1" : "0") + "}");
    if (route == "union/doGetDayReward") {
        // The flag is cleared on the claim, so a second claim is refused and getDayReward then
        // reports 0.
        if (!g.unionGift) return GameReply::stateError("report_msg_9");
        g.unionGift = false;
        return okWith("\"union|dogetdayreward\":{\"get_prestige\":20,\"reward\":[[1,5001,1000]]}");
    }
    if (route == "war/receiveAction") {
        g.action += 20;
        g.actionReceived = static_cast<int>(m_serverTime);
        return okWith("\"war|receiveaction\":{\"action\":" + std::to_string(g.action) +
                      ",\"receive_a_time\":" + std::to_string(g.actionReceived) + "}");
    }
    if (route == "giftBag/receiveGiftBag") {
        if (g.bagStatus != 1) return GameReply::stateError("report_msg_9");
        // Each claim moves on to the next bag and sets a new timer. The claim that takes the id
        // from 5 to 6 also sets the status to 0, and later claims are refused.
        g.bagId += 1;
        g.bagTimer = m_serverTime + 300;
        if (g.bagId > 5) g.bagStatus = 0;
        return okWith("\"giftbag|receivegiftbag\":{\"reward\":[[3,3001,1]]}");
    }
    if (route == "war/getBuyActionNeed")
        return okWith("\"war|getbuyactionneed\":{\"gold\":20,\"use_num\":" + std::to_string(g.actionBought) +
                      ",\"max_num\":" + std::to_string(g.actionBuyMax) + "}");
    if (route == "war/doBuyAction") {
        // Refused once the count reaches the maximum, so with a maximum of 3 the third purchase
        // passes and the fourth does not.
        if (g.actionBought >= g.actionBuyMax) return GameReply::stateError("report_msg_9");
        ++g.actionBought;
        g.action += 20;
        return okWith("\"war|dobuyaction\":{\"action\":" + std::to_string(g.action) + "}");
    }
    return std::nullopt;
}

} // namespace devserver
