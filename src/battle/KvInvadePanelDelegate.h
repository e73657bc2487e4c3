// What the invasion scene hears from its panel: the player wants to fight a wave.
#pragma once

namespace Korvane {

class KvInvadePanelDelegate {
public:
    virtual ~KvInvadePanelDelegate() = default;
    virtual void onInvadeClose() {}
    virtual void onInvadeFight(unsigned int waveId) { (void)waveId; }
};

} // namespace Korvane
