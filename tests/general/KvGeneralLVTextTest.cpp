// The shared text object: a load keeps the file's object, a second load releases the first and keeps
// the new one, and a file that cannot be read leaves none.
#include "general/KvGeneralLVText.h"

#include "engine/Dictionary.h"
#include "engine/TestKit.h"
#include "frame/KvString.h"
#include "support/SampleAssets.h"

#include <gtest/gtest.h>

using namespace Korvane;

namespace {

// Loads text files through the static loadTextFile and looks at the one dictionary it keeps in
// s_pText, with the sample assets placed in the test kit's writable folder. The tests follow that
// pointer and its reference count across loads.
class KvGeneralLVTextTest : public ::testing::Test {
protected:
    void SetUp() override {
        eng::TestKit::reset();
        KvTest::useSampleAssets(eng::TestKit::writableFolder());
    }
    void TearDown() override {
        // The dictionary is static and would outlast the test.
        KvGeneralLVText::loadTextFile(nullptr);
        eng::TestKit::reset();
    }
    // Needs a loaded dictionary; a key that is absent gives an empty string.
    static std::string text(const char* key) {
        auto* value = dynamic_cast<KvString*>(KvGeneralLVText::s_pText->objectForKey(key));
        return value ? value->m_text : std::string();
    }
};

TEST_F(KvGeneralLVTextTest, ALoadReplacesTheHeldObjectAndReleasesTheOldOne) {
    ASSERT_TRUE(KvGeneralLVText::loadTextFile("general_CN.json"));
    eng::Dictionary* first = KvGeneralLVText::s_pText;
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(text("general_title"), "将领");
    // This extra reference keeps the old dictionary alive after the swap, so its count can still
    // be read: one less than before.
    first->retain();
    const unsigned held = first->getReferenceCount();

    ASSERT_TRUE(KvGeneralLVText::loadTextFile("common_CN.json"));
    EXPECT_NE(KvGeneralLVText::s_pText, first);
    EXPECT_EQ(first->getReferenceCount(), held - 1);
    EXPECT_EQ(text("tip"), "提示");
    EXPECT_EQ(text("general_title"), "");
    first->release();
}

TEST_F(KvGeneralLVTextTest, AFileThatCannotBeReadLeavesNoObject) {
    ASSERT_TRUE(KvGeneralLVText::loadTextFile("general_CN.json"));
    for (const char* bad : {"missing_CN.json", "../iphone/general_CN.json", ""}) {
        EXPECT_FALSE(KvGeneralLVText::loadTextFile(bad)) << bad;
        EXPECT_EQ(KvGeneralLVText::s_pText, nullptr) << bad;
        // Loaded again so that the next bad name has an object to drop.
        ASSERT_TRUE(KvGeneralLVText::loadTextFile("general_CN.json"));
    }
}

} // namespace
