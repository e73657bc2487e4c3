// What the elite scene hears from its chapter panel: the player wants to fight a stage.
#pragma once

namespace Korvane {

class KvElitePanelV2Delegate {
public:
    virtual ~KvElitePanelV2Delegate() = default;
    virtual void onEliteClose() {}
    virtual void onEliteFight(unsigned int stageId) { (void)stageId; }
};

} // namespace Korvane
