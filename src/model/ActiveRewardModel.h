// The limited-time reward counters of the events: an info command loads the total and the used
// count (the single-payment event, 320, only its tiers' states, a ":"-separated text in "use_num"), a
// use command that succeeds loads its info again. A singleton; main thread only. One
// listener, set by the reward screen.
#pragma once

#include "frame/net/KvHttpPost1Delegate.h"

#include <string>

namespace Korvane {

class ARewardModelListDelegate;

class ActiveRewardModel : public KvHttpPost1Delegate {
public:
    static ActiveRewardModel* instance();

    // Posts the command, with "&grade=%d" when grade is above 0; no waiting text.
    void getSevData(int command, int grade);
    void onHttpPostBack(PostInfo* info) override;

    // A tier's state in the state text: 0 not reached, 1 claimable, 2 claimed.
    static constexpr int kTierNotReached = 0;
    static constexpr int kTierClaimable = 1;
    static constexpr int kTierClaimed = 2;

    int getNum() const { return m_num; }
    int getUseNum() const { return m_useNum; }
    const std::string& getTierStates() const { return m_tierStates; }
    // Field `index` (from 0) of the state text; a missing field or an unknown state reads as not
    // reached, so that nothing is offered that the server did not name.
    int getTierState(int index) const;

    ARewardModelListDelegate* listener = nullptr; // not owned

private:
    ActiveRewardModel() = default;

    int m_num = 0;
    int m_useNum = 0;
    std::string m_tierStates;
};

} // namespace Korvane
