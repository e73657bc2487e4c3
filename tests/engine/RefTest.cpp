#include "engine/Ref.h"
#include "engine/Array.h"
#include "engine/AutoreleasePool.h"
#include "engine/Dictionary.h"

#include <gtest/gtest.h>

namespace {

struct Probe : eng::Ref {
    explicit Probe(int* deaths) : deaths(deaths) {}
    ~Probe() override { ++*deaths; }
    int* deaths = nullptr;
};

// A destructor that autoreleases another object: the drain must release that one too.
struct Chain : eng::Ref {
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
    array->insertObject(b, 0);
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
    const std::string keys[] = {"b",   "ab",  "a", "", "\xe5\x90\x8d", "B", std::string("a\0b", 3),
                                "abc", "\x7f"};
    for (const std::string& key : keys)
        EXPECT_TRUE(dict->setObjectIfAbsent(first, key.data(), key.size())) << key;
    EXPECT_FALSE(dict->setObjectIfAbsent(second, "ab", 2));
    EXPECT_FALSE(dict->setObjectIfAbsent(second, std::string("a\0b", 3)));
    EXPECT_FALSE(dict->setObjectIfAbsent(nullptr, "zz", 2));
    EXPECT_EQ(dict->keys(), (std::vector<std::string>{"", "B", "a", std::string("a\0b", 3), "ab", "abc", "b",
                                                      "\x7f", "\xe5\x90\x8d"}));
    EXPECT_EQ(dict->objectForKey("ab"), first);
    EXPECT_TRUE(dict->containsKey(std::string("a\0b", 3)));
    EXPECT_EQ(first->getReferenceCount(), 1u + 9u);
    EXPECT_EQ(second->getReferenceCount(), 1u);
    first->release();
    second->release();
    EXPECT_EQ(deaths, 1);
    dict->release();
    EXPECT_EQ(deaths, 2);
}

} // namespace
