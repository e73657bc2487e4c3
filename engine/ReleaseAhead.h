// Releases a run of objects made long before, which have mostly left the cache: each is asked for a
// few releases ahead, so their loads overlap instead of waiting one after the other. The one home of
// that loop for the containers and the autorelease pool. Any thread that owns the objects.
#pragma once

#include "engine/Ref.h"

#include <cstddef>

namespace eng {

// at(i) gives the i-th object of count.
template <typename At> void releaseAhead(std::size_t count, At at) {
    constexpr std::size_t kAhead = 8;
    for (std::size_t i = 0; i < count && i < kAhead; ++i)
        __builtin_prefetch(at(i), 1);
    for (std::size_t i = 0; i < count; ++i) {
        if (i + kAhead < count) __builtin_prefetch(at(i + kAhead), 1);
        at(i)->release();
    }
}

} // namespace eng
