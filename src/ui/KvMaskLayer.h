// A window-sized translucent black layer that takes every touch over its area, for covering
// what lies behind a window. Leaving its parent clears its parent link through the engine's own
// removal. Main thread only.
#pragma once

#include "frame/KvTouchResponder.h"

#include "engine/LayerColor.h"

namespace Korvane {

class KvMaskLayer : public eng::LayerColor, public KvTouchResponder {
public:
    static constexpr std::uint8_t kOpacity = 120;

    // Autoreleased; null when init fails.
    static KvMaskLayer* create();

private:
    KvMaskLayer();
};

} // namespace Korvane
