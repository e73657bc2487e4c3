/*
 * Checks reference counting as seen through object lifetimes. Each test hands probe objects to an
 * autorelease pool, an array or a dictionary, and the probes add to a local death counter when
 * destroyed, so a missing or surplus release shows up as a wrong count. Containers either retain
 * what they are given, leaving the creator's reference to be released by the test, or adopt it,
 * taking that reference over. The counter is a local of the test, so its probes must die before
 * the test returns.
 */
#include "engine/Ref.h"
#include "engine/Array.h"
#include "engine/AutoreleasePool.h"
#include "engine/Dictionary.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

struct Probe : eng::Ref {
    // The counter is borrowed and must outlive the probe, because the destructor writes through
    // it.
    explicit Probe(int* deaths) : deaths(deaths) {}
    ~Probe() override { ++*deaths; }
    int* deaths = nullptr;
};

// A destructor that autoreleases another object: the drain must release that one too.
struct Chain : eng::Ref {
    // Takes over the creator's reference to next without retaining it; the destructor hands that
    // reference to the pool.
    explicit Chain(eng::Ref* next) : next(next) {}
    ~Chain() override {
        if (next) next->autorelease();
    }
    eng::Ref* next = nullptr;
};

TEST(Ref, AutoreleasedObjectDiesAtDrainUnlessRetained) {
    int deaths = 0;
    auto* kept = new Probe(&deaths);
    auto* dropped = new Probe(&deaths);
    kept->autorelease();
    dropped->autorelease();
    // The count goes to 2 before the drain, so the pool's release brings it to 1 and the object
    // survives; the other probe goes from 1 to 0 and dies.
    kept->retain();
    EXPECT_TRUE(eng::AutoreleasePool::instance().contains(kept));
    eng::AutoreleasePool::instance().drain();
    EXPECT_EQ(deaths, 1);
    EXPECT_EQ(kept->getReferenceCount(), 1u);
    kept->release();
    EXPECT_EQ(deaths, 2);
}

TEST(Ref, DrainReleasesObjectsAutoreleasedWhileDraining) {
    int deaths = 0;
    auto* inner = new Probe(&deaths);
    (new Chain(inner))->autorelease();
    // Destroying the outer object puts inner into the pool in mid-drain. A drain that walked only
    // the entries present at the start would leave inner alive and the pool at size 1.
    eng::AutoreleasePool::instance().drain();
    EXPECT_EQ(deaths, 1);
    EXPECT_EQ(eng::AutoreleasePool::instance().size(), 0u);
}

TEST(Array, RetainsElementsAndReleasesOnRemoval) {
    int deaths = 0;
    auto* array = new eng::Array();
    auto* a = new Probe(&deaths);
    auto* b = new Probe(&deaths);
    array->addObject(a);
    // Inserting at 0 shifts the earlier element up, which is why a is later found at index 1.
    array->insertObject(b, 0);
    // Giving up the creator's references leaves the array as sole owner, so removal alone must
    // destroy b and the array's own end must destroy a.
    a->release();
    b->release();
    EXPECT_EQ(deaths, 0);
    EXPECT_EQ(array->objectAtIndex(0), b);
    EXPECT_EQ(array->objectAtIndex(5), nullptr);
    EXPECT_EQ(array->indexOfObject(a), 1u);
    array->removeObject(b);
    EXPECT_EQ(deaths, 1);
    array->release();
    EXPECT_EQ(deaths, 2);
}

TEST(Dictionary, ReplacesReleasesAndKeepsKeysOrdered) {
    int deaths = 0;
    auto* dict = new eng::Dictionary();
    auto* first = new Probe(&deaths);
    auto* second = new Probe(&deaths);
    dict->setObject(first, "zeta");
    dict->setObject(first, "alpha");
    // By now first has three references: the creator's and one for each key. Replacing "zeta"
    // drops one and the release below another, so only "alpha" keeps it alive until that key is
    // removed.
    dict->setObject(second, "zeta");
    first->release();
    second->release();
    EXPECT_EQ(dict->keys(), (std::vector<std::string>{"alpha", "zeta"}));
    EXPECT_EQ(dict->objectForKey("zeta"), second);
    EXPECT_EQ(dict->objectForKey("missing"), nullptr);
    dict->removeObjectForKey("alpha");
    EXPECT_EQ(deaths, 1);
    dict->release();
    EXPECT_EQ(deaths, 2);
}

// Keys walk in ascending byte order whatever their first bytes (empty, shared, prefixes, bytes above
// 0x7F); a key given by its bytes goes in only when absent, and only then is its object retained.
TEST(Dictionary, KeysInByteOrderAndAbsentOnlyInsertByBytes) {
    int deaths = 0;
    auto* dict = new eng::Dictionary();
    auto* first = new Probe(&deaths);
    auto* second = new Probe(&deaths);
    // The explicit length keeps the bytes after the NUL; built from a plain literal, the string
    // would end at "a".
    const std::string keys[] = {"b",   "ab",  "a", "", "\xe5\x90\x8d", "B", std::string("a\0b", 3),
                                "abc", "\x7f"};
    for (const std::string& key : keys)
        EXPECT_TRUE(dict->setObjectIfAbsent(first, key.data(), key.size())) << key;
    // A refused insert must not retain, so second still has a count of 1 at the end. A null object
    // is refused even though its key "zz" is absent.
    EXPECT_FALSE(dict->setObjectIfAbsent(second, "ab", 2));
    EXPECT_FALSE(dict->setObjectIfAbsent(second, std::string("a\0b", 3)));
    EXPECT_FALSE(dict->setObjectIfAbsent(nullptr, "zz", 2));
    EXPECT_EQ(dict->keys(), (std::vector<std::string>{"", "B", "a", std::string("a\0b", 3), "ab", "abc", "b",
                                                      "\x7f", "\xe5\x90\x8d"}));
    EXPECT_EQ(dict->objectForKey("ab"), first);
    EXPECT_TRUE(dict->containsKey(std::string("a\0b", 3)));
    // One reference belongs to the creator and nine to the nine keys that share the object.
    EXPECT_EQ(first->getReferenceCount(), 1u + 9u);
    EXPECT_EQ(second->getReferenceCount(), 1u);
    first->release();
    second->release();
    EXPECT_EQ(deaths, 1);
    dict->release();
    EXPECT_EQ(deaths, 2);
}

// Members adopted in any order walk sorted; where a key repeats, the earliest member's value stays and
// the others die at once. Both the few-member and the many-member sorts keep that, and a dictionary
// already holding keys takes adopted members as any others.
TEST(Dictionary, AdoptedMembersSortKeepTheFirstAndOwnTheirValues) {
    // With 5 distinct numbers there are 11 members and 6 different keys; with 40 there are 81
    // members and 41 keys.
    for (const int distinct : {5, 40}) {
        int deaths = 0;
        // Filled completely before any member is built: members point into these strings, and a
        // later push_back could reallocate and leave those pointers dangling.
        std::vector<std::string> keys;
        std::vector<eng::Dictionary::Member> members;
        std::vector<Probe*> firsts;
        // Keys share long prefixes and NUL bytes, so the order is settled past the first eight bytes.
        for (int round = 0; round < 2; ++round) {
            for (int i = distinct - 1; i >= 0; --i)
                keys.push_back(std::string("prefix\0_", 8) + std::to_string(i));
        }
        // This key is a prefix of the others and occurs once, so it comes last in the input but
        // first in the sorted order.
        keys.push_back(std::string("prefix\0", 7));
        for (const std::string& key : keys) {
            auto* value = new Probe(&deaths);
            // The first round supplies the values that must stay, along with the single last key;
            // the second round's values are the repeats that die.
            if (members.size() < static_cast<std::size_t>(distinct) || &key == &keys.back())
                firsts.push_back(value);
            members.push_back({key.data(), static_cast<std::uint32_t>(key.size()), value});
        }
        auto* dict = new eng::Dictionary();
        dict->adoptMembers(members.data(), members.size());
        EXPECT_EQ(deaths, distinct) << distinct;
        ASSERT_EQ(dict->count(), static_cast<std::size_t>(distinct) + 1);
        std::vector<std::string> sorted(keys.begin(), keys.begin() + distinct);
        sorted.push_back(keys.back());
        std::sort(sorted.begin(), sorted.end());
        EXPECT_EQ(dict->keys(), sorted);
        // A count of 1 shows that adoption took over the creator's reference without adding one,
        // so the test must not release these itself.
        for (Probe* first : firsts)
            EXPECT_EQ(first->getReferenceCount(), 1u);
        EXPECT_EQ(dict->objectForKey(keys.back()), firsts.back());

        auto* extra = new Probe(&deaths);
        auto* repeat = new Probe(&deaths);
        eng::Dictionary::Member more[] = {
            {"a", 1, extra}, {keys[0].data(), static_cast<std::uint32_t>(keys[0].size()), repeat}};
        dict->adoptMembers(more, 2);
        EXPECT_EQ(deaths, distinct + 1);
        EXPECT_EQ(dict->objectForKey("a"), extra);
        dict->release();
        // For 5 distinct numbers, 11 probes came from the first batch and 2 from the second, which
        // makes 13, or 2 * 5 + 3.
        EXPECT_EQ(deaths, 2 * distinct + 3);
    }
}

TEST(Array, AdoptedObjectsAreOwnedOnce) {
    int deaths = 0;
    auto* array = new eng::Array();
    array->adoptObject(new Probe(&deaths));
    // A null is ignored and takes up no slot, so the count stays at 1.
    array->adoptObject(nullptr);
    EXPECT_EQ(array->count(), 1u);
    EXPECT_EQ(array->objectAtIndex(0)->getReferenceCount(), 1u);
    array->release();
    EXPECT_EQ(deaths, 1);
}

} // namespace
