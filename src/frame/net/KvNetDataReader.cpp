/*
 * Recycles frame readers through one pool shared by all threads and reads counted texts out of a
 * frame. A reader taken from the pool still holds its last frame until initWithData loads the next
 * one. Buffers only grow, so m_size, not the vector's length, marks where the current frame ends.
 */
#include "frame/net/KvNetDataReader.h"

#include "engine/Log.h"

#include <cassert>
#include <cstring>
#include <mutex>

namespace Korvane {

namespace {

struct ReaderPool {
    std::mutex mutex;
    std::vector<KvNetDataReader*> spare;
};

ReaderPool& pool() {
    static ReaderPool* p = new ReaderPool(); // outlives every thread that may still release a reader
    return *p;
}

} // namespace

KvNetDataReader* KvNetDataReader::getPooledReader() {
    {
        ReaderPool& p = pool();
        std::lock_guard<std::mutex> lock(p.mutex);
        if (!p.spare.empty()) {
            KvNetDataReader* reader = p.spare.front();
            p.spare.erase(p.spare.begin());
            return reader;
        }
    }
    return new KvNetDataReader();
}

std::size_t KvNetDataReader::pooledCount() {
    ReaderPool& p = pool();
    std::lock_guard<std::mutex> lock(p.mutex);
    return p.spare.size();
}

// A pooled reader keeps its count of 1, and that reference becomes the next taker's. The size
// check and the push share one lock, so two threads cannot both fill the last place.
void KvNetDataReader::release() {
    if (getReferenceCount() == 1) {
        ReaderPool& p = pool();
        std::lock_guard<std::mutex> lock(p.mutex);
        if (p.spare.size() < kPoolSize) {
            p.spare.push_back(this);
            eng::logInfo("KvNetDataReader", "reader pooled");
            return;
        }
    }
    eng::Ref::release();
}

unsigned char* KvNetDataReader::receiveRoom(unsigned short size) {
    if (m_data.size() < size) m_data.resize(size);
    return m_data.data();
}

void KvNetDataReader::initWithData(const unsigned char* body, unsigned short size) {
    // Copying the room onto itself would be an overlapping memcpy, hence the pointer test. The
    // null test is needed because an empty vector may give null as well.
    if (body != nullptr && body == m_data.data()) {
        // Received in place: the room holds the frame already.
        assert(size <= m_data.size() && "a frame received in place fits the room it was read into");
        if (size > m_data.size()) size = static_cast<unsigned short>(m_data.size());
    } else {
        if (m_data.size() < size) m_data.resize(size);
        if (size > 0) std::memcpy(m_data.data(), body, size);
    }
    m_size = size;
    m_command = size >= 2 ? m_data[1] : 0;
    m_readPos = 2;
    // A body under 2 bytes gets command 0, and position 2 lies past its end, so field reads fail
    // from there.
    m_valid = size >= 2;
}

void KvNetDataReader::setReadPos(int pos) {
    if (pos < 0 || pos > m_size) return;
    m_readPos = pos;
}

bool KvNetDataReader::readText(char* out, std::size_t keep, std::size_t& kept) {
    int start = m_readPos;
    unsigned short count = 0;
    if (!readUShort(count)) return false;
    if (count > m_size - m_readPos) {
        m_readPos = start;
        return false;
    }
    kept = count < keep ? count : keep;
    if (kept > 0) std::memcpy(out, m_data.data() + m_readPos, kept);
    // The whole count is skipped, not just the kept part: a count of 300 with keep 255 stores 255
    // bytes but moves 300, so the next field is read from its true start.
    m_readPos += count;
    return true;
}

bool KvNetDataReader::readText(std::string& out, std::size_t keep) {
    int start = m_readPos;
    unsigned short count = 0;
    if (!readUShort(count)) return false;
    if (count > m_size - m_readPos) {
        m_readPos = start;
        return false;
    }
    std::size_t kept = count < keep ? count : keep;
    out.assign(reinterpret_cast<const char*>(m_data.data() + m_readPos), kept);
    m_readPos += count;
    return true;
}

} // namespace Korvane
