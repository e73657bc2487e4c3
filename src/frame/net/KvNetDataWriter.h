// One outgoing chat-channel frame: u16 little-endian total length, version byte 3, command byte, then
// the payload in little-endian order. Built on the main thread, then handed to the connection, whose
// send queue owns it; a frame that would not fit the 16-bit length is marked failed and never sent.
// Chat-sized frames live in the writer itself, and a let-go writer waits in its thread's pool for the
// next frame, so a frame costs no allocation and no construction in steady state.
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

    // Spare writers kept per thread.
    static constexpr std::size_t kPoolSize = 16;

    // A writer holding the version and command bytes, from the calling thread's pool when it has one;
    // the caller owns its one reference and hands it to the connection or lets it go with release().
    // Inline, with release(): a chat line takes and gives one.
    static KvNetDataWriter* getPooledWriter(unsigned short command) {
        Spares& spare = spares();
        if (spare.count == 0) return new KvNetDataWriter(command);
        KvNetDataWriter* writer = spare.writers[--spare.count];
        writer->restart(command);
        return writer;
    }
    // Spare writers in the calling thread's pool.
    static std::size_t pooledCount() { return spares().count; }

    KvNetDataWriter(const KvNetDataWriter&) = delete;
    KvNetDataWriter& operator=(const KvNetDataWriter&) = delete;

    // Every chat line is a handful of these writes, so they are inline; only a write that grows the
    // frame past its room leaves the fast path.
    void writeUChar(unsigned char value) {
        if (!room(1)) return;
        m_bytes[m_length++] = value;
    }
    void writeUShort(unsigned short value) {
        if (!room(2)) return;
        unsigned char* out = m_bytes + m_length;
        out[0] = static_cast<unsigned char>(value & 0xFF);
        out[1] = static_cast<unsigned char>(value >> 8);
        m_length += 2;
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
    }
    // The bytes of the text without its NUL and without a length; callers write the u16 first.
    void writeString(const char* text) {
        if (text) writeBytes(text, std::strlen(text));
    }
    void writeBytes(const void* bytes, std::size_t count) {
        if (count == 0 || !room(count)) return;
        std::memcpy(m_bytes + m_length, bytes, count);
        m_length += static_cast<int>(count);
    }
    // Stores the length word; the connection calls it before sending when the caller has not.
    void dataComplete() {
        m_bytes[0] = static_cast<unsigned char>(m_length & 0xFF);
        m_bytes[1] = static_cast<unsigned char>((m_length >> 8) & 0xFF);
        m_completeLength = m_length;
    }

    unsigned short getCommand() const { return m_command; }
    // Bytes written so far, the length word included.
    int getLength() const { return m_length; }
    int getCapacity() const { return m_capacity; }
    const unsigned char* getData() const { return m_bytes; }
    // The length word says the current length: no write came after dataComplete.
    bool isComplete() const { return m_completeLength == m_length; }
    bool isFailed() const { return m_failed; }
    void setFailed(bool failed) { m_failed = failed; }
    long long getQueueTime() const { return m_queueTime; }
    int getSerial() const { return m_serial; }
    void setQueued(long long time, int serial);

    // When the caller holds the last reference and its thread's pool has room, the writer waits there
    // for the next frame instead of being deleted. Hides eng::Ref::release, so writers are always
    // released through this type.
    void release() {
        Spares& spare = spares();
        if (getReferenceCount() == 1 && spare.armed && spare.count < kPoolSize) {
            spare.writers[spare.count++] = this;
            return;
        }
        releaseSlow();
    }

private:
    // The calling thread's spare writers: plain data, so taking and giving cost no guard. The pool is
    // armed (its thread's end then frees the spares) by the first writer let go of on that thread; a
    // thread that has ended keeps none.
    struct Spares {
        KvNetDataWriter* writers[kPoolSize];
        std::size_t count;
        bool armed;
        bool closed;
    };
    static Spares& spares() {
        static thread_local Spares s{};
        return s;
    }
    // Frees the spares of its thread when that thread ends.
    struct SparesEnd {
        ~SparesEnd();
    };
    void releaseSlow();

    // Room for a login, chat or nickname frame without a heap buffer.
    static constexpr int kInlineBytes = 384;
    static constexpr int kFreshCapacity = 128;

    explicit KvNetDataWriter(unsigned short command);
    // Back to a new frame of that command, keeping the memory already grown.
    void restart(unsigned short command) {
        m_length = 4;
        m_capacity = kFreshCapacity;
        if (m_bytes != m_inline) {
            m_data.clear();
            m_bytes = m_inline;
        }
        m_inline[2] = kVersion;
        m_inline[3] = static_cast<unsigned char>(command);
        m_command = command;
        m_completeLength = 0;
        m_failed = false;
        m_queueTime = 0;
        m_serial = 0;
    }
    bool reserve(std::size_t extra);
    // True when count more bytes fit, growing the buffer when needed. The capacity never passes the
    // longest frame, so one comparison keeps the fast path.
    bool room(std::size_t count) {
        if (static_cast<std::size_t>(m_length) + count <= static_cast<std::size_t>(m_capacity)) return true;
        return reserve(count);
    }

    int m_length = 2;
    int m_capacity = 128;
    unsigned char m_inline[kInlineBytes];
    // Used only once a frame outgrows the inline room.
    std::vector<unsigned char> m_data;
    unsigned char* m_bytes = m_inline; // the inline room or m_data's
    unsigned short m_command = 0;
    // The length the length word was written for; 0 until dataComplete.
    int m_completeLength = 0;
    bool m_failed = false;
    long long m_queueTime = 0;
    int m_serial = 0;
};

} // namespace Korvane
