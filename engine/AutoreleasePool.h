// The pool that `autorelease` feeds. The Director drains it once at the end of every frame; tests may
// drain it themselves. Main thread only.
#pragma once

#include <cstddef>
#include <vector>

namespace eng {

class Ref;

class AutoreleasePool {
public:
    static AutoreleasePool& instance();

    void addObject(Ref* object);
    // Releases every pending object once; objects autoreleased while draining are released too.
    void drain();
    bool contains(const Ref* object) const;
    std::size_t size() const { return _objects.size(); }

private:
    AutoreleasePool() = default;
    std::vector<Ref*> _objects;
};

} // namespace eng
