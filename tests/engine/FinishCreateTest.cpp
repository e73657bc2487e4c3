// The end of every two-step creation: a failed init releases the object, a good one is handed to
// the autorelease pool and lives until the pool drains unless someone keeps it.
#include "engine/FinishCreate.h"
#include "engine/AutoreleasePool.h"
#include "engine/Ref.h"

#include <gtest/gtest.h>

namespace {

struct Probe : eng::Ref {
    explicit Probe(int* deaths) : deaths(deaths) {}
    ~Probe() override { ++*deaths; }
    bool init(bool ok) { return ok; }
    int* deaths = nullptr;
};

TEST(FinishCreate, FailedInitReleasesAtOnceAndGivesNull) {
    int deaths = 0;
    auto* probe = new Probe(&deaths);
    EXPECT_EQ(eng::finishCreate(probe, probe->init(false)), nullptr);
    EXPECT_EQ(deaths, 1);
    eng::AutoreleasePool::instance().drain();
    EXPECT_EQ(deaths, 1);
}

TEST(FinishCreate, GoodInitIsAutoreleasedAndOwnedByNobody) {
    int deaths = 0;
    auto* probe = new Probe(&deaths);
    Probe* created = eng::finishCreate(probe, probe->init(true));
    ASSERT_EQ(created, probe);
    EXPECT_TRUE(eng::AutoreleasePool::instance().contains(created));
    EXPECT_EQ(created->getReferenceCount(), 1u);
    eng::AutoreleasePool::instance().drain();
    EXPECT_EQ(deaths, 1);
}

} // namespace
