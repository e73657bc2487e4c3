// The home city map layer, as far as the quest controller reaches it: the pending building tip
// that opening the task panel cancels. Its map, buildings and bar come with the home city.
// Owned by the home city scene; main thread only.
#pragma once

#include "engine/Layer.h"

namespace Korvane {

class KvHomeLayer : public eng::Layer {
public:
    KvHomeLayer() = default;
    // Acts as the action bar's cancel button; without a bar handed over there is no tip to cancel.
    void cancelCreateTip();
};

} // namespace Korvane
