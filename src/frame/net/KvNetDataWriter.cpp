/*
 * Holds the rare paths of a writer: the first release on a thread, the thread's end, and growth
 * past the current room. The common writes and releases stay inline in the header and come here
 * only when their quick test fails.
 */
#include "frame/net/KvNetDataWriter.h"

#include "engine/Log.h"

#include <cstring>

namespace Korvane {

namespace {
const std::size_t kGrowStep = 128;
} // namespace

void KvNetDataWriter::releaseSlow() {
    Spares& spare = spares();
    if (getReferenceCount() == 1 && !spare.armed && !spare.closed) {
        thread_local SparesEnd end;
        (void)end;
        // Armed before the second release, which then takes the pooling branch instead of coming
        // back here; the count is still 0, since nothing is pooled before arming.
        spare.armed = true;
        release();
        return;
    }
    eng::Ref::release();
}

KvNetDataWriter::SparesEnd::~SparesEnd() {
    Spares& spare = spares();
    // Writers let go of later in this thread's shut-down (static objects at exit) are deleted.
    spare.closed = true;
    spare.armed = false;
    while (spare.count > 0)
        delete spare.writers[--spare.count];
}

KvNetDataWriter::KvNetDataWriter(unsigned short command) {
    restart(command);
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
    // Grows in steps of 128: a frame of 300 bytes taking 100 more needs 400 and gets 512, which
    // moves it to the heap, while up to 384 only the limit rises.
    while (capacity < needed)
        capacity += kGrowStep;
    if (capacity > static_cast<std::size_t>(kMaxFrame)) capacity = static_cast<std::size_t>(kMaxFrame);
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
