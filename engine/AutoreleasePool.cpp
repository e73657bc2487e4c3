#include "engine/AutoreleasePool.h"

#include "engine/Ref.h"

#include <algorithm>

namespace eng {

AutoreleasePool& AutoreleasePool::instance() {
    static AutoreleasePool pool;
    return pool;
}

void AutoreleasePool::addObject(Ref* object) {
    if (object) _objects.push_back(object);
}

void AutoreleasePool::drain() {
    // A destructor may autorelease more objects; keep going until nothing is pending.
    while (!_objects.empty()) {
        std::vector<Ref*> batch;
        batch.swap(_objects);
        // Objects pending since early in the frame have mostly left the cache: each is asked for a
        // few releases ahead, so their loads overlap instead of waiting one after the other.
        constexpr std::size_t kAhead = 8;
        const std::size_t count = batch.size();
        for (std::size_t i = 0; i < count && i < kAhead; ++i)
            __builtin_prefetch(batch[i], 1);
        for (std::size_t i = 0; i < count; ++i) {
            if (i + kAhead < count) __builtin_prefetch(batch[i + kAhead], 1);
            batch[i]->release();
        }
        // The emptied room goes back, so the next frame's objects go in without a heap call.
        if (_objects.empty()) {
            batch.clear();
            _objects.swap(batch);
        }
    }
}

bool AutoreleasePool::contains(const Ref* object) const {
    return std::find(_objects.begin(), _objects.end(), object) != _objects.end();
}

} // namespace eng
