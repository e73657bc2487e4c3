/*
 * Checks labels built from a bitmap font: their measured size, their drawing, and the sharing of a
 * parsed font between labels. Each test writes a small font text, and a page picture where needed,
 * into the fixture's assets folder before it creates a label. The font gives its measures in
 * pixels, while content sizes are in points, half as large at the fixture's scale of 2.
 */
#include "engine/LabelBMFont.h"

#include "engine/DrawRecorder.h"
#include "engine/Scene.h"

#include "PictureFixture.h"

using namespace eng;

namespace {
// Ids 48 and 49 are the characters 0 and 1. The kerning entry holds for a 1 followed by a 0, not
// for the reverse order.
const char* kFont = "info face=\"Num\" size=20\n"
                    "common lineHeight=24 base=19 scaleW=64 scaleH=64 pages=1\n"
                    "page id=0 file=\"num.png\"\n"
                    "char id=48 x=0 y=0 width=10 height=14 xoffset=1 yoffset=2 xadvance=12 page=0\n"
                    "char id=49 x=10 y=0 width=6 height=14 xoffset=0 yoffset=2 xadvance=8 page=0\n"
                    "kerning first=49 second=48 amount=-2\n";
}

class LabelBMFontTest : public PictureFixture {};

TEST_F(LabelBMFontTest, MeasuresAdvancesKerningAndLines) {
    text("fonts/num.fnt", kFont);
    png("fonts/num.png", 64, 64);
    LabelBMFont* l = LabelBMFont::create("100", "fonts/num.fnt");
    ASSERT_NE(nullptr, l);
    // 8 + (12 - 2) + 12 = 30 pixels, 24 high: halved at content scale 2.
    EXPECT_EQ(Size(15, 12), l->getContentSize());
    ASSERT_NE(nullptr, l->getTexture());
    // The wider line is 11, with 8 + 8 = 16 pixels, and two lines are 48 pixels high, which halves
    // to 8 x 24.
    l->setString("0\n11");
    EXPECT_EQ(Size(8, 24), l->getContentSize());
    // The advances give 8 + 12 = 20 pixels, so 10 points; with the kerning of -2 it would be 9.
    l->setString("1x0");
    EXPECT_EQ(1u, l->getMissingCharacterCount());
    EXPECT_EQ(Size(10, 12),
              l->getContentSize()); // the unknown x is skipped; 1 and 0 still kern? no: not adjacent

    Scene* scene = Scene::create();
    scene->addChild(l);
    TestKit::runScene(scene);
    auto calls = DrawRecorder::instance().callsFor(l);
    // Both glyphs of the label go out in a single call, since they share the page texture.
    ASSERT_EQ(1u, calls.size());
    EXPECT_EQ(l->getTexture()->getName(), calls[0].textureId);
}

TEST_F(LabelBMFontTest, MissingOrBrokenFontGivesAnEmptyLabel) {
    text("broken.fnt", "common base=3\nchar id=48 xadvance=2\n");
    for (const char* file : {"missing.fnt", "broken.fnt"}) {
        // A font that cannot be used still gives a label, which keeps its string but has no size
        // and no configuration.
        LabelBMFont* l = LabelBMFont::create("123", file);
        ASSERT_NE(nullptr, l) << file;
        EXPECT_EQ(Size(), l->getContentSize()) << file;
        EXPECT_EQ(nullptr, l->getConfiguration()) << file;
        EXPECT_EQ("123", l->getString()) << file;
    }
}

TEST_F(LabelBMFontTest, FontIsReadOnceWhileUnchangedAndAgainWhenRewritten) {
    text("fonts/num.fnt", kFont);
    png("fonts/num.png", 64, 64);
    LabelBMFont* first = LabelBMFont::create("0", "fonts/num.fnt");
    LabelBMFont* second = LabelBMFont::create("0", "fonts/num.fnt");
    ASSERT_NE(nullptr, first->getConfiguration());
    EXPECT_EQ(first->getConfiguration(), second->getConfiguration());
    // A rewritten file of another size is read again.
    text("fonts/num.fnt", std::string(kFont) + "char id=50 x=20 y=0 width=6 height=14 xoffset=0 yoffset=2 "
                                               "xadvance=40 page=0\n");
    LabelBMFont* third = LabelBMFont::create("2", "fonts/num.fnt");
    ASSERT_NE(nullptr, third->getConfiguration());
    EXPECT_NE(first->getConfiguration(), third->getConfiguration());
    // The new glyph 2 advances 40 pixels, so a width of 20 points shows that the added line was
    // read.
    EXPECT_EQ(Size(20, 12), third->getContentSize());
}
