// One chat line: channel (1 to 3, 4 for system), local arrival time, sender, chat id, text and
// sender name. Owned by the chat model.
#pragma once

#include <cstdint>
#include <string>

namespace Korvane {

struct KvChat {
    std::uint16_t type = 0;
    std::int64_t time = 0;
    // 0 for the system.
    int sayerId = 0;
    int chatId = 0;
    std::string text;
    std::string sayerName;
};

} // namespace Korvane
