// One cached nick name of a chat sender. Plain data kept by the chat model.
#pragma once

#include <string>

namespace Korvane {

struct KvChatUser {
    std::string name;
    int userId = 0;
};

} // namespace Korvane
