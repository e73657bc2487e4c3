// The player contest scene: holds the contest panel, replays a fight picked in a match's fight list
// (report, loading screen, battle layer) and, when the replay closes, rebuilds the panel with its
// pop-in and reopens the bracket on the page that was left. Closing the panel returns to the hub.
// A singleton from the first scene() call until the hub releases it; the release leaves the report
// delegate to the destructor, which clears it and unloads the contest's texts. Main thread only.
#pragma once

#include "ui/KvSceneSingleton.h"
#include "union/BestUserPanel.h"
#include "union/ContestScene.h"

namespace Korvane {

class BestUserScene : public ContestScene<BestUserScene, BestUserPanel>,
                      private KvSceneSingleton<BestUserScene> {
public:
    static constexpr int kFightMode = 1;
    static constexpr bool kPopInOnReopen = true;
    static constexpr const char* kTextTable = "bestUser_CN.json";

    using KvSceneSingleton<BestUserScene>::scene;
    using KvSceneSingleton<BestUserScene>::releasescene;
    using KvSceneSingleton<BestUserScene>::IsMyRun;
    using KvSceneSingleton<BestUserScene>::current;

    void onFightPanelSel(WarInfo fight) override;
    void BestUserWarBack() override;

private:
    friend class KvSceneSingleton<BestUserScene>;
    BestUserScene() = default;
};

} // namespace Korvane
