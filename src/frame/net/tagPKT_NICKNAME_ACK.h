// A decoded nickname answer (server command 16): the user id asked for and the name, cut to 50 bytes
// and NUL-terminated. Plain data; copied by value.
#pragma once

namespace Korvane {

class KvNetDataReader;

struct tagPKT_NICKNAME_ACK {
    static constexpr unsigned short kMaxName = 50;

    int userId = 0;
    unsigned short length = 0;
    char name[kMaxName + 1] = {};

    // Fills the record from the payload; false, with a log line, when the frame is shorter than its
    // fields. The reader's position is left where it was.
    bool decode(KvNetDataReader& reader);
};

} // namespace Korvane
