// The event reward window of one reward kind (the main menu uses 1, 2 and 10), set before
// init. Its rewards come with the feature; for now it opens and closes. Owned by its parent; main thread
// only.
#pragma once

#include "ui/KvPanelV2.h"

namespace Korvane {

class ActiveRewardPanel : public KvPanelV2 {
public:
    ActiveRewardPanel() = default;
    using KvPanelV2::init;
    bool init() override;
    // The reward kind shown; set before init.
    void setRewardType(int type) { m_rewardType = type; }
    int getRewardType() const { return m_rewardType; }

private:
    int m_rewardType = 0;
};

} // namespace Korvane
