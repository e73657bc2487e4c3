// What a chat row tells its room: another player's name was tapped, with the point its menu opens at.
// Main thread only.
#pragma once

#include "engine/Geometry.h"

#include <string>

namespace Korvane {

class KvChatRoomItemDelegate {
public:
    virtual ~KvChatRoomItemDelegate() = default;
    virtual void onChatRoomItemLook(int sayerId, const std::string& sayerName, const eng::Point& point) = 0;
};

} // namespace Korvane
