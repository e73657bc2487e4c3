// The timing box of the march's wait, with the "vipbtn" button that offers to clear it. Nothing in
// the HUD shows one yet. Owned by its parent; main thread only.
#pragma once

#include "world/WorldTimeContainer.h"

namespace Korvane {

class MoveTimeContainer : public WorldTimeContainer {
public:
    static MoveTimeContainer* create();
    bool init() override;

private:
    MoveTimeContainer() = default;
};

} // namespace Korvane
