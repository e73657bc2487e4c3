// Colour labels: mark-up parsed into runs, wrapping by character units, line layout bottom-up,
// run edits, colorToC, and the shadowed variant's runs.
#include "ui/KvColorLabel.h"
#include "ui/KvColorMarkup.h"
#include "ui/KvColorShadowLabel.h"

#include "engine/FixedTextMetric.h"
#include "engine/Scene.h"
#include "engine/SpriteFrameCache.h"
#include "engine/TestKit.h"
#include "engine/TextureCache.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using Korvane::KvColorLabel;
using Korvane::KvColorLabelLine;
using Korvane::KvColorMarkup;

namespace {

// No markup in these tests spells out this colour, so a run that carries it took its colour from
// the call's argument.
const eng::Color3B kCall(1, 2, 3);
const eng::Color3B kRed(255, 0, 0);

struct TextRun {
    std::string text;
    eng::Color3B color;
    bool operator==(const TextRun& o) const { return text == o.text && color == o.color; }
};

std::ostream& operator<<(std::ostream& out, const TextRun& run) {
    return out << "\"" << run.text << "\"(" << int(run.color.r) << "," << int(run.color.g) << ","
               << int(run.color.b) << ")";
}

// Each line's runs, first line first.
std::vector<std::vector<TextRun>> runsOf(const KvColorLabel* label) {
    // Copies text and colour out of the label, so the result stays valid after later edits. A
    // label without lines, such as one just cleared, gives an empty list. The cast relies on the
    // array holding nothing but KvColorLabelLine objects.
    std::vector<std::vector<TextRun>> out;
    if (!label->getLines()) return out;
    for (eng::Ref* object : *label->getLines()) {
        auto* line = static_cast<KvColorLabelLine*>(object);
        out.emplace_back();
        for (unsigned i = 0; i < line->runCount(); ++i)
            out.back().push_back({line->runAt(i)->getString(), line->runAt(i)->getColor()});
    }
    return out;
}

std::string repeat(const std::string& piece, int times) {
    std::string out;
    for (int i = 0; i < times; ++i)
        out += piece;
    return out;
}

const std::string kHan = "\xE4\xB8\x80"; // one wide character, 3 bytes

class KvColorLabelTest : public ::testing::Test {
protected:
    void SetUp() override {
        eng::TestKit::reset();
        eng::SpriteFrameCache::destroyInstance();
        eng::TextureCache::destroyInstance();
        // With this metric a letter is half the font size wide and a line is as high as the font
        // size. The expected sizes below follow from that: four letters at size 20 measure 40.
        eng::TextMetric::install(std::make_unique<eng::FixedTextMetric>());
        m_scene = eng::Scene::create();
        eng::TestKit::runScene(m_scene);
    }
    void TearDown() override {
        // The reset comes first, so that nothing a test made is left to measure text once the
        // metric is gone.
        eng::TestKit::reset();
        eng::TextMetric::install(nullptr);
    }
    eng::Scene* m_scene = nullptr;
};

TEST_F(KvColorLabelTest, MarkupIsParsedIntoRuns) {
    // A tag needs three digits per component and at least 19 bytes, 15 to open and 4 to close. The
    // 18-byte row therefore stays text, while the 19-byte row with nothing inside parses into an
    // empty red run. 300 becomes 300 - 256 = 44. The first closing tag ends the run, so an inner
    // opening tag is plain text. A cut-off three-byte character must not swallow the closing tag
    // behind it.
    struct Case {
        const char* name;
        std::string text;
        std::vector<TextRun> runs;
    } cases[] = {
        {"word inside then rest", "<c=255,000,000>Bob</c> wins", {{"Bob", kRed}, {" wins", kCall}}},
        {"text before the tag", "Hi <c=255,000,000>Bob</c>", {{"Hi ", kCall}, {"Bob", kRed}}},
        {"two-digit component is literal", "<c=25,000,000>x</c>ab", {{"<c=25,000,000>x</c>ab", kCall}}},
        {"no closing tag is literal", "<c=255,000,000>abcdefgh", {{"<c=255,000,000>abcdefgh", kCall}}},
        {"too short to be a tag", "<c=255,000,000></c>", {{"", kRed}}},
        {"shorter than 19 bytes", "<c=255,000,000>x</", {{"<c=255,000,000>x</", kCall}}},
        {"component taken modulo 256", "<c=300,001,002>x</c>", {{"x", eng::Color3B(44, 1, 2)}}},
        {"tag inside a run is text",
         "<c=000,255,000>a<c=255,000,000>b</c>",
         {{"a<c=255,000,000>b", eng::Color3B(0, 255, 0)}}},
        {"lone less-than", "1 < 2", {{"1 < 2", kCall}}},
        {"truncated character at the end", "ab\xE4", {{"ab\xE4", kCall}}},
        {"truncated character before a closing tag",
         "<c=255,000,000>\xE4</c>ok",
         {{"\xE4", kRed}, {"ok", kCall}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        KvColorLabel* label = KvColorLabel::label();
        label->appendStringAutoWrap(c.text.c_str(), 100, 2, kCall, 12);
        auto lines = runsOf(label);
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_EQ(lines[0], c.runs);
        std::string plain;
        for (const TextRun& run : c.runs)
            plain += run.text;
        EXPECT_EQ(label->getRealStr(), plain);
    }
}

TEST_F(KvColorLabelTest, NamesQuotedForMarkupShowTheirTagsAsText) {
    const eng::Color3B green(0, 255, 0);
    struct Case {
        std::string name;
        std::vector<TextRun> runs;
    } cases[] = {
        {"<c=255,000,000>Bob</c>", {{"<c=255,000,000>Bob</c>", green}, {" wins", kCall}}},
        {"</c>x", {{"</c>x", green}, {" wins", kCall}}},
        {"a\x1b<b", {{"a\x1b<b", green}, {" wins", kCall}}},
        {"", {{"", green}, {" wins", kCall}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Only the name is quoted, since the tags around it must keep working. Unquoted, a name
        // that starts with a closing tag would end the green run at once. The escape byte is the
        // quote mark, so one inside a name has to be quoted too if it is to be shown.
        const std::string text = "<c=000,255,000>" + KvColorMarkup::plainText(c.name) + "</c> wins";
        KvColorLabel* label = KvColorLabel::label();
        label->appendStringAutoWrap(text.c_str(), 100, 2, kCall, 12);
        auto lines = runsOf(label);
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_EQ(lines[0], c.runs);
    }
    // A quote at the very end reads nothing past the text.
    KvColorLabel* label = KvColorLabel::label();
    label->appendStringAutoWrap("ab\x1b", 100, 2, kCall, 12);
    EXPECT_EQ(runsOf(label), (std::vector<std::vector<TextRun>>{{{"ab", kCall}}}));
}

TEST_F(KvColorLabelTest, TextWrapsByUnits) {
    // A wide character costs 3 units and a letter 1, and a wide value of 10 gives a budget of 30
    // units. A line breaks only when a character meets a line that has already reached its budget,
    // so a line can run over: with a budget of 9, two letters and two wide characters make 8, the
    // third wide one still goes in and makes 11, and "cd" starts the next line. At 165 units a
    // long piece is cut into a new run on the same line.
    struct Case {
        const char* name;
        std::string text;
        int wide;
        float showWidth;
        std::vector<std::vector<std::string>> lines;
    } cases[] = {
        {"ten wide characters fill a line", repeat(kHan, 11), 10, 0, {{repeat(kHan, 10)}, {kHan}}},
        {"thirty letters fill a line", repeat("a", 30), 10, 0, {{repeat("a", 30)}}},
        {"the thirty-first starts the next", repeat("a", 31), 10, 0, {{repeat("a", 30)}, {"a"}}},
        {"mixed units", "ab" + repeat(kHan, 3) + "cd", 3, 0, {{"ab" + repeat(kHan, 3)}, {"cd"}}},
        {"long line cut after 165 units", repeat(kHan, 60), 100, 0, {{repeat(kHan, 55), repeat(kHan, 5)}}},
        {"164 units do not flush", repeat("a", 164), 100, 0, {{repeat("a", 164)}}},
        {"show size is the budget", repeat("a", 80), 0, 72, {{repeat("a", 72)}, {repeat("a", 8)}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        KvColorLabel* label = KvColorLabel::label();
        // Set before the append, because that is when the text is wrapped. When the wide argument
        // is 0 the show width takes over, 72 giving 72 units.
        label->setShowSize(eng::Size(c.showWidth, 0));
        label->appendStringAutoWrap(c.text.c_str(), c.wide, 2, kCall, 12);
        std::vector<std::vector<std::string>> got;
        for (const auto& line : runsOf(label)) {
            got.emplace_back();
            for (const TextRun& run : line)
                got.back().push_back(run.text);
        }
        EXPECT_EQ(got, c.lines);
        EXPECT_EQ(label->getRealStr(), c.text);
    }
}

TEST_F(KvColorLabelTest, WrapInsideColouredRunKeepsItsColourOnTheNextLine) {
    KvColorLabel* label = KvColorLabel::label();
    label->appendStringAutoWrap("<c=255,000,000>abcdef</c>gh", 1, 2, kCall, 12);
    auto lines = runsOf(label);
    // The budget is 3 units. "def" fills the second line, so the closing tag takes effect on a
    // third, where it leaves an empty red run ahead of "gh". Code that finds runs by index has to
    // count that one too.
    std::vector<std::vector<TextRun>> expected = {
        {{"abc", kRed}}, {{"def", kRed}}, {{"", kRed}, {"gh", kCall}}};
    EXPECT_EQ(lines, expected);
}

TEST_F(KvColorLabelTest, LinesAreLaidBottomUpWithTheFirstLineHighest) {
    KvColorLabel* label = KvColorLabel::label();
    m_scene->addChild(label);
    const int sizes[] = {10, 20, 10};
    std::vector<eng::LabelTTF*> runs;
    for (int size : sizes) {
        // Each call opens a line of its own, and its gap counts for the first line as well, hence
        // three gaps in the total height.
        label->appendLine(2);
        runs.push_back(label->appendString("abcd", kCall, size));
    }
    // Heights 10 + 20 + 10 and three gaps of 2.
    EXPECT_EQ(label->getContentSize().height, 46.0f);
    EXPECT_EQ(label->getContentSize().width, 40.0f);
    // These are line centres measured from the bottom: the last line spans 0 to 10, the middle one
    // 12 to 32 and the first 34 to 44, and the first line's own gap of 2 makes up the 46.
    EXPECT_EQ(runs[2]->getPosition().y, 5.0f);
    EXPECT_EQ(runs[1]->getPosition().y, 22.0f);
    EXPECT_EQ(runs[0]->getPosition().y, 39.0f);
    EXPECT_EQ(runs[0]->getAnchorPoint(), eng::Point(0, 0.5f));
    EXPECT_EQ(label->getAnchorPoint(), eng::Point(0.5f, 0.5f));

    // The new alignment takes effect when adjustPosition() runs. With 2 the runs hang from their
    // top edge, so the last line's y is its top, 10, instead of its centre, 5.
    label->m_verticalAlign = 2;
    label->adjustPosition();
    EXPECT_EQ(runs[2]->getPosition().y, 10.0f);
    EXPECT_EQ(runs[2]->getAnchorPoint(), eng::Point(0, 1.0f));
}

TEST_F(KvColorLabelTest, RunsSitSideBySideAndEditsReflowTheLine) {
    KvColorLabel* label = KvColorLabel::create("ab", kCall, "Arial", 10);
    eng::LabelTTF* second = label->appendString("cd", kRed);
    eng::LabelTTF* third = label->appendString("ef");
    EXPECT_EQ(second->getPosition().x, 10.0f);
    EXPECT_EQ(third->getPosition().x, 20.0f);
    EXPECT_EQ(third->getColor(), kRed); // the current colour
    EXPECT_EQ(label->getContentSize(), eng::Size(30, 10));

    // Six letters at 5 each take 30, so the third run moves to 10 + 30 = 40 and the line grows to
    // 50 without a separate layout call.
    label->setString(1, "cdcdcd");
    EXPECT_EQ(third->getPosition().x, 40.0f);
    EXPECT_EQ(label->getContentSize().width, 50.0f);

    label->setColor(0, eng::Color3B::GREEN);
    EXPECT_EQ(label->runAt(0)->getColor(), eng::Color3B::GREEN);
    // The runs here have indexes 0 to 2, so 3 and 7 are out of range and must change nothing.
    label->setColor(3, eng::Color3B::BLUE);
    label->setString(7, "zz");
    EXPECT_EQ(runsOf(label)[0].size(), 3u);
    EXPECT_EQ(third->getString(), "ef");

    label->clear();
    EXPECT_EQ(label->getLines(), nullptr);
    EXPECT_EQ(label->getChildrenCount(), 0u);
    label->appendString("x");
    EXPECT_EQ(label->m_currentLine, 0);
    EXPECT_EQ(runsOf(label).size(), 1u);
}

TEST_F(KvColorLabelTest, SetLastStringReplacesTheLastRun) {
    KvColorLabel* label = KvColorLabel::create("a", kCall, "Arial", 10);
    label->setLastString("bb");
    EXPECT_EQ(label->runAt(0)->getString(), "bb");
    label->appendString("c", kRed);
    label->setLastString("dd");
    EXPECT_EQ(label->runAt(1)->getString(), "dd");
    label->appendString("e", kRed);
    label->setLastString("ff");
    EXPECT_EQ(label->runAt(2)->getString(), "");
}

TEST_F(KvColorLabelTest, ColorToCWritesThreeDigits) {
    struct Case {
        eng::Color3B color;
        std::array<std::string, 3> texts;
    } cases[] = {
        {{7, 28, 255}, {"007", "028", "255"}},
        {{5, 200, 0}, {"005", "200", "000"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Korvane::colorToC(c.color), c.texts);

    // The padding matters because the parser takes a two-digit component as plain text. 12, 34 and
    // 56 go out as 012, 034 and 056 and must be read back as decimal in spite of the leading zero.
    auto texts = Korvane::colorToC(eng::Color3B(12, 34, 56));
    std::string markup = "<c=" + texts[0] + "," + texts[1] + "," + texts[2] + ">x</c>";
    KvColorLabel* label = KvColorLabel::label();
    label->appendStringAutoWrap(markup.c_str(), 10, 0, kCall, 12);
    EXPECT_EQ(label->runAt(0)->getColor(), eng::Color3B(12, 34, 56));
}

TEST_F(KvColorLabelTest, ShadowedVariantUsesShadowedRunsAndTheWideCharacterBudget) {
    auto* label = Korvane::KvColorShadowLabel::label();
    // The tag's own bytes cost no units. runAt() counts on through the lines, so index 2 below is
    // the first run of the second line.
    label->appendStringAutoWrap(("<c=255,000,000>ab</c>" + repeat("c", 5)).c_str(), 2, 1, kCall, 10);
    // Budget 6 units: "ab" + "cccc", then "c".
    Korvane::KvShadowLabel* first = label->runAt(0);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->getString(), "ab");
    EXPECT_EQ(first->getColor(), kRed);
    EXPECT_EQ(first->m_shadowOffset, eng::Point(0.5f, -0.5f));
    EXPECT_EQ(label->runAt(1)->getString(), "cccc");
    EXPECT_EQ(label->runAt(2)->getString(), "c");
    EXPECT_EQ(label->getLines()->count(), 2u);
    // Two lines of 10 and one gap of 1.
    EXPECT_EQ(label->getContentSize().height, 21.0f);
}

} // namespace
