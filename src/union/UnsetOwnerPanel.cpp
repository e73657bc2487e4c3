// The hand-over prompt.
#include "union/UnsetOwnerPanel.h"

#include "frame/KvTextManage.h"
#include "union/UnionUi.h"

namespace Korvane {

// Builds the hand-over prompt on the inherited build() and adds two captions, the second in green.
bool UnsetOwnerPanel::init() {
    if (!build(commonText("tip"), 164, 128, 88, 8)) return false;
    caption("union_87", 116, UnionUi::kCaption);
    caption("union_88", 60, eng::Color3B(0, 255, 0));
    return true;
}

} // namespace Korvane
