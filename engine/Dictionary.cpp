#include "engine/Dictionary.h"

#include <tuple>
#include <utility>

namespace eng {

Dictionary* Dictionary::create() {
    Dictionary* dictionary = new Dictionary();
    dictionary->autorelease();
    return dictionary;
}

Dictionary::Dictionary(const Dictionary& other) : Ref(other), _items(other._items) {
    for (auto& item : _items)
        item.second->retain();
}

Dictionary& Dictionary::operator=(const Dictionary& other) {
    if (this == &other) return *this;
    Items copy = other._items;
    for (auto& item : copy)
        item.second->retain();
    _items.swap(copy);
    for (auto& item : copy)
        item.second->release();
    return *this;
}

Dictionary::~Dictionary() {
    removeAllObjects();
}

Ref* Dictionary::objectForKey(const std::string& key) const {
    auto found = _items.find(key);
    return found == _items.end() ? nullptr : found->second;
}

std::vector<std::string> Dictionary::keys() const {
    std::vector<std::string> result;
    result.reserve(_items.size());
    for (const auto& item : _items)
        result.push_back(item.first);
    return result;
}

void Dictionary::setObject(Ref* object, const std::string& key) {
    if (!object) {
        removeObjectForKey(key);
        return;
    }
    object->retain();
    auto found = _items.find(key);
    if (found == _items.end()) {
        _items.emplace(key, object);
        return;
    }
    Ref* old = found->second;
    found->second = object;
    old->release();
}

bool Dictionary::setObjectIfAbsent(Ref* object, const std::string& key) {
    if (!object) return false;
    if (!_items.try_emplace(key, object).second) return false;
    object->retain();
    return true;
}

bool Dictionary::setObjectIfAbsent(Ref* object, const char* key, std::size_t length) {
    if (!object) return false;
    const std::string_view wanted(key, length);
    auto at = _items.lower_bound(wanted);
    if (at != _items.end() && !_items.key_comp()(wanted, at->first)) return false;
    _items.emplace_hint(at, std::piecewise_construct, std::forward_as_tuple(key, length),
                        std::forward_as_tuple(object));
    object->retain();
    return true;
}

void Dictionary::removeObjectForKey(const std::string& key) {
    auto found = _items.find(key);
    if (found == _items.end()) return;
    Ref* old = found->second;
    _items.erase(found);
    old->release();
}

void Dictionary::removeAllObjects() {
    Items old;
    old.swap(_items);
    for (auto& item : old)
        item.second->release();
}

} // namespace eng
