#include "engine/LabelTTF.h"

#include "engine/FixedTextMetric.h"
#include "engine/FreeTypeTextMetric.h"

#include "PictureFixture.h"

#include <memory>

using namespace eng;

class LabelTTFTest : public PictureFixture {
protected:
    void TearDown() override {
        TextMetric::install(nullptr);
        PictureFixture::TearDown();
    }
    // 0.5 x size for ASCII, 1 x size for wide characters, a line as high as the size.
    void useFixedMetric() { TextMetric::install(std::make_unique<FixedTextMetric>()); }
};

TEST_F(LabelTTFTest, SizeFollowsTheInstalledMetric) {
    useFixedMetric();
    LabelTTF* l = LabelTTF::create("abcd", "Arial", 10);
    ASSERT_NE(nullptr, l);
    EXPECT_EQ(Size(20, 10), l->getContentSize());
    ASSERT_NE(nullptr, l->getTexture());
    EXPECT_EQ(40, l->getTexture()->getPixelsWide()); // content scale 2
    unsigned first = l->getTexture()->getName();

    l->setString("ab\n中文字");
    EXPECT_EQ(Size(30, 20), l->getContentSize());
    EXPECT_NE(first, l->getTexture()->getName());
    unsigned second = l->getTexture()->getName();
    l->setString("ab\n中文字"); // no change, no new texture
    EXPECT_EQ(second, l->getTexture()->getName());

    l->setString("");
    EXPECT_EQ(Size(), l->getContentSize());
    EXPECT_EQ(nullptr, l->getTexture());
}

TEST_F(LabelTTFTest, DimensionsWrapAndAlign) {
    useFixedMetric();
    // 10 points a letter at size 20; lines of at most 60 points hold 6 letters.
    LabelTTF* l = LabelTTF::create("abc defg hijklmnop", "Arial", 20, Size(60, 0), TextHAlignment::Right);
    std::vector<std::string> expected = {"abc", "defg", "hijklm", "nop"};
    EXPECT_EQ(expected, l->getLines());
    EXPECT_EQ(Size(60, 80), l->getContentSize());
    ASSERT_EQ(4u, l->getLineOffsets().size());
    EXPECT_FLOAT_EQ(30, l->getLineOffsets()[0]);
    l->setHorizontalAlignment(TextHAlignment::Center);
    EXPECT_FLOAT_EQ(15, l->getLineOffsets()[0]);

    l->setString("中文中文中文中文");
    EXPECT_EQ(3u, l->getLines().size()); // three wide characters a line
    l->setDimensions(Size(100, 30));
    EXPECT_EQ(Size(100, 30), l->getContentSize());
}

TEST_F(LabelTTFTest, FreeTypeMeasuresLiberationSansAndFallsBackForChinese) {
    FreeTypeTextMetric metric;
    float arial = metric.measureLine("Hello", "Arial", 20);
    // Liberation Sans matches Arial's advances: H 0.722, e 0.556, l 0.222, o 0.556 of the size.
    EXPECT_NEAR(20 * (0.722 + 0.556 + 0.222 + 0.222 + 0.556), arial, 0.1);
    EXPECT_GT(metric.measureLine("Hello", "Helvetica-Bold", 20), arial);
    EXPECT_NEAR(20 * 1.149, metric.lineHeight("Arial", 20), 0.2);
    // Liberation Sans has no Chinese; the fallback gives each character a full em.
    EXPECT_NEAR(40, metric.measureLine("中文", "Arial", 20), 1.0);
    EXPECT_EQ(0, metric.measureLine("", "Arial", 20));
    EXPECT_GT(metric.measureLine("\xff\xfe", "Arial", 20), 0); // malformed bytes still measure
}

TEST_F(LabelTTFTest, FreeTypeMeasuresTheSameAfterOtherSizesAndFonts) {
    // Glyphs are kept per face and size, so a metric that has measured other sizes and fonts in
    // between must give what a fresh one gives.
    const char* texts[] = {"AVAWAY To", "HP 12345/67890", "中文 mixed 文字"};
    FreeTypeTextMetric used;
    for (float size : {20.f, 12.f, 33.f, 20.f})
        for (const char* text : texts)
            for (const char* font : {"Arial", "Helvetica-Bold"}) {
                FreeTypeTextMetric fresh;
                EXPECT_FLOAT_EQ(fresh.measureLine(text, font, size), used.measureLine(text, font, size))
                    << text << " " << font << " " << size;
            }
}
