// Outlined labels: four copies around the label's own glyphs, the text copy d points to the
// right, and the text and outline colours kept apart.
#include "ui/KvStrokeLabel.h"

#include "engine/FixedTextMetric.h"
#include "engine/SpriteFrameCache.h"
#include "engine/TestKit.h"
#include "engine/TextureCache.h"

#include <gtest/gtest.h>

#include <memory>

using Korvane::KvStrokeLabel;

namespace {

// Checks a label whose outline is drawn by its own glyphs and copies 0 to 2, while copy 3 carries
// the text. The fixture drops the shared engine caches and installs a fixed text metric before
// each test, so widths are predictable: eight characters at size 12 measure 48. The tests then
// follow the copies through creation, a change of text and changes of colour and alignment, on
// labels that are not added to a scene.
class KvStrokeLabelTest : public ::testing::Test {
protected:
    void SetUp() override {
        eng::TestKit::reset();
        eng::SpriteFrameCache::destroyInstance();
        eng::TextureCache::destroyInstance();
        eng::TextMetric::install(std::make_unique<eng::FixedTextMetric>());
    }
    void TearDown() override {
        eng::TestKit::reset();
        eng::TextMetric::install(nullptr);
    }
};

const eng::Color3B kGreen(0, 255, 0);
const eng::Color3B kBlack(0, 0, 0);

TEST_F(KvStrokeLabelTest, CopiesSurroundTheTextCopyAtTheOutlineWidth) {
    for (float d : {1.0f, 2.5f}) {
        SCOPED_TRACE(d);
        KvStrokeLabel* label = KvStrokeLabel::create("00:00:00", "Arial", 12, kGreen, kBlack, d);
        ASSERT_NE(label, nullptr);
        const eng::Size& size = label->getContentSize();
        EXPECT_EQ(size.width, 48.0f);
        ASSERT_EQ(label->getChildren().size(), 4u);
        float x = size.width / 2;
        float y = size.height / 2;
        // The label's own glyphs stay centred at x, so they form the left edge of the outline
        // around the text copy at x + d. For width 48 and d = 2.5, x is 24: the text copy sits at
        // 26.5 and the right-hand outline copy at 29.
        eng::Point expected[4] = {{x + 2 * d, y}, {x + d, y + d}, {x + d, y - d}, {x + d, y}};
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(label->getChildren()[i], label->m_copies[i]);
            EXPECT_EQ(label->m_copies[i]->getPosition(), expected[i]) << i;
            EXPECT_EQ(label->m_copies[i]->getString(), "00:00:00");
            EXPECT_EQ(label->m_copies[i]->getFontSize(), 12.0f);
            EXPECT_EQ(label->m_copies[i]->getColor(), i < 3 ? kBlack : kGreen);
        }
        EXPECT_EQ(label->getColor(), kBlack) << "the label's own glyphs are outline";
        // Against a plain label at the same place, the visible text sits d to the right.
        label->setPosition(eng::Point(100, 50));
        eng::Point textCentre = label->convertToWorldSpace(label->m_copies[3]->getPosition());
        EXPECT_FLOAT_EQ(textCentre.x, 100 + d);
        EXPECT_FLOAT_EQ(textCentre.y, 50);
    }
}

TEST_F(KvStrokeLabelTest, NewTextReusesTheCopiesAndLaysThemOutAgain) {
    KvStrokeLabel* label = KvStrokeLabel::create("1", "Arial", 10, kGreen, kBlack, 1);
    // Taken before the text changes, so the later comparison shows that setString kept the same
    // node instead of building a new one.
    eng::LabelTTF* textCopy = label->m_copies[3];
    label->setString("12345");
    ASSERT_EQ(label->getChildren().size(), 4u);
    EXPECT_EQ(label->m_copies[3], textCopy);
    EXPECT_EQ(textCopy->getString(), "12345");
    EXPECT_EQ(textCopy->getPosition().x, label->getContentSize().width / 2 + 1);
}

TEST_F(KvStrokeLabelTest, TextColourAndOutlineColourAreSeparate) {
    KvStrokeLabel* label = KvStrokeLabel::create("Lv 3", "Arial", 11, kGreen, kBlack, 1);
    // setColor and getColor are not a pair here: the setter reaches only the text copy, while the
    // getter reports the outline colour.
    label->setColor(eng::Color3B::RED);
    EXPECT_EQ(label->m_copies[3]->getColor(), eng::Color3B::RED);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(label->m_copies[i]->getColor(), kBlack);
    EXPECT_EQ(label->getColor(), kBlack);

    label->setlineColor(eng::Color3B::BLUE);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(label->m_copies[i]->getColor(), eng::Color3B::BLUE);
    EXPECT_EQ(label->getColor(), eng::Color3B::BLUE);
    EXPECT_EQ(label->m_copies[3]->getColor(), eng::Color3B::RED);

    // Unlike either colour setter, alignment goes to all four copies, the text copy included.
    label->setlineHorAlignment(eng::TextHAlignment::Left);
    for (eng::LabelTTF* copy : label->m_copies)
        EXPECT_EQ(copy->getHorizontalAlignment(), eng::TextHAlignment::Left);
}

} // namespace
