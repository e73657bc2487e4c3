#include "frame/net/tagPKT_CHAT_ACK.h"

#include "engine/Log.h"
#include "frame/net/KvNetDataReader.h"

#include <cstring>

namespace Korvane {

bool tagPKT_CHAT_ACK::decode(KvNetDataReader& reader) {
    int start = reader.getReadPos();
    std::size_t kept = 0;
    // The text is the last field: a short frame fails before any of it is copied.
    bool ok = reader.readInt(sender) && reader.readInt(receiver) && reader.readShort(unused) &&
              reader.readText(text, kMaxText, kept);
    reader.setReadPos(start);
    if (!ok) {
        eng::logWarning("tagPKT_CHAT_ACK", "[Net] chat frame of %d bytes is shorter than its fields, dropped",
                        reader.getSize() + 2);
        return false;
    }
    length = static_cast<unsigned short>(kept);
    text[kept] = '\0';
    return true;
}

} // namespace Korvane
