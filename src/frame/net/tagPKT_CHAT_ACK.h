// A decoded chat line or system push (server command 8): sender (0 for the system), receiver, an unused
// short, and the text, cut to 255 bytes and NUL-terminated. Plain data; copied by value.
#pragma once

namespace Korvane {

class KvNetDataReader;

struct tagPKT_CHAT_ACK {
    static constexpr unsigned short kMaxText = 255;

    int sender = 0;
    int receiver = 0;
    short unused = 0;
    unsigned short length = 0;
    char text[kMaxText + 1] = {};

    // Fills the record from the payload; false, with a log line and the record unchanged, when the frame
    // is shorter than its fields. The reader's position is left where it was.
    bool decode(KvNetDataReader& reader);
};

} // namespace Korvane
