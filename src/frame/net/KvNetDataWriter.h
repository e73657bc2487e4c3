// One outgoing chat-channel frame: u16 little-endian total length, version byte 3, command byte, then
// the payload in little-endian order. Built on the main thread, then owned by the connection's send
// queue; a frame that would not fit the 16-bit length is marked failed and never sent.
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

    unsigned short getCommand() const { return _command; }
    // Bytes written so far, the length word included.
    int getLength() const { return _length; }
    int getCapacity() const { return static_cast<int>(_data.size()); }
    const unsigned char* getData() const { return _data.data(); }
    bool isComplete() const { return _complete; }
    bool isFailed() const { return _failed; }
    void setFailed(bool failed) { _failed = failed; }
    long long getQueueTime() const { return _queueTime; }
    int getSerial() const { return _serial; }
    void setQueued(long long time, int serial);

private:
    explicit KvNetDataWriter(unsigned short command);
    bool reserve(std::size_t extra);

    int _length = 2;
    std::vector<unsigned char> _data;
    unsigned short _command = 0;
    bool _complete = false;
    bool _failed = false;
    long long _queueTime = 0;
    int _serial = 0;
};

} // namespace Korvane
