// The mutex-guarded FIFO of engine objects shared by the two packet queues. Every operation, the
// emptiness test included, runs under the queue's mutex. Reference counts are not atomic, so a worker
// thread hands its own reference over with putOwned and never retains or releases an item itself.
#pragma once

#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>

namespace Korvane {

template <typename T> class DqQueue {
public:
    DqQueue() = default;
    DqQueue(const DqQueue&) = delete;
    DqQueue& operator=(const DqQueue&) = delete;
    ~DqQueue() { clear(); }

    void init() {}
    void destroy() { clear(); }

    // Appends and takes a reference (main thread).
    void put(T* item) {
        if (!item) return;
        item->retain();
        std::lock_guard<std::mutex> lock(m_mutex);
        m_items.push_back(item);
    }
    // Appends and takes over the caller's reference (any thread).
    void putOwned(T* item) {
        if (!item) return;
        std::lock_guard<std::mutex> lock(m_mutex);
        m_items.push_back(item);
    }
    // The first item, whose reference passes to the caller; null when empty, never waits.
    T* get() {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_items.empty()) return nullptr;
        T* item = m_items.front();
        m_items.pop_front();
        return item;
    }
    // Drops every item; the caller's thread does the releasing.
    void clear() {
        std::deque<T*> items;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            items.swap(m_items);
        }
        for (T* item : items)
            item->release();
    }
    bool empty() const {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_items.empty();
    }
    std::size_t size() const {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_items.size();
    }

protected:
    T* takeFirst(const std::function<bool(const T*)>& match) {
        std::lock_guard<std::mutex> lock(m_mutex);
        for (auto it = m_items.begin(); it != m_items.end(); ++it) {
            if (!match(*it)) continue;
            T* item = *it;
            m_items.erase(it);
            return item;
        }
        return nullptr;
    }
    bool any(const std::function<bool(const T*)>& match) const {
        std::lock_guard<std::mutex> lock(m_mutex);
        for (const T* item : m_items)
            if (match(item)) return true;
        return false;
    }

private:
    mutable std::mutex m_mutex;
    std::deque<T*> m_items;
};

} // namespace Korvane
