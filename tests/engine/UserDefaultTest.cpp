/*
 * Checks that the key-value store keeps typed values across reloads and that its file is whole
 * after failed, cut or interrupted writes. Setters change values in memory, flush writes them at
 * once, flushSoon leaves them to a background writer, and purge forgets memory so that the next
 * read comes from the file. Most tests follow that path: set, write, purge, read. Crashes are
 * played either by planting files by hand or by ending a child process with a signal.
 */
#include "engine/UserDefault.h"
#include "engine/FileUtils.h"
#include "engine/TestKit.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <thread>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

class UserDefaultTest : public ::testing::Test {
protected:
    void SetUp() override { eng::TestKit::reset(); }
    void TearDown() override { eng::TestKit::reset(); }

    static void writeRaw(const std::string& path, const std::string& content) {
        // Goes around the store, in binary mode and replacing the old content, so the file holds
        // exactly the bytes the test gives.
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out << content;
    }
    static std::string readRaw(const std::string& path) {
        // A file that cannot be opened reads as an empty string, not as an error.
        std::ifstream in(path, std::ios::binary);
        std::ostringstream content;
        content << in.rdbuf();
        return content.str();
    }
    // Runs work in a child process and returns the signal that ended it: the child kills itself when
    // work returns. The parent's store has nothing pending, so no lock of it is held across the fork.
    static int runChild(const std::function<void()>& work) {
        if (!eng::UserDefault::instance()->flushPending()) return -1;
        pid_t child = fork();
        if (child < 0) return -1;
        if (child == 0) {
            work();
            // SIGKILL cannot be caught, so no exit handler or destructor gets a chance to write
            // pending values. It also keeps the child from returning into the test runner.
            kill(getpid(), SIGKILL);
        }
        int status = 0;
        // A child that exits normally counts as a failure too, so any result other than -1 is the
        // number of a signal.
        if (waitpid(child, &status, 0) != child || !WIFSIGNALED(status)) return -1;
        return WTERMSIG(status);
    }
    static bool poll(const std::function<bool()>& done, int timeoutMs = 5000) {
        auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
        // The condition is tested before the deadline, so something already true succeeds even
        // with no time left. The steady clock keeps the limit unaffected by changes to the system
        // time.
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return true;
    }
};

TEST_F(UserDefaultTest, TypedValuesSurviveAReload) {
    eng::UserDefault* store = eng::UserDefault::instance();
    EXPECT_EQ(store->getIntegerForKey("absent"), 0);
    EXPECT_FALSE(store->getBoolForKey("absent"));
    EXPECT_EQ(store->getStringForKey("absent"), "");
    EXPECT_EQ(store->getIntegerForKey("absent", 7), 7);

    store->setIntegerForKey("level", -42);
    store->setBoolForKey("playmusic", true);
    store->setFloatForKey("volume", 0.3f);
    store->setDoubleForKey("money", 12345678.125);
    // Tab and newline also separate names, values and entries in the file, and the backslash
    // starts an escape, so this value survives only if all three are escaped on writing and
    // restored on reading.
    store->setStringForKey("name", "tab\there\nnew line \\ 中文");
    ASSERT_TRUE(store->flush());

    store->purge();
    EXPECT_EQ(store->getIntegerForKey("level"), -42);
    EXPECT_TRUE(store->getBoolForKey("playmusic"));
    EXPECT_FLOAT_EQ(store->getFloatForKey("volume"), 0.3f);
    EXPECT_DOUBLE_EQ(store->getDoubleForKey("money"), 12345678.125);
    EXPECT_EQ(store->getStringForKey("name"), "tab\there\nnew line \\ 中文");
}

TEST_F(UserDefaultTest, ACrashBetweenWriteAndRenameKeepsTheOldStore) {
    eng::UserDefault* store = eng::UserDefault::instance();
    store->setStringForKey("name", "old");
    ASSERT_TRUE(store->flush());
    // What a crash after writing part of the temporary file leaves behind.
    writeRaw(store->filePath() + ".tmp", "kvstore 1\nname\tnew");
    // Without the purge the value would come from memory and the leftover file would not be put to
    // the test.
    store->purge();
    EXPECT_EQ(store->getStringForKey("name"), "old");
    // The next flush replaces the leftover and the store.
    store->setStringForKey("name", "newer");
    ASSERT_TRUE(store->flush());
    store->purge();
    EXPECT_EQ(store->getStringForKey("name"), "newer");
}

TEST_F(UserDefaultTest, ACorruptOrCutFileStartsEmpty) {
    eng::UserDefault* store = eng::UserDefault::instance();
    // In turn: no header, no closing "end" line, an entry without a tab, an unknown escape, and an
    // empty file.
    for (const char* content : {"garbage", "kvstore 1\nname\tcut", "kvstore 1\nno tab here\nend\n",
                                "kvstore 1\nbad\\qescape\tx\nend\n", ""}) {
        SCOPED_TRACE(content);
        writeRaw(store->filePath(), content);
        store->purge();
        // The second content does begin an entry called "name", but a file without its end line is
        // refused as a whole, not read as far as it goes.
        EXPECT_FALSE(store->hasKey("name"));
        store->setStringForKey("name", "fresh");
        EXPECT_TRUE(store->flush());
        store->purge();
        EXPECT_EQ(store->getStringForKey("name"), "fresh");
    }
}

TEST_F(UserDefaultTest, AFailedFlushKeepsTheFileAndSaysSo) {
    eng::UserDefault* store = eng::UserDefault::instance();
    store->setStringForKey("name", "kept");
    ASSERT_TRUE(store->flush());
    // A folder where the temporary file should go makes the write fail.
    std::string temporary = store->filePath() + ".tmp";
    // Writing a file below the temporary path turns that path into a folder, which cannot be
    // opened as a file for writing.
    ASSERT_TRUE(eng::FileUtils::instance()->writeFile(temporary + "/blocker", "x", 1));
    store->setStringForKey("name", "lost");
    EXPECT_FALSE(store->flush());
    store->purge();
    // The purge drops "lost" from memory, so "kept" can only have come from the untouched file.
    EXPECT_EQ(store->getStringForKey("name"), "kept");
}

TEST_F(UserDefaultTest, ChangesLeftToTheWriterGoOutTogetherWithoutTheCallerWriting) {
    eng::UserDefault* store = eng::UserDefault::instance();
    store->setStringForKey("line", "first");
    ASSERT_TRUE(store->flush()); // the writer's next file is a second away
    // Taken after the flush, so the difference counts only the files written for the loop's
    // changes.
    const unsigned before = store->getWriteCount();
    for (int i = 0; i < 50; ++i) {
        store->setIntegerForKey("line", i);
        store->flushSoon();
    }
    EXPECT_EQ(store->getWriteCount(), before) << "no line waits for the disk";
    EXPECT_TRUE(store->hasPendingWrite());
    // Waits on the condition instead of sleeping a fixed time, because the background writer
    // chooses the moment.
    ASSERT_TRUE(poll([&] { return !store->hasPendingWrite(); }));
    EXPECT_EQ(store->getWriteCount(), before + 1) << "fifty changes, one file";
    store->purge();
    // The one file holds the last value set, 49, not the one that was current at the first
    // flushSoon.
    EXPECT_EQ(store->getIntegerForKey("line"), 49);
}

TEST_F(UserDefaultTest, APendingWriteIsMadeAtOnceWhenAskedAndDroppedByAPurge) {
    eng::UserDefault* store = eng::UserDefault::instance();
    ASSERT_TRUE(store->flush());
    store->setStringForKey("name", "pending");
    store->flushSoon();
    ASSERT_TRUE(store->hasPendingWrite());
    const unsigned before = store->getWriteCount();
    EXPECT_TRUE(store->flushPending());
    EXPECT_FALSE(store->hasPendingWrite());
    EXPECT_EQ(store->getWriteCount(), before + 1);
    // Reads the file itself, since asking the store would answer from memory even if nothing had
    // been written.
    EXPECT_NE(readRaw(store->filePath()).find("name\tpending\n"), std::string::npos);
    EXPECT_TRUE(store->flushPending()) << "nothing left to write";
    EXPECT_EQ(store->getWriteCount(), before + 1);

    // A purge forgets what was not written: the next run reads the file as the last write left it.
    store->setStringForKey("name", "never written");
    store->flushSoon();
    store->purge();
    EXPECT_FALSE(store->hasPendingWrite());
    EXPECT_EQ(store->getStringForKey("name"), "pending");
}

TEST_F(UserDefaultTest, AProcessKilledBetweenAChangeAndItsWriteLeavesThePreviousWholeFile) {
    eng::UserDefault* store = eng::UserDefault::instance();
    const std::string path = store->filePath();
    // The child writes "old" at once, leaves "new" to the writer and is killed straight
    // afterwards, while that change is still waiting.
    EXPECT_EQ(runChild([store] {
                  store->setStringForKey("name", "old");
                  store->flush();
                  store->setStringForKey("name", "new");
                  store->flushSoon();
              }),
              SIGKILL);
    EXPECT_EQ(readRaw(path), "kvstore 1\nname\told\nend\n");
    // The child changed its own copy of the memory. The parent must forget what it has loaded to
    // see the file the child left.
    store->purge();
    EXPECT_EQ(store->getStringForKey("name"), "old");
}

TEST_F(UserDefaultTest, AProcessKilledInTheMiddleOfAWriteLeavesThePreviousWholeFile) {
    eng::UserDefault* store = eng::UserDefault::instance();
    const std::string small(1000, 's');
    // A file-size limit under the new store's size stops the child inside its write, at the same
    // byte every time.
    EXPECT_EQ(runChild([store, &small] {
                  store->setStringForKey("bulk", small);
                  store->flush();
                  // The limit is 64 KiB: the first store of about 1000 bytes fits, the 256 KiB
                  // value does not. Passing it raises SIGXFSZ, which ends the process by default.
                  // It is set in the child, so the test process keeps its own limit.
                  rlimit limit{64 * 1024, 64 * 1024};
                  setrlimit(RLIMIT_FSIZE, &limit);
                  store->setStringForKey("bulk", std::string(256 * 1024, 'b'));
                  store->flush();
              }),
              SIGXFSZ);
    // runChild would have reported SIGKILL had the second flush returned, so SIGXFSZ above proves
    // that the child ended inside the write.
    store->purge();
    EXPECT_EQ(store->getStringForKey("bulk"), small);
    // The next write replaces what the cut one left behind.
    store->setStringForKey("bulk", "after");
    ASSERT_TRUE(store->flush());
    store->purge();
    EXPECT_EQ(store->getStringForKey("bulk"), "after");
}

} // namespace
