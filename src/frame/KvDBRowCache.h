// Rows of one configuration query, by key, read on first use and kept for the life of the cache
// together with the keys the database has no row for: each key costs one query however often
// replies name it, as the static tables are read on first use and kept. A key asked while the
// database cannot be read is not remembered. Rows are owned here and keep their address.
// Main thread only.
#pragma once

#include <map>
#include <memory>
#include <utility>

namespace Korvane {

template <typename Key, typename Row> class KvDBRowCache {
public:
    // What reading one key found.
    enum class Read { Found, Missing, Unavailable };

    bool knows(const Key& key) const { return m_rows.count(key) != 0; }
    // The kept row; null for a key without a row and for one not read yet.
    Row* find(const Key& key) const {
        auto at = m_rows.find(key);
        return at == m_rows.end() ? nullptr : at->second.get();
    }
    // Keeps row (null: the database has none) as the key's answer, replacing any before.
    Row* keep(const Key& key, std::unique_ptr<Row> row) {
        Row* kept = row.get();
        m_rows[key] = std::move(row);
        return kept;
    }
    // The row of key; the first time read(row) fills a new row and says what it found.
    template <typename ReadRow> Row* get(const Key& key, ReadRow read) {
        auto at = m_rows.find(key);
        if (at != m_rows.end()) return at->second.get();
        auto row = std::make_unique<Row>();
        const Read found = read(*row);
        if (found == Read::Unavailable) return nullptr;
        return keep(key, found == Read::Found ? std::move(row) : nullptr);
    }
    std::size_t size() const { return m_rows.size(); }
    void clear() { m_rows.clear(); }

private:
    std::map<Key, std::unique_ptr<Row>> m_rows;
};

} // namespace Korvane
