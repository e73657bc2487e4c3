// Bounds-checked reads over a copy of the bytes.
#include "model/KvByteReader.h"

#include "engine/Log.h"

namespace Korvane {

KvByteReader* KvByteReader::create(const void* data, std::size_t size) {
    // Size is checked before the 16-bit cast below, so m_length holds the exact count. Null data
    // passes only with size 0, which makes a valid empty reader.
    if (size > kMaxLength || (size > 0 && !data)) {
        eng::logWarning("KvByteReader", "byte reader: %zu bytes is more than a reader holds", size);
        return nullptr;
    }
    auto* reader = new KvByteReader();
    const auto* bytes = static_cast<const uint8_t*>(data);
    reader->m_bytes.assign(bytes, bytes + size);
    reader->m_length = static_cast<uint16_t>(size);
    reader->autorelease();
    return reader;
}

bool KvByteReader::readInt32(int32_t& out) {
    if (remaining() < 4) return false;
    const uint8_t* p = m_bytes.data() + m_position;
    // Each byte is widened to unsigned before its shift, so a high top byte never shifts into a
    // sign bit. Bytes 01 02 00 00 give 1 + 512 = 513.
    const uint32_t v = static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 |
                       static_cast<uint32_t>(p[2]) << 16 | static_cast<uint32_t>(p[3]) << 24;
    out = static_cast<int32_t>(v);
    m_position += 4;
    return true;
}

bool KvByteReader::skip(std::size_t n) {
    if (remaining() < n) return false;
    m_position += n;
    return true;
}

} // namespace Korvane
