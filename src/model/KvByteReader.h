// A copy of a small binary file with a read position. Its length is a 16-bit count, so it refuses
// more than 65,535 bytes; every read is checked against that length and fails rather than read
// past it. Main thread only.
#pragma once

#include "engine/Ref.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace Korvane {

class KvByteReader : public eng::Ref {
public:
    static constexpr std::size_t kMaxLength = 65535;

    // Autoreleased; null (logged) for more than kMaxLength bytes.
    static KvByteReader* create(const void* data, std::size_t size);

    uint16_t getLength() const { return m_length; }
    std::size_t getPosition() const { return m_position; }
    std::size_t remaining() const { return m_length - m_position; }

    // A 32-bit little-endian signed integer; false, with nothing read, when fewer than four bytes
    // remain.
    bool readInt32(int32_t& out);
    // False, without moving, when fewer than n bytes remain.
    bool skip(std::size_t n);

private:
    KvByteReader() = default;

    std::vector<uint8_t> m_bytes;
    std::size_t m_position = 0;
    uint16_t m_length = 0;
};

} // namespace Korvane
