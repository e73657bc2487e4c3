#include "frame/net/tagPKT_CHAT_ACK.h"

#include "engine/Log.h"
#include "frame/net/KvNetDataReader.h"

#include <cstring>
#include <string>

namespace Korvane {

bool tagPKT_CHAT_ACK::decode(KvNetDataReader& reader) {
    int start = reader.getReadPos();
    std::string body;
    bool ok = reader.readInt(sender) && reader.readInt(receiver) && reader.readShort(unused) &&
              reader.readText(body, kMaxText);
    reader.setReadPos(start);
    if (!ok) {
        eng::logWarning("tagPKT_CHAT_ACK", "[Net] chat frame of %d bytes is shorter than its fields, dropped",
                        reader.getSize() + 2);
        return false;
    }
    length = static_cast<unsigned short>(body.size());
    std::memcpy(text, body.data(), body.size());
    text[body.size()] = '\0';
    return true;
}

} // namespace Korvane
