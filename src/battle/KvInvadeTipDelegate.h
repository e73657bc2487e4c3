// What the invasion panel hears from the wave tip: its fight button was pressed.
#pragma once

namespace Korvane {

class KvInvadeTipDelegate {
public:
    virtual ~KvInvadeTipDelegate() = default;
    virtual void onInvadeTipFight() = 0;
};

} // namespace Korvane
