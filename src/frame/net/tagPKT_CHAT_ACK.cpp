#include "frame/net/tagPKT_CHAT_ACK.h"

#include "engine/Log.h"
#include "frame/net/KvNetDataReader.h"

#include <cstring>

namespace Korvane {

bool tagPKT_CHAT_ACK::decode(KvNetDataReader& reader) {
    // Sender, receiver, the unused short and the text's length, then the text: one bound check for the
    // fixed fields and one for the text, the reader's position untouched. A frame that fails leaves the
    // record as it was; the text is checked whole before any of it is copied.
    constexpr int kFixed = 12;
    const int remaining = reader.getRemaining();
    const unsigned char* at = remaining >= kFixed ? reader.getData() + reader.getReadPos() : nullptr;
    const int count = at ? KvNetDataReader::ushortAt(at + 10) : 0;
    if (!at || count > remaining - kFixed) {
        eng::logWarning("tagPKT_CHAT_ACK", "[Net] chat frame of %d bytes is shorter than its fields, dropped",
                        reader.getSize() + 2);
        return false;
    }
    sender = KvNetDataReader::intAt(at);
    receiver = KvNetDataReader::intAt(at + 4);
    unused = static_cast<short>(KvNetDataReader::ushortAt(at + 8));
    const int kept = count < kMaxText ? count : kMaxText;
    std::memcpy(text, at + kFixed, static_cast<std::size_t>(kept));
    text[kept] = '\0';
    length = static_cast<unsigned short>(kept);
    return true;
}

} // namespace Korvane
