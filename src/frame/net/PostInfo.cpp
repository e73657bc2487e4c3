// One posted game-server request.
#include "frame/net/PostInfo.h"

namespace Korvane {

PostInfo* PostInfo::create() {
    auto* info = new PostInfo();
    info->autorelease();
    return info;
}

} // namespace Korvane
