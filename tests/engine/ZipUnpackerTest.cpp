/*
 * Checks that a zip package is unpacked into a folder completely or not at all. Each test builds a
 * package in a temporary folder, unpacks it over existing files and looks at the result code and
 * the files. For refused packages a snapshot taken before is compared with one taken after, so a
 * half-replaced file or a stray new one shows up. Names that leave the folder, damaged data and
 * size ceilings are the reasons for refusal covered here.
 */
#include "engine/ZipUnpacker.h"

#include "TestZip.h"
#include "support/TestImages.h"

#include <gtest/gtest.h>

#include <filesystem>

using eng::ZipUnpacker;
using namespace testimg;
namespace fs = std::filesystem;

namespace {

// Every file under the folder with its content, to compare before and after.
std::map<std::string, std::string> snapshot(const std::string& root) {
    // Keys are paths relative to the root, and files are stood for by a hash of their content.
    // Folders get an entry of their own, so an empty one left behind also makes two snapshots
    // differ.
    std::map<std::string, std::string> out;
    for (auto& e : fs::recursive_directory_iterator(root))
        out[fs::relative(e.path(), root).string()] =
            e.is_regular_file() ? std::to_string(std::hash<std::string>()(readText(e.path().string())))
                                : "<dir>";
    return out;
}

} // namespace

TEST(ZipUnpacker, UnpacksNestedEntriesAndReplacesOlderFiles) {
    TempDir dir;
    writeText(dir / "res/keep.txt", "kept");
    writeText(dir / "res/map.md", "old map");
    ASSERT_TRUE(
        testzip::writeZip(dir / "p.zip", {{"map.md", "new map"}, {"ui/", ""}, {"ui/a/b.plist", "<plist/>"}}));

    EXPECT_EQ(ZipUnpacker::Result::Ok, ZipUnpacker::unpackFile(dir / "p.zip", dir / "res/"));
    EXPECT_EQ("new map", readText(dir / "res/map.md"));
    EXPECT_EQ("<plist/>", readText(dir / "res/ui/a/b.plist"));
    EXPECT_EQ("kept", readText(dir / "res/keep.txt"));
    // The staging folder is gone.
    EXPECT_EQ(2u, std::distance(fs::directory_iterator(dir.path), fs::directory_iterator()));
}

TEST(ZipUnpacker, EntryLeavingTheFolderRefusesThePackage) {
    TempDir dir;
    writeText(dir / "res/map.md", "old map");
    // The harmless entry comes first, so unpacking entry by entry straight into the folder would
    // already have replaced map.md before the bad name was met.
    ASSERT_TRUE(testzip::writeZip(dir / "p.zip", {{"map.md", "new map"}, {"../evil.txt", "x"}}));
    auto before = snapshot(dir.path);

    EXPECT_EQ(ZipUnpacker::Result::UnsafeEntry, ZipUnpacker::unpackFile(dir / "p.zip", dir / "res"));
    // The snapshot covers the parent of res as well, where "../evil.txt" would have landed.
    EXPECT_EQ(before, snapshot(dir.path));
}

TEST(ZipUnpacker, EntryNamesThatStayInside) {
    struct Case {
        const char* name;
        bool safe;
    } cases[] = {
        {"a.png", true},        {"ui/a.png", true},   {"ui/", true},         {"./a", true},
        {"a..b", true},         {"../a", false},      {"ui/../../a", false}, {"..", false},
        {"/etc/passwd", false}, {"ui\\..\\a", false}, {"a//b", false},       {"", false},
    };
    // Only a whole ".." component is refused, so "a..b" passes, and "ui/../../a" fails although it
    // starts inside. An absolute path, backslashes, an empty component and an empty name are
    // refused as well, while a closing slash marks a folder and is accepted.
    for (const Case& c : cases)
        EXPECT_EQ(c.safe, ZipUnpacker::isSafeEntryName(c.name)) << c.name;
}

TEST(ZipUnpacker, DamagedOrCutPackagesLeaveTheFolderAsItWas) {
    TempDir dir;
    writeText(dir / "res/map.md", "old map");
    std::string big(20000, 'q');
    // Since 7919 leaves 15 when divided by 26, each letter is 15 places after the last, wrapping
    // round: a, p, e, t and so on.
    for (size_t i = 0; i < big.size(); ++i)
        big[i] = char('a' + (i * 7919) % 26);
    ASSERT_TRUE(testzip::writeZip(dir / "p.zip", {{"map.md", "new map"}, {"big.txt", big}}));
    std::string zip = readText(dir / "p.zip");
    auto before = snapshot(dir / "res");

    // The cuts range from nothing at all to a single missing byte. A zip keeps its directory at
    // the end, so even the shortest cut damages the records needed to open it.
    for (size_t cut : {size_t(0), size_t(10), zip.size() / 2, zip.size() - 30, zip.size() - 1}) {
        std::string part = zip.substr(0, cut);
        // Any failure will do, since the place of the cut decides which step notices it.
        EXPECT_NE(ZipUnpacker::Result::Ok, ZipUnpacker::unpackMemory(part.data(), part.size(), dir / "res"))
            << "cut at " << cut;
        EXPECT_EQ(before, snapshot(dir / "res"));
    }
    std::string flipped = zip;
    // The first match is the name in the entry's own header. Skipping its 7 letters and 20 bytes
    // more lands in the data, where one bit is flipped and the size stays the same.
    flipped[zip.find("big.txt") + 7 + 20] ^= 0x20; // inside the deflated bytes of big.txt
    EXPECT_EQ(ZipUnpacker::Result::Corrupt,
              ZipUnpacker::unpackMemory(flipped.data(), flipped.size(), dir / "res"));
    EXPECT_EQ(before, snapshot(dir / "res"));

    EXPECT_EQ(ZipUnpacker::Result::CannotOpen, ZipUnpacker::unpackFile(dir / "missing.zip", dir / "res"));
    // The uncut bytes unpack into the same folder, so the refusals above came from the damage and
    // left nothing in the way.
    EXPECT_EQ(ZipUnpacker::Result::Ok, ZipUnpacker::unpackMemory(zip.data(), zip.size(), dir / "res"));
    EXPECT_EQ(big, readText(dir / "res/big.txt"));
    // Just p.zip and res remain, so neither the failed attempts nor the good one left a working
    // folder.
    EXPECT_EQ(2u, std::distance(fs::directory_iterator(dir.path), fs::directory_iterator()));
}

TEST(ZipUnpacker, PackagesOverAnEntryOrTotalCeilingAreRefusedWhole) {
    const std::string big(4096, 'b');
    struct Case {
        uint64_t entry;
        uint64_t total;
        ZipUnpacker::Result expected;
    };
    // A ceiling of 0 means none. The two entries unpack to 4096 bytes each, 8192 together: limits
    // of exactly that size pass, and one byte less, 4095 or 8191, is refused. Repeated letters
    // deflate to far less, so it is the unpacked size that counts.
    const Case cases[] = {
        {0, 0, ZipUnpacker::Result::Ok},
        {4096, 8192, ZipUnpacker::Result::Ok},
        {4095, 0, ZipUnpacker::Result::TooLarge},
        {0, 8191, ZipUnpacker::Result::TooLarge},
    };
    for (const Case& c : cases) {
        // A fresh folder for each case, so files unpacked by an accepted package cannot affect the
        // next.
        TempDir dir;
        writeText(dir / "res/map.md", "old map");
        ASSERT_TRUE(testzip::writeZip(dir / "p.zip", {{"map.md", big}, {"ui/a.txt", big}}));
        auto before = snapshot(dir.path);
        ZipUnpacker::Limits limits;
        limits.entryBytes = c.entry;
        limits.totalBytes = c.total;
        EXPECT_EQ(c.expected, ZipUnpacker::unpackFile(dir / "p.zip", dir / "res", limits))
            << c.entry << " " << c.total;
        if (c.expected != ZipUnpacker::Result::Ok) {
            EXPECT_EQ(before, snapshot(dir.path));
        }
    }
}
