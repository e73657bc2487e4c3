// A keyed table of calls that a higher layer fills for a lower one, so that the lower one never names a
// screen above it (the folders' seams files fill them, src/app/KvWiring.cpp calls those). Installing under
// a key replaces what was there; calling a key that nobody filled logs once for that key and does nothing.
// Main thread only.
#pragma once

#include "engine/Log.h"

#include <cstddef>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace Korvane {

template <typename Key, typename Signature> class KvSeamRegistry;

template <typename Key, typename R, typename... Args> class KvSeamRegistry<Key, R(Args...)> {
public:
    using Entry = std::function<R(Args...)>;

    explicit KvSeamRegistry(const char* name) : m_name(name) {}

    void install(const Key& key, Entry entry) {
        if (!entry) return remove(key);
        m_entries[key] = std::move(entry);
        m_reported.erase(key);
    }
    void remove(const Key& key) { m_entries.erase(key); }
    void clear() {
        m_entries.clear();
        m_reported.clear();
    }

    bool contains(const Key& key) const { return m_entries.count(key) != 0; }
    std::size_t size() const { return m_entries.size(); }
    bool empty() const { return m_entries.empty(); }
    const char* name() const { return m_name; }
    std::vector<Key> keys() const {
        std::vector<Key> out;
        for (const auto& entry : m_entries)
            out.push_back(entry.first);
        return out;
    }

    // The entry's result, or a default R when nothing is installed under the key.
    R call(const Key& key, Args... args) {
        auto found = m_entries.find(key);
        if (found == m_entries.end()) {
            if (m_reported.insert(key).second)
                eng::logWarning("KvSeamRegistry", "%s: nothing installed for %s", m_name, text(key).c_str());
            return R();
        }
        // A copy: the entry may replace itself while it runs.
        Entry entry = found->second;
        return entry(std::forward<Args>(args)...);
    }

    // Every entry in key order, on a snapshot, so entries may change the table while they run.
    void callAll(Args... args) {
        std::vector<Entry> snapshot;
        for (const auto& entry : m_entries)
            snapshot.push_back(entry.second);
        for (auto& entry : snapshot)
            entry(args...);
    }

private:
    static std::string text(const std::string& key) { return "\"" + key + "\""; }
    template <typename K> static std::string text(const K& key) {
        return std::to_string(static_cast<long long>(key));
    }

    const char* m_name = "";
    std::map<Key, Entry> m_entries;
    std::set<Key> m_reported;
};

} // namespace Korvane
