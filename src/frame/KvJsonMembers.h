// The members of one object as the JSON reader finds them, gathered for one sorted fill of its
// dictionary: a repeated key keeps its first value, and no input costs a shift of the members already
// in. Each value's one reference passes to the dictionary. Reused from object to object; main thread.
#pragma once

#include "frame/KvString.h"

#include "engine/Dictionary.h"

#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>
#include <vector>

namespace Korvane {

class KvJsonMembers {
public:
    // key's bytes must stay where they are until the fill.
    void add(const char* key, std::size_t length, KvString* value) {
        m_members.push_back({key, static_cast<std::uint32_t>(length), value});
    }
    // A key made for this member (escapes given back): its room is kept here until the fill.
    std::string& keyRoom() {
        if (m_keyCount == m_keys.size()) m_keys.emplace_back();
        std::string& room = m_keys[m_keyCount++];
        room.clear();
        return room;
    }
    void addWithKeyRoom(const std::string& room, KvString* value) { add(room.data(), room.size(), value); }

    void fill(eng::Dictionary* out) {
        out->adoptMembers(m_members.data(), m_members.size());
        m_members.clear();
        m_keyCount = 0;
    }

    // The thread's gathering room.
    static KvJsonMembers& scratch() {
        thread_local KvJsonMembers members;
        return members;
    }

private:
    std::vector<eng::Dictionary::Member> m_members;
    // A deque keeps each key's bytes in place while more are added.
    std::deque<std::string> m_keys;
    std::size_t m_keyCount = 0;
};

} // namespace Korvane
