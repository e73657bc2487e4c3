#include "engine/UserDefault.h"
#include "engine/FileUtils.h"
#include "engine/TestKit.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

namespace {

class UserDefaultTest : public ::testing::Test {
protected:
    void SetUp() override { eng::TestKit::reset(); }
    void TearDown() override { eng::TestKit::reset(); }

    static void writeRaw(const std::string& path, const std::string& content) {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out << content;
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
    for (const char* content : {"garbage", "kvstore 1\nname\tcut", "kvstore 1\nno tab here\nend\n",
                                "kvstore 1\nbad\\qescape\tx\nend\n", ""}) {
        SCOPED_TRACE(content);
        writeRaw(store->filePath(), content);
        store->purge();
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
    ASSERT_TRUE(eng::FileUtils::instance()->writeFile(temporary + "/blocker", "x", 1));
    store->setStringForKey("name", "lost");
    EXPECT_FALSE(store->flush());
    store->purge();
    EXPECT_EQ(store->getStringForKey("name"), "kept");
}

} // namespace
