// Where the chat server of this login is and the key to log in with, as the chat configuration reply
// gives them. Plain data kept by the chat model; main thread only.
#pragma once

#include <string>

namespace eng {
class Dictionary;
}

namespace Korvane {

struct KvChatSev {
    std::string key;
    // Host name or dotted address.
    std::string server;
    int port = 0;

    // Reads "key", "server" and "port" (atoi); absent members read as empty or 0.
    void read(const eng::Dictionary* info);
};

} // namespace Korvane
