// The player contest's support ranking: the union ranking window with its touch layer behind the
// whole panel, asking with command 167 and taking each row's id from "uid". Shown in the running
// scene by the player bracket. Main thread only.
#pragma once

#include "union/BetRankPanel.h"

namespace Korvane {

class BSBetRankPanel : public BetRankPanel {
public:
    BSBetRankPanel();

    bool init() override;
    void onHttpPostBack(PostInfo* info) override;
};

} // namespace Korvane
