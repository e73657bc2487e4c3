// Freed blocks of one size kept for reuse by the thread that frees them, up to a bound; past it they
// go back to the heap. Short-lived objects made by the thousand (parsed texts, dictionary entries)
// then cost no heap call in steady state. Under AddressSanitizer nothing is kept, so a use after
// free is still reported.
#pragma once

#include <cstddef>
#include <new>

namespace eng {

#if defined(__SANITIZE_ADDRESS__)
constexpr std::size_t kBlockCacheLimit = 0;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr std::size_t kBlockCacheLimit = 0;
#else
constexpr std::size_t kBlockCacheLimit = 16384;
#endif
#else
constexpr std::size_t kBlockCacheLimit = 16384;
#endif

template <std::size_t Size, std::size_t Limit = kBlockCacheLimit> class BlockCache {
public:
    static void* take() {
        if (gone()) return ::operator new(Size);
        List& list = cache();
        if (Node* node = list.head) {
            list.head = node->next;
            --list.count;
            return node;
        }
        return ::operator new(Size);
    }

    static void give(void* block) {
        if (!block) return;
        if (gone()) {
            ::operator delete(block);
            return;
        }
        List& list = cache();
        if (list.count >= (kBlockCacheLimit == 0 ? 0 : Limit)) {
            ::operator delete(block);
            return;
        }
        auto* node = static_cast<Node*>(block);
        node->next = list.head;
        list.head = node;
        ++list.count;
    }

private:
    static_assert(Size >= sizeof(void*), "a block holds the link while it waits");
    struct Node {
        Node* next = nullptr;
    };
    struct List {
        Node* head = nullptr;
        std::size_t count = 0;
        ~List() {
            while (head) {
                Node* next = head->next;
                ::operator delete(head);
                head = next;
            }
            // Objects freed later in this thread's shut-down (static objects at exit) skip the cache.
            gone() = true;
        }
    };
    // Never destroyed, so it can still be read after the cache is.
    static bool& gone() {
        thread_local bool flag = false;
        return flag;
    }
    static List& cache() {
        thread_local List list;
        return list;
    }
};

// A standard allocator whose single-object allocations (tree and list nodes) go through the cache,
// which keeps up to Limit spare blocks.
template <typename T, std::size_t Limit = kBlockCacheLimit> struct CachedAllocator {
    using value_type = T;
    template <typename U> struct rebind { using other = CachedAllocator<U, Limit>; };
    CachedAllocator() = default;
    template <typename U> CachedAllocator(const CachedAllocator<U, Limit>&) {}

    T* allocate(std::size_t n) {
        if (n == 1) return static_cast<T*>(BlockCache<sizeof(T), Limit>::take());
        return static_cast<T*>(::operator new(n * sizeof(T)));
    }
    void deallocate(T* p, std::size_t n) {
        if (n == 1) {
            BlockCache<sizeof(T), Limit>::give(p);
            return;
        }
        ::operator delete(p);
    }
    template <typename U> bool operator==(const CachedAllocator<U, Limit>&) const { return true; }
    template <typename U> bool operator!=(const CachedAllocator<U, Limit>&) const { return false; }
};

} // namespace eng
