// The union contest scene: holds the contest panel, replays a fight picked in a match's fight list
// (report, loading screen, battle layer) and, when the replay closes, rebuilds the panel without its
// pop-in and reopens the bracket on the page that was left. Closing the panel returns to the hub. A
// singleton from the first scene() call until the hub releases it; main thread only.
#pragma once

#include "ui/KvSceneSingleton.h"
#include "union/BestUnionPanel.h"
#include "union/ContestScene.h"

namespace Korvane {

class BestUnionScene : public ContestScene<BestUnionScene, BestUnionPanel>,
                       private KvSceneSingleton<BestUnionScene> {
public:
    static constexpr int kFightMode = 0;
    static constexpr bool kPopInOnReopen = false;
    static constexpr const char* kTextTable = "bestUnion_CN.json";

    using KvSceneSingleton<BestUnionScene>::scene;
    using KvSceneSingleton<BestUnionScene>::releasescene;
    using KvSceneSingleton<BestUnionScene>::IsMyRun;
    using KvSceneSingleton<BestUnionScene>::current;

    void onFightPanelSel(WarInfo fight) override;
    void getWarReportBack() override;

private:
    friend class KvSceneSingleton<BestUnionScene>;
    BestUnionScene() = default;
};

} // namespace Korvane
