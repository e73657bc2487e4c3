// Frame animations: numbered series cut at their first missing frame, single and looping runs,
// call-backs at a frame counted from the start or the end, sounds, sheets loaded from an atlas
// (pvr.ccz first, else png) and released with the cartoon.
#include "ui/KvCartoon.h"

#include "UiFixture.h"

#include "frame/KvRCManager.h"
#include "frame/KvSound.h"
#include "model/SetFile.h"
#include "ui/KvAnimationManager.h"
#include "ui/KvCartoonEx.h"
#include "ui/KvSprite.h"

#include "engine/Animate.h"
#include "engine/Animation.h"
#include "engine/AudioEngine.h"
#include "engine/CallFunc.h"

#include <string>
#include <vector>

using Korvane::KvAnimationManager;
using Korvane::KvCartoon;
using Korvane::KvCartoonEx;

namespace {

class KvCartoonTest : public KvUiTest::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        // False lets effects through, which the sound test needs; see the same switch in the
        // button tests.
        Korvane::SetFile::instance()->playsound = false;
    }
    // The index of the series frame the sprite shows, or -1.
    static int shown(eng::Sprite* sprite, const std::string& base) {
        for (int i = 0; i < 64; ++i) {
            std::string name = base + "_" + std::to_string(i) + ".png";
            // Checked first so that a gap in the series is skipped and the search goes on, instead
            // of asking for a frame that is not there. Indices from 64 up are not searched.
            if (eng::SpriteFrameCache::instance()->hasSpriteFrame(name) &&
                sprite->isFrameDisplayed(frame(name)))
                return i;
        }
        return -1;
    }
};

TEST_F(KvCartoonTest, SeriesEndsAtItsFirstMissingFrame) {
    addSeries("smoke", 10);
    // Frames 8 and 9 stay in the cache, so a result of 0 to 6 proves that the series stops at the
    // gap and does not jump over it.
    eng::SpriteFrameCache::instance()->removeSpriteFrameByName("smoke_7.png");
    // Ping-pong plays back without repeating the turning frame, so three frames become five. A
    // declared count of 0 still gives an animate, only with no frames in it.
    struct Case {
        int declared;
        bool pingPong;
        std::vector<int> frames;
    } cases[] = {
        {10, false, {0, 1, 2, 3, 4, 5, 6}},
        {3, false, {0, 1, 2}},
        {0, false, {}},
        {3, true, {0, 1, 2, 1, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.declared);
        eng::Animate* animate =
            KvAnimationManager::createAnimate("smoke_%d.png", c.declared, 0.1f, c.pingPong);
        ASSERT_NE(animate, nullptr);
        const auto& frames = animate->getAnimation()->getFrames();
        ASSERT_EQ(frames.size(), c.frames.size());
        for (std::size_t i = 0; i < frames.size(); ++i)
            EXPECT_EQ(frames[i]->getSpriteFrame(), frame("smoke_" + std::to_string(c.frames[i]) + ".png"))
                << i;
        EXPECT_FLOAT_EQ(animate->getAnimation()->getDelayPerUnit(), 0.1f);
    }
    // A base name is never read as a format.
    EXPECT_EQ(KvAnimationManager::seriesFormat("a%sb"), "a%%sb_%d.png");
}

TEST_F(KvCartoonTest, AnimatesOfOneSeriesShareFramesButRunApart) {
    addSeries("smoke", 4);
    addSeries("a%sb", 3);
    // A '%' of the base name stays literal whichever way the format is read.
    EXPECT_EQ(KvAnimationManager::countFrames(KvAnimationManager::seriesFormat("a%sb").c_str(), 9), 3);
    EXPECT_EQ(
        KvAnimationManager::createAnimate(KvAnimationManager::seriesFormat("a%sb").c_str(), 9, 0.1f, false)
            ->getAnimation()
            ->getFrames()
            .size(),
        3u);
    eng::Sprite* first = Korvane::KvSprite::spriteWithSpriteFrame(frame("smoke_0.png"));
    eng::Sprite* second = Korvane::KvSprite::spriteWithSpriteFrame(frame("smoke_0.png"));
    m_scene->addChild(first);
    m_scene->addChild(second);
    eng::Animate* one = KvAnimationManager::createAnimate("smoke_%d.png", 4, 0.1f, false);
    first->runAction(one);
    eng::TestKit::step(5, 0.05f);
    eng::Animate* two = KvAnimationManager::createAnimate("smoke_%d.png", 4, 0.1f, false);
    // Both animates hold the same animation object, yet each keeps its own progress: below, the
    // first sprite is at frame 2 while the second, one step in, is still at 0.
    EXPECT_EQ(one->getAnimation(), two->getAnimation());
    second->runAction(two);
    eng::TestKit::step(1, 0.05f);
    EXPECT_EQ(shown(first, "smoke"), 2);
    EXPECT_EQ(shown(second, "smoke"), 0);
    // A frame that comes later starts a new animation; the running ones keep theirs.
    addFrame("smoke_4.png", 8, 8);
    EXPECT_EQ(
        KvAnimationManager::createAnimate("smoke_%d.png", 9, 0.1f, false)->getAnimation()->getFrames().size(),
        5u);
    EXPECT_EQ(one->getAnimation()->getFrames().size(), 4u);
    // The first sprite has reached the end of its four frames and stays on 3; the frame added
    // meanwhile is not picked up by it.
    eng::TestKit::step(4, 0.05f);
    EXPECT_EQ(shown(first, "smoke"), 3);
    EXPECT_EQ(shown(second, "smoke"), 2);
}

TEST_F(KvCartoonTest, ShortSheetPlaysTheFramesItHas) {
    addSeries("smoke", 10);
    eng::SpriteFrameCache::instance()->removeSpriteFrameByName("smoke_7.png");
    KvCartoon* cartoon = KvCartoon::create("smoke", 10, nullptr, 0.1f);
    ASSERT_NE(cartoon, nullptr);
    m_scene->addChild(cartoon);
    EXPECT_EQ(cartoon->getContentSize(), eng::Size(8, 8));
    EXPECT_EQ(cartoon->getSprite()->getPosition(), eng::Point(4, 4));
    EXPECT_EQ(shown(cartoon->getSprite(), "smoke"), 0);
    // Holds the frames really found, 7, and not the 10 declared.
    EXPECT_EQ(cartoon->m_frameCount, 7);
    cartoon->play(false);
    std::vector<int> seen;
    for (int i = 0; i < 60; ++i) {
        eng::TestKit::step(1, 0.05f);
        int f = shown(cartoon->getSprite(), "smoke");
        // Records a frame only when it changes. The 60 steps last 3 seconds, far beyond the 0.7 of
        // one run, so a run that started over would add a second 0 to the list.
        if (seen.empty() || seen.back() != f) seen.push_back(f);
    }
    EXPECT_EQ(seen, (std::vector<int>{0, 1, 2, 3, 4, 5, 6}));
}

TEST_F(KvCartoonTest, CallBackFiresAtItsFrame) {
    addSeries("fx", 12);
    // One run takes 12 x 0.1 = 1.2 seconds. A positive frame counts from the start, so 3 fires at
    // 0.3; 0 means the end of the run; a negative one counts back from the end, so -2 fires at 1.2
    // - 0.2 = 1.0. The looping cases never fire.
    struct Case {
        bool loop;
        int frame;
        float fires; // seconds; 0 never
    } cases[] = {{false, -2, 1.0f}, {false, -1, 1.1f}, {false, 0, 1.2f},
                 {false, 3, 0.3f},  {true, 0, 0},      {true, -2, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "loop " << c.loop << " frame " << c.frame);
        KvCartoon* cartoon = KvCartoon::create("fx", 12, nullptr, 0.1f);
        m_scene->addChild(cartoon);
        int calls = 0;
        cartoon->playEx(
            c.loop, [&calls] { ++calls; }, c.frame);
        if (c.fires == 0) {
            eng::TestKit::advance(5);
            EXPECT_EQ(calls, 0);
        } else {
            // Checks just before and just after the due time, 0.03 seconds either side, so that
            // small rounding in the steps does not matter.
            eng::TestKit::advance(c.fires - 0.03f);
            EXPECT_EQ(calls, 0);
            eng::TestKit::advance(0.06f);
            EXPECT_EQ(calls, 1);
            // Runs well past the end to show that the call-back does not come a second time.
            eng::TestKit::advance(2);
            EXPECT_EQ(calls, 1);
        }
        cartoon->removeFromParentAndCleanup(true);
    }
}

TEST_F(KvCartoonTest, AnimationsRunInOrderWithTheirPausesAndStopHaltsThem) {
    addSeries("a", 2);
    KvCartoon* cartoon = KvCartoon::create("a", 2, nullptr, 0.1f);
    m_scene->addChild(cartoon);
    writeSheet("bsheet", "b", 2, "pvr.ccz");
    // The repeat count of 0 passed here is stored as 1, so the animation runs once.
    cartoon->addAni("bsheet", "b", 0.1f, 0, 0.5f);
    ASSERT_EQ(cartoon->getInfos().size(), 2u);
    EXPECT_EQ(cartoon->getInfos()[1].repeat, 1);
    EXPECT_FLOAT_EQ(cartoon->getInfos()[1].pause, 0.5f);
    int done = 0;
    // The series a runs to 0.2 seconds, b to 0.4, and its pause to 0.9. The checks fall at 0.15,
    // 0.25, 0.75 and 0.95, so the call-back is still due at the third and done at the fourth.
    cartoon->playEx(
        false, [&done] { ++done; }, 0);
    eng::TestKit::advance(0.15f);
    EXPECT_EQ(shown(cartoon->getSprite(), "a"), 1);
    eng::TestKit::advance(0.1f);
    EXPECT_EQ(shown(cartoon->getSprite(), "b"), 0);
    eng::TestKit::advance(0.5f);
    EXPECT_EQ(done, 0) << "the second animation's pause comes first";
    eng::TestKit::advance(0.2f);
    EXPECT_EQ(done, 1);

    cartoon->play(true);
    cartoon->stop();
    EXPECT_EQ(cartoon->getSprite()->numberOfRunningActions(), 0u);
}

TEST_F(KvCartoonTest, PlayShowsTheCartoonAndSoundsOnce) {
    addSeries("fx", 3);
    KvCartoon* cartoon = KvCartoon::create("fx", 3, "skill.wav", 0);
    // A delay of 0 asks for the default, 0.083 seconds per frame.
    EXPECT_FLOAT_EQ(cartoon->getInfos()[0].frameDelay, 0.083f);
    m_scene->addChild(cartoon);
    cartoon->setVisible(false);
    cartoon->play(true);
    EXPECT_TRUE(cartoon->isVisible());
    // The only audio call so far, and not a looping one, even though the animation itself loops.
    ASSERT_EQ(eng::AudioEngine::instance()->calls().size(), 1u);
    EXPECT_EQ(eng::AudioEngine::instance()->calls()[0].file, "skill.wav");
    EXPECT_FALSE(eng::AudioEngine::instance()->calls()[0].loop);
}

TEST_F(KvCartoonTest, AtlasWithOnlyAPngSheetLoadsThePngAndReleasesItWithTheCartoon) {
    writeSheet("ui_small_hilight", "ui_small_hilight", 4, "png");
    // With a name in place of a count, the cartoon loads the atlas and takes its frame count from
    // the frames it finds there.
    KvCartoon* cartoon = KvCartoon::create("ui_small_hilight", "ui_small_hilight", nullptr, 0.125f);
    ASSERT_NE(cartoon, nullptr);
    EXPECT_EQ(Korvane::KvRCManager::sheetCount("ui_small_hilight.plist"), 1);
    EXPECT_EQ(cartoon->m_frameCount, 4);
    EXPECT_TRUE(eng::SpriteFrameCache::instance()->hasSpriteFrame("ui_small_hilight_3.png"));
    EXPECT_NE(eng::TextureCache::instance()->textureForKey("ui_small_hilight.png"), nullptr);

    // The extra reference carries the cartoon through the drain, so that the release below is the
    // last one and destroys it at a known moment. The sheet count then reads -1, no longer loaded,
    // and the frames are gone.
    cartoon->retain();
    eng::AutoreleasePool::instance().drain();
    cartoon->release();
    EXPECT_EQ(Korvane::KvRCManager::sheetCount("ui_small_hilight.plist"), -1);
    EXPECT_FALSE(eng::SpriteFrameCache::instance()->hasSpriteFrame("ui_small_hilight_0.png"));
}

TEST_F(KvCartoonTest, ChangeAniReplacesTheAnimationsAndANullSoundKeepsTheOldOne) {
    addSeries("fx", 3);
    writeSheet("big", "big", 5, "pvr.ccz");
    KvCartoon* cartoon = KvCartoon::create("fx", 3, "skill.wav", 0.1f);
    // No such sheet was written, but the fx frames are already in the cache, so the animation is
    // still added as the second one.
    cartoon->addAni("missing", "fx", 0.1f, 1, 0);
    ASSERT_EQ(cartoon->getAnimations().size(), 2u);
    cartoon->changeAni("big", "big", nullptr, 0);
    ASSERT_EQ(cartoon->getAnimations().size(), 1u);
    EXPECT_EQ(cartoon->getSound(), "skill.wav");
    EXPECT_FLOAT_EQ(cartoon->getInfos()[0].frameDelay, 0.083f);
    EXPECT_EQ(cartoon->m_frameCount, 5);
    // The first frame of the new series shows at once, without a call to play().
    EXPECT_EQ(shown(cartoon->getSprite(), "big"), 0);
    cartoon->changeAni("big", "big", "attack.wav", 0.2f);
    EXPECT_EQ(cartoon->getSound(), "attack.wav");
}

TEST_F(KvCartoonTest, SpriteCartoonRunsOnItselfAndCanHideAfterItsRun) {
    addSeries("walkman_1", 8);
    KvCartoonEx* walker = KvCartoonEx::create("walkman_1", 8, nullptr, 0.1f);
    ASSERT_NE(walker, nullptr);
    m_scene->addChild(walker);
    EXPECT_EQ(shown(walker, "walkman_1"), 0);
    walker->m_hideAfterRun = true;
    int calls = 0;
    // The call comes one frame before the end, at 0.7 seconds of 0.8. At 0.75 it has fired and the
    // sprite is still visible on its last frame; at 0.85 the run is over and the sprite is hidden.
    walker->play(false, eng::CallFunc::create([&calls] { ++calls; }), -1);
    eng::TestKit::advance(0.75f);
    EXPECT_EQ(shown(walker, "walkman_1"), 7);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(walker->isVisible());
    eng::TestKit::advance(0.1f);
    EXPECT_FALSE(walker->isVisible());

    addSeries("walkman_2", 8);
    walker->changeAni("walkman_2", 8, nullptr, 0);
    // The sprite was left hidden by the previous run, so play() has to show it again.
    // m_hideAfterRun is still set here; 5 seconds cover more than six rounds of 0.8.
    walker->play(true);
    EXPECT_TRUE(walker->isVisible());
    eng::TestKit::advance(5);
    EXPECT_TRUE(walker->isVisible()) << "a loop never hides";
    EXPECT_NE(shown(walker, "walkman_2"), -1);
}

} // namespace
