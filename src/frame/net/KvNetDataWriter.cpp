#include "frame/net/KvNetDataWriter.h"

#include "engine/BlockCache.h"
#include "engine/Log.h"

#include <cstring>

namespace Korvane {

namespace {
const std::size_t kGrowStep = 128;
// Spare writers kept per thread: writers are made on the main thread and mostly let go of there;
// one the send thread lets go of last joins that thread's few spares or goes back to the heap.
const std::size_t kSpareWriters = 16;
using WriterBlocks = eng::BlockCache<sizeof(KvNetDataWriter), kSpareWriters>;
} // namespace

void* KvNetDataWriter::operator new(std::size_t size) {
    return size == sizeof(KvNetDataWriter) ? WriterBlocks::take() : ::operator new(size);
}

void KvNetDataWriter::operator delete(void* block, std::size_t size) {
    if (size == sizeof(KvNetDataWriter))
        WriterBlocks::give(block);
    else
        ::operator delete(block);
}

KvNetDataWriter* KvNetDataWriter::getPooledWriter(unsigned short command) {
    KvNetDataWriter* writer = new KvNetDataWriter(command);
    writer->autorelease();
    return writer;
}

KvNetDataWriter::KvNetDataWriter(unsigned short command) : m_command(command) {
    writeUChar(kVersion);
    writeUChar(static_cast<unsigned char>(command));
}

void KvNetDataWriter::setQueued(long long time, int serial) {
    m_queueTime = time;
    m_serial = serial;
}

bool KvNetDataWriter::reserve(std::size_t extra) {
    std::size_t needed = static_cast<std::size_t>(m_length) + extra;
    if (needed > static_cast<std::size_t>(kMaxFrame)) {
        // The length word cannot say more; sending a cut frame would desynchronise the stream.
        eng::logWarning("KvNetDataWriter", "[Net] frame 0x%04x too long (%zu bytes), refused", m_command,
                        needed);
        m_failed = true;
        return false;
    }
    std::size_t capacity = static_cast<std::size_t>(m_capacity);
    if (capacity >= needed) return true;
    while (capacity < needed)
        capacity += kGrowStep;
    if (capacity > static_cast<std::size_t>(kInlineBytes)) {
        if (m_data.empty()) {
            m_data.assign(capacity, 0);
            std::memcpy(m_data.data(), m_inline, static_cast<std::size_t>(m_length));
        } else {
            m_data.resize(capacity, 0);
        }
    }
    m_capacity = static_cast<int>(capacity);
    return true;
}

bool KvNetDataWriter::room(std::size_t count) {
    const std::size_t needed = static_cast<std::size_t>(m_length) + count;
    // Only a write that grows the frame (or would pass the length word's limit) takes the slow road.
    if (needed <= static_cast<std::size_t>(m_capacity) && needed <= static_cast<std::size_t>(kMaxFrame))
        return true;
    return reserve(count);
}

void KvNetDataWriter::writeBytes(const void* bytes, std::size_t count) {
    if (count == 0 || !room(count)) return;
    std::memcpy(this->bytes() + m_length, bytes, count);
    m_length += static_cast<int>(count);
    m_complete = false;
}

void KvNetDataWriter::writeUChar(unsigned char value) {
    if (!room(1)) return;
    bytes()[m_length++] = value;
    m_complete = false;
}

void KvNetDataWriter::writeUShort(unsigned short value) {
    if (!room(2)) return;
    unsigned char* out = bytes() + m_length;
    out[0] = static_cast<unsigned char>(value & 0xFF);
    out[1] = static_cast<unsigned char>(value >> 8);
    m_length += 2;
    m_complete = false;
}

void KvNetDataWriter::writeInt(int value) {
    if (!room(4)) return;
    unsigned int u = static_cast<unsigned int>(value);
    unsigned char* out = bytes() + m_length;
    out[0] = static_cast<unsigned char>(u & 0xFF);
    out[1] = static_cast<unsigned char>((u >> 8) & 0xFF);
    out[2] = static_cast<unsigned char>((u >> 16) & 0xFF);
    out[3] = static_cast<unsigned char>((u >> 24) & 0xFF);
    m_length += 4;
    m_complete = false;
}

void KvNetDataWriter::writeString(const char* text) {
    if (!text) return;
    writeBytes(text, std::strlen(text));
}

void KvNetDataWriter::dataComplete() {
    unsigned char* data = bytes();
    data[0] = static_cast<unsigned char>(m_length & 0xFF);
    data[1] = static_cast<unsigned char>((m_length >> 8) & 0xFF);
    m_complete = true;
}

} // namespace Korvane
