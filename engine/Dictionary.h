// A dictionary from string keys to engine objects. It retains every value it holds. Keys are kept
// in ascending byte order, so walking `keys()` gives the same order on every run. Main thread only.
#pragma once

#include "engine/BlockCache.h"
#include "engine/Ref.h"

#include <cstddef>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

// Ascending byte order, as std::less gives it. The first bytes are compared before the library
// compare is called: the keys of one object mostly differ there.
struct DictionaryKeyOrder {
    // Keys can be looked up by a view of their bytes, without a string made for the search.
    using is_transparent = void;
    bool operator()(std::string_view a, std::string_view b) const {
        if (!a.empty() && !b.empty() && a[0] != b[0])
            return static_cast<unsigned char>(a[0]) < static_cast<unsigned char>(b[0]);
        return a < b;
    }
};

class Dictionary : public Ref {
public:
    // A large reply read in full holds tens of thousands of tree nodes until the pool drains: their
    // cache has room for that many.
    static constexpr std::size_t kSpareNodes = 65536;
    using Items = std::map<std::string, Ref*, DictionaryKeyOrder,
                           CachedAllocator<std::pair<const std::string, Ref*>, kSpareNodes>>;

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
    // Null when the key is absent.
    Ref* objectForKey(const std::string& key) const;
    bool containsKey(const std::string& key) const { return _items.count(key) != 0; }
    std::vector<std::string> keys() const;

    // Replaces any value held under the key; a null object removes the key.
    void setObject(Ref* object, const std::string& key);
    // Keeps the value already held under the key; true when the object went in.
    bool setObjectIfAbsent(Ref* object, const std::string& key);
    // The same with the key's bytes, which must be there; the key is copied only when it goes in.
    bool setObjectIfAbsent(Ref* object, const char* key, std::size_t length);
    void removeObjectForKey(const std::string& key);
    void removeAllObjects();

    Items::const_iterator begin() const { return _items.begin(); }
    Items::const_iterator end() const { return _items.end(); }

private:
    Items _items;
};

} // namespace eng
