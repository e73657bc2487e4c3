// The shared toast headless: its size from icon and text, replacement by the next toast, removal
// by a touch that still reaches the widget below, the failure sound, and survival of the shared
// toast across a scene change.
#include "ui/KvMessageTip.h"

#include "UiFixture.h"

#include "ui/KvButton.h"
#include "ui/KvButtonDelegate.h"
#include "ui/KvSprite.h"

#include "engine/AudioEngine.h"
#include "engine/Director.h"
#include "engine/LabelTTF.h"

#include <string>

using namespace Korvane;

namespace {

// Stands in as the button's owner, so a click that gets past the toast can be counted.
struct Clicks : KvButtonDelegate {
    void onButtonClick(KvButton*) override { ++count; }
    int count = 0;
};

class KvMessageTipTest : public KvUiTest::UiFixture {
protected:
    // The base set-up runs first because addFrame and m_scene belong to the fixture. The two icons
    // differ in size, so the expected toast sizes also tell which icon was used.
    void SetUp() override {
        UiFixture::SetUp();
        addFrame("ui_tips_border.png", 20, 20);
        addFrame("ui_tips_success.png", 20, 16);
        addFrame("ui_tips_fail.png", 26, 30);
        // The audio engine is one shared instance that logs its calls. Clearing the log makes
        // failSounds() count from zero in each test.
        eng::AudioEngine::instance()->reset();
    }
    static int failSounds() {
        int n = 0;
        // Matches part of the path, so the folder of the sound file does not matter. The bool adds
        // 0 or 1 per logged call.
        for (const auto& call : eng::AudioEngine::instance()->calls())
            n += call.verb == "playEffect" && call.file.find("tip_failed.wav") != std::string::npos;
        return n;
    }
    static KvMessageTip* tip() { return KvMessageTip::sharedTip(); }
};

} // namespace

TEST_F(KvMessageTipTest, TheToastIsSizedFromIconAndTextAndStandsAboveTheCentre) {
    KvMessageTip::showWithMessage(KvMessageTipSuccess, "ignored", "Saved"); // 5 x 7 wide, 14 high
    ASSERT_NE(nullptr, tip());
    EXPECT_EQ(m_scene, tip()->getParent());
    EXPECT_EQ(10000, tip()->getZOrder());
    // Icon width 20, plus 30 of spacing, plus 35 of text gives 85.
    EXPECT_FLOAT_EQ(20 + 30 + 35, tip()->getContentSize().width);
    EXPECT_FLOAT_EQ(40, tip()->getContentSize().height); // at least 40
    EXPECT_EQ(eng::Point(10, 20), tip()->getIcon()->getPosition());
    EXPECT_EQ(eng::Point(40, 20), tip()->getLabel()->getPosition());
    // The toast starts at y 170 with opacity 100, and 0.2 s later it rests at y 160 fully opaque.
    EXPECT_EQ(eng::Point(240, 170), tip()->getPosition());
    EXPECT_EQ("Saved", tip()->getLabel()->getString());
    eng::TestKit::advance(0.2f);
    EXPECT_EQ(255, tip()->getOpacity());
    EXPECT_FLOAT_EQ(160, tip()->getPositionY());
    EXPECT_EQ(0, failSounds());

    KvMessageTip::showWithMessage(KvMessageTipFailure, nullptr, "");
    EXPECT_TRUE(tip()->getIcon()->isFrameDisplayed(frame("ui_tips_fail.png")));
    // The icon is 30 high here, and 30 + 20 = 50 exceeds the minimum height of 40. The earlier
    // icon gave only 16 + 20 = 36 and was raised to 40.
    EXPECT_EQ(eng::Size(60, 50), tip()->getContentSize()); // at least 60 wide; 30 + 20 high
    EXPECT_EQ(1, failSounds());
}

TEST_F(KvMessageTipTest, ASecondToastReplacesTheFirstAtOnceAndRestartsItsAnimation) {
    KvMessageTip::showWithMessage(KvMessageTipSuccess, nullptr, "one", 0.5f);
    eng::TestKit::advance(1.2f); // risen and faded out, still in the scene
    EXPECT_EQ(m_scene, tip()->getParent());
    EXPECT_EQ(0, tip()->getOpacity());
    KvMessageTip::showWithMessage(KvMessageTipSuccess, nullptr, "two");
    EXPECT_EQ("two", tip()->getLabel()->getString());
    // A single child shows that the second call reused the place of the first instead of stacking
    // another toast.
    EXPECT_EQ(1u, m_scene->getChildren().size());
    EXPECT_EQ(eng::Point(240, 170), tip()->getPosition());
    EXPECT_EQ(100, tip()->getOpacity());
    eng::TestKit::advance(1.0f);
    EXPECT_EQ(255, tip()->getOpacity());
}

TEST_F(KvMessageTipTest, ATouchRemovesTheToastAndStillReachesTheButtonUnderIt) {
    addFrame("btn.png", 200, 100);
    Clicks clicks;
    KvButton* button = KvButton::buttonWithImages("btn.png", "btn.png", "btn.png", "");
    button->m_delegate = &clicks;
    // Counted from its lower left corner the button spans x 140 to 340 and y 110 to 210, so the
    // tap at (240, 160) hits its centre, where the toast stands too.
    button->setPosition(140, 110);
    m_scene->addChild(button);
    KvMessageTip::showWithMessage(KvMessageTipSuccess, nullptr, "hello");
    eng::TestKit::tap(eng::Point(240, 160));
    // Removal only detaches the toast. The shared object stays alive, so tip() can still be asked
    // for its parent.
    EXPECT_EQ(nullptr, tip()->getParent());
    EXPECT_EQ(1, clicks.count);
}

TEST_F(KvMessageTipTest, TheSharedToastOutlivesTheSceneItWasShownIn) {
    KvMessageTip::showWithMessage(KvMessageTipSuccess, nullptr, "before");
    // Kept to compare identity after the scene change: the same object must be shown again, not a
    // new one.
    KvMessageTip* shared = tip();
    eng::TestKit::runScene(eng::Scene::create()); // the old scene and its children go
    eng::TestKit::step(2);
    EXPECT_EQ(shared, tip());
    KvMessageTip::showWithMessage(KvMessageTipSuccess, nullptr, "after");
    EXPECT_EQ(eng::Director::instance()->getRunningScene(), tip()->getParent());
    EXPECT_EQ("after", tip()->getLabel()->getString());
}

TEST_F(KvMessageTipTest, WithoutARunningSceneTheToastIsOnlyPrepared) {
    // Undoes the running scene that the fixture set up, so the toast has no parent to join. The
    // failure sound stays silent too, although the kind is KvMessageTipFailure.
    eng::TestKit::reset();
    KvMessageTip::showWithMessage(KvMessageTipFailure, nullptr, "x");
    ASSERT_NE(nullptr, tip());
    EXPECT_EQ(nullptr, tip()->getParent());
    EXPECT_EQ(0, failSounds());
}
