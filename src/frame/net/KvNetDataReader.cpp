#include "frame/net/KvNetDataReader.h"

#include "engine/Log.h"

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

void KvNetDataReader::initWithData(const unsigned char* body, unsigned short size) {
    _size = size;
    if (_data.size() < size) _data.resize(size);
    if (size > 0) std::memcpy(_data.data(), body, size);
    _command = size >= 2 ? _data[1] : 0;
    _readPos = 2;
    _valid = size >= 2;
}

void KvNetDataReader::setReadPos(int pos) {
    if (pos < 0 || pos > _size) return;
    _readPos = pos;
}

bool KvNetDataReader::readRaw(void* out, int count) {
    if (count < 0 || _readPos < 0 || count > _size - _readPos) return false;
    std::memcpy(out, _data.data() + _readPos, static_cast<std::size_t>(count));
    _readPos += count;
    return true;
}

bool KvNetDataReader::readUChar(unsigned char& out) {
    return readRaw(&out, 1);
}

bool KvNetDataReader::readUShort(unsigned short& out) {
    if (_readPos < 0 || 2 > _size - _readPos) return false;
    const unsigned char* b = _data.data() + _readPos;
    out = static_cast<unsigned short>(b[0] | (b[1] << 8));
    _readPos += 2;
    return true;
}

bool KvNetDataReader::readShort(short& out) {
    unsigned short u = 0;
    if (!readUShort(u)) return false;
    out = static_cast<short>(u);
    return true;
}

bool KvNetDataReader::readInt(int& out) {
    if (_readPos < 0 || 4 > _size - _readPos) return false;
    const unsigned char* b = _data.data() + _readPos;
    unsigned int u = static_cast<unsigned int>(b[0]) | (static_cast<unsigned int>(b[1]) << 8) |
                     (static_cast<unsigned int>(b[2]) << 16) | (static_cast<unsigned int>(b[3]) << 24);
    out = static_cast<int>(u);
    _readPos += 4;
    return true;
}

bool KvNetDataReader::readText(char* out, std::size_t keep, std::size_t& kept) {
    int start = _readPos;
    unsigned short count = 0;
    if (!readUShort(count)) return false;
    if (count > _size - _readPos) {
        _readPos = start;
        return false;
    }
    kept = count < keep ? count : keep;
    if (kept > 0) std::memcpy(out, _data.data() + _readPos, kept);
    _readPos += count;
    return true;
}

bool KvNetDataReader::readText(std::string& out, std::size_t keep) {
    int start = _readPos;
    unsigned short count = 0;
    if (!readUShort(count)) return false;
    if (count > _size - _readPos) {
        _readPos = start;
        return false;
    }
    std::size_t kept = count < keep ? count : keep;
    out.assign(reinterpret_cast<const char*>(_data.data() + _readPos), kept);
    _readPos += count;
    return true;
}

} // namespace Korvane
