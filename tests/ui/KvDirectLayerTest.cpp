// The direction layer's swipe rules through the game's touch router: a move past 20 points reports
// once, a release reports by where it ended (a tap counts as left), a cancelled stroke reports
// nothing, and a layer without delegate swallows the touches; then the icon labels and the mask.
#include "UiFixture.h"

#include "frame/KvTouchHandler.h"
#include "ui/KvButton.h"
#include "ui/KvButtonDelegate.h"
#include "ui/KvDirectLayer.h"
#include "ui/KvDirectLayerDelegate.h"
#include "ui/KvIconBMPLabel.h"
#include "ui/KvIconLabel.h"
#include "ui/KvMaskLayer.h"
#include "ui/KvSprite.h"

#include "engine/LabelBMFont.h"
#include "engine/LabelTTF.h"

#include <string>
#include <vector>

namespace {

using namespace Korvane;

// Keeps the reports as words in order of arrival, so a doubled report shows up as well as a wrong
// one.
struct Directions : KvDirectLayerDelegate {
    void onDirectLeft() override { heard.push_back("left"); }
    void onDirectRight() override { heard.push_back("right"); }
    std::vector<std::string> heard;
};

struct Clicks : KvButtonDelegate {
    void onButtonClick(KvButton*) override { ++count; }
    int count = 0;
};

class KvDirectLayerTest : public KvUiTest::UiFixture {
protected:
    // The touch handler is created first so that touches run through it. The layer goes in at
    // order 5, above the buttons that the tests add at order 1.
    void SetUp() override {
        UiFixture::SetUp();
        KvTouchHandler::sharedHandler();
        layer = KvDirectLayer::create();
        ASSERT_NE(layer, nullptr);
        layer->m_delegate = &directions;
        m_scene->addChild(layer, 5);
    }
    // A stroke along y = 100 through the given x positions; the last one is the release.
    void stroke(const std::vector<float>& xs, bool cancel = false) {
        // The list must not be empty. With a single value the loop is skipped, and begin and end
        // fall on the same point, which makes a tap.
        eng::TestKit::touchBegin(0, eng::Point(xs.front(), 100), m_time);
        for (std::size_t i = 1; i < xs.size(); ++i)
            eng::TestKit::touchMove(0, eng::Point(xs[i], 100), m_time + 0.01 * double(i));
        if (cancel)
            eng::TestKit::touchCancel(0, eng::Point(xs.back(), 100), m_time + 0.5);
        else
            eng::TestKit::touchEnd(0, eng::Point(xs.back(), 100), m_time + 0.5);
        // Each stroke lasts half a second, and the clock then jumps on by two, so timestamps keep
        // rising from one stroke to the next.
        m_time += 2;
        eng::TestKit::step();
    }

    KvDirectLayer* layer = nullptr;
    Directions directions;
    double m_time = 10;
};

// Directions are mirrored: a finger moving left reports right. In the first row 190 is only 10
// away from 200, 175 is 25 away and reports, and 160 and the release add nothing. Without such a
// move the release compares end and start: 185 lies left of 200, so right; an equal or greater x
// gives left.
TEST_F(KvDirectLayerTest, SwipeRules) {
    const struct {
        const char* what;
        std::vector<float> xs;
        std::vector<std::string> heard;
    } cases[] = {
        {"25 to the left reports right once, during the move", {200, 190, 175, 160}, {"right"}},
        {"25 to the right reports left during the move", {200, 210, 225}, {"left"}},
        {"15 to the right reports left on release", {200, 215}, {"left"}},
        {"15 to the left reports right on release", {200, 185}, {"right"}},
        {"exactly 20 is no swipe: the release decides", {200, 180}, {"right"}},
        {"a tap reports left", {200}, {"left"}},
        {"back to the start reports left", {200, 190, 200}, {"left"}},
        {"a stroke that leaves the window still reports", {20, -40}, {"right"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // One layer serves all the rows, so the record is emptied for each, and the check that
        // tracking has ended makes sure no stroke leaks into the next.
        directions.heard.clear();
        stroke(c.xs);
        EXPECT_EQ(directions.heard, c.heard);
        EXPECT_FALSE(layer->isTracking());
    }
}

TEST_F(KvDirectLayerTest, CancelledStrokeReportsNothing) {
    // The move is only 10 points, so no swipe is reported before the cancel, and a report could
    // only come from the cancel itself.
    stroke({200, 210}, true);
    EXPECT_TRUE(directions.heard.empty());
    EXPECT_FALSE(layer->isTracking());
}

// The button lies under the stroke but below the layer. Neither the tap nor the 50 point move may
// get through to it, so a layer without a delegate still blocks what is behind it.
TEST_F(KvDirectLayerTest, WithoutDelegateTheTouchesAreSwallowed) {
    Clicks clicks;
    KvButton* behind = KvButton::buttonWithNode(eng::Node::create(), "");
    behind->setContentSize(eng::Size(100, 100));
    behind->setPosition(eng::Point(200, 100));
    behind->m_delegate = &clicks;
    m_scene->addChild(behind, 1);
    layer->m_delegate = nullptr;
    stroke({200});
    stroke({200, 250});
    EXPECT_EQ(clicks.count, 0);
}

TEST_F(KvDirectLayerTest, IconLabelsPutTheIconLeftOfTheText) {
    addFrame("icon.png", 10, 30);
    addFrame("other.png", 20, 20);
    KvIconLabel* label = KvIconLabel::labelWithIcon("icon.png", "abc", 12);
    ASSERT_NE(label, nullptr);
    const eng::Size text = label->getLabel()->getContentSize();
    // The width is the icon's 10, a gap of 2 and the text; the height is that of the taller part.
    // The text therefore starts at x = 12.
    EXPECT_EQ(label->getContentSize(), eng::Size(10 + 2 + text.width, std::max(30.0f, text.height)));
    EXPECT_EQ(label->getLabel()->getPosition(), eng::Point(12, label->getContentSize().height / 2));
    EXPECT_EQ(label->getIcon()->getPosition().x, 0);
    EXPECT_EQ(label->getAnchorPoint(), eng::Point(0.5f, 0.5f));
    eng::Size before = label->getContentSize();
    // The new frame is 20 wide instead of 10, yet the size stays as it was, since the layout is
    // worked out only once.
    label->setDisplayFrame("other.png");
    EXPECT_EQ(label->getContentSize(), before) << "a new frame keeps the layout";

    // The last argument asks for a plus sign. It changes positive numbers only, since a negative
    // one already carries its sign.
    EXPECT_EQ(KvIconLabel::labelWithIconNumber("icon.png", 5, "Arial", 12, true)->getLabel()->getString(),
              "+5");
    EXPECT_EQ(KvIconLabel::labelWithIconNumber("icon.png", -3, "Arial", 12, true)->getLabel()->getString(),
              "-3");
    EXPECT_EQ(KvIconLabel::labelWithIconNumber("icon.png", 5, "Arial", 12, false)->getLabel()->getString(),
              "5");
    KvIconLabel* noIcon = KvIconLabel::labelWithIcon("missing.png", "x", 12);
    ASSERT_NE(noIcon, nullptr) << "a missing icon leaves the text";

    // A font that cannot be found still yields a label, laid out by the same rule: 10 + 2 plus the
    // width of the text.
    KvIconBMPLabel* bmp = KvIconBMPLabel::labelWithIconString("icon.png", "12", "missing.fnt");
    ASSERT_NE(bmp, nullptr);
    EXPECT_EQ(bmp->getContentSize().width, 12 + bmp->getLabel()->getContentSize().width);
    float y = bmp->getLabel()->getPositionY();
    // The offset is added to the laid-out height, not set as an absolute position.
    bmp->setLabelOffsetY(3);
    EXPECT_EQ(bmp->getLabel()->getPositionY(), y + 3);
}

TEST_F(KvDirectLayerTest, MaskLayerCoversTheWindowAndTakesEveryTouch) {
    // The direction layer would swallow the tap meant for the button, so it leaves first. The
    // scene may have held its last reference; do not use the pointer after this.
    layer->removeFromParent();
    Clicks clicks;
    KvButton* behind = KvButton::buttonWithNode(eng::Node::create(), "");
    behind->setContentSize(eng::Size(100, 100));
    behind->setPosition(eng::Point(200, 100));
    behind->m_delegate = &clicks;
    m_scene->addChild(behind, 1);
    eng::TestKit::tap(eng::Point(200, 100));
    ASSERT_EQ(clicks.count, 1) << "the button is reachable without the mask";

    KvMaskLayer* mask = KvMaskLayer::create();
    ASSERT_NE(mask, nullptr);
    EXPECT_EQ(mask->getContentSize(), eng::Size(480, 320));
    EXPECT_EQ(mask->getOpacity(), 120);
    EXPECT_EQ(mask->getColor(), eng::Color3B(0, 0, 0));
    m_scene->addChild(mask, 5);
    // This repeats the tap that has just reached the button, so an unchanged count can only be due
    // to the mask.
    eng::TestKit::tap(eng::Point(200, 100));
    EXPECT_EQ(clicks.count, 1);
    mask->removeFromParent();
    EXPECT_EQ(mask->getParent(), nullptr);
}

} // namespace
