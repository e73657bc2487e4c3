// The packet queues: order, ownership, lookups, and use from two threads at once.
#include "engine/Clock.h"
#include "frame/net/DqQueueReader.h"
#include "frame/net/DqQueueWriter.h"

#include <gtest/gtest.h>

#include <thread>

using namespace Korvane;

// A get on an empty queue must not wait for a producer; a blocking one would hang here.
TEST(DqQueue, GetOnEmptyQueueReturnsNullAtOnce) {
    DqQueueWriter writers;
    DqQueueReader readers;
    EXPECT_EQ(writers.get(), nullptr);
    EXPECT_EQ(readers.get(), nullptr);
    EXPECT_EQ(writers.get(6), nullptr);
    EXPECT_FALSE(readers.find(8));
}

TEST(DqQueue, WritersComeOutInOrderAndPutTakesAReference) {
    DqQueueWriter q;
    KvNetDataWriter* a = KvNetDataWriter::getPooledWriter(4);
    KvNetDataWriter* b = KvNetDataWriter::getPooledWriter(6);
    KvNetDataWriter* c = KvNetDataWriter::getPooledWriter(6);
    q.put(a);
    q.put(b);
    q.put(c);
    // One reference is the test's own from the pool and one was added by put. The releases below
    // leave the queue as sole holder.
    EXPECT_EQ(a->getReferenceCount(), 2u);
    for (KvNetDataWriter* w : {a, b, c})
        w->release();
    EXPECT_EQ(q.size(), 3u);

    // Takes the first writer with 6 from the middle: a stays in front and c behind. Each get hands
    // a reference to the caller, who must release it.
    KvNetDataWriter* six = q.get(6);
    EXPECT_EQ(six, b);
    six->release();
    KvNetDataWriter* first = q.get();
    EXPECT_EQ(first, a);
    first->release();
    EXPECT_EQ(q.size(), 1u);
    q.clear();
    EXPECT_TRUE(q.empty());
}

TEST(DqQueue, TimeOutTakesOnlyWritersQueuedLongerAgo) {
    eng::Clock::installTestClock(0, 1000);
    DqQueueWriter q;
    KvNetDataWriter* old = KvNetDataWriter::getPooledWriter(8);
    // With the time at 1000, this writer has waited 10 and the other 1, on either side of the
    // limit of 5.
    old->setQueued(990, 1);
    KvNetDataWriter* fresh = KvNetDataWriter::getPooledWriter(8);
    fresh->setQueued(999, 2);
    // The old writer goes in second, so getTimeOut has to look past a fresh one at the head.
    q.put(fresh);
    q.put(old);
    fresh->release();
    old->release();
    KvNetDataWriter* late = q.getTimeOut(5);
    EXPECT_EQ(late, old);
    late->release();
    EXPECT_EQ(q.getTimeOut(5), nullptr);
    eng::Clock::uninstallTestClock();
}

TEST(DqQueue, ClearedReadersReturnToThePool) {
    DqQueueReader q;
    const unsigned char body[] = {3, 16, 1, 0, 0, 0};
    for (int i = 0; i < 3; ++i) {
        KvNetDataReader* r = KvNetDataReader::getPooledReader();
        r->initWithData(body, sizeof body);
        // The queue takes over the test's reference, so no release follows.
        q.putOwned(r);
    }
    EXPECT_TRUE(q.find(16));
    EXPECT_FALSE(q.find(8));
    // Measured after the three readers left the pool. The expected growth is capped because the
    // pool holds no more than kPoolSize.
    std::size_t before = KvNetDataReader::pooledCount();
    q.clear();
    EXPECT_EQ(KvNetDataReader::pooledCount(), std::min<std::size_t>(before + 3, KvNetDataReader::kPoolSize));
}

TEST(DqQueue, ProducerThreadAndConsumerKeepOrder) {
    DqQueueReader q;
    const int count = 2000;
    std::thread producer([&q] {
        for (int i = 0; i < count; ++i) {
            // Carries i with the low byte first: 1999 is sent as 207, 7, 0, 0.
            unsigned char body[6] = {
                3, 8, static_cast<unsigned char>(i & 0xFF), static_cast<unsigned char>(i >> 8), 0, 0};
            KvNetDataReader* r = KvNetDataReader::getPooledReader();
            r->initWithData(body, sizeof body);
            q.putOwned(r);
        }
    });
    int next = 0;
    // Bounds the loop, so a lost reader shows up as a wrong count instead of a hang.
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (next < count && std::chrono::steady_clock::now() < deadline) {
        KvNetDataReader* r = q.get();
        // Null only means that the producer is behind, not that it has finished.
        if (!r) {
            std::this_thread::yield();
            continue;
        }
        int value = 0;
        ASSERT_TRUE(r->readInt(value));
        EXPECT_EQ(value, next);
        ++next;
        r->release();
    }
    producer.join();
    EXPECT_EQ(next, count);
}
