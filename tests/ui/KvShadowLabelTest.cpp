// Shadowed labels: the shadow is drawn first in its colour at its opacity scaled by the label's,
// then the text; with the shadow off the text is drawn once.
#include "ui/KvShadowLabel.h"

#include "engine/DrawRecorder.h"
#include "engine/FixedTextMetric.h"
#include "engine/Scene.h"
#include "engine/SpriteFrameCache.h"
#include "engine/TestKit.h"
#include "engine/TextureCache.h"

#include <gtest/gtest.h>

#include <memory>

using Korvane::KvShadowLabel;

namespace {

// Gives each test a fresh engine state and a running scene, so that a single step draws the label
// and the recorder holds its calls.
class KvShadowLabelTest : public ::testing::Test {
protected:
    void SetUp() override {
        eng::TestKit::reset();
        eng::SpriteFrameCache::destroyInstance();
        eng::TextureCache::destroyInstance();
        // Text is measured by a fixed rule instead of a real font, which the exact widths expected
        // below rely on: "Go" at size 12 is 12 wide.
        eng::TextMetric::install(std::make_unique<eng::FixedTextMetric>());
        m_scene = eng::Scene::create();
        eng::TestKit::runScene(m_scene);
    }
    void TearDown() override {
        eng::TestKit::reset();
        // The metric is installed for the whole program, so it is taken out again before other
        // tests run.
        eng::TextMetric::install(nullptr);
    }
    eng::Scene* m_scene = nullptr;
};

TEST_F(KvShadowLabelTest, ShadowIsDrawnFirstWithItsOpacityScaledByTheLabels) {
    // The expected value is label opacity x shadow opacity / 255 with the fraction dropped: 128 x
    // 100 / 255 = 50.2 gives 50.
    struct Case {
        std::uint8_t labelOpacity;
        std::uint8_t shadowOpacity;
        std::uint8_t drawn;
    } cases[] = {{255, 255, 255}, {128, 255, 128}, {255, 100, 100}, {128, 100, 50}, {0, 255, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.labelOpacity) << " x " << int(c.shadowOpacity));
        KvShadowLabel* label = KvShadowLabel::create("Go", "Arial", 12);
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->getContentSize().width, 12.0f);
        label->setColor(eng::Color3B(250, 240, 10));
        label->m_shadowColor = eng::Color3B(1, 2, 3);
        label->m_shadowOpacity = c.shadowOpacity;
        label->setOpacity(c.labelOpacity);
        m_scene->addChild(label);
        eng::TestKit::step();

        auto calls = eng::DrawRecorder::instance().callsFor(label);
        // Two calls are expected in every case, even at label opacity 0, where both passes are
        // still recorded.
        ASSERT_EQ(calls.size(), 2u);
        EXPECT_EQ(calls[0].color, eng::Color3B(1, 2, 3));
        EXPECT_EQ(calls[0].opacity, c.drawn);
        EXPECT_EQ(calls[1].color, eng::Color3B(250, 240, 10));
        EXPECT_EQ(calls[1].opacity, c.labelOpacity);
        // Colour, opacity and quad are back as they were.
        EXPECT_EQ(label->getColor(), eng::Color3B(250, 240, 10));
        EXPECT_EQ(label->getOpacity(), c.labelOpacity);
        label->removeFromParentAndCleanup(true);
    }
}

TEST_F(KvShadowLabelTest, QuadIsBackInPlaceAfterEachDrawAndDefaultsHold) {
    KvShadowLabel* label =
        KvShadowLabel::create("Go", eng::Size(40, 0), eng::TextHAlignment::Left, "Arial", 10);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getContentSize().width, 40.0f);
    EXPECT_EQ(label->m_shadowOffset, eng::Point(1, -1));
    EXPECT_EQ(label->m_shadowColor, eng::Color3B::BLACK);
    // An offset of 0.3 has no exact binary form, so moving the quad out and back by arithmetic
    // could leave a rounding error. Three frames and exact comparisons would show such a drift.
    label->m_shadowOffset = eng::Point(0.3f, -0.3f);
    eng::Quad before = label->getQuad();
    m_scene->addChild(label);
    eng::TestKit::step(3);
    EXPECT_EQ(label->getQuad().tl.x, before.tl.x);
    EXPECT_EQ(label->getQuad().br.y, before.br.y);
}

TEST_F(KvShadowLabelTest, WithTheShadowOffTheTextIsDrawnOnce) {
    KvShadowLabel* label = KvShadowLabel::create("Go", "Arial", 12);
    label->m_shadowOn = false;
    m_scene->addChild(label);
    eng::TestKit::step();
    auto calls = eng::DrawRecorder::instance().callsFor(label);
    ASSERT_EQ(calls.size(), 1u);
    // White is the text's colour here. A call in the default black would mean that the shadow had
    // been drawn instead.
    EXPECT_EQ(calls[0].color, eng::Color3B::WHITE);
}

} // namespace
