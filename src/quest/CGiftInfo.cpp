// The sign-in day reward.
#include "quest/CGiftInfo.h"

#include "engine/FinishCreate.h"

namespace Korvane {

CGiftInfo* CGiftInfo::create() {
    auto* info = new CGiftInfo();
    return eng::finishCreate(info, info->init());
}

} // namespace Korvane
