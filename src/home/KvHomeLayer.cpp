// The home city map layer's building tip.
#include "home/KvHomeLayer.h"

namespace Korvane {

void KvHomeLayer::cancelCreateTip() {}

} // namespace Korvane
