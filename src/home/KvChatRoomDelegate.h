// What the chat strip hears from the chat room it opened: the room has gone. Main thread only.
#pragma once

namespace Korvane {

class KvChatRoomDelegate {
public:
    virtual ~KvChatRoomDelegate() = default;
    virtual void onChatRoomExit() = 0;
};

} // namespace Korvane
