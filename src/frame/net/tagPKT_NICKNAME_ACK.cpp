/*
 * Decodes a nickname answer through the reader's bounded reads, then rewinds the reader whether or
 * not they succeeded.
 */
#include "frame/net/tagPKT_NICKNAME_ACK.h"

#include "engine/Log.h"
#include "frame/net/KvNetDataReader.h"

#include <cstring>
#include <string>

namespace Korvane {

bool tagPKT_NICKNAME_ACK::decode(KvNetDataReader& reader) {
    int start = reader.getReadPos();
    std::string body;
    // userId is read straight into the record, so it may change even when the name then fails;
    // name and length change only on success.
    bool ok = reader.readInt(userId) && reader.readText(body, kMaxName);
    reader.setReadPos(start);
    if (!ok) {
        eng::logWarning("tagPKT_NICKNAME_ACK",
                        "[Net] nickname frame of %d bytes is shorter than its fields, dropped",
                        reader.getSize() + 2);
        return false;
    }
    length = static_cast<unsigned short>(body.size());
    // Relies on readText holding body to kMaxName bytes, which leaves the last byte of name for
    // the NUL.
    std::memcpy(name, body.data(), body.size());
    name[body.size()] = '\0';
    return true;
}

} // namespace Korvane
