// The player's own results in the player contest: the union results window titled by the player
// contest, without the union caption and name, asking with command 171 and writing one line per
// fight: the round, then the outcome, which says whether the match is decided. A status other than
// 1 leaves the title alone (no notice, no union request). Shown in the running scene by the player
// bracket; main thread only.
#pragma once

#include "union/RspGetSelfMatchResult.h"
#include "union/SelfMatchPanel.h"

namespace Korvane {

class BSSelfMatchPanel : public SelfMatchPanel {
public:
    BSSelfMatchPanel();

    bool init() override;
    void onHttpPostBack(PostInfo* info) override;
    void renderData(std::vector<SelfMatchInfo> list) override;
    KvColorLabel* renderDataInfo(SelfMatchInfo entry) override;

    // Marks, in list order, the fights after which their match is decided: a fight without
    // opponent, a third fight, a second fight with the same result as the fight before it.
    static void setDecided(std::vector<SelfMatchInfo>& list);
    // The round text followed by the outcome text of one fight, as mark-up (names quoted).
    std::string playerSentence(const SelfMatchInfo& entry) const;
};

} // namespace Korvane
