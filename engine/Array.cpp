/*
 * Implements a list of counted references on top of a vector of plain pointers. Adding takes a
 * reference, except in adoptObject(), which takes over the caller's. Removing changes the list
 * first and releases afterwards, because a release can run a destructor that reaches back into
 * this array.
 */
#include "engine/Array.h"

#include "engine/ReleaseAhead.h"

#include <utility>

namespace eng {

Array* Array::create() {
    Array* array = new Array();
    array->autorelease();
    return array;
}

Array* Array::createWithCapacity(std::size_t capacity) {
    Array* array = create();
    array->_items.reserve(capacity);
    return array;
}

// Copying the vector copies only pointers, so the new array needs a reference of its own to each
// element.
Array::Array(const Array& other) : Ref(other), _items(other._items) {
    for (Ref* item : _items)
        item->retain();
}

Array& Array::operator=(const Array& other) {
    if (this == &other) return *this;
    Items copy = other._items;
    for (Ref* item : copy)
        item->retain();
    // After the swap, copy holds the former elements. The new ones were retained first, so an
    // object present in both lists cannot drop to zero in between.
    _items.swap(copy);
    for (Ref* item : copy)
        item->release();
    return *this;
}

Array::~Array() {
    removeAllObjects();
}

Ref* Array::objectAtIndex(std::size_t index) const {
    return index < _items.size() ? _items[index] : nullptr;
}

std::size_t Array::indexOfObject(const Ref* object) const {
    for (std::size_t i = 0; i < _items.size(); ++i) {
        if (_items[i] == object) return i;
    }
    return _items.size();
}

void Array::addObject(Ref* object) {
    if (!object) return;
    object->retain();
    _items.push_back(object);
}

void Array::adoptObject(Ref* object) {
    if (object) _items.push_back(object);
}

void Array::addObjectsFromArray(const Array* other) {
    if (!other) return;
    Items copy = other->_items; // other may be this array
    for (Ref* item : copy)
        addObject(item);
}

void Array::insertObject(Ref* object, std::size_t index) {
    if (!object) return;
    object->retain();
    // Clamping keeps the iterator within the vector: index 9 in an array of 3 becomes 3, the end.
    if (index > _items.size()) index = _items.size();
    _items.insert(_items.begin() + static_cast<std::ptrdiff_t>(index), object);
}

void Array::replaceObjectAtIndex(std::size_t index, Ref* object) {
    if (!object || index >= _items.size()) return;
    // Retaining before the release below matters when the same object is put back in its own slot:
    // its count could otherwise reach zero.
    object->retain();
    Ref* old = _items[index];
    _items[index] = object;
    old->release();
}

void Array::removeObject(Ref* object) {
    // For an absent object the index equals the count, which removeObjectAtIndex() ignores.
    removeObjectAtIndex(indexOfObject(object));
}

void Array::removeObjectAtIndex(std::size_t index) {
    if (index >= _items.size()) return;
    Ref* old = _items[index];
    _items.erase(_items.begin() + static_cast<std::ptrdiff_t>(index));
    old->release();
}

void Array::removeLastObject() {
    if (!_items.empty()) removeObjectAtIndex(_items.size() - 1);
}

void Array::removeAllObjects() {
    // Release after clearing: a destructor run here may look at this array.
    Items old;
    old.swap(_items);
    releaseAhead(old.size(), [&](std::size_t i) { return old[i]; });
}

void Array::exchangeObjectsAtIndex(std::size_t a, std::size_t b) {
    if (a >= _items.size() || b >= _items.size()) return;
    std::swap(_items[a], _items[b]);
}

} // namespace eng
