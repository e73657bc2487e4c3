// The chat room window and the home of the one chat strip. Main thread only. For now it holds the
// strip; the window comes with the chat screens.
#pragma once

namespace Korvane {

class KvChatMenu;

class KvChatRoom {
public:
    // The strip, created on first call and kept for the whole run.
    static KvChatMenu* getMenu();
};

} // namespace Korvane
