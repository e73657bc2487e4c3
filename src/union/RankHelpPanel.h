// The rankings window's help: "rank_help.txt" in the standard help panel. Shown inside the rankings
// window; main thread only.
#pragma once

#include "ui/KvHelpPanel.h"

namespace Korvane {

class RankHelpPanel : public KvHelpPanel {
public:
    static constexpr const char* kHelpFile = "rank_help.txt";

    RankHelpPanel() = default;
    using KvPanelV2::init;
    // False when the panel base fails; a missing help file leaves the box empty.
    bool init() override { return initWithFile(kHelpFile); }
};

} // namespace Korvane
