/*
 * Checks the radial progress timer, which covers part of a sprite with a fan of triangles. The
 * tests set a percentage, then compare the fan's positions with points worked out by hand, its
 * texture coordinates with the sprite's quad, and the recorded draw calls with what is covered.
 * The picture is written to the assets folder before the sprite is made from it.
 */
#include "engine/ProgressTimer.h"

#include "engine/DrawRecorder.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"

#include "PictureFixture.h"

using namespace eng;

class ProgressTimerTest : public PictureFixture {
protected:
    // A 20 x 10 point sprite (the fixture's content scale is 2).
    ProgressTimer* timer() {
        // If the picture fails to load, the helper gives null, so each test asserts on the timer
        // before using it.
        png("ring.png", 40, 20);
        Sprite* sprite = Sprite::create("ring.png");
        return sprite ? ProgressTimer::create(sprite) : nullptr;
    }
    // Keeps just the positions, in fan order: the centre first, then the points along the edge.
    static std::vector<Point> rim(const ProgressTimer* t) {
        std::vector<Point> points;
        for (const QuadVertex& v : t->getVertices())
            points.emplace_back(v.x, v.y);
        return points;
    }
};

TEST_F(ProgressTimerTest, SweepsClockwiseFromTwelveThroughTheCornersItPassed) {
    ProgressTimer* t = timer();
    ASSERT_NE(nullptr, t);
    EXPECT_EQ(Size(20, 10), t->getContentSize());
    EXPECT_TRUE(t->getVertices().empty());

    // The fan starts at the centre (10, 5) and goes on at twelve o'clock (10, 10), as y grows
    // upwards. Corners already passed follow, then the point where the sweep ends.
    struct Case {
        float percent;
        std::vector<Point> fan;
    };
    const Case cases[] = {
        // A quarter turn ends at three o'clock, past the top-right corner.
        {25, {Point(10, 5), Point(10, 10), Point(20, 10), Point(20, 5)}},
        {50, {Point(10, 5), Point(10, 10), Point(20, 10), Point(20, 0), Point(10, 0)}},
        // The full turn closes at its start.
        {100,
         {Point(10, 5), Point(10, 10), Point(20, 10), Point(20, 0), Point(0, 0), Point(0, 10),
          Point(10, 10)}},
        // Clamped.
        {150,
         {Point(10, 5), Point(10, 10), Point(20, 10), Point(20, 0), Point(0, 0), Point(0, 10),
          Point(10, 10)}},
        {-5, {}},
    };
    for (const Case& c : cases) {
        // One timer runs through all the cases, so each change must replace the earlier fan and
        // not add to it.
        t->setPercentage(c.percent);
        const std::vector<Point> got = rim(t);
        // Stops on a wrong size, since the loop below indexes both lists by the same number.
        ASSERT_EQ(c.fan.size(), got.size()) << c.percent;
        for (std::size_t i = 0; i < got.size(); ++i) {
            EXPECT_NEAR(c.fan[i].x, got[i].x, 1e-3) << c.percent << " vertex " << i;
            EXPECT_NEAR(c.fan[i].y, got[i].y, 1e-3) << c.percent << " vertex " << i;
        }
    }
    // The last case set -5, which is stored as 0.
    EXPECT_FLOAT_EQ(0, t->getPercentage());
}

TEST_F(ProgressTimerTest, TextureCoordinatesFollowTheSpritesQuad) {
    ProgressTimer* t = timer();
    ASSERT_NE(nullptr, t);
    // Flipped before the percentage is set, so the fan is built from the flipped quad.
    t->getSprite()->setFlipX(true);
    t->setPercentage(25);
    const Quad& q = t->getSprite()->getQuad();
    const std::vector<QuadVertex>& fan = t->getVertices();
    ASSERT_EQ(4u, fan.size());
    // The top-right corner takes the quad's (flipped) top-right coordinates; three o'clock lies half
    // way down the right edge.
    EXPECT_FLOAT_EQ(q.tr.u, fan[2].u);
    EXPECT_FLOAT_EQ(q.tr.v, fan[2].v);
    EXPECT_FLOAT_EQ(q.br.u, fan[3].u);
    EXPECT_FLOAT_EQ((q.tr.v + q.br.v) / 2, fan[3].v);
    // Twelve o'clock lies half way along the top edge, so it takes the mean of the two top
    // corners.
    EXPECT_FLOAT_EQ((q.tl.u + q.tr.u) / 2, fan[1].u);
}

TEST_F(ProgressTimerTest, DrawsOneCallWithTheSpritesTextureOnlyWhenSomethingIsCovered) {
    ProgressTimer* t = timer();
    ASSERT_NE(nullptr, t);
    Scene* scene = Scene::create();
    scene->addChild(t);
    TestKit::runScene(scene);
    // The scene has run, but at 0 percent the fan is empty and nothing is drawn.
    EXPECT_TRUE(DrawRecorder::instance().callsFor(t).empty());

    t->setPercentage(40);
    // A further frame is needed for the new percentage to reach the recorder.
    TestKit::step();
    const auto calls = DrawRecorder::instance().callsFor(t);
    ASSERT_EQ(1u, calls.size());
    EXPECT_EQ(t->getSprite()->getTexture()->getName(), calls[0].textureId);
    EXPECT_EQ("ShaderPositionTextureColor", calls[0].programKey);
    // Without a sprite there is no timer.
    EXPECT_EQ(nullptr, ProgressTimer::create(nullptr));
}
