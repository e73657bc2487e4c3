// The value-of-maximum bar: its label, the clip width animated to the value with the owner told
// afterwards, the caps at 0 and at the maximum, the right-to-left bar and the piston.
#include "ui/KvProgressBar.h"

#include "UiFixture.h"

#include "ui/KvClipLayer.h"
#include "ui/KvShadowLabel.h"

using Korvane::KvProgressBar;

namespace {

// Counts notifications, which shows both that the owner is told and that it is not told too early
// or twice.
struct Counter : Korvane::KvProgressBarDelegate {
    void onProgressBarChanged(KvProgressBar*) override { ++calls; }
    int calls = 0;
};

class KvProgressBarTest : public KvUiTest::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        addFrame("pb_ground.png", 100, 10);
        addFrame("pb_bar.png", 100, 10);
    }
};

TEST_F(KvProgressBarTest, AnimatesToTheValueThenTellsTheOwner) {
    // Maximum 200, value 50, with a label, growing from the left. The clip shows 50 / 200 of the
    // 100 wide bar, which is 25.
    KvProgressBar* bar = KvProgressBar::create("pb_ground.png", "pb_bar.png", 200, 50, true, false);
    ASSERT_NE(bar, nullptr);
    m_scene->addChild(bar);
    EXPECT_EQ(bar->getLabel()->getString(), "50/200");
    EXPECT_FLOAT_EQ(bar->getClip()->getContentSize().width, 25);
    Counter counter;
    bar->m_delegate = &counter;
    bar->setValue(300); // capped at the maximum
    EXPECT_EQ(bar->getValue(), 200);
    EXPECT_EQ(bar->getLabel()->getString(), "200/200");
    // The value and the label change at once, but the owner hears of it only when the animation
    // has ended.
    EXPECT_EQ(counter.calls, 0);
    eng::TestKit::advance(0.25f);
    EXPECT_FLOAT_EQ(bar->getClip()->getContentSize().width, 100);
    EXPECT_EQ(counter.calls, 1);
    bar->setValue(200); // unchanged: nothing
    bar->setValue(-4);
    EXPECT_EQ(bar->getValue(), 0);
    // Sets the maximum to 100 and the value to 130, capped at 100, without animation. No frame
    // runs after setValue(-4), so its animation cannot finish, and the owner's count goes up by
    // just one.
    bar->setValue(100, 130, false);
    EXPECT_EQ(bar->getValue(), 100);
    EXPECT_EQ(counter.calls, 2);
    // A maximum of 0 is raised to 1, which keeps value / maximum defined.
    EXPECT_EQ(KvProgressBar::create("pb_ground.png", "pb_bar.png", 0, 0, false, false)->getMaximum(), 1);
}

TEST_F(KvProgressBarTest, RightToLeftGrowsFromTheRightEdgeWithThePiston) {
    KvProgressBar* bar = KvProgressBar::create(nullptr, "pb_bar.png", 100, 0, false, true);
    m_scene->addChild(bar);
    eng::Node* piston = eng::Node::create();
    bar->setPiston(piston);
    // An empty bar of this kind has its piston at the right edge, x 100, and at half the bar's
    // height.
    EXPECT_FLOAT_EQ(piston->getPositionX(), 100);
    EXPECT_FLOAT_EQ(piston->getPositionY(), 5);
    bar->setValue(100, 40, false);
    EXPECT_FLOAT_EQ(bar->getClip()->getContentSize().width, 40);
    // At 40 of 100 the clip is 40 wide and the piston stands at 100 - 40 = 60. At 70 it moves on
    // to 30.
    EXPECT_FLOAT_EQ(bar->getBar()->getPositionX(), 40);
    EXPECT_FLOAT_EQ(piston->getPositionX(), 60);
    bar->setValue(70);
    eng::TestKit::advance(0.3f);
    EXPECT_FLOAT_EQ(bar->getBar()->getPositionX(), 70);
    EXPECT_FLOAT_EQ(piston->getPositionX(), 30);
}

} // namespace
