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
        Spares& spares = cache();
        if (spares.count == 0) return ::operator new(Size);
        // The blocks taken next were freed long ago and have mostly left the cache: the one taken
        // a few calls from now is asked for already, so a run of takes does not wait on each.
        if (spares.count > kTakeAhead) __builtin_prefetch(spares.blocks[spares.count - 1 - kTakeAhead], 1);
        return spares.blocks[--spares.count];
    }

    static void give(void* block) {
        if (!block) return;
        if (gone()) {
            ::operator delete(block);
            return;
        }
        Spares& spares = cache();
        if (spares.count >= (kBlockCacheLimit == 0 ? 0 : Limit)) {
            ::operator delete(block);
            return;
        }
        if (spares.count == spares.capacity) spares.grow();
        spares.blocks[spares.count++] = block;
    }

private:
    static constexpr std::size_t kTakeAhead = 8;
    // The spare blocks' addresses in a list of their own, not linked through the blocks: taking one
    // then waits on no read of a block that has long left the cache.
    struct Spares {
        void** blocks = nullptr;
        std::size_t count = 0;
        std::size_t capacity = 0;
        void grow() {
            const std::size_t wider = capacity == 0 ? 256 : capacity * 2;
            auto** list = static_cast<void**>(::operator new(wider * sizeof(void*)));
            for (std::size_t i = 0; i < count; ++i)
                list[i] = blocks[i];
            ::operator delete(blocks);
            blocks = list;
            capacity = wider;
        }
        ~Spares() {
            for (std::size_t i = 0; i < count; ++i)
                ::operator delete(blocks[i]);
            ::operator delete(blocks);
            // Objects freed later in this thread's shut-down (static objects at exit) skip the cache.
            gone() = true;
        }
    };
    // Never destroyed, so it can still be read after the cache is.
    static bool& gone() {
        thread_local bool flag = false;
        return flag;
    }
    static Spares& cache() {
        thread_local Spares spares;
        return spares;
    }
};

// A standard allocator for the storage of short runs (small vectors): a run of up to kLongestRun
// elements is rounded up to a power of two and its block goes through that size's cache, which keeps
// up to about kRunCacheBytes of them (and never more blocks than any cache); longer runs go to the heap.
template <typename T> struct RunAllocator {
    using value_type = T;
    static constexpr std::size_t kLongestRun = 32;
    static constexpr std::size_t kRunCacheBytes = 4u << 20;

    RunAllocator() = default;
    template <typename U> RunAllocator(const RunAllocator<U>&) {}

    T* allocate(std::size_t n) {
        switch (roundedRun(n)) {
        case 1:
            return take<1>();
        case 2:
            return take<2>();
        case 4:
            return take<4>();
        case 8:
            return take<8>();
        case 16:
            return take<16>();
        case 32:
            return take<32>();
        default:
            return static_cast<T*>(::operator new(n * sizeof(T)));
        }
    }
    void deallocate(T* p, std::size_t n) {
        switch (roundedRun(n)) {
        case 1:
            return give<1>(p);
        case 2:
            return give<2>(p);
        case 4:
            return give<4>(p);
        case 8:
            return give<8>(p);
        case 16:
            return give<16>(p);
        case 32:
            return give<32>(p);
        default:
            ::operator delete(p);
        }
    }
    template <typename U> bool operator==(const RunAllocator<U>&) const { return true; }
    template <typename U> bool operator!=(const RunAllocator<U>&) const { return false; }

private:
    // The power of two at or above n, or 0 past the longest cached run.
    static std::size_t roundedRun(std::size_t n) {
        if (n == 0 || n > kLongestRun) return 0;
        std::size_t run = 1;
        while (run < n)
            run *= 2;
        return run;
    }
    static constexpr std::size_t spareBlocks(std::size_t bytes) {
        return kRunCacheBytes / bytes < kBlockCacheLimit ? kRunCacheBytes / bytes : kBlockCacheLimit;
    }
    template <std::size_t Run> using Cache = BlockCache<Run * sizeof(T), spareBlocks(Run * sizeof(T))>;
    template <std::size_t Run> static T* take() { return static_cast<T*>(Cache<Run>::take()); }
    template <std::size_t Run> static void give(T* p) { Cache<Run>::give(p); }
};

} // namespace eng
