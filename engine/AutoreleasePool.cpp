#include "engine/AutoreleasePool.h"

#include "engine/Ref.h"
#include "engine/ReleaseAhead.h"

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
        releaseAhead(batch.size(), [&](std::size_t i) { return batch[i]; });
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
