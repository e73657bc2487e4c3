// The limited-time reward counters of the events: an info command loads the total and the used
// count, a use command that succeeds loads its info again. A singleton; main thread only. One
// listener, set by the reward screen.
#pragma once

#include "frame/net/KvHttpPost1Delegate.h"

namespace Korvane {

class ARewardModelListDelegate;

class ActiveRewardModel : public KvHttpPost1Delegate {
public:
    static ActiveRewardModel* instance();

    // Posts the command, with "&grade=%d" when grade is above 0; no waiting text.
    void getSevData(int command, int grade);
    void onHttpPostBack(PostInfo* info) override;

    int getNum() const { return m_num; }
    int getUseNum() const { return m_useNum; }

    ARewardModelListDelegate* listener = nullptr; // not owned

private:
    ActiveRewardModel() = default;

    int m_num = 0;
    int m_useNum = 0;
};

} // namespace Korvane
