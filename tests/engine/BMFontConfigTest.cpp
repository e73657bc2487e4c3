/*
 * Parses bitmap font descriptions from text and checks the values read from them. One complete
 * sample covers the page, the characters and the kerning, and a table of broken texts shows that a
 * missing or bad required field rejects the whole font instead of leaving it half filled.
 */
#include "engine/BMFontConfig.h"

#include <gtest/gtest.h>

using eng::BMFontConfig;

namespace {
// The sample has a quoted value with a space in it, carriage returns and a run of blanks between
// fields, so cutting lines at single blanks would misread it.
const char* kFont = "info face=\"Vip Num\" size=20 bold=0\r\n"
                    "common lineHeight=24 base=19 scaleW=64 scaleH=64 pages=1\r\n"
                    "page id=0 file=\"vip num.png\"\r\n"
                    "chars count=2\r\n"
                    "char id=48 x=0 y=0 width=10 height=14 xoffset=1 yoffset=2 xadvance=11 page=0\r\n"
                    "char id=49   x=10 y=0 width=6 height=14 xoffset=0 yoffset=2 xadvance=7 page=0\r\n"
                    "kernings count=1\r\n"
                    "kerning first=48 second=49 amount=-2\r\n";
}

TEST(BMFontConfig, ReadsCommonPageCharsAndKerning) {
    auto f = BMFontConfig::parse(kFont);
    ASSERT_TRUE(f);
    EXPECT_EQ(24, f->lineHeight());
    EXPECT_EQ(19, f->base());
    EXPECT_EQ("vip num.png", f->pageFile());
    ASSERT_EQ(2u, f->chars().size());
    const eng::BMFontChar* one = f->charFor('1');
    ASSERT_NE(nullptr, one);
    EXPECT_EQ(eng::Rect(10, 0, 6, 14), one->rect);
    EXPECT_EQ(7, one->xAdvance);
    EXPECT_EQ(nullptr, f->charFor('2'));
    // A kerning pair is ordered: 48 then 49 ('0', '1') has -2, while the reverse has no entry and
    // gives 0.
    EXPECT_EQ(-2, f->kerning('0', '1'));
    EXPECT_EQ(0, f->kerning('1', '0'));
}

TEST(BMFontConfig, MissingFieldsGiveNoValue) {
    // The last kerning row has a usable common line and character; the absent second field alone
    // must reject it.
    const char* cases[] = {
        "char id=48 xadvance=11\n",                                      // no common line
        "common base=19\nchar id=48 xadvance=11\n",                      // no line height
        "common lineHeight=x\nchar id=48 xadvance=11\n",                 // line height not a number
        "common lineHeight=24\n",                                        // no chars
        "common lineHeight=24\nchar x=0 xadvance=11\n",                  // char without id
        "common lineHeight=24\nchar id=48 x=0\n",                        // char without advance
        "common lineHeight=24\nchar id=48 xadvance=99999999999999999\n", // out of range
        "common lineHeight=24\nchar id=48 xadvance=3\nkerning first=48 amount=2\n",
        "",
    };
    for (const char* c : cases)
        EXPECT_FALSE(BMFontConfig::parse(c)) << c;
    EXPECT_FALSE(BMFontConfig::parseFile("/nonexistent/font.fnt"));
}
