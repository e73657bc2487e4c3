// A dictionary from string keys to engine objects. It owns one reference to every value it holds.
// Keys are kept in ascending byte order, so walking it or `keys()` gives the same order on every run.
// Held flat, sorted: most are filled once, whole, by a reader, and then only looked up. Main thread only.
#pragma once

#include "engine/BlockCache.h"
#include "engine/Ref.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace eng {

// Ascending byte order, as std::less gives it. The first bytes are compared before the library
// compare is called: the keys of one object mostly differ there.
struct DictionaryKeyOrder {
    bool operator()(std::string_view a, std::string_view b) const {
        if (!a.empty() && !b.empty() && a[0] != b[0])
            return static_cast<unsigned char>(a[0]) < static_cast<unsigned char>(b[0]);
        return a < b;
    }
};

class Dictionary : public Ref {
public:
    using Item = std::pair<std::string, Ref*>;
    using Items = std::vector<Item, RunAllocator<Item>>;

    // One member handed to `adoptMembers`: the key's bytes (read during the call only) and a value
    // whose one reference passes to the dictionary.
    struct Member {
        const char* key = nullptr;
        std::uint32_t length = 0;
        Ref* value = nullptr;
    };

    static Dictionary* create();

    Dictionary() = default;
    Dictionary(const Dictionary& other);
    Dictionary& operator=(const Dictionary& other);
    ~Dictionary() override;

    // Made and dropped by the thousand per parsed reply: their blocks are recycled.
    static void* operator new(std::size_t size) {
        return size == sizeof(Dictionary) ? BlockCache<sizeof(Dictionary)>::take() : ::operator new(size);
    }
    static void operator delete(void* block, std::size_t size) {
        if (size == sizeof(Dictionary))
            BlockCache<sizeof(Dictionary)>::give(block);
        else
            ::operator delete(block);
    }

    std::size_t count() const { return _items.size(); }
    // Null when the key is absent (a null key is absent).
    Ref* objectForKey(const char* key) const;
    Ref* objectForKey(std::string_view key) const;
    bool containsKey(const char* key) const { return objectForKey(key) != nullptr; }
    bool containsKey(std::string_view key) const { return objectForKey(key) != nullptr; }
    std::vector<std::string> keys() const;

    // Replaces any value held under the key; a null object removes the key.
    void setObject(Ref* object, const std::string& key);
    // Keeps the value already held under the key; true when the object went in.
    bool setObjectIfAbsent(Ref* object, const std::string& key);
    // The same with the key's bytes, which must be there; the key is copied only when it goes in.
    bool setObjectIfAbsent(Ref* object, const char* key, std::size_t length);
    // Takes count members in any order: where a key repeats (or is held already) the earliest value
    // stays and the others are released. Fastest into an empty dictionary. Members may be reordered.
    void adoptMembers(Member* members, std::size_t count);
    void removeObjectForKey(const std::string& key);
    void removeAllObjects();

    Items::const_iterator begin() const { return _items.begin(); }
    Items::const_iterator end() const { return _items.end(); }

private:
    // The first item whose key is not below key.
    Items::iterator lowerBound(std::string_view key);
    Items::const_iterator lowerBound(std::string_view key) const;

    Items _items;
};

} // namespace eng
