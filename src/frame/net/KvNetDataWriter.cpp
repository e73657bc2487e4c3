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
        m_bytes = m_data.data();
    }
    m_capacity = static_cast<int>(capacity);
    return true;
}

} // namespace Korvane
