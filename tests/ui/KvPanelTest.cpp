// The older framed window: its two forms' pictures, close buttons, title, head and covers, and the
// close button closing it.
#include "ui/KvPanel.h"

#include "UiFixture.h"
#include "frame/KvNodeHelper.h"
#include "ui/KvButton.h"
#include "ui/KvShadowLabel.h"
#include "ui/KvStretchableImage.h"
#include "ui/KvUILayer.h"

#include "engine/LayerColor.h"
#include "engine/TestKit.h"

namespace Korvane {
namespace {

class KvPanelTest : public KvUiTest::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        // Each close button's pictures of their own size, so the size tells which was taken.
        addFrame("ui_dialogclose_normal.png", 30, 30);
        addFrame("ui_dialogclose_touch.png", 30, 30);
        addFrame("ui_dialogclose_lock.png", 30, 30);
        addFrame("ui_dialog_close_normal.png", 24, 20);
        addFrame("ui_dialog_close_touch.png", 24, 20);
        addFrame("ui_dialog_sys_head.png", 40, 36);
        addFrame("ui_dialog_sys_body.png", 40, 40);
        addFrame("base_title_bg.png", 120, 30);
        addFrame("base_title_pattern.png", 80, 20);
        addFrame("title_union.png", 60, 16);
        addFrame("elite_body.png", 40, 40);
    }
    // Pops the panel in over the running scene and lets the pop-in end.
    static void popIn(KvPanel* panel) {
        // The argument asks for the pop-in animation. Half a second is enough for it to end, and
        // isShown() and the dim cover are only checked after that.
        panel->showInScene(true);
        eng::TestKit::advance(0.5f);
    }
};

TEST_F(KvPanelTest, BodyFormHasItsCloseButtonAHiddenCoverAndALightDimOnceShown) {
    // Built in two steps: the object from new carries one reference, and autorelease hands that
    // one to the pool. Do not release it again without a retain of your own.
    auto* panel = new KvPanel();
    ASSERT_TRUE(panel->init(eng::Size(200, 120), "elite_body.png", true));
    panel->autorelease();
    ASSERT_NE(panel->getBody(), nullptr);
    EXPECT_EQ(panel->getBody()->getContentSize(), eng::Size(200, 120));
    // The frame is centred on the 480 x 320 screen, and the close button's position below is
    // relative to this frame.
    EXPECT_EQ(panel->getFrame()->getPosition(), eng::Point(240, 160));

    KvButton* close = panel->getCloseButton();
    ASSERT_NE(close, nullptr);
    EXPECT_EQ(close->getUpFrameName(), "ui_dialogclose_normal.png");
    EXPECT_EQ(close->getDownFrameName(), "ui_dialogclose_touch.png");
    EXPECT_EQ(close->getDisabledFrameName(), "ui_dialogclose_lock.png");
    // Lower left corner of the button: 200 - 30 - 3.5 = 166.5 across and 120 - 30 - 2 = 88 up.
    EXPECT_EQ(close->getPosition(), eng::Point(200 - 30 - 3.5f, 120 - 30 - 2));
    EXPECT_EQ(close->getParent(), panel->getFrame());

    // Two covers are involved. This one exists from init, hidden and as large as the screen; the
    // dim cover is only made when the panel is shown.
    ASSERT_NE(panel->getCover(), nullptr);
    EXPECT_FALSE(panel->getCover()->isVisible());
    EXPECT_EQ(panel->getCover()->getZOrder(), -1);
    EXPECT_EQ(panel->getCover()->getContentSize(), eng::Size(480, 320));
    EXPECT_EQ(panel->getDimCover(), nullptr);

    // Closing takes the panel out of the scene and drops the scene's reference. This extra one
    // keeps the pointer valid for the getParent() check and is given back at the end.
    panel->retain();
    popIn(panel);
    EXPECT_TRUE(panel->isShown());
    ASSERT_NE(panel->getDimCover(), nullptr);
    EXPECT_EQ(panel->getDimCover()->getOpacity(), 80);
    EXPECT_EQ(panel->getDimCover()->getZOrder(), -1);
    // The button's position is relative to the frame, so its centre is converted to screen
    // coordinates before the tap.
    eng::TestKit::tap(KvNodeHelper::getCenterPositionInScreen(close));
    EXPECT_EQ(panel->getParent(), nullptr);
    panel->release();
}

TEST_F(KvPanelTest, WithoutDimmingOrAnimationNoDimCoverAndAMissingBodyLeavesNone) {
    auto* undimmed = new KvPanel();
    // The last argument of this form turns dimming off. The panel still pops in, but no dim cover
    // is made.
    ASSERT_TRUE(undimmed->init(eng::Size(100, 80), "elite_body.png", false));
    undimmed->autorelease();
    popIn(undimmed);
    EXPECT_EQ(undimmed->getDimCover(), nullptr);

    auto* bare = new KvPanel();
    // A missing body picture does not make init fail. The panel is usable without a body, so
    // callers must allow for getBody() returning null.
    ASSERT_TRUE(bare->init(eng::Size(100, 80), "nowhere.png", true));
    bare->autorelease();
    EXPECT_EQ(bare->getBody(), nullptr);
    bare->showInScene(false);
    eng::TestKit::advance(0.5f);
    // Shown without animation, the panel keeps isShown() false and gets no dim cover, although
    // dimming was asked for. Do not read isShown() as a test for being in the scene.
    EXPECT_FALSE(bare->isShown());
    EXPECT_EQ(bare->getDimCover(), nullptr);
}

TEST_F(KvPanelTest, TitledFormHasHeadBodyTitleAndItsOwnCloseButton) {
    auto* panel = new KvPanel();
    ASSERT_TRUE(panel->init("Union", eng::Size(300, 200), nullptr));
    panel->autorelease();
    ASSERT_NE(panel->getHead(), nullptr);
    // The head picture is stretched to the panel's width but keeps its own height of 36. The body
    // gets what is left, 200 - 36 = 164.
    EXPECT_EQ(panel->getHead()->getContentSize(), eng::Size(300, 36));
    EXPECT_EQ(panel->getHead()->getPosition(), eng::Point(150, 200));
    ASSERT_NE(panel->getBody(), nullptr);
    EXPECT_EQ(panel->getBody()->getContentSize(), eng::Size(300, 200 - 36));

    KvShadowLabel* title = panel->getTitle();
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->getString(), "Union");
    EXPECT_EQ(title->getFontSize(), 18);
    EXPECT_EQ(title->getColor(), eng::Color3B(255, 255, 218));
    EXPECT_EQ(title->getPosition(), eng::Point(25, 200 - 18));
    EXPECT_EQ(panel->getTitleNode(), nullptr);

    KvButton* close = panel->getCloseButton();
    ASSERT_NE(close, nullptr);
    EXPECT_EQ(close->getUpFrameName(), "ui_dialog_close_normal.png");
    EXPECT_EQ(close->getDownFrameName(), "ui_dialog_close_touch.png");
    // This form's button is 24 x 20, so it lands at 300 - 24 - 6.5 = 269.5 and 200 - 20 - 4 = 176.
    // The margins differ from those of the body form.
    EXPECT_EQ(close->getPosition(), eng::Point(300 - 24 - 6.5f, 200 - 20 - 4));

    // Hiding the head gives its 36 points to the body, which grows from 164 to 200. Showing it
    // again must take them back, so the body is resized on every switch.
    panel->setHeadShow(false);
    EXPECT_FALSE(panel->getHead()->isVisible());
    EXPECT_FALSE(title->isVisible());
    EXPECT_EQ(panel->getBody()->getContentSize(), eng::Size(300, 200));
    panel->setHeadShow(true);
    EXPECT_TRUE(panel->getHead()->isVisible());
    EXPECT_EQ(panel->getBody()->getContentSize(), eng::Size(300, 200 - 36));
}

TEST_F(KvPanelTest, TitlePictureFormAndTheBareFormTakeTheSystemCloseButtonAtTheTop) {
    auto* pictured = new KvPanel();
    // With a picture in place of the text there is no title label. The picture sits in a node of
    // its own, centred on the top edge.
    ASSERT_TRUE(pictured->init(nullptr, eng::Size(300, 200), "title_union.png"));
    pictured->autorelease();
    EXPECT_EQ(pictured->getTitle(), nullptr);
    eng::Node* titleNode = pictured->getTitleNode();
    ASSERT_NE(titleNode, nullptr);
    EXPECT_EQ(titleNode->getChildrenCount(), 3u);
    EXPECT_EQ(titleNode->getPosition(), eng::Point(150, 200));
    EXPECT_EQ(pictured->getCloseButton()->getUpFrameName(), "ui_dialogclose_normal.png");
    // The button is the one of the body form, but it sits flush with the top: y is 200 - 30 = 170,
    // without the 2 points taken off there.
    EXPECT_EQ(pictured->getCloseButton()->getPosition(), eng::Point(300 - 30 - 3.5f, 200 - 30));

    auto* bare = new KvPanel();
    ASSERT_TRUE(bare->init("", eng::Size(300, 200), ""));
    bare->autorelease();
    EXPECT_EQ(bare->getTitle(), nullptr);
    EXPECT_EQ(bare->getTitleNode(), nullptr);
    // The head does not depend on a title: it is built here although there is neither a label nor
    // a title node.
    EXPECT_NE(bare->getHead(), nullptr);
    EXPECT_EQ(bare->getCloseButton()->getUpFrameName(), "ui_dialogclose_normal.png");
    EXPECT_EQ(bare->getCloseButton()->getPosition(), eng::Point(300 - 30 - 3.5f, 200 - 30));
}

} // namespace
} // namespace Korvane
