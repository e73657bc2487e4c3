// A base for objects that a frame walks by the thousand (nodes, actions): each starts on a cache line,
// so the fields a frame reads, kept first in those classes, cost the same few lines whatever place the
// heap hands out. Objects come from and go back to the aligned global allocator.
#pragma once

#include <cstddef>
#include <new>

namespace eng {

constexpr std::size_t kCacheLine = 64;

struct LineAligned {
    static void* operator new(std::size_t size) { return ::operator new(size, std::align_val_t(kCacheLine)); }
    static void operator delete(void* block) { ::operator delete(block, std::align_val_t(kCacheLine)); }
};

} // namespace eng
