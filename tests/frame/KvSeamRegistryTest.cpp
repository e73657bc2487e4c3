/*
 * These tests fix the contract of a keyed table of callables and of a single-delegate slot: what
 * runs when an entry is present, and what is returned and logged when it is absent. Each test
 * builds its own registry or slot, so their once-only log state starts fresh. The last test works
 * on the bridge's shared slot instead. Log checks wrap the calls in a stderr capture and count
 * matching lines afterwards.
 */
#include "frame/KvSeamRegistry.h"
#include "frame/KvJavaBridge.h"
#include "frame/KvMarqueeSink.h"
#include "frame/KvSeamSlot.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Korvane;

namespace {

// The search resumes one character after each match, so overlapping matches count too: "aa" occurs
// twice in "aaa".
std::size_t count(const std::string& text, const std::string& part) {
    std::size_t n = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++n;
    return n;
}

TEST(KvSeamRegistry, AMissingEntryLogsOnceAndGivesTheDefault) {
    KvSeamRegistry<int, int(int)> registry("TestSeam");
    testing::internal::CaptureStderr();
    EXPECT_EQ(registry.call(7, 1), 0);
    EXPECT_EQ(registry.call(7, 2), 0);
    EXPECT_EQ(registry.call(8, 3), 0);
    std::string log = testing::internal::GetCapturedStderr();
    // Two calls with key 7 leave one line, while key 8 gets its own, so the once-only rule holds
    // per key. The failed calls also leave the table empty.
    EXPECT_EQ(count(log, "TestSeam: nothing installed for 7"), 1u) << log;
    EXPECT_EQ(count(log, "TestSeam: nothing installed for 8"), 1u) << log;
    EXPECT_TRUE(registry.empty());
}

TEST(KvSeamRegistry, InstallingAgainReplacesAndRemovingLogsAgainOnce) {
    KvSeamRegistry<std::string, int()> registry("TestSeam");
    registry.install("a", [] { return 1; });
    registry.install("a", [] { return 2; });
    EXPECT_EQ(registry.size(), 1u);
    EXPECT_EQ(registry.call("a"), 2);
    registry.remove("a");
    testing::internal::CaptureStderr();
    EXPECT_EQ(registry.call("a"), 0);
    EXPECT_EQ(registry.call("a"), 0);
    std::string log = testing::internal::GetCapturedStderr();
    // String keys appear in quotes in the log, unlike the bare integers above.
    EXPECT_EQ(count(log, "TestSeam: nothing installed for \"a\""), 1u) << log;
    // An empty function is no entry.
    registry.install("b", nullptr);
    EXPECT_FALSE(registry.contains("b"));
}

TEST(KvSeamRegistry, CallAllRunsASnapshotSoEntriesMayChangeTheTable) {
    KvSeamRegistry<int, void()> registry("TestSeam");
    std::vector<int> ran;
    registry.install(2, [&] { ran.push_back(2); });
    registry.install(1, [&] {
        ran.push_back(1);
        // Key 1 runs first although it was installed second. It removes 2 and adds 3 during the
        // run, yet 2 still runs and 3 waits for a later callAll.
        registry.remove(2);
        registry.install(3, [&] { ran.push_back(3); });
    });
    registry.callAll();
    EXPECT_EQ(ran, (std::vector<int>{1, 2}));
    EXPECT_EQ(registry.keys(), (std::vector<int>{1, 3}));
}

TEST(KvSeamRegistry, AnEntryMayReplaceItselfWhileItRuns) {
    KvSeamRegistry<int, int()> registry("TestSeam");
    registry.install(1, [&] {
        // This overwrites the entry whose body is still executing. The running call must still
        // deliver 10, and only the next one reaches the replacement.
        registry.install(1, [] { return 20; });
        return 10;
    });
    EXPECT_EQ(registry.call(1), 10);
    EXPECT_EQ(registry.call(1), 20);
}

struct Sink : KvMarqueeSink {
    void addNotice(const std::string& text, int, bool) override { added.push_back(text); }
    void show() override {}
    void hide() override {}
    void clear() override {}
    std::vector<std::string> added;
};

TEST(KvSeamSlot, AnEmptySlotLogsOnceUntilADelegateIsInstalled) {
    KvSeamSlot<KvMarqueeSink> slot("TestSlot");
    testing::internal::CaptureStderr();
    EXPECT_EQ(slot.get(), nullptr);
    EXPECT_EQ(slot.get(), nullptr);
    std::string log = testing::internal::GetCapturedStderr();
    EXPECT_EQ(count(log, "TestSlot: nothing installed"), 1u) << log;
    Sink first, second;
    slot.install(&first);
    slot.install(&second);
    EXPECT_EQ(slot.get(), &second);
}

TEST(KvSeamSlot, AJavaCallbackWithNoDelegateDoesNothingAndLogsOnce) {
    // Clears whatever delegate the shared slot holds, so the three callbacks below find it empty
    // and together produce a single line.
    KvJavaBridge::callbacks().install(nullptr);
    testing::internal::CaptureStderr();
    initOK();
    severLoginOk("zone", "127.0.0.1:1", "account", "password");
    logOut();
    std::string log = testing::internal::GetCapturedStderr();
    EXPECT_EQ(count(log, "KvJavaBridge callbacks: nothing installed"), 1u) << log;
    // The password never reaches the log.
    EXPECT_EQ(log.find("password"), std::string::npos);
}

} // namespace
