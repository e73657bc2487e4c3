// One outgoing chat-channel frame: u16 little-endian total length, version byte 3, command byte, then
// the payload in little-endian order. Built on the main thread, then owned by the connection's send
// queue; a frame that would not fit the 16-bit length is marked failed and never sent. Chat-sized frames
// live in the writer itself, and spare writers' memory is kept for reuse, so a frame costs no heap
// call in steady state.
#pragma once

#include "engine/Ref.h"

#include <cstddef>
#include <cstring>
#include <vector>

namespace Korvane {

class KvNetDataWriter : public eng::Ref {
public:
    static constexpr unsigned char kVersion = 3;
    static constexpr int kMaxFrame = 0xFFFF;

    // A new autoreleased writer holding the version and command bytes (no pool behind the name).
    static KvNetDataWriter* getPooledWriter(unsigned short command);

    KvNetDataWriter(const KvNetDataWriter&) = delete;
    KvNetDataWriter& operator=(const KvNetDataWriter&) = delete;

    // Every chat line is a handful of these writes, so they are inline; only a write that grows the
    // frame past its room leaves the fast path.
    void writeUChar(unsigned char value) {
        if (!room(1)) return;
        m_bytes[m_length++] = value;
        m_complete = false;
    }
    void writeUShort(unsigned short value) {
        if (!room(2)) return;
        unsigned char* out = m_bytes + m_length;
        out[0] = static_cast<unsigned char>(value & 0xFF);
        out[1] = static_cast<unsigned char>(value >> 8);
        m_length += 2;
        m_complete = false;
    }
    void writeInt(int value) {
        if (!room(4)) return;
        const unsigned int u = static_cast<unsigned int>(value);
        unsigned char* out = m_bytes + m_length;
        out[0] = static_cast<unsigned char>(u & 0xFF);
        out[1] = static_cast<unsigned char>((u >> 8) & 0xFF);
        out[2] = static_cast<unsigned char>((u >> 16) & 0xFF);
        out[3] = static_cast<unsigned char>((u >> 24) & 0xFF);
        m_length += 4;
        m_complete = false;
    }
    // The bytes of the text without its NUL and without a length; callers write the u16 first.
    void writeString(const char* text) {
        if (text) writeBytes(text, std::strlen(text));
    }
    void writeBytes(const void* bytes, std::size_t count) {
        if (count == 0 || !room(count)) return;
        std::memcpy(m_bytes + m_length, bytes, count);
        m_length += static_cast<int>(count);
        m_complete = false;
    }
    // Stores the length word; the connection calls it before sending when the caller has not.
    void dataComplete() {
        m_bytes[0] = static_cast<unsigned char>(m_length & 0xFF);
        m_bytes[1] = static_cast<unsigned char>((m_length >> 8) & 0xFF);
        m_complete = true;
    }

    unsigned short getCommand() const { return m_command; }
    // Bytes written so far, the length word included.
    int getLength() const { return m_length; }
    int getCapacity() const { return m_capacity; }
    const unsigned char* getData() const { return m_bytes; }
    bool isComplete() const { return m_complete; }
    bool isFailed() const { return m_failed; }
    void setFailed(bool failed) { m_failed = failed; }
    long long getQueueTime() const { return m_queueTime; }
    int getSerial() const { return m_serial; }
    void setQueued(long long time, int serial);

    // Writers' memory is recycled (a few spares per thread).
    static void* operator new(std::size_t size);
    static void operator delete(void* block, std::size_t size);

private:
    // Room for a login, chat or nickname frame without a heap buffer.
    static constexpr int kInlineBytes = 384;

    explicit KvNetDataWriter(unsigned short command);
    bool reserve(std::size_t extra);
    // True when count more bytes fit, growing the buffer when needed.
    bool room(std::size_t count) {
        const std::size_t needed = static_cast<std::size_t>(m_length) + count;
        if (needed <= static_cast<std::size_t>(m_capacity) && needed <= static_cast<std::size_t>(kMaxFrame))
            return true;
        return reserve(count);
    }

    int m_length = 2;
    int m_capacity = 128;
    unsigned char m_inline[kInlineBytes];
    // Used only once a frame outgrows the inline room.
    std::vector<unsigned char> m_data;
    unsigned char* m_bytes = m_inline; // the inline room or m_data's
    unsigned short m_command = 0;
    bool m_complete = false;
    bool m_failed = false;
    long long m_queueTime = 0;
    int m_serial = 0;
};

} // namespace Korvane
