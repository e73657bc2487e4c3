/*
 * Feeds small plist documents to the sheet reader and checks the frames it returns. The same frame
 * is written in three formats that differ in key names and layout, and each must come out with
 * equal values, so callers need not know the format. Reading is all or nothing: one bad frame, an
 * unknown format or a missing frame table yields no sheet at all.
 */
#include "engine/SpriteSheet.h"

#include <gtest/gtest.h>

#include <string>

using eng::PlistValue;
using eng::SpriteSheet;

namespace {

// Returns nothing both when the XML does not parse and when the reader refuses the content, so a
// failed expectation does not tell which of the two happened.
std::optional<eng::SpriteSheetContent> readSheet(const std::string& frames, int format) {
    std::string xml = "<plist><dict><key>frames</key><dict>" + frames +
                      "</dict><key>metadata</key><dict><key>format</key><integer>" + std::to_string(format) +
                      "</integer><key>textureFileName</key><string>sheet.png</string></dict></dict></plist>";
    auto root = PlistValue::parse(xml.data(), xml.size());
    if (!root) return std::nullopt;
    return SpriteSheet::read(*root);
}

} // namespace

TEST(SpriteSheet, ReadsEachFormat) {
    // Format 0 spells out each number under its own key. The original width is given as -12 and
    // must read as 12, so the sign is dropped there.
    auto f0 =
        readSheet("<key>a.png</key><dict><key>x</key><real>2</real><key>y</key><real>3</real>"
                  "<key>width</key><real>10</real><key>height</key><real>20</real>"
                  "<key>offsetX</key><real>1</real><key>offsetY</key><real>-1</real>"
                  "<key>originalWidth</key><real>-12</real><key>originalHeight</key><real>22</real></dict>",
                  0);
    auto f2 = readSheet("<key>a.png</key><dict><key>frame</key><string>{{2,3},{10,20}}</string>"
                        "<key>offset</key><string>{1,-1}</string><key>rotated</key><true/>"
                        "<key>sourceSize</key><string>{12,22}</string></dict>",
                        2);
    // Format 3 uses other key names, allows spaces inside the braces and can list further names
    // for the same frame.
    auto f3 = readSheet("<key>a.png</key><dict><key>textureRect</key><string>{{2, 3}, {10, 20}}</string>"
                        "<key>spriteOffset</key><string>{1,-1}</string><key>textureRotated</key><true/>"
                        "<key>spriteSourceSize</key><string>{12,22}</string>"
                        "<key>aliases</key><array><string>b.png</string></array></dict>",
                        3);
    for (auto* sheet : {&f0, &f2, &f3}) {
        ASSERT_TRUE(*sheet);
        ASSERT_EQ(1u, (*sheet)->frames.size());
        const auto& f = (*sheet)->frames[0];
        EXPECT_EQ("a.png", f.name);
        EXPECT_EQ(eng::Rect(2, 3, 10, 20), f.rect);
        EXPECT_EQ(eng::Point(1, -1), f.offset);
        EXPECT_EQ(eng::Size(12, 22), f.originalSize);
        EXPECT_EQ("sheet.png", (*sheet)->textureFileName);
    }
    // Format 0 has no rotation key here, and its absence reads as not rotated.
    EXPECT_FALSE(f0->frames[0].rotated);
    EXPECT_TRUE(f2->frames[0].rotated);
    ASSERT_EQ(1u, f3->frames[0].aliases.size());
    EXPECT_EQ("b.png", f3->frames[0].aliases[0]);
}

TEST(SpriteSheet, AnyMalformedFrameRefusesTheWholeSheet) {
    const char* good =
        "<key>ok.png</key><dict><key>frame</key><string>{{0,0},{4,4}}</string>"
        "<key>offset</key><string>{0,0}</string><key>sourceSize</key><string>{4,4}</string></dict>";
    // In order: a size with one number, no offset, a negative width, text after the closing brace,
    // and a string where a dictionary belongs.
    const char* bad[] = {
        "<key>b.png</key><dict><key>frame</key><string>{{0,0},{4}}</string>"
        "<key>offset</key><string>{0,0}</string><key>sourceSize</key><string>{4,4}</string></dict>",
        "<key>b.png</key><dict><key>frame</key><string>{{0,0},{4,4}}</string>"
        "<key>sourceSize</key><string>{4,4}</string></dict>",
        "<key>b.png</key><dict><key>frame</key><string>{{0,0},{-4,4}}</string>"
        "<key>offset</key><string>{0,0}</string><key>sourceSize</key><string>{4,4}</string></dict>",
        "<key>b.png</key><dict><key>frame</key><string>{{0,0},{4,4}}x</string>"
        "<key>offset</key><string>{0,0}</string><key>sourceSize</key><string>{4,4}</string></dict>",
        "<key>b.png</key><string>not a dict</string>",
    };
    // The good frame has to pass on its own, otherwise the refusals below would prove nothing
    // about the frames appended to it.
    ASSERT_TRUE(readSheet(good, 2));
    for (const char* b : bad)
        EXPECT_FALSE(readSheet(std::string(good) + b, 2)) << b;
    EXPECT_FALSE(readSheet(good, 7));

    // The length is passed by hand and must match the text, which is 7 + 7 + 8 = 22 characters. It
    // parses as a plist, so the refusal comes from the reader.
    auto noFrames = PlistValue::parse("<plist><dict/></plist>", 22);
    ASSERT_TRUE(noFrames);
    EXPECT_FALSE(SpriteSheet::read(*noFrames));
}
