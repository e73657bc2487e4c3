// Panel bases headless: pop-in and open notice, close through the close button, the disabling
// cover over the panel's widgets, z-order of stacked panels, and the framed panel's head strip.
#include "ui/KvDialogPanel.h"
#include "ui/KvPanelV2.h"

#include "UiFixture.h"

#include "frame/KvNodeHelper.h"
#include "ui/KvButton.h"
#include "ui/KvButtonDelegate.h"
#include "ui/KvDialogPanelDelegate.h"
#include "ui/KvShadowLabel.h"
#include "ui/KvStretchableImage.h"

#include "engine/LayerColor.h"

#include <string>
#include <vector>

using namespace Korvane;

namespace {

// Notes at close time whether the panel still has its parent, so the log proves that the notice
// comes before the removal and not merely that it came.
struct PanelLog : KvDialogPanelDelegate {
    void onDialogPanelClose(KvDialogPanel* panel) override {
        log.push_back(panel->getParent() ? "close-in-parent" : "close-detached");
    }
    void onDialogPanelOpen(KvDialogPanel*) override { log.push_back("open"); }
    std::vector<std::string> log;
};

struct Clicks : KvButtonDelegate {
    void onButtonClick(KvButton*) override { ++count; }
    int count = 0;
};

class Panel : public KvPanelV2 {
public:
    // autorelease() hands the creator's reference to the pool, so a test that reads a panel after
    // it has left its parent has to retain it first.
    static Panel* create(const char* title) {
        auto* panel = new Panel();
        panel->init(title, eng::Size(300, 200));
        panel->autorelease();
        return panel;
    }
};

class KvDialogPanelTest : public KvUiTest::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        addFrame("com_dialog_close_up.png", 30, 30);
        addFrame("com_dialog_close_down.png", 30, 30);
        addFrame("com_dialog_close_disable.png", 30, 30);
        addFrame("com_dialog_body.png", 40, 40);
        addFrame("com_dialog_head.png", 40, 24);
        addFrame("btn.png", 60, 30);
    }
    static eng::Point centreOf(eng::Node* node) { return KvNodeHelper::getCenterPositionInScreen(node); }
};

} // namespace

TEST_F(KvDialogPanelTest, AnAnimatedPanelPopsInThenDimsAndTellsItsDelegate) {
    PanelLog log;
    Panel* panel = Panel::create("Title");
    panel->m_panelDelegate = &log;
    panel->showInScene(true);
    EXPECT_EQ(m_scene, panel->getParent());
    EXPECT_EQ(KvDialogPanel::kPanelZOrder, panel->getZOrder());
    EXPECT_FLOAT_EQ(0.1f, panel->getScale());
    // Still inside the pop-in: the open notice has to wait for its end, which must fall between
    // 0.1 s and 0.25 s.
    eng::TestKit::advance(0.1f);
    EXPECT_TRUE(log.log.empty());
    eng::TestKit::advance(0.15f);
    EXPECT_EQ(std::vector<std::string>{"open"}, log.log);
    EXPECT_FLOAT_EQ(1.0f, panel->getScale());
    ASSERT_NE(nullptr, panel->getDimCover());
    EXPECT_EQ(160, panel->getDimCover()->getOpacity());
    // A negative z-order puts the cover behind the panel's other children, so it darkens the scene
    // and not the panel's own widgets.
    EXPECT_EQ(-1, panel->getDimCover()->getZOrder());
    EXPECT_TRUE(panel->isShown());
}

TEST_F(KvDialogPanelTest, APanelShownWithoutAnimationIsThereAtOnceWithoutCoverOrOpenNotice) {
    PanelLog log;
    Panel* panel = Panel::create("Title");
    panel->m_panelDelegate = &log;
    panel->showInParent(m_scene, false);
    // Well past the 0.25 s by which an animated panel has opened, so a cover or notice missing now
    // is not just late.
    eng::TestKit::advance(0.5f);
    EXPECT_EQ(m_scene, panel->getParent());
    EXPECT_FLOAT_EQ(1.0f, panel->getScale());
    EXPECT_EQ(nullptr, panel->getDimCover());
    EXPECT_TRUE(log.log.empty());
    // The flag stays false although the panel has a parent, so it cannot be used to ask whether a
    // panel is in the scene; getParent() answers that.
    EXPECT_FALSE(panel->isShown());
}

TEST_F(KvDialogPanelTest, TheCloseButtonTellsTheDelegateFirstThenThePanelLeaves) {
    PanelLog log;
    Panel* panel = Panel::create("Title");
    // Closing drops the parent's reference. Without this one the panel could be freed before
    // getParent() is read below.
    panel->retain();
    panel->m_panelDelegate = &log;
    panel->showInScene(false);
    eng::TestKit::step();
    ASSERT_NE(nullptr, panel->getCloseButton());
    eng::TestKit::tap(centreOf(panel->getCloseButton()));
    EXPECT_EQ(std::vector<std::string>{"close-in-parent"}, log.log);
    EXPECT_EQ(nullptr, panel->getParent());
    panel->release();
}

TEST_F(KvDialogPanelTest, APanelWithoutDelegateClosesSilently) {
    // No delegate is set on this panel, so closing has to cope with having nobody to tell and
    // still take the panel out of the scene.
    Panel* panel = Panel::create("Title");
    panel->retain();
    panel->showInScene(true);
    eng::TestKit::advance(0.3f);
    eng::TestKit::tap(centreOf(panel->getCloseButton()));
    EXPECT_EQ(nullptr, panel->getParent());
    panel->release();
}

TEST_F(KvDialogPanelTest, ADisabledPanelsWidgetsTakeNoTouchesButTheCloseButtonStillWorks) {
    PanelLog log;
    Clicks clicks;
    Panel* panel = Panel::create("Title");
    panel->m_panelDelegate = &log;
    KvButton* widget = KvButton::buttonWithImages("btn.png", "btn.png", "btn.png", "");
    widget->m_delegate = &clicks;
    widget->setPosition(150, 100);
    // Widgets belong in the content node, which the disabling cover shields from touches. The
    // close button is kept in front of that cover, so a disabled panel can still be closed.
    panel->getContent()->addChild(widget);
    panel->showInScene(false);
    eng::TestKit::step();

    eng::TestKit::tap(centreOf(widget));
    EXPECT_EQ(1, clicks.count);
    panel->setDisabled(true);
    ASSERT_NE(nullptr, panel->getDisablingCover());
    EXPECT_TRUE(panel->getDisablingCover()->isVisible());
    eng::TestKit::tap(centreOf(widget));
    EXPECT_EQ(1, clicks.count);
    eng::TestKit::tap(eng::Point(5, 5)); // the cover reaches the window's corner too
    panel->setDisabled(false);
    eng::TestKit::tap(centreOf(widget));
    EXPECT_EQ(2, clicks.count);
    // Disabled a second time, because the cover must block again after it has been lifted once.
    panel->setDisabled(true);
    eng::TestKit::tap(centreOf(widget));
    EXPECT_EQ(2, clicks.count);
    eng::TestKit::tap(centreOf(panel->getCloseButton()));
    // Only the log is read after the closing tap: this test holds no reference of its own, so the
    // panel may already be gone.
    EXPECT_EQ(std::vector<std::string>{"close-in-parent"}, log.log);
}

TEST_F(KvDialogPanelTest, TwoPanelsBothSitAt10000AndTheLaterIsInFront) {
    Panel* first = Panel::create("One");
    Panel* second = Panel::create("Two");
    second->retain();
    first->showInScene(false);
    second->showInScene(false);
    EXPECT_EQ(10000, first->getZOrder());
    EXPECT_EQ(10000, second->getZOrder());
    // With equal z-orders the order of adding decides, so the later panel must come after the
    // first in the child list.
    const auto& children = m_scene->getChildren();
    ASSERT_EQ(2u, children.size());
    EXPECT_EQ(first, children[0]);
    EXPECT_EQ(second, children[1]);
    // The close button in front belongs to the later panel.
    eng::TestKit::step();
    // Both panels have the same size and are shown the same way, so their close buttons coincide,
    // and the tap must reach the later panel alone.
    eng::TestKit::tap(centreOf(second->getCloseButton()));
    EXPECT_EQ(nullptr, second->getParent());
    EXPECT_EQ(m_scene, first->getParent());
    second->release();
}

TEST_F(KvDialogPanelTest, TheFramedPanelLaysOutItsHeadTitleCloseButtonAndContent) {
    Panel* untitled = Panel::create("");
    ASSERT_NE(nullptr, untitled->getHead());
    // A panel can have a head and no title, so callers must expect null here, and setHeadShow()
    // below has to work without a title.
    EXPECT_EQ(nullptr, untitled->getTitle());
    EXPECT_FLOAT_EQ(300, untitled->getHead()->getContentSize().width);
    EXPECT_EQ(eng::Point(150, 200), untitled->getHead()->getPosition());
    // The body is 9 larger each way than the size asked for, but the rest is laid out from 300 by
    // 200: the close button sits 30 in from the right and the top, at 270 and 170.
    EXPECT_EQ(eng::Size(309, 209), untitled->getBody()->getContentSize());
    EXPECT_EQ(eng::Point(270, 170), untitled->getCloseButton()->getPosition());
    EXPECT_EQ(10000, untitled->getCloseButton()->getZOrder());
    EXPECT_EQ(eng::Size(300, 200), untitled->getContent()->getContentSize());
    untitled->setHeadShow(false);
    EXPECT_FALSE(untitled->getHead()->isVisible());

    Panel* titled = Panel::create("Mail");
    ASSERT_NE(nullptr, titled->getTitle());
    EXPECT_EQ("Mail", titled->getTitle()->getString());
    // Centred across the panel and 13 below its top edge: 200 - 13 = 187.
    EXPECT_EQ(eng::Point(150, 187), titled->getTitle()->getPosition());
    titled->setHeadShow(false);
    EXPECT_FALSE(titled->getTitle()->isVisible());
    titled->setHeadShow(true);
    EXPECT_TRUE(titled->getHead()->isVisible());
}

TEST_F(KvDialogPanelTest, ABodyOnlyPanelIsNineLargerWithoutHeadAndHonoursItsDimmingFlag) {
    auto* panel = new KvPanelV2();
    panel->init(eng::Size(100, 80), "com_dialog_body.png", false);
    panel->autorelease();
    EXPECT_EQ(nullptr, panel->getHead());
    EXPECT_EQ(nullptr, panel->getTitle());
    EXPECT_EQ(eng::Size(109, 89), panel->getBody()->getContentSize());
    // Here the button is placed from the enlarged body, 109 - 30 = 79 and 89 - 30 = 59, whereas
    // the framed panel takes the 30 off the size asked for.
    EXPECT_EQ(eng::Point(79, 59), panel->getCloseButton()->getPosition());
    panel->showInScene(true);
    eng::TestKit::advance(0.3f);
    EXPECT_TRUE(panel->isShown());
    // The false passed to init turns the dimming off: the pop-in still completes and sets the
    // shown flag, but no cover is made.
    EXPECT_EQ(nullptr, panel->getDimCover());
}
