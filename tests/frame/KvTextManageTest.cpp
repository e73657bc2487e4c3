// Text tables: each file read once and kept, reloaded after destroy, lookups through a table named
// in "common_CN.json", and files that are missing, broken or not JSON giving empty texts. The last
// tests check the sample tables themselves: every table parses, the linked tables exist, and no
// text holds what the game's reader would mangle.
#include "frame/KvTextManage.h"
#include "support/TempFolder.h"

#include "engine/AutoreleasePool.h"
#include "engine/FileUtils.h"

#include "support/SampleAssets.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

using Korvane::KvText;
using Korvane::KvTextManage;

namespace {

// The printf conversions of a text: "%", any flags, width or precision, then a letter or "%".
std::vector<std::string> printfConversions(const std::string& text) {
    // "50%% of %-3d" gives "%%" and "%-3d".
    std::vector<std::string> found;
    for (std::size_t at = text.find('%'); at != std::string::npos; at = text.find('%', at + 1)) {
        std::size_t end = text.find_first_not_of("-+ #0123456789.", at + 1);
        // Nothing but flags and digits follows up to the end of the text, so no later "%" can
        // exist either.
        if (end == std::string::npos) break;
        // The character tests are undefined for negative values, which the bytes of Chinese texts
        // would be where char is signed.
        unsigned char last = static_cast<unsigned char>(text[end]);
        if (!std::isalpha(last) && last != '%') continue;
        found.push_back(text.substr(at, end + 1 - at));
        // Moves past the whole conversion. Otherwise the second sign of "%%" would be taken for
        // the start of another one.
        at = end;
    }
    return found;
}

// Reads a call written with literal arguments: each step consumes its part or reports false.
class CallReader {
public:
    // Only a reference to the text is kept, so the text must outlive the reader. The start may
    // equal the text's length but must not exceed it, or compare would throw.
    CallReader(const std::string& text, std::size_t at) : m_text(text), m_at(at) {}

    void spaces() {
        while (m_at < m_text.size() && std::isspace(static_cast<unsigned char>(m_text[m_at])))
            ++m_at;
    }
    // The position moves only on a match. At the end of the text the comparison simply fails.
    bool literal(const char* part) {
        std::size_t length = std::strlen(part);
        if (m_text.compare(m_at, length, part) != 0) return false;
        m_at += length;
        return true;
    }
    // A quoted text of at least one character, with neither quote nor backslash inside.
    bool quoted(std::string& out) {
        // A failure after this point leaves the position behind the opening quote. That is fine
        // for forEachLookup, which drops the reader as soon as a step fails.
        if (!literal("\"")) return false;
        std::size_t end = m_text.find_first_of("\"\\", m_at);
        // Stopping at a backslash rejects escaped texts rather than returning them half decoded.
        if (end == std::string::npos || end == m_at || m_text[end] != '"') return false;
        out = m_text.substr(m_at, end - m_at);
        m_at = end + 1;
        return true;
    }
    std::size_t at() const { return m_at; }

private:
    const std::string& m_text;
    std::size_t m_at = 0;
};

// Accepts names such as "mail_CN.json" whose stem consists of letters only. A bare "_CN.json" is
// refused, and so is a stem with an underscore or digit, such as "report_msg".
bool isTableFile(const std::string& name) {
    const std::string tail = "_CN.json";
    if (name.size() <= tail.size() || name.compare(name.size() - tail.size(), tail.size(), tail) != 0)
        return false;
    return std::all_of(name.begin(), name.end() - static_cast<long>(tail.size()),
                       [](char c) { return std::isalpha(static_cast<unsigned char>(c)) != 0; });
}

// Accepts "txt_home" but not a bare "txt_". Digits and further underscores are allowed after the
// prefix, unlike in the table names above.
bool isLinkedTable(const std::string& name) {
    const std::string head = "txt_";
    if (name.size() <= head.size() || name.compare(0, head.size(), head) != 0) return false;
    return std::all_of(name.begin() + static_cast<long>(head.size()), name.end(),
                       [](char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_'; });
}

// Every `name(first, "key")` of the source whose first argument the reader accepts, with where the
// call starts; the first argument comes back in `table`.
void forEachLookup(
    const std::string& source, const char* name,
    const std::function<bool(CallReader&, std::string& table)>& first,
    const std::function<void(std::size_t at, const std::string& table, const std::string& key)>& found) {
    // The name is matched as plain text, so "get(" is also found at the end of longer function
    // names. The checks on the arguments sort those out, and a rejected match resumes the search
    // one character further on.
    for (std::size_t at = source.find(name); at != std::string::npos; at = source.find(name, at + 1)) {
        CallReader reader(source, at + std::strlen(name));
        std::string table;
        std::string key;
        reader.spaces();
        if (!first(reader, table)) continue;
        reader.spaces();
        if (!reader.literal(",")) continue;
        reader.spaces();
        if (!reader.quoted(key)) continue;
        reader.spaces();
        // Requiring the closing bracket right after the key leaves out keys assembled from parts:
        // for "home_" + n the reader meets a plus sign and gives up.
        if (!reader.literal(")")) continue;
        found(at, table, key);
        // Together with the loop's + 1 this continues directly behind the closing bracket.
        at = reader.at() - 1;
    }
}

// Tables are found by name under the "iphone" folder of the assets root, as the game sets it up.
void useAssets(const std::string& root) {
    eng::FileUtils* files = eng::FileUtils::instance();
    files->reset();
    files->setAssetsRoot(root);
    files->setSearchPaths({"iphone"});
}

// KvTextManage is a singleton that keeps its tables between tests. Each test gets its own folder,
// and the files it writes must be listed in TearDown, or a later test could be answered from an
// old table.
class KvTextManageTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A fatal failure in SetUp makes the framework skip the test body. With an empty path the
        // next steps would otherwise work on "/iphone".
        ASSERT_FALSE(m_folder.path().empty());
        m_dir = m_folder.path();
        ASSERT_EQ(std::system(("mkdir -p " + m_dir + "/iphone").c_str()), 0);
        useAssets(m_dir);
    }
    void TearDown() override {
        for (const char* file :
             {"a.json", "late.json", "bad.json", "report.json", "common_CN.json", "cut.json"})
            KvTextManage::instance()->destroy(file);
        eng::AutoreleasePool::instance().drain();
        eng::FileUtils::instance()->reset();
    }
    void write(const std::string& file, const std::string& text) {
        // The stream is a temporary, so it is flushed and closed at the end of the statement, and
        // a lookup right after write sees the complete file.
        std::ofstream(m_dir + "/iphone/" + file, std::ios::binary | std::ios::trunc) << text;
    }

    KvTest::TempFolder m_folder{"kvtexttest"};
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
    // EXPECT_EQ on two char pointers compares addresses, not contents. It therefore proves that
    // the very same stored text comes back, which a fresh read with equal content would not.
    EXPECT_EQ(texts->get("a.json", "OpErr"), first) << "same text, file not read again";
    EXPECT_EQ(texts->TextWithFile("a.json"), texts->TextWithFile("a.json"));

    texts->destroy("a.json");
    EXPECT_STREQ(texts->get("a.json", "OpErr"), "changed");
    // Destroying a table that was never loaded is allowed and has no effect; the tearDown of the
    // fixture relies on this too.
    texts->destroy("never-loaded.json");
}

TEST_F(KvTextManageTest, MissingFilesAndKeysReadEmptyAndAMissIsRememberedUntilTheFilesChange) {
    KvTextManage* texts = KvTextManage::instance();
    EXPECT_STREQ(texts->get("late.json", "k"), "");
    // A miss still yields a table object, never null, so callers can ask it directly. It has no
    // dictionary and does not answer to its file name, which sets it apart from a loaded one.
    KvText* failed = texts->TextWithFile("late.json");
    EXPECT_FALSE(failed->hasDictionary());
    EXPECT_FALSE(failed->isMe("late.json"));

    // The file appearing on its own is not seen: lookups do not go to the disk again.
    write("late.json", R"({"k": "v"})");
    EXPECT_STREQ(texts->get("late.json", "k"), "");
    EXPECT_EQ(texts->TextWithFile("late.json"), failed) << "one table for the miss, not one per lookup";

    // A resource update changed the files: the table is read again, once.
    texts->onFilesChanged();
    EXPECT_STREQ(texts->get("late.json", "k"), "v");
    EXPECT_TRUE(texts->TextWithFile("late.json")->isMe("late.json"));

    EXPECT_STREQ(texts->get("late.json", "missing"), "");
    // Null or empty arguments read as an empty text, so the result of one lookup can be passed to
    // the next without a check.
    EXPECT_STREQ(texts->get("late.json", nullptr), "");
    EXPECT_STREQ(texts->get(nullptr, "k"), "");
    EXPECT_STREQ(texts->get("", "k"), "");
}

TEST_F(KvTextManageTest, BrokenFilesGiveWhatCanBeReadAndNeverCrash) {
    KvTextManage* texts = KvTextManage::instance();
    // An array at the top level has no keys, so nothing is found in it. The object that breaks off
    // in the middle still gives "v", because the pair before the cut was already complete.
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
        // Drops the table of the previous row. Without this the lookup would be answered from the
        // kept table and the new content would never be read.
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
    // getLinked does both steps in one call: it finds "report.json" under the link name in the
    // common table, then looks up the key in that file.
    EXPECT_STREQ(texts->getLinked("txt_report_msg", "report_msg_4"), "登录已失效");
    EXPECT_STREQ(texts->getLinked("txt_self", "Ok"), "确定") << "a table naming itself is looked up once";
    // The link leads back to the common table, where the key is again "txt_self". Its text, a file
    // name, is returned as it stands instead of being followed once more, so a self-reference
    // cannot loop.
    EXPECT_STREQ(texts->getLinked("txt_self", "txt_self"), "common_CN.json");
    // The link exists but its file does not, while the next one has no link at all. Both end in an
    // empty text.
    EXPECT_STREQ(texts->getLinked("txt_gone", "report_msg_4"), "");
    EXPECT_STREQ(texts->getLinked("txt_nothing", "report_msg_4"), "");
    EXPECT_STREQ(texts->getLinked(nullptr, nullptr), "");
}

// The sample tables of the packaged assets.
class SampleTextTablesTest : public ::testing::Test {
protected:
    // The tables are dropped after the assets are switched, because "common_CN.json" is also
    // written by the fixture above and a kept copy could come from its folder.
    void SetUp() override {
        m_root = KvTest::sampleAssetsRoot();
        KvTest::useSampleAssets(::testing::TempDir()); // nothing is written
        for (const char* file : kFiles)
            KvTextManage::instance()->destroy(file);
    }
    // Dropping them again keeps the sample texts from answering lookups in later tests.
    void TearDown() override {
        for (const char* file : kFiles)
            KvTextManage::instance()->destroy(file);
        eng::AutoreleasePool::instance().drain();
    }
    std::string read(const std::string& file) const {
        // Reads the raw bytes without going through the text manager, so that checks see what is
        // written in the file before the reader changes it. The root must end in a slash. A file
        // that cannot be opened gives an empty string.
        std::ifstream in(m_root + "iphone/" + file, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

    // This list drives the clean-up as well as the checks, so a new table has to be added here to
    // be tested and to be dropped between tests.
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
        // The link is resolved by hand rather than with getLinked, so that a failure can name the
        // file it leads to.
        const char* file = texts->get(KvTextManage::COMMON_TABLE, link);
        EXPECT_TRUE(texts->TextWithFile(file)->hasDictionary()) << link << " names " << file;
    }
    EXPECT_STREQ(texts->get("common_CN.json", "OpErr"), "操作失败");
    EXPECT_STRNE(texts->getLinked("txt_report_msg", "report_msg_4"), "");
    // The text must keep its "%0" placeholder, as it is the place where a caller's value goes.
    EXPECT_NE(std::string(texts->getLinked("txt_report_msg", "report_msg_151")).find("%0"),
              std::string::npos);
    EXPECT_STRNE(texts->getLinked("txt_home", "home_16"), "");
    EXPECT_STRNE(texts->getLinked("txt_marquee", "marquee_29"), "");
}

TEST_F(SampleTextTablesTest, NoTextHoldsWhatTheReaderWouldChange) {
    // The reader turns the letters "array" into "[]" anywhere and keeps \u escapes as they are;
    // marquee texts are filled with text arguments only, so any other conversion would misread them.
    for (const char* file : kFiles) {
        const std::string text = read(file);
        // An unreadable file would pass every search below, so an empty text ends the test here.
        ASSERT_FALSE(text.empty()) << file;
        // The search covers the whole file, keys included.
        EXPECT_EQ(text.find("array"), std::string::npos) << file;
        EXPECT_EQ(text.find("\\u"), std::string::npos) << file;
        if (std::string(file) != "marquee_CN.json") continue;
        // Even "%%" is rejected here, since printfConversions reports it like any other
        // conversion. A "%" followed by something other than a letter is not reported.
        for (const std::string& conversion : printfConversions(text))
            EXPECT_EQ(conversion, "%s") << file;
    }
}

TEST_F(SampleTextTablesTest, EveryLiteralLookupInTheSourcesFindsItsText) {
    // Lookups written with a literal table and key; keys built at run time are not checked.
    namespace fs = std::filesystem;
    // Each of these three readers accepts one form of first argument and fills in the table name
    // that the found callback receives.
    auto tableFile = [](CallReader& reader, std::string& table) {
        return reader.quoted(table) && isTableFile(table);
    };
    auto commonTable = [](CallReader& reader, std::string& table) {
        // Set before the match is known, which does no harm: forEachLookup discards the name when
        // the reader returns false.
        table = KvTextManage::COMMON_TABLE;
        return reader.literal("KvTextManage::COMMON_TABLE");
    };
    auto linkedTable = [](CallReader& reader, std::string& table) {
        return reader.quoted(table) && isLinkedTable(table);
    };
    // The environment variable takes precedence over the path compiled in under the same name, so
    // the built test can be pointed at another source tree.
    const char* src = std::getenv("KV_SOURCE_DIR");
    const fs::path root = fs::path(src ? src : KV_SOURCE_DIR) / "src";
    KvTextManage* texts = KvTextManage::instance();
    int checked = 0;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        // Only .cpp files are read; lookups written in headers are not checked.
        if (!entry.is_regular_file() || entry.path().extension() != ".cpp") continue;
        std::ifstream in(entry.path(), std::ios::binary);
        // The extra brackets around the first iterator are needed. Without them the line would
        // declare a function instead of a string.
        const std::string source((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        auto where = [&](std::size_t at) {
            return entry.path().filename().string() + ":" +
                   std::to_string(1 +
                                  std::count(source.begin(), source.begin() + static_cast<long>(at), '\n'));
        };
        auto expectText = [&](std::size_t at, const std::string& table, const std::string& key) {
            ++checked;
            // A missing file, a missing key and an empty text all read as "", so each of them
            // fails here.
            EXPECT_STRNE(texts->get(table.c_str(), key.c_str()), "")
                << where(at) << ": " << table << " " << key;
        };
        auto expectLinked = [&](std::size_t at, const std::string& table, const std::string& key) {
            ++checked;
            EXPECT_STRNE(texts->getLinked(table.c_str(), key.c_str()), "")
                << where(at) << ": " << table << " " << key;
        };
        // The passes do not overlap: "get(" does not occur in "getLinked(", and one first argument
        // cannot be both a quoted name and the constant.
        forEachLookup(source, "get(", tableFile, expectText);
        forEachLookup(source, "get(", commonTable, expectText);
        forEachLookup(source, "getLinked(", linkedTable, expectLinked);
    }
    // Calls that the reader cannot follow are passed over silently, so the printed number shows
    // how many were really looked up.
    std::printf("checked %d text lookups of the sources\n", checked);
}

} // namespace
