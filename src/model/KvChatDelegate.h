// What the chat model's one listener (the chat strip) hears: new lines, and the chat connection
// logging in or dropping. Main thread only; both have empty defaults.
#pragma once

namespace Korvane {

class KvChatDelegate {
public:
    virtual ~KvChatDelegate() = default;
    virtual void onHaveNewChat() {}
    virtual void onChatNet(bool up) { (void)up; }
};

} // namespace Korvane
