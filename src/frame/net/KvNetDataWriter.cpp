#include "frame/net/KvNetDataWriter.h"

#include "engine/Log.h"

#include <cstring>

namespace Korvane {

namespace {
const std::size_t kGrowStep = 128;
}

KvNetDataWriter* KvNetDataWriter::getPooledWriter(unsigned short command) {
    KvNetDataWriter* writer = new KvNetDataWriter(command);
    writer->autorelease();
    return writer;
}

KvNetDataWriter::KvNetDataWriter(unsigned short command) : _data(kGrowStep, 0), _command(command) {
    writeUChar(kVersion);
    writeUChar(static_cast<unsigned char>(command));
}

void KvNetDataWriter::setQueued(long long time, int serial) {
    _queueTime = time;
    _serial = serial;
}

bool KvNetDataWriter::reserve(std::size_t extra) {
    std::size_t needed = static_cast<std::size_t>(_length) + extra;
    if (needed > static_cast<std::size_t>(kMaxFrame)) {
        // The length word cannot say more; sending a cut frame would desynchronise the stream.
        eng::logWarning("KvNetDataWriter", "[Net] frame 0x%04x too long (%zu bytes), refused", _command,
                        needed);
        _failed = true;
        return false;
    }
    std::size_t capacity = _data.size();
    while (capacity < needed)
        capacity += kGrowStep;
    if (capacity != _data.size()) _data.resize(capacity, 0);
    return true;
}

void KvNetDataWriter::writeBytes(const void* bytes, std::size_t count) {
    if (count == 0 || !reserve(count)) return;
    std::memcpy(_data.data() + _length, bytes, count);
    _length += static_cast<int>(count);
    _complete = false;
}

void KvNetDataWriter::writeUChar(unsigned char value) {
    writeBytes(&value, 1);
}

void KvNetDataWriter::writeUShort(unsigned short value) {
    unsigned char bytes[2] = {static_cast<unsigned char>(value & 0xFF),
                              static_cast<unsigned char>(value >> 8)};
    writeBytes(bytes, sizeof bytes);
}

void KvNetDataWriter::writeInt(int value) {
    unsigned int u = static_cast<unsigned int>(value);
    unsigned char bytes[4] = {
        static_cast<unsigned char>(u & 0xFF), static_cast<unsigned char>((u >> 8) & 0xFF),
        static_cast<unsigned char>((u >> 16) & 0xFF), static_cast<unsigned char>((u >> 24) & 0xFF)};
    writeBytes(bytes, sizeof bytes);
}

void KvNetDataWriter::writeString(const char* text) {
    if (!text) return;
    writeBytes(text, std::strlen(text));
}

void KvNetDataWriter::dataComplete() {
    _data[0] = static_cast<unsigned char>(_length & 0xFF);
    _data[1] = static_cast<unsigned char>((_length >> 8) & 0xFF);
    _complete = true;
}

} // namespace Korvane
