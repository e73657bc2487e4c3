/*
 * Checks where a file name is looked up and how files are read and copied. The fixture lays out an
 * asset root and a writable folder holding several files called a.png, each with its own text, so
 * the text read back tells which folder won.
 */
#include "engine/FileUtils.h"
#include "engine/TestKit.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class FileUtilsTest : public ::testing::Test {
protected:
    void SetUp() override {
        eng::TestKit::reset();
        files = eng::FileUtils::instance();
        root = eng::TestKit::writableFolder() + "assets/";
        writable = eng::TestKit::writableFolder() + "rw/";
        files->setWritablePath(writable);
        files->setAssetsRoot(root);
        put(root + "iphone/a.png", "iphone a");
        put(root + "a.png", "root a");
        put(root + "only-root.txt", "root only");
        put(root + "config.db", "db");
        put(writable + "brovRes/a.png", "downloaded a");
    }
    // The FileUtils instance is shared, so a root left set would carry over into later tests.
    void TearDown() override {
        files->setAssetsRoot("");
        eng::TestKit::reset();
    }
    void put(const std::string& path, const std::string& text) {
        ASSERT_TRUE(files->writeFile(path, text.data(), text.size()));
    }

    eng::FileUtils* files = nullptr;
    std::string root, writable;
};

TEST_F(FileUtilsTest, SearchOrder) {
    files->setSearchPaths({"iphone"});
    EXPECT_EQ(files->getStringFromFile("a.png"), "iphone a");
    EXPECT_EQ(files->getStringFromFile("only-root.txt"), "root only"); // the root is the last resort
    // A leading assets/ stands for the root itself and is not looked for as a folder below it.
    EXPECT_EQ(files->fullPathForFilename("assets/config.db"), root + "config.db");
    EXPECT_EQ(files->fullPathForFilename("missing.png"), "");
    EXPECT_FALSE(files->isFileExist("missing.png"));

    // The downloaded folder put in front wins by name.
    files->addSearchPath(files->getWritablePath() + "brovRes", true);
    EXPECT_EQ(files->getStringFromFile("a.png"), "downloaded a");

    // Resolution folders under each root.
    files->setSearchPaths({""});
    files->setSearchResolutionsOrder({"iphone", ""});
    EXPECT_EQ(files->getStringFromFile("a.png"), "iphone a");

    // The writable folder first where asked.
    files->setSearchResolutionsOrder({});
    // The name now exists in the writable folder as well as the root, so the flag alone decides
    // which one is read.
    put(writable + "a.png", "writable a");
    EXPECT_EQ(files->getStringFromFile("a.png"), "root a");
    files->setSearchWritableFirst(true);
    EXPECT_EQ(files->getStringFromFile("a.png"), "writable a");
}

TEST_F(FileUtilsTest, ReadAndCopy) {
    std::vector<unsigned char> data;
    EXPECT_FALSE(files->getData("nothing", data));
    EXPECT_TRUE(data.empty());
    EXPECT_TRUE(files->copyFile("assets/config.db", writable + "config.db"));
    EXPECT_EQ(files->getStringFromFile(writable + "config.db"), "db");
    // A copy without a source must fail and leave no empty target behind.
    EXPECT_FALSE(files->copyFile("nothing", writable + "x"));
    EXPECT_FALSE(files->isFileExist(writable + "x"));
    // Callers add a name straight after this path, so it has to end with a slash.
    EXPECT_EQ(files->getWritablePath().back(), '/');
}

} // namespace
