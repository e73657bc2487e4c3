// One outgoing chat-channel frame: u16 little-endian total length, version byte 3, command byte, then
// the payload in little-endian order. Built on the main thread, then owned by the connection's send
// queue; a frame that would not fit the 16-bit length is marked failed and never sent. Chat-sized frames
// live in the writer itself, and spare writers' memory is kept for reuse, so a frame costs no heap
// call in steady state.
#pragma once

#include "engine/Ref.h"

#include <cstddef>
#include <vector>

namespace Korvane {

class KvNetDataWriter : public eng::Ref {
public:
    static constexpr unsigned char kVersion = 3;
    static constexpr int kMaxFrame = 0xFFFF;

    // A new autoreleased writer holding the version and command bytes (no pool behind the name).
    static KvNetDataWriter* getPooledWriter(unsigned short command);

    void writeUChar(unsigned char value);
    void writeUShort(unsigned short value);
    void writeInt(int value);
    // The bytes of the text without its NUL and without a length; callers write the u16 first.
    void writeString(const char* text);
    void writeBytes(const void* bytes, std::size_t count);
    // Stores the length word; the connection calls it before sending when the caller has not.
    void dataComplete();

    unsigned short getCommand() const { return m_command; }
    // Bytes written so far, the length word included.
    int getLength() const { return m_length; }
    int getCapacity() const { return m_capacity; }
    const unsigned char* getData() const { return bytes(); }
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
    bool room(std::size_t count);
    unsigned char* bytes() { return m_data.empty() ? m_inline : m_data.data(); }
    const unsigned char* bytes() const { return m_data.empty() ? m_inline : m_data.data(); }

    int m_length = 2;
    int m_capacity = 128;
    unsigned char m_inline[kInlineBytes];
    // Used only once a frame outgrows the inline room.
    std::vector<unsigned char> m_data;
    unsigned short m_command = 0;
    bool m_complete = false;
    bool m_failed = false;
    long long m_queueTime = 0;
    int m_serial = 0;
};

} // namespace Korvane
