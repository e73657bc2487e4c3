// The fights of one player-contest match: the union fight list asking with command 175 and reading
// the player contest's record, the fighters' names from "name" and "a_name". Lives inside the
// bracket panel while shown. Main thread only.
#pragma once

#include "union/FightPanel.h"

namespace Korvane {

class BSFightPanel : public FightPanel {
public:
    BSFightPanel();

    void onHttpPostBack(PostInfo* info) override;
};

} // namespace Korvane
