// An ordered array of engine objects. It retains every element while it holds it and releases it on
// removal or destruction. Out-of-range reads return null rather than failing. Main thread only.
#pragma once

#include "engine/BlockCache.h"
#include "engine/Ref.h"

#include <cstddef>
#include <vector>

namespace eng {

class Array : public Ref {
public:
    static Array* create();
    static Array* createWithCapacity(std::size_t capacity);

    Array() = default;
    Array(const Array& other);
    Array& operator=(const Array& other);
    ~Array() override;

    // Made and dropped by the thousand per parsed reply: their blocks are recycled.
    static void* operator new(std::size_t size) {
        return size == sizeof(Array) ? BlockCache<sizeof(Array)>::take() : ::operator new(size);
    }
    static void operator delete(void* block, std::size_t size) {
        if (size == sizeof(Array))
            BlockCache<sizeof(Array)>::give(block);
        else
            ::operator delete(block);
    }

    std::size_t count() const { return _items.size(); }
    bool empty() const { return _items.empty(); }
    Ref* objectAtIndex(std::size_t index) const;
    Ref* lastObject() const { return _items.empty() ? nullptr : _items.back(); }
    // The index of the object, or count() when absent.
    std::size_t indexOfObject(const Ref* object) const;
    bool containsObject(const Ref* object) const { return indexOfObject(object) < _items.size(); }

    void addObject(Ref* object);
    // Appends an object whose one reference passes to the array (no retain).
    void adoptObject(Ref* object);
    void addObjectsFromArray(const Array* other);
    // An index past the end appends.
    void insertObject(Ref* object, std::size_t index);
    void replaceObjectAtIndex(std::size_t index, Ref* object);
    // Removes the first occurrence only.
    void removeObject(Ref* object);
    void removeObjectAtIndex(std::size_t index);
    void removeLastObject();
    void removeAllObjects();
    void exchangeObjectsAtIndex(std::size_t a, std::size_t b);

    using Items = std::vector<Ref*, RunAllocator<Ref*>>;
    Items::const_iterator begin() const { return _items.begin(); }
    Items::const_iterator end() const { return _items.end(); }

private:
    Items _items;
};

} // namespace eng
