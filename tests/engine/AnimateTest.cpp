/*
 * Plays frame animations on a sprite and checks which frame shows after a given time. The frames
 * are cut from one generated picture, and the sprite begins with a separate start frame, so "not
 * yet animated" and "restored" can be told from any animation frame. As with other timed actions,
 * the first step only starts the animation, and advance then adds the time.
 */
#include "engine/Animate.h"

#include "engine/Animation.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"

#include "PictureFixture.h"

using namespace eng;

class AnimateTest : public PictureFixture {
protected:
    void SetUp() override {
        PictureFixture::SetUp();
        // Twelve frames of 10 points take up the left half of the 240-point picture. The start
        // frame's rectangle equals none of theirs.
        png("fx.png", 240, 20);
        Texture2D* t = TextureCache::instance()->addImage("fx.png");
        for (int i = 0; i < 12; ++i)
            frames.push_back(SpriteFrame::create(t, Rect(float(i * 10), 0, 10, 10)));
        start = SpriteFrame::create(t, Rect(0, 5, 4, 4));
        for (SpriteFrame* f : frames)
            f->retain(); // they outlive the frames' pool drains
        start->retain();
        sprite = Sprite::createWithSpriteFrame(start);
        Scene* scene = Scene::create();
        scene->addChild(sprite);
        TestKit::runScene(scene);
    }
    void TearDown() override {
        for (SpriteFrame* f : frames)
            f->release();
        start->release();
        PictureFixture::TearDown();
    }
    // Index of the animation frame the sprite shows, or -1 when it is none of them, as with the
    // start frame.
    int shownFrame() const {
        for (size_t i = 0; i < frames.size(); ++i)
            if (sprite->isFrameDisplayed(frames[i])) return int(i);
        return -1;
    }

    std::vector<SpriteFrame*> frames;
    SpriteFrame* start = nullptr;
    Sprite* sprite = nullptr;
};

TEST_F(AnimateTest, ShowsEachFrameWhenItsTimeHasCome) {
    Animation* animation = Animation::createWithSpriteFrames(frames, 0.1f);
    Animate* animate = Animate::create(animation);
    EXPECT_FLOAT_EQ(1.2f, animate->getDuration());
    sprite->runAction(animate);
    TestKit::step();
    EXPECT_EQ(0, shownFrame()); // the first frame at once
    // Frame 3 is due from 0.3 s to 0.4 s, so 0.35 s falls in its middle, away from rounding at the
    // edges.
    TestKit::advance(0.35f);
    EXPECT_EQ(3, shownFrame());
    // At 1.25 s the 1.2 s are over, and without a restore the last frame stays.
    TestKit::advance(0.9f);
    EXPECT_EQ(11, shownFrame());
    EXPECT_EQ(0u, sprite->numberOfRunningActions());
}

TEST_F(AnimateTest, LoopsAndRestoresTheOriginalFrame) {
    // Two loops of 0.3 s make 0.6 s: 0.35 s is 0.05 s into the second loop, and 0.65 s is past the
    // end, when the start frame returns.
    Animation* animation = Animation::createWithSpriteFrames({frames[0], frames[1], frames[2]}, 0.1f, 2);
    animation->setRestoreOriginalFrame(true);
    sprite->runAction(Animate::create(animation));
    TestKit::step();
    TestKit::advance(0.35f); // into the second loop
    EXPECT_EQ(0, shownFrame());
    TestKit::advance(0.3f);
    EXPECT_TRUE(sprite->isFrameDisplayed(start));
}

TEST_F(AnimateTest, ReverseAndNonSpriteTargets) {
    Animation* animation = Animation::createWithSpriteFrames({frames[0], frames[1], frames[2]}, 0.1f);
    // Reversing plays the frames as 2, 1, 0, so it opens on 2 and rests on 0.
    Animate* backwards = Animate::create(animation)->reverse();
    ASSERT_NE(nullptr, backwards);
    sprite->runAction(backwards);
    Node* plain = Node::create();
    sprite->getParent()->addChild(plain);
    plain->runAction(Animate::create(animation)); // nothing to show on, nothing breaks
    TestKit::step();
    EXPECT_EQ(2, shownFrame());
    TestKit::advance(0.5f);
    EXPECT_EQ(0, shownFrame());

    EXPECT_EQ(nullptr, Animate::create(nullptr));
    Animation* empty = Animation::create();
    // A file that cannot be found adds no frame, rather than an empty entry.
    empty->addSpriteFrameWithFileName("missing.png");
    EXPECT_TRUE(empty->getFrames().empty());
}
