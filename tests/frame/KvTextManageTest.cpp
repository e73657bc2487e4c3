// Text tables: each file read once and kept, reloaded after destroy, lookups through a table named
// in "common_CN.json", and files that are missing, broken or not JSON giving empty texts. The last
// tests check the sample tables themselves: every table parses, the linked tables exist, and no
// text holds what the game's reader would mangle.
#include "frame/KvTextManage.h"

#include "engine/AutoreleasePool.h"
#include "engine/FileUtils.h"

#include "support/SampleAssets.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>

using Korvane::KvText;
using Korvane::KvTextManage;

namespace {

// Tables are found by name under the "iphone" folder of the assets root, as the game sets it up.
void useAssets(const std::string& root) {
    eng::FileUtils* files = eng::FileUtils::instance();
    files->reset();
    files->setAssetsRoot(root);
    files->setSearchPaths({"iphone"});
}

class KvTextManageTest : public ::testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/kvtexttest.XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        m_dir = pattern;
        ASSERT_EQ(std::system(("mkdir -p " + m_dir + "/iphone").c_str()), 0);
        useAssets(m_dir);
    }
    void TearDown() override {
        for (const char* file :
             {"a.json", "late.json", "bad.json", "report.json", "common_CN.json", "cut.json"})
            KvTextManage::instance()->destroy(file);
        eng::AutoreleasePool::instance().drain();
        eng::FileUtils::instance()->reset();
        std::system(("rm -rf " + m_dir).c_str());
    }
    void write(const std::string& file, const std::string& text) {
        std::ofstream(m_dir + "/iphone/" + file, std::ios::binary | std::ios::trunc) << text;
    }

    std::string m_dir;
};

TEST_F(KvTextManageTest, EachTableIsReadOnceUntilDestroyed) {
    KvTextManage* texts = KvTextManage::instance();
    write("a.json", R"({"OpErr": "操作失败", "fmt": "%d级", "quote": "say \"hi\""})");
    const char* first = texts->get("a.json", "OpErr");
    EXPECT_STREQ(first, "操作失败");
    EXPECT_STREQ(texts->get("a.json", "fmt"), "%d级");
    EXPECT_STREQ(texts->get("a.json", "quote"), "say \"hi\"");

    write("a.json", R"({"OpErr": "changed"})");
    EXPECT_EQ(texts->get("a.json", "OpErr"), first) << "same text, file not read again";
    EXPECT_EQ(texts->TextWithFile("a.json"), texts->TextWithFile("a.json"));

    texts->destroy("a.json");
    EXPECT_STREQ(texts->get("a.json", "OpErr"), "changed");
    texts->destroy("never-loaded.json");
}

TEST_F(KvTextManageTest, MissingFilesAndKeysReadEmptyAndAFailedTableIsTriedAgain) {
    KvTextManage* texts = KvTextManage::instance();
    EXPECT_STREQ(texts->get("late.json", "k"), "");
    KvText* failed = texts->TextWithFile("late.json");
    EXPECT_FALSE(failed->hasDictionary());
    EXPECT_FALSE(failed->isMe("late.json"));

    write("late.json", R"({"k": "v"})");
    EXPECT_STREQ(texts->get("late.json", "k"), "v");
    EXPECT_EQ(texts->TextWithFile("late.json"), failed) << "reloaded in place, not piled up";
    EXPECT_TRUE(failed->isMe("late.json"));

    EXPECT_STREQ(texts->get("late.json", "missing"), "");
    EXPECT_STREQ(texts->get("late.json", nullptr), "");
    EXPECT_STREQ(texts->get(nullptr, "k"), "");
    EXPECT_STREQ(texts->get("", "k"), "");
}

TEST_F(KvTextManageTest, BrokenFilesGiveWhatCanBeReadAndNeverCrash) {
    KvTextManage* texts = KvTextManage::instance();
    const struct {
        const char* content;
        const char* key;
        const char* expected;
    } cases[] = {
        {"not json at all", "k", ""},      {"", "k", ""},
        {"[\"a\", \"b\"]", "a", ""},       {"{\"k\": \"v\", \"cut\": \"unfinish", "k", "v"},
        {"\xff\xfe\x00\x01{{{{", "k", ""},
    };
    for (const auto& c : cases) {
        write("bad.json", std::string(c.content, c.content + std::char_traits<char>::length(c.content)));
        texts->destroy("bad.json");
        EXPECT_STREQ(texts->get("bad.json", c.key), c.expected) << c.content;
    }
}

TEST_F(KvTextManageTest, LinkedTablesAreFollowedOneStep) {
    KvTextManage* texts = KvTextManage::instance();
    write("common_CN.json", R"({"txt_report_msg": "report.json", "txt_self": "common_CN.json",
                                "txt_gone": "gone.json", "Ok": "确定"})");
    write("report.json", R"({"report_msg_4": "登录已失效", "report_msg_151": "还需%0秒"})");

    const char* file = texts->get("common_CN.json", "txt_report_msg");
    EXPECT_STREQ(texts->get(file, "report_msg_151"), "还需%0秒") << "the two-step lookup of the callers";
    EXPECT_STREQ(texts->getLinked("txt_report_msg", "report_msg_4"), "登录已失效");
    EXPECT_STREQ(texts->getLinked("txt_self", "Ok"), "确定") << "a table naming itself is looked up once";
    EXPECT_STREQ(texts->getLinked("txt_self", "txt_self"), "common_CN.json");
    EXPECT_STREQ(texts->getLinked("txt_gone", "report_msg_4"), "");
    EXPECT_STREQ(texts->getLinked("txt_nothing", "report_msg_4"), "");
    EXPECT_STREQ(texts->getLinked(nullptr, nullptr), "");
}

// The sample tables of the packaged assets.
class SampleTextTablesTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_root = KvTest::sampleAssetsRoot();
        KvTest::useSampleAssets(::testing::TempDir()); // nothing is written
        for (const char* file : kFiles)
            KvTextManage::instance()->destroy(file);
    }
    void TearDown() override {
        for (const char* file : kFiles)
            KvTextManage::instance()->destroy(file);
        eng::AutoreleasePool::instance().drain();
    }
    std::string read(const std::string& file) const {
        std::ifstream in(m_root + "iphone/" + file, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

    static constexpr const char* kFiles[] = {
        "common_CN.json",  "login_CN.json",     "mail_CN.json",      "market_CN.json",
        "trader_CN.json",  "pack_CN.json",      "union_CN.json",     "world_CN.json",
        "general_CN.json", "tactical_CN.json",  "bestUnion_CN.json", "bestUser_CN.json",
        "friend_CN.json",  "sports_CN.json",    "rank_CN.json",      "activity_CN.json",
        "guide_CN.json",   "logingift_CN.json", "payaction_CN.json", "report_msg_CN.json",
        "marquee_CN.json", "war_CN.json",       "home_CN.json",      "beauty_CN.json",
    };
    std::string m_root;
};

TEST_F(SampleTextTablesTest, EveryTableLoadsAndTheLinksNameLoadableTables) {
    KvTextManage* texts = KvTextManage::instance();
    for (const char* file : kFiles)
        EXPECT_TRUE(texts->TextWithFile(file)->hasDictionary()) << file;
    for (const char* link : {"txt_report_msg", "txt_marquee", "txt_war", "txt_home", "txt_beauty"}) {
        const char* file = texts->get(KvTextManage::COMMON_TABLE, link);
        EXPECT_TRUE(texts->TextWithFile(file)->hasDictionary()) << link << " names " << file;
    }
    EXPECT_STREQ(texts->get("common_CN.json", "OpErr"), "操作失败");
    EXPECT_STRNE(texts->getLinked("txt_report_msg", "report_msg_4"), "");
    EXPECT_NE(std::string(texts->getLinked("txt_report_msg", "report_msg_151")).find("%0"),
              std::string::npos);
    EXPECT_STRNE(texts->getLinked("txt_home", "home_16"), "");
    EXPECT_STRNE(texts->getLinked("txt_marquee", "marquee_29"), "");
}

TEST_F(SampleTextTablesTest, NoTextHoldsWhatTheReaderWouldChange) {
    // The reader turns the letters "array" into "[]" anywhere and keeps \u escapes as they are;
    // marquee texts are filled with text arguments only, so any other conversion would misread them.
    const std::regex conversion("%[-+ #0-9.]*[a-zA-Z%]");
    for (const char* file : kFiles) {
        const std::string text = read(file);
        ASSERT_FALSE(text.empty()) << file;
        EXPECT_EQ(text.find("array"), std::string::npos) << file;
        EXPECT_EQ(text.find("\\u"), std::string::npos) << file;
        if (std::string(file) != "marquee_CN.json") continue;
        for (std::sregex_iterator it(text.begin(), text.end(), conversion), end; it != end; ++it)
            EXPECT_EQ(it->str(), "%s") << file;
    }
}

TEST_F(SampleTextTablesTest, EveryLiteralLookupInTheSourcesFindsItsText) {
    // Lookups written with a literal table and key; keys built at run time are not checked.
    namespace fs = std::filesystem;
    const std::regex direct(R"re(get\(\s*"([A-Za-z]+_CN\.json)"\s*,\s*"([^"\\]+)"\s*\))re");
    const std::regex common(R"re(get\(\s*KvTextManage::COMMON_TABLE\s*,\s*"([^"\\]+)"\s*\))re");
    const std::regex linked(R"re(getLinked\(\s*"(txt_\w+)"\s*,\s*"([^"\\]+)"\s*\))re");
    const char* src = std::getenv("KV_SOURCE_DIR");
    const fs::path root = fs::path(src ? src : KV_SOURCE_DIR) / "src";
    KvTextManage* texts = KvTextManage::instance();
    int checked = 0;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        if (!entry.is_regular_file() || entry.path().extension() != ".cpp") continue;
        std::ifstream in(entry.path(), std::ios::binary);
        const std::string source((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        auto where = [&](std::size_t at) {
            return entry.path().filename().string() + ":" +
                   std::to_string(1 +
                                  std::count(source.begin(), source.begin() + static_cast<long>(at), '\n'));
        };
        for (std::sregex_iterator it(source.begin(), source.end(), direct), end; it != end; ++it, ++checked)
            EXPECT_STRNE(texts->get((*it)[1].str().c_str(), (*it)[2].str().c_str()), "")
                << where(static_cast<std::size_t>(it->position())) << ": " << it->str();
        for (std::sregex_iterator it(source.begin(), source.end(), common), end; it != end; ++it, ++checked)
            EXPECT_STRNE(texts->get(KvTextManage::COMMON_TABLE, (*it)[1].str().c_str()), "")
                << where(static_cast<std::size_t>(it->position())) << ": " << it->str();
        for (std::sregex_iterator it(source.begin(), source.end(), linked), end; it != end; ++it, ++checked)
            EXPECT_STRNE(texts->getLinked((*it)[1].str().c_str(), (*it)[2].str().c_str()), "")
                << where(static_cast<std::size_t>(it->position())) << ": " << it->str();
    }
    std::printf("checked %d text lookups of the sources\n", checked);
}

} // namespace
