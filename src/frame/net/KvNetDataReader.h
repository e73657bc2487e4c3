// One received chat-channel frame without its length word (version byte, command byte, payload), read
// field by field from position 2. Every read is bounds-checked: a read past the frame fails and leaves
// the position unchanged. Spare readers go back to a process-wide pool of 10 under the pool's mutex.
#pragma once

#include "engine/Ref.h"

#include <cstddef>
#include <cstring>
#include <string>
#include <vector>

namespace Korvane {

class KvNetDataReader : public eng::Ref {
public:
    static constexpr std::size_t kPoolSize = 10;

    // The first spare reader of the pool, else a new one; the caller owns it. Any thread.
    static KvNetDataReader* getPooledReader();
    static std::size_t pooledCount();

    // Copies exactly the bytes received for one frame after its length word; nothing is copied when
    // body is the reader's own receive room (the receive loop reads straight into it).
    void initWithData(const unsigned char* body, unsigned short size);
    // Room for a frame body of size bytes, where the receive loop reads before initWithData.
    unsigned char* receiveRoom(unsigned short size);
    // When the caller holds the last reference and the pool has room, the reader is pooled instead of
    // deleted. Hides eng::Ref::release, so readers are always released through this type.
    void release();

    unsigned short getCommand() const { return m_command; }
    // The connection files a code-264 notice as a login acknowledgement.
    void setCommand(unsigned short command) { m_command = command; }
    int getReadPos() const { return m_readPos; }
    void setReadPos(int pos);
    int getSize() const { return m_size; }
    int getRemaining() const { return m_size - m_readPos; }
    bool isValid() const { return m_valid; }
    const unsigned char* getData() const { return m_data.data(); }

    // The little-endian values at b, for decoders that have checked the bounds of a run of fields.
    static unsigned short ushortAt(const unsigned char* b) {
        return static_cast<unsigned short>(b[0] | (b[1] << 8));
    }
    static int intAt(const unsigned char* b) {
        return static_cast<int>(static_cast<unsigned int>(b[0]) | (static_cast<unsigned int>(b[1]) << 8) |
                                (static_cast<unsigned int>(b[2]) << 16) |
                                (static_cast<unsigned int>(b[3]) << 24));
    }

    // Inline: a chat frame is a handful of these reads.
    bool readUChar(unsigned char& out) {
        if (m_readPos < 0 || 1 > m_size - m_readPos) return false;
        out = m_data[static_cast<std::size_t>(m_readPos++)];
        return true;
    }
    bool readUShort(unsigned short& out) {
        if (m_readPos < 0 || 2 > m_size - m_readPos) return false;
        out = ushortAt(m_data.data() + m_readPos);
        m_readPos += 2;
        return true;
    }
    bool readShort(short& out) {
        unsigned short u = 0;
        if (!readUShort(u)) return false;
        out = static_cast<short>(u);
        return true;
    }
    bool readInt(int& out) {
        if (m_readPos < 0 || 4 > m_size - m_readPos) return false;
        out = intAt(m_data.data() + m_readPos);
        m_readPos += 4;
        return true;
    }
    // A u16 byte count and that many bytes, of which at most keep are stored in out. Fails, without
    // moving, when the frame holds fewer bytes than the count says.
    bool readText(std::string& out, std::size_t keep);
    // The same into the caller's buffer of at least keep bytes (no NUL added); kept is the stored count.
    bool readText(char* out, std::size_t keep, std::size_t& kept);

private:
    KvNetDataReader() = default;

    unsigned short m_command = 0;
    std::vector<unsigned char> m_data;
    int m_readPos = 2;
    int m_size = 0;
    bool m_valid = false;
};

} // namespace Korvane
