// The demo world's officer promotion.
#include "DemoOfficer.h"

namespace devserver {

int DemoOfficer::rank(int roleId, int loginRank) const {
    auto it = m_ranks.find(roleId);
    // The login rank counts only until the first promotion; from then on the stored rank wins.
    return it == m_ranks.end() ? loginRank : it->second;
}

std::optional<GameReply> DemoOfficer::answer(const std::string& route, int roleId, int loginRank) {
    if (route != "main/upOfficerLv") return std::nullopt;
    const int now = rank(roleId, loginRank);
    if (now >= kTopRank) return GameReply::stateError("report_msg_4");
    // From 4 this stores 5; the next request then meets the check above and is refused.
    m_ranks[roleId] = now + 1;
    return GameReply::json("{\"state\":\"1\",\"main|upofficerlv\":{\"officer\":" + std::to_string(now + 1) +
                           "}}");
}

} // namespace devserver
