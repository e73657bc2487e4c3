#include "engine/Dictionary.h"

#include "engine/ReleaseAhead.h"

#include <algorithm>
#include <cstring>
#include <tuple>

namespace eng {

namespace {

std::string_view keyOf(const Dictionary::Member& member) {
    return {member.key, member.length};
}

// The key's first eight bytes as a number that orders as the bytes do (missing bytes as zero): two
// keys whose numbers differ are in that order; equal numbers leave it to the full compare.
std::uint64_t prefixOf(const Dictionary::Member& member) {
    std::uint64_t word = 0;
    std::memcpy(&word, member.key, member.length < 8 ? member.length : 8);
    return __builtin_bswap64(word);
}

// Most keys are a few bytes long, where a plain loop costs less than the library call.
inline bool sameBytes(const char* a, const char* b, std::size_t n) {
    if (n > 16) return std::memcmp(a, b, n) == 0;
    for (std::size_t i = 0; i < n; ++i) {
        if (a[i] != b[i]) return false;
    }
    return true;
}

constexpr std::size_t kInsertionSortLimit = 32;

// The key order of an object read lately: the objects of one list mostly hold the same keys in the
// same order, and then take the order found for the first without a sort.
struct Shape {
    std::size_t count = 0;
    // The keys in the order given, one after the other.
    std::string keys;
    std::uint32_t lengths[kInsertionSortLimit] = {};
    // The given index of each member in sorted order.
    std::uint8_t order[kInsertionSortLimit] = {};

    bool matches(const Dictionary::Member* members, std::size_t n) const {
        if (n != count) return false;
        const char* key = keys.data();
        for (std::size_t i = 0; i < n; ++i) {
            if (members[i].length != lengths[i] || !sameBytes(members[i].key, key, lengths[i])) return false;
            key += lengths[i];
        }
        return true;
    }
    void take(const Dictionary::Member* members, std::size_t n, const std::uint8_t* sorted) {
        count = n;
        keys.clear();
        for (std::size_t i = 0; i < n; ++i) {
            keys.append(members[i].key, members[i].length);
            lengths[i] = members[i].length;
            order[i] = sorted[i];
        }
    }
};

constexpr std::size_t kShapes = 4;

struct Shapes {
    Shape shapes[kShapes];
    std::size_t next = 0;
};

Shapes& shapes() {
    thread_local Shapes kept;
    return kept;
}

// The sorted order of the members by key, as indexes into members, the order of members whose keys
// are equal kept, so the earliest comes first; null when members are in that order already (a
// longer run is sorted in place). order has room for kInsertionSortLimit indexes.
const std::uint8_t* sortedOrder(Dictionary::Member* members, std::size_t count, std::uint8_t* order) {
    const DictionaryKeyOrder less;
    if (count > kInsertionSortLimit) {
        std::stable_sort(members, members + count,
                         [&less](const Dictionary::Member& a, const Dictionary::Member& b) {
                             return less(keyOf(a), keyOf(b));
                         });
        return nullptr;
    }
    if (count < 2) return nullptr;
    Shapes& kept = shapes();
    for (const Shape& shape : kept.shapes) {
        if (shape.matches(members, count)) return shape.order;
    }
    // Most objects hold a few members, where an insertion sort on the keys' first bytes costs less
    // than the library's sort.
    struct Sorted {
        std::uint64_t prefix;
        std::uint32_t index;
    };
    Sorted sorted[kInsertionSortLimit];
    const auto before = [&](const Sorted& a, const Sorted& b) {
        if (a.prefix != b.prefix) return a.prefix < b.prefix;
        return less(keyOf(members[a.index]), keyOf(members[b.index]));
    };
    for (std::size_t i = 0; i < count; ++i) {
        const Sorted moving{prefixOf(members[i]), static_cast<std::uint32_t>(i)};
        std::size_t j = i;
        while (j > 0 && before(moving, sorted[j - 1])) {
            sorted[j] = sorted[j - 1];
            --j;
        }
        sorted[j] = moving;
    }
    for (std::size_t i = 0; i < count; ++i)
        order[i] = static_cast<std::uint8_t>(sorted[i].index);
    kept.shapes[kept.next].take(members, count, order);
    kept.next = (kept.next + 1) % kShapes;
    return order;
}

} // namespace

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

Dictionary::Items::iterator Dictionary::lowerBound(std::string_view key) {
    return std::lower_bound(_items.begin(), _items.end(), key, [](const Item& item, std::string_view wanted) {
        return DictionaryKeyOrder()(item.first, wanted);
    });
}

Dictionary::Items::const_iterator Dictionary::lowerBound(std::string_view key) const {
    return std::lower_bound(_items.begin(), _items.end(), key, [](const Item& item, std::string_view wanted) {
        return DictionaryKeyOrder()(item.first, wanted);
    });
}

Ref* Dictionary::objectForKey(const char* key) const {
    return key ? objectForKey(std::string_view(key)) : nullptr;
}

Ref* Dictionary::objectForKey(std::string_view key) const {
    const auto found = lowerBound(key);
    return found != _items.end() && found->first == key ? found->second : nullptr;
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
    const auto at = lowerBound(key);
    if (at == _items.end() || at->first != key) {
        _items.emplace(at, key, object);
        return;
    }
    Ref* old = at->second;
    at->second = object;
    old->release();
}

bool Dictionary::setObjectIfAbsent(Ref* object, const std::string& key) {
    return setObjectIfAbsent(object, key.data(), key.size());
}

bool Dictionary::setObjectIfAbsent(Ref* object, const char* key, std::size_t length) {
    if (!object) return false;
    const std::string_view wanted(key, length);
    const auto at = lowerBound(wanted);
    if (at != _items.end() && at->first == wanted) return false;
    _items.emplace(at, std::string(key, length), object);
    object->retain();
    return true;
}

void Dictionary::adoptMembers(Member* members, std::size_t count) {
    if (!_items.empty()) {
        // Not the reader's one fill: each member goes in as any other would.
        for (std::size_t i = 0; i < count; ++i) {
            setObjectIfAbsent(members[i].value, members[i].key, members[i].length);
            members[i].value->release();
        }
        return;
    }
    std::uint8_t buffer[kInsertionSortLimit];
    const std::uint8_t* order = sortedOrder(members, count, buffer);
    _items.reserve(count);
    const Member* previous = nullptr;
    for (std::size_t i = 0; i < count; ++i) {
        const Member& member = members[order ? order[i] : i];
        if (previous && keyOf(member) == keyOf(*previous)) {
            member.value->release();
            continue;
        }
        previous = &member;
        _items.emplace_back(std::piecewise_construct, std::forward_as_tuple(member.key, member.length),
                            std::forward_as_tuple(member.value));
    }
}

void Dictionary::removeObjectForKey(const std::string& key) {
    const auto found = lowerBound(key);
    if (found == _items.end() || found->first != key) return;
    Ref* old = found->second;
    _items.erase(found);
    old->release();
}

void Dictionary::removeAllObjects() {
    // Release after clearing: a destructor run here may look at this dictionary.
    Items old;
    old.swap(_items);
    releaseAhead(old.size(), [&](std::size_t i) { return old[i].second; });
}

} // namespace eng
