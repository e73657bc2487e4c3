// The element texts of one array read (what the reader's array would hold as KvString), kept in a
// list that the next read into it reuses: after a few reads it costs no heap call. For decoders
// that read many small arrays and keep only numbers and texts. Main thread, owned by the caller.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace Korvane {

class KvJsonTexts {
public:
    std::size_t size() const { return m_count; }
    bool empty() const { return m_count == 0; }
    // An element past the end reads as an empty text.
    const char* text(std::size_t index) const { return index < m_count ? m_items[index].c_str() : ""; }

    void clear() { m_count = 0; }
    // A slot for the next element, emptied, its room kept.
    std::string& append() {
        if (m_count == m_items.size()) m_items.emplace_back();
        std::string& slot = m_items[m_count++];
        slot.clear();
        return slot;
    }

private:
    std::vector<std::string> m_items;
    std::size_t m_count = 0;
};

} // namespace Korvane
