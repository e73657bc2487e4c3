// Construction of a player record.
#include "model/FriendInfo.h"

namespace Korvane {

FriendInfo* FriendInfo::create() {
    FriendInfo* info = new FriendInfo();
    info->autorelease();
    return info;
}

} // namespace Korvane
