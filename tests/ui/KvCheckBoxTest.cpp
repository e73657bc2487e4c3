// Check boxes toggle on each click and tell their delegate on every click and every setCheck,
// changed or not; the glowing button loads its glow sheet and shows it on demand.
#include "ui/KvCheckBox.h"

#include "UiFixture.h"

#include "frame/KvRCManager.h"
#include "frame/KvTouchHandler.h"
#include "model/SetFile.h"
#include "ui/KvButton.h"
#include "ui/KvCartoon.h"
#include "ui/KvLightButton.h"
#include "ui/KvSprite.h"

#include "engine/AudioEngine.h"
#include "engine/LabelTTF.h"

#include <vector>

using Korvane::KvCheckBox;

namespace {

// Reads the state from the box during each notice and keeps it in order, so a test sees how many
// notices came and that the new state was already in place when the delegate was called.
struct Listener : Korvane::KvCheckBoxDelegate {
    void onCheckChange(KvCheckBox* box) override { states.push_back(box->isCheck()); }
    std::vector<bool> states;
};

class KvCheckBoxTest : public KvUiTest::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        Korvane::KvSprite::screenType = 0;
        Korvane::KvTouchHandler::sharedHandler();
        Korvane::SetFile::instance()->playsound = false;
        // Both frames must be registered before a test builds a box from their names. Their sizes
        // differ, so a layout figure of 20 or 10 comes from the box image and not from the tick.
        addFrame("set_box.png", 20, 20);
        addFrame("set_tick.png", 16, 14);
    }
};

TEST_F(KvCheckBoxTest, ClicksToggleTheMarkAndTellTheDelegate) {
    KvCheckBox* box = KvCheckBox::CheckBoxWithImages("set_box.png", "set_tick.png");
    ASSERT_NE(box, nullptr);
    Listener listener;
    box->m_delegate = &listener;
    box->setPosition(eng::Point(200, 100));
    m_scene->addChild(box);
    EXPECT_EQ(box->getContentSize(), eng::Size(20, 20));
    EXPECT_EQ(box->getButton()->getMinSizeDown(), eng::Size(20, 20));
    EXPECT_EQ(box->getButton()->getAnchorPoint(), eng::Point(0, 0));
    EXPECT_EQ(box->getMark()->getPosition(), eng::Point(10, 10));
    EXPECT_FALSE(box->getMark()->isVisible());

    // The box spans (200, 100) to (220, 120).
    eng::TestKit::tap(eng::Point(210, 110));
    EXPECT_TRUE(box->isCheck());
    EXPECT_TRUE(box->getMark()->isVisible());
    EXPECT_EQ(eng::AudioEngine::instance()->calls().size(), 1u);
    EXPECT_EQ(eng::AudioEngine::instance()->calls()[0].file, "com_click.wav");
    eng::TestKit::tap(eng::Point(210, 110));
    EXPECT_FALSE(box->isCheck());
    EXPECT_FALSE(box->getMark()->isVisible());
    // Two taps give two entries: a click must not tell the delegate once for the click and again
    // for the changed state.
    EXPECT_EQ(listener.states, (std::vector<bool>{true, false}));
}

TEST_F(KvCheckBoxTest, SetCheckTellsTheDelegateEvenWithoutAChange) {
    KvCheckBox* box = KvCheckBox::CheckBoxWithImages("set_box.png", "set_tick.png");
    Listener listener;
    box->m_delegate = &listener;
    box->setCheck(true);
    box->setCheck(true);
    box->setCheck(false);
    EXPECT_EQ(listener.states, (std::vector<bool>{true, true, false}));
    EXPECT_FALSE(box->getMark()->isVisible());
    // A box without a delegate is a valid state: setCheck must skip the notice and still update
    // the mark.
    box->m_delegate = nullptr;
    box->setCheck(true); // nobody to tell
    EXPECT_TRUE(box->getMark()->isVisible());
}

TEST_F(KvCheckBoxTest, TextSitsRightOfTheBox) {
    KvCheckBox* box = KvCheckBox::CheckBoxWithImages("set_box.png", "set_tick.png");
    box->setString("Music", eng::Color3B::YELLOW, 12);
    ASSERT_NE(box->getLabel(), nullptr);
    EXPECT_EQ(box->getLabel()->getString(), "Music");
    EXPECT_EQ(box->getLabel()->getFontName(), "Arial");
    EXPECT_EQ(box->getLabel()->getColor(), eng::Color3B::YELLOW);
    EXPECT_EQ(box->getLabel()->getAnchorPoint(), eng::Point(0, 0.5f));
    // x is the box width 20 plus a gap of 5, and y is half the box height. The left-middle anchor
    // makes the text start at 25 and stay centred on the box at other font sizes.
    EXPECT_EQ(box->getLabel()->getPosition(), eng::Point(25, 10));
}

TEST_F(KvCheckBoxTest, GlowingButtonShowsItsGlowOnDemand) {
    writeSheet("ui_small_hilight", "ui_small_hilight", 4, "png");
    addFrame("com_btn_two_up.png", 60, 30);
    Korvane::KvButton* button = Korvane::KvButton::getCommonButtonV2("Go", 2, "com_click.wav");
    Korvane::KvLightButton* light = Korvane::KvLightButton::create(button);
    ASSERT_NE(light, nullptr);
    m_scene->addChild(light);
    EXPECT_EQ(light->getContentSize(), eng::Size(60, 30));
    EXPECT_EQ(button->getPosition(), eng::Point(30, 15));
    // The button covers the glow: both sit at the centre of the 60 by 30 content, with z-order 1
    // against 0.
    EXPECT_EQ(button->getZOrder(), 1);
    Korvane::KvCartoon* glow = light->getGlow();
    ASSERT_NE(glow, nullptr);
    EXPECT_EQ(glow->getZOrder(), 0);
    EXPECT_EQ(glow->getPosition(), button->getPosition());
    EXPECT_FLOAT_EQ(glow->getScale(), 0.5f);
    EXPECT_FLOAT_EQ(glow->getInfos()[0].frameDelay, 0.125f);
    EXPECT_EQ(Korvane::KvRCManager::sheetCount("ui_small_hilight.plist"), 1);

    // The rows run in turn on one light button, so each setShow has to replace the state before
    // it: the second must stop the loop the first started. glowShown is the glow's own flag, so
    // the third row expects true even under a hidden parent, although no animation may still run
    // there.
    struct Case {
        bool visible, glowing;
        bool glowShown, runsAfterOneRound;
    } cases[] = {{true, true, true, true},
                 {true, false, false, false},
                 {false, true, true, false},
                 {false, false, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.visible << c.glowing);
        light->setShow(c.visible, c.glowing);
        EXPECT_EQ(light->isVisible(), c.visible);
        EXPECT_EQ(glow->isVisible(), c.glowShown);
        // Four frames at 0.125 s make a run of 0.5 s, so an action still alive after 0.6 s means
        // that the animation repeats.
        eng::TestKit::advance(0.6f); // longer than one run of 4 frames
        EXPECT_EQ(glow->getSprite()->numberOfRunningActions() > 0, c.runsAfterOneRound);
    }
}

} // namespace
