// File helpers and gzip inflation of replies; the JSON file readers that build on them.
#include "frame/KvRCHelper.h"

#include "frame/KvJsonParser.h"

#include "engine/AutoreleasePool.h"
#include "engine/FileUtils.h"
#include "engine/TestKit.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <cstring>
#include <string>

using Korvane::KvRCHelper;

namespace {

// Exercises a resource helper with files on disk and with compressed bytes in memory. The fixture
// writes a few small files under the writable folder and points the file search at them, so that
// lookup by bare name can be compared with reading by full path. The inflate tests use no fixture
// and feed the output of gzip, a one-shot compressor, to the code under test. Failure shows as
// null, false or -1, depending on the call.
std::string gzip(const std::string& data) {
    z_stream stream;
    std::memset(&stream, 0, sizeof stream);
    // Window bits of 31 are 15, the largest window, plus 16, which makes zlib write a gzip header
    // and trailer. The memset must come first, because zlib reads the allocator fields here.
    deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, 31, 8, Z_DEFAULT_STRATEGY);
    // Asking for the bound after init lets it cover the chosen settings. The whole output then
    // fits, so a single deflate call with Z_FINISH is enough.
    std::string out(deflateBound(&stream, data.size()) + 32, '\0');
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.data()));
    stream.avail_in = static_cast<uInt>(data.size());
    stream.next_out = reinterpret_cast<Bytef*>(&out[0]);
    stream.avail_out = static_cast<uInt>(out.size());
    deflate(&stream, Z_FINISH);
    out.resize(stream.total_out);
    deflateEnd(&stream);
    return out;
}

class KvRCHelperTest : public ::testing::Test {
protected:
    void SetUp() override {
        eng::TestKit::reset();
        m_root = eng::TestKit::writableFolder() + "assets-root";
        // b stands before a so that the order of keys() can be told from the order in the file.
        write("iphone/table_CN.json", R"({"b":"2","a":"一"})");
        write("iphone/list.json", R"([1,"x"])");
        write("plain.txt", "hello\nworld");
        eng::FileUtils::instance()->setAssetsRoot(m_root);
        eng::FileUtils::instance()->setSearchPaths({"iphone"});
    }
    void TearDown() override { eng::AutoreleasePool::instance().drain(); }

    void write(const std::string& name, const std::string& text) {
        std::string path = m_root + "/" + name;
        ASSERT_TRUE(eng::FileUtils::instance()->writeFile(path, text.data(), text.size()));
    }

    std::string m_root;
};

} // namespace

TEST_F(KvRCHelperTest, ReadsAndTestsFiles) {
    std::string path = m_root + "/plain.txt";
    const char* text = KvRCHelper::readText(path.c_str());
    ASSERT_NE(text, nullptr);
    EXPECT_STREQ(text, "hello\nworld");
    EXPECT_EQ(KvRCHelper::readText((m_root + "/missing.txt").c_str()), nullptr);
    EXPECT_EQ(KvRCHelper::readText(nullptr), nullptr);
    EXPECT_TRUE(KvRCHelper::fileIsExist(path.c_str()));
    EXPECT_FALSE(KvRCHelper::fileIsExist((m_root + "/missing.txt").c_str()));
    // The bare name is enough because the search looks in iphone under the assets root;
    // fileIsExist above gets the full path.
    EXPECT_TRUE(KvRCHelper::fileIsExistInResource("table_CN.json"));
    EXPECT_FALSE(KvRCHelper::fileIsExistInResource("nothing.json"));
}

TEST_F(KvRCHelperTest, NamesThatWouldLeaveTheResourceFoldersAreRefused) {
    struct Case {
        const char* name;
        bool safe;
    };
    // Two dots matter only as a whole path part, so a..b.json and ..json pass. A backslash
    // separates parts as a slash does.
    const Case cases[] = {
        {"table_CN.json", true},
        {"ui/icon.png", true},
        {"a..b.json", true},
        {"..json", true},
        {"../table_CN.json", false},
        {"iphone/../../x", false},
        {"ui/..", false},
        {"/etc/passwd", false},
        {"ui\\..\\x", false},
        {"", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(KvRCHelper::isSafeResourceName(c.name), c.safe) << c.name;
    // A real file, named so that the search is bypassed or climbed out of, is not found.
    std::string absolute = m_root + "/iphone/table_CN.json";
    // The absolute reader in the next test opens this same path, so the null here comes from the
    // form of the name.
    EXPECT_EQ(Korvane::KvJsonParser::jsonObjectFromFile(absolute.c_str()), nullptr);
    EXPECT_EQ(Korvane::KvJsonParser::jsonObjectFromFile("../iphone/table_CN.json"), nullptr);
    EXPECT_FALSE(KvRCHelper::fileIsExistInResource(absolute.c_str()));
}

TEST_F(KvRCHelperTest, JsonFilesThroughTheSearch) {
    eng::Dictionary* table = Korvane::KvJsonParser::jsonObjectFromFile("table_CN.json");
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->keys(), (std::vector<std::string>{"a", "b"}));
    eng::Array* list = Korvane::KvJsonParser::jsonArrayFromFile("list.json");
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->count(), 2u);
    EXPECT_EQ(Korvane::KvJsonParser::jsonObjectFromFile("missing.json"), nullptr);
    EXPECT_EQ(Korvane::KvJsonParser::jsonArrayFromFile(nullptr), nullptr);
    std::string absolute = m_root + "/iphone/table_CN.json";
    ASSERT_NE(Korvane::KvJsonParser::jsonObjectFromAbsolutePath(absolute.c_str()), nullptr);
    EXPECT_EQ(Korvane::KvJsonParser::jsonObjectFromAbsolutePath((m_root + "/nope.json").c_str()), nullptr);
}

TEST(KvRCHelperInflate, RepliesAreInflatedAndCut) {
    std::string reply = R"({"state":1,"text":"中文"})";
    std::string packed = gzip(reply);
    const char* text = KvRCHelper::uncompressZippedData(packed.data(), static_cast<unsigned>(packed.size()));
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(std::string(text), reply);

    // Of the 70000 characters 65535 come back, followed by a terminator, and the last 4465 are
    // dropped. The letters set at every 97th place would expose a shifted or repeated block.
    std::string big(70000, 'x');
    for (std::size_t i = 0; i < big.size(); i += 97)
        big[i] = static_cast<char>('a' + i % 26);
    packed = gzip(big);
    text = KvRCHelper::uncompressZippedData(packed.data(), static_cast<unsigned>(packed.size()));
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(std::strlen(text), 65535u);
    EXPECT_EQ(std::string(text), big.substr(0, 65535));

    // A shorter reply after a longer one leaves nothing of the first behind.
    packed = gzip("ok");
    EXPECT_STREQ(KvRCHelper::uncompressZippedData(packed.data(), static_cast<unsigned>(packed.size())), "ok");

    std::string plain = R"({"state":1})";
    // Text that was never compressed gives null; it is not handed back as it came.
    EXPECT_EQ(KvRCHelper::uncompressZippedData(plain.data(), static_cast<unsigned>(plain.size())), nullptr);
    EXPECT_EQ(KvRCHelper::uncompressZippedData(nullptr, 0), nullptr);
}

TEST(KvRCHelperInflate, GzdecompressReportsWhatItProduced) {
    std::string packed = gzip("abcdef");
    unsigned char out[16];
    // Goes in as the room in out and comes back as the number of bytes produced.
    unsigned long long length = sizeof out;
    EXPECT_EQ(
        Korvane::gzdecompress(reinterpret_cast<unsigned char*>(&packed[0]), packed.size(), out, &length), 0);
    EXPECT_EQ(length, 6u);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(out), 6), "abcdef");

    // Output full: stops without an error.
    length = 3;
    EXPECT_EQ(
        Korvane::gzdecompress(reinterpret_cast<unsigned char*>(&packed[0]), packed.size(), out, &length), 0);
    EXPECT_EQ(length, 3u);

    // Cut input: what came out so far, no error; corrupt data: failure.
    std::string cut = packed.substr(0, packed.size() - 10);
    // The previous call overwrote length with its result, so the room is set again before each
    // call. The cut took off the 8-byte gzip trailer and two bytes of compressed data.
    length = sizeof out;
    EXPECT_EQ(Korvane::gzdecompress(reinterpret_cast<unsigned char*>(&cut[0]), cut.size(), out, &length), 0);
    std::string corrupt = packed;
    // The gzip header written here is 10 bytes long, so offsets 12 and 13 lie in the compressed
    // data and the header stays intact.
    corrupt[12] = static_cast<char>(corrupt[12] ^ 0xFF);
    corrupt[13] = static_cast<char>(corrupt[13] ^ 0xFF);
    length = sizeof out;
    EXPECT_EQ(
        Korvane::gzdecompress(reinterpret_cast<unsigned char*>(&corrupt[0]), corrupt.size(), out, &length),
        -1);
    std::string zlibOnly = "\x78\x9c\x4b\x04\x00\x00\x62\x00\x62";
    length = sizeof out;
    EXPECT_EQ(
        Korvane::gzdecompress(reinterpret_cast<unsigned char*>(&zlibOnly[0]), zlibOnly.size(), out, &length),
        -1);
}
