// The framed modal panel: its body, close button and cover, and the close button closing it.
#include "ui/KvPanel.h"

#include "UiFixture.h"
#include "frame/KvNodeHelper.h"
#include "ui/KvButton.h"
#include "ui/KvStretchableImage.h"

#include "engine/LayerColor.h"
#include "engine/TestKit.h"

namespace Korvane {
namespace {

class KvPanelTest : public KvUiTest::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        addFrame("com_dialog_close_up.png", 30, 30);
        addFrame("com_dialog_close_down.png", 30, 30);
        addFrame("com_dialog_close_disable.png", 30, 30);
        addFrame("elite_body.png", 40, 40);
    }
};

TEST_F(KvPanelTest, BodyCloseButtonAndCoverThenTheCloseButtonCloses) {
    auto* panel = new KvPanel();
    ASSERT_TRUE(panel->init(eng::Size(200, 120), "elite_body.png", true));
    panel->autorelease();
    ASSERT_NE(panel->getBody(), nullptr);
    EXPECT_EQ(panel->getBody()->getContentSize(), eng::Size(200, 120));
    EXPECT_EQ(panel->getContent()->getPosition(), eng::Point(240, 160));
    ASSERT_NE(panel->getCloseButton(), nullptr);
    // Its top-right corner on the body's.
    EXPECT_EQ(panel->getCloseButton()->getPosition(), eng::Point(170, 90));
    ASSERT_NE(panel->getDimCover(), nullptr);
    EXPECT_EQ(panel->getDimCover()->getOpacity(), 160);
    panel->retain();
    panel->showInScene(false);
    eng::TestKit::step();
    EXPECT_NE(panel->getParent(), nullptr);
    eng::TestKit::tap(KvNodeHelper::getCenterPositionInScreen(panel->getCloseButton()));
    EXPECT_EQ(panel->getParent(), nullptr);
    panel->release();
}

TEST_F(KvPanelTest, MissingBodyFrameAndNoDimming) {
    auto* panel = new KvPanel();
    ASSERT_TRUE(panel->init(eng::Size(100, 80), "nowhere.png", false));
    panel->autorelease();
    EXPECT_EQ(panel->getBody(), nullptr);
    EXPECT_EQ(panel->getDimCover(), nullptr);
    ASSERT_NE(panel->getCloseButton(), nullptr);
}

} // namespace
} // namespace Korvane
