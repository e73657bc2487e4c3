// The quest folder's windows open and close (their contents come with their features), the unlock
// panel tells its kind, and the event list reply record reads its entries.
#include "model/ActivityInfo.h"
#include "model/RspGetActivityList.h"
#include "model/UnLockPanelDelegate.h"
#include "quest/ActiveRewardPanel.h"
#include "quest/ActivityPanel.h"
#include "quest/KvActivePanel.h"
#include "quest/KvCheckinsPanel.h"
#include "quest/KvLoginGiftPanel.h"
#include "quest/KvTopUpPanel.h"
#include "quest/KvVipPanel.h"
#include "quest/OfficerPanel.h"
#include "quest/UnLockPanel.h"

#include "frame/KvJsonParser.h"

#include "engine/FixedTextMetric.h"
#include "engine/Scene.h"
#include "engine/TestKit.h"

#include "support/SampleAssets.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace Korvane;

namespace {

// The window tests build a panel directly, show it in a bare scene and move time on with
// TestKit::advance, so opening, animation and closing are checked at chosen moments. The unlock
// tests hook a KindLog to the panel's delegate and read from it what the panel reported on
// closing. Panels are reference counted, so a test that looks at one after it has left the scene
// keeps its own reference until the last check. The icon position and event list tests need no
// window and call the routines directly on plain values.
class QuestWindowsTest : public ::testing::Test {
protected:
    void SetUp() override {
        eng::TestKit::reset();
        // A fixed metric makes label sizes independent of the fonts installed on the machine;
        // TearDown takes it out again, because the installed metric outlives a single test.
        eng::TextMetric::install(std::make_unique<eng::FixedTextMetric>());
        KvTest::useSampleAssets(eng::TestKit::writableFolder());
        scene = eng::Scene::create();
        eng::TestKit::runScene(scene);
    }
    void TearDown() override {
        eng::TestKit::reset();
        eng::TextMetric::install(nullptr);
    }
    // Borrowed: the tests neither retain nor release it, they compare a window's parent with it
    // and count its children.
    eng::Scene* scene = nullptr;
};

// Keeps the kinds in the order they were reported, so a second report from one panel would show up
// as an extra entry.
struct KindLog : UnLockPanelDelegate {
    std::vector<int> kinds;
    void onUnLockPanelClose(int kind) override { kinds.push_back(kind); }
};

// Runs the two-step construction of a panel that needs no arguments. The autorelease comes before
// init, so a panel whose init fails is still freed by the pool while the caller gets null.
template <typename T> KvPanelV2* made() {
    auto* panel = new T();
    panel->autorelease();
    return panel->init() ? panel : nullptr;
}

} // namespace

TEST_F(QuestWindowsTest, WindowsOpenInTheSceneAndCloseThroughTheirButton) {
    auto* reward = new ActiveRewardPanel();
    reward->autorelease();
    // The type is set between construction and init, which is why this panel cannot go through
    // made().
    reward->setRewardType(10);
    ASSERT_TRUE(reward->init());
    EXPECT_EQ(reward->getRewardType(), 10);
    std::vector<KvPanelV2*> windows = {made<OfficerPanel>(),
                                       made<ActivityPanel>(),
                                       made<KvTopUpPanel>(),
                                       made<KvActivePanel>(),
                                       KvCheckinsPanel::create(),
                                       KvLoginGiftPanel::create(),
                                       reward};
    // Held here: each frame stepped drains the pool that holds the others.
    for (KvPanelV2* window : windows)
        ASSERT_NE(window, nullptr);
    // A separate loop after the null checks: a failed assertion leaves the test before any window
    // has been given an extra reference that nobody would release.
    for (KvPanelV2* window : windows)
        window->retain();
    for (KvPanelV2* window : windows) {
        window->showInScene(true);
        EXPECT_EQ(window->getParent(), scene);
        eng::TestKit::advance(0.5f);
        ASSERT_NE(window->getCloseButton(), nullptr);
        window->onButtonClick(window->getCloseButton());
        // The parent is checked with no frame stepped after the press, so the button has to remove
        // the window at once. Only the reference taken above keeps the pointer valid here.
        EXPECT_EQ(window->getParent(), nullptr);
        window->release();
    }
    // openVipPanel hands no panel back to this test, so the growth of the scene by exactly one
    // child is the evidence that it opened.
    const std::size_t before = scene->getChildren().size();
    KvVipPanel::openVipPanel();
    EXPECT_EQ(scene->getChildren().size(), before + 1);
}

TEST_F(QuestWindowsTest, UnlockPanelShowsPicturesOfKnownFeaturesAndTellsItsKind) {
    KindLog log;
    // Not autoreleased, unlike the second panel: the reference from new keeps it alive through the
    // stepped frames and its closing, until the release at the end of the test.
    auto* features = new UnLockPanel();
    ASSERT_TRUE(features->init({12, 999, 13}, 1));
    EXPECT_EQ(features->pictureCount(), 2u); // 999 has no picture
    features->m_unlockDelegate = &log;
    features->showInScene();
    eng::TestKit::advance(0.5f);
    features->onClose();
    auto* kinds = new UnLockPanel();
    kinds->autorelease();
    ASSERT_TRUE(kinds->init({3001}, 2));
    // Building categories need no feature picture: one icon each.
    EXPECT_EQ(kinds->pictureCount(), 1u);
    kinds->m_unlockDelegate = &log;
    kinds->showInScene();
    kinds->onClose();
    // Calling onClose directly reports the kind without waiting for a frame: the second panel's 2
    // is already here although no time has passed since it closed.
    EXPECT_EQ(log.kinds, (std::vector<int>{1, 2}));
    EXPECT_EQ(features->getParent(), nullptr);
    features->release();
}

TEST_F(QuestWindowsTest, UnlockIconsLandAlternatelyAroundTheCentre) {
    struct Case {
        std::size_t n;
        std::vector<float> xs;
    };
    const Case cases[] = {
        {1, {240}},
        {2, {270, 210}},
        {3, {300, 180, 240}},
        {4, {270, 210, 330, 150}},
        {5, {300, 180, 360, 120, 240}},
    };
    for (const Case& c : cases) {
        // The centre is 240, 160. An even count is laid out in pairs 30 and 90 to the right and
        // left of it, so 4 icons give 270, 210, 330, 150. An odd count uses pairs at 60 and 120
        // and puts its last icon in the middle, so 5 give 300, 180, 360, 120, 240.
        std::vector<eng::Point> points = UnLockPanel::iconTargets(c.n, 480, 320);
        ASSERT_EQ(points.size(), c.n);
        for (std::size_t i = 0; i < c.n; ++i) {
            EXPECT_FLOAT_EQ(points[i].x, c.xs[i]) << c.n << " icons, icon " << i;
            EXPECT_FLOAT_EQ(points[i].y, 160);
        }
    }
    EXPECT_FLOAT_EQ(UnLockPanel::flyTime(0), 0.05f);
    EXPECT_FLOAT_EQ(UnLockPanel::flyTime(3), 0.35f);
}

TEST_F(QuestWindowsTest, UnlockPanelTakesTheClosingTapOnlyOnceEverythingArrived) {
    KindLog log;
    auto* panel = new UnLockPanel();
    panel->autorelease();
    ASSERT_TRUE(panel->init({12, 13, 999}, 1));
    // The id without a picture is dropped from the list itself, so the icon count and layout below
    // are those of two icons.
    EXPECT_EQ(panel->getIds(), (std::vector<int>{12, 13}));
    panel->m_unlockDelegate = &log;
    panel->showInScene();
    panel->retain();
    // The main animation (12 frames) is done at its cue frame; the icons land before that.
    EXPECT_FALSE(panel->isAnimationDone());
    EXPECT_FALSE(panel->isIconsShown());
    // First of three taps that test the two conditions separately: here neither the icons nor the
    // animation are finished, so the tap must be ignored.
    panel->onTouchUp(panel, nullptr);
    EXPECT_FALSE(panel->isClosing());
    eng::TestKit::advance(0.1f);
    EXPECT_FALSE(panel->isIconsShown());
    eng::TestKit::advance(0.2f);
    EXPECT_TRUE(panel->isIconsShown());
    ASSERT_EQ(panel->getIcons().size(), 2u);
    // The second icon of a pair lands 30 left of the centre, as iconTargets gives for a count of
    // 2.
    EXPECT_FLOAT_EQ(panel->getIcons()[1]->getPosition().x, panel->getContentSize().width / 2 - 30);
    panel->onTouchUp(panel, nullptr);
    EXPECT_FALSE(panel->isClosing()) << "the animation still runs";
    eng::TestKit::advance(0.5f);
    EXPECT_TRUE(panel->isAnimationDone());
    panel->onTouchUp(panel, nullptr);
    EXPECT_TRUE(panel->isClosing());
    // A tap while the panel is already closing must not report again; the log below still holds a
    // single 1.
    panel->onTouchUp(panel, nullptr);
    eng::TestKit::advance(0.2f);
    EXPECT_EQ(log.kinds, (std::vector<int>{1}));
    EXPECT_EQ(panel->getParent(), nullptr);
    panel->release();
}

// The building kind's animation is shorter than its cue frame: it is done at its end, and the
// panel closes instead of taking every touch for good.
TEST_F(QuestWindowsTest, AShortUnlockAnimationEndsThePanelAtItsEnd) {
    KindLog log;
    auto* panel = new UnLockPanel();
    panel->autorelease();
    ASSERT_TRUE(panel->init({3001}, 2));
    panel->m_unlockDelegate = &log;
    panel->showInScene();
    panel->retain();
    EXPECT_FALSE(panel->isAnimationDone());
    // Two steps of 0.3 seconds bracket the end of the animation: still running after the first,
    // done after the second.
    eng::TestKit::advance(0.3f);
    EXPECT_FALSE(panel->isAnimationDone());
    eng::TestKit::advance(0.3f);
    EXPECT_TRUE(panel->isAnimationDone());
    panel->onTouchUp(panel, nullptr);
    eng::TestKit::advance(0.2f);
    EXPECT_EQ(log.kinds, (std::vector<int>{2}));
    EXPECT_EQ(panel->getParent(), nullptr);
    panel->release();
}

TEST_F(QuestWindowsTest, EventListRecordReadsEntriesAndRefusesAMissingList) {
    RspGetActivityList rsp;
    // Both levels are required: the first reply lacks the whole member, the second has the member
    // but no list inside it.
    EXPECT_FALSE(rsp.decode(KvJsonParser::readJsonObject(R"({"state":1})")));
    EXPECT_FALSE(rsp.decode(KvJsonParser::readJsonObject(R"({"main|getactivitylist":{}})")));
    ASSERT_TRUE(rsp.decode(KvJsonParser::readJsonObject(
        R"({"main|getactivitylist":{"list":[{"a_id":8,"name":"Login","content":"c","pic":"p","value":"v",)"
        R"("start_time":5,"end_time":9},{"a_id":20}]}})")));
    ASSERT_EQ(rsp.list.size(), 2u);
    // The entry's a_id ends up in type. loginSend, checked below, has no key in this reply, so the
    // record fills it in by itself.
    EXPECT_EQ(rsp.list[0]->type, 8);
    EXPECT_EQ(rsp.list[0]->value, "v");
    EXPECT_EQ(rsp.list[0]->startTime, 5);
    EXPECT_EQ(rsp.list[0]->endTime, 9);
    EXPECT_TRUE(rsp.list[0]->loginSend);
    EXPECT_EQ(rsp.list[1]->type, 20);
    // An entry with nothing but its a_id is still accepted, with an empty item list.
    EXPECT_TRUE(rsp.list[1]->items.empty());
}
