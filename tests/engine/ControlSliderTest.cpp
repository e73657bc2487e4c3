// The slider: range and clamping, the setter's reports, a touch on the track and a drag of the
// thumb through the dispatcher, touches outside it and while disabled, a missing frame.
#include "engine/ControlSlider.h"

#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrame.h"
#include "engine/SpriteFrameCache.h"
#include "engine/TestKit.h"
#include "engine/Texture2D.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

void addFrame(const std::string& name, int w, int h) {
    eng::Texture2D* texture = eng::Texture2D::createWithSize(w, h);
    eng::SpriteFrameCache::instance()->addSpriteFrame(
        eng::SpriteFrame::create(texture, eng::Rect(0, 0, static_cast<float>(w), static_cast<float>(h))),
        name);
}

class ControlSliderTest : public ::testing::Test {
protected:
    void SetUp() override {
        eng::TestKit::reset();
        addFrame("track.png", 200, 10);
        addFrame("fill.png", 100, 10);
        addFrame("thumb.png", 20, 20);
        scene = eng::Scene::create();
        eng::TestKit::runScene(scene);
        slider = eng::ControlSlider::create("track.png", "fill.png", "thumb.png");
        ASSERT_NE(slider, nullptr);
        // The slider's left end at x = 100, its middle at y = 100.
        slider->setPosition(eng::Point(200, 100));
        slider->setMaximumValue(10);
        slider->onValueChanged = [this](eng::ControlSlider*, float v) { reports.push_back(v); };
        scene->addChild(slider);
        eng::TestKit::step();
    }
    void TearDown() override { eng::TestKit::reset(); }

    eng::Scene* scene = nullptr;
    eng::ControlSlider* slider = nullptr;
    std::vector<float> reports;
};

TEST_F(ControlSliderTest, SetterClampsReportsChangesOnlyAndMovesThumbAndFill) {
    slider->setValue(2.5f);
    slider->setValue(2.5f);
    slider->setValue(40);
    slider->setValue(-3);
    EXPECT_EQ(reports, (std::vector<float>{2.5f, 10, 0}));
    slider->setValue(5);
    EXPECT_FLOAT_EQ(slider->getThumb()->getPositionX(), 100);
    EXPECT_FLOAT_EQ(slider->getFill()->getScaleX(), 1.0f); // half of a 200 track with a 100 fill
    // Shrinking the range pulls the value in and reports it.
    slider->setMaximumValue(1);
    EXPECT_FLOAT_EQ(slider->getValue(), 1);
    EXPECT_FLOAT_EQ(reports.back(), 1);
    slider->setMaximumValue(-5);
    EXPECT_FLOAT_EQ(slider->getMaximumValue(), 0);
    EXPECT_FLOAT_EQ(slider->getValue(), 0);
    // An empty range keeps the thumb at the left end.
    EXPECT_FLOAT_EQ(slider->getThumb()->getPositionX(), 0);
}

TEST_F(ControlSliderTest, TouchAndDragFollowTheFingerAndStayInRange) {
    eng::TestKit::touchBegin(1, eng::Point(150, 100));
    EXPECT_FLOAT_EQ(slider->getValue(), 2.5f);
    eng::TestKit::touchMove(1, eng::Point(250, 104));
    EXPECT_FLOAT_EQ(slider->getValue(), 7.5f);
    eng::TestKit::touchMove(1, eng::Point(900, 100));
    EXPECT_FLOAT_EQ(slider->getValue(), 10);
    eng::TestKit::touchEnd(1, eng::Point(20, 100));
    EXPECT_FLOAT_EQ(slider->getValue(), 0);
    // After the finger lifts, moves of another touch that began elsewhere change nothing.
    eng::TestKit::touchBegin(2, eng::Point(200, 300));
    eng::TestKit::touchMove(2, eng::Point(250, 100));
    eng::TestKit::touchEnd(2, eng::Point(250, 100));
    EXPECT_FLOAT_EQ(slider->getValue(), 0);
    slider->setEnabled(false);
    eng::TestKit::tap(eng::Point(250, 100));
    EXPECT_FLOAT_EQ(slider->getValue(), 0);
}

TEST(ControlSliderCreateTest, MissingFrameGivesNull) {
    eng::TestKit::reset();
    addFrame("track.png", 200, 10);
    EXPECT_EQ(eng::ControlSlider::create("track.png", "nofill.png", "nothumb.png"), nullptr);
    eng::TestKit::reset();
}

} // namespace
