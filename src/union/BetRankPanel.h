// The support ranking of a contest: every entrant with its supporters, in the server's order. Asks
// the server once and closes on any touch. Shown in the running scene by the bracket panel. Main
// thread only.
#pragma once

#include "frame/KvTouchDelegate.h"
#include "frame/net/KvHttpPost1Delegate.h"
#include "ui/KvPanelV2.h"
#include "union/ContestKind.h"
#include "union/RankInfo.h"

#include <vector>

namespace eng {
class Dictionary;
}

namespace Korvane {

class BetRankListNode;
class KvUILayer;

class BetRankPanel : public KvPanelV2, public KvTouchDelegate, public KvHttpPost1Delegate {
public:
    explicit BetRankPanel(const ContestKind& kind = ContestKind::unionContest());
    ~BetRankPanel() override;

    bool init() override;
    void onTouchDown(eng::Node* sender, KvTouchEvent* event) override;
    void onHttpPostBack(PostInfo* info) override;
    void getBetRankFinish() {}

    // The rows of "rank_info", numbered from 1, each with its id from idKey.
    static std::vector<RankInfo> decodeRanks(const eng::Dictionary* member, const char* idKey = "union_id");

    KvUILayer* touchLayer = nullptr; // descendants
    BetRankListNode* listNode = nullptr;

protected:
    // The reply of the ranking request shown, the rows' ids read from idKey.
    void showRanks(PostInfo* info, const char* idKey);
    bool m_touchOnPanel = false; // the touch layer behind the panel rather than its content

private:
    const ContestKind& m_kind;
};

} // namespace Korvane
