// The timing box of the hit points' refill, with the common button "world_52". Nothing in the HUD
// shows one yet. Owned by its parent; main thread only.
#pragma once

#include "world/WorldTimeContainer.h"

namespace Korvane {

class HpTimeContainer : public WorldTimeContainer {
public:
    // The style of its common button: the short one.
    static constexpr int kButtonStyle = 4;

    static HpTimeContainer* create();
    bool init() override;

private:
    HpTimeContainer() = default;
};

} // namespace Korvane
