// The image progress bar under stepped frames: clip width and labels, the head marker's blink,
// the one-shot threshold (also when the value jumps past it or straight to 100), completion once
// per arrival at 100, automatic runs up and down, the loading run and an owner that removes the
// bar from inside its completion callback.
#include "ui/KvUIRateLayer.h"

#include "UiFixture.h"

#include "ui/KvClipLayer.h"
#include "ui/KvSprite.h"

#include "engine/LabelTTF.h"
#include "engine/Node.h"

#include <string>
#include <vector>

using Korvane::KvUIRateLayer;

namespace {

struct Recorder : Korvane::KvUIRateLayerDelegate {
    void onRateCompleted(KvUIRateLayer* layer) override { note("done", layer); }
    void onRateHalf(KvUIRateLayer* layer) override { note("half", layer); }
    void onAutoMaxRateOver(KvUIRateLayer* layer) override { note("max", layer); }
    void onAutoMinRateOver(KvUIRateLayer* layer) override { note("min", layer); }
    void note(const char* what, KvUIRateLayer* layer) {
        log.push_back(what + std::string("@") + std::to_string(layer->getValue()));
    }
    std::vector<std::string> log;
};

class KvUIRateLayerTest : public KvUiTest::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        addFrame("ground.png", 120, 20);
        addFrame("bar.png", 100, 10);
        addFrame("head.png", 4, 4);
        m_bar = KvUIRateLayer::ratelayerWithFrameName("ground.png", "bar.png", 10, 5);
        m_bar->m_delegate = &m_log;
        m_scene->addChild(m_bar);
    }
    // Frames until the automatic run has stopped (bounded).
    void runOut() {
        for (int i = 0; i < 2000 && m_bar->isAutoRunning(); ++i)
            eng::TestKit::step();
    }

    KvUIRateLayer* m_bar = nullptr;
    Recorder m_log;
};

TEST_F(KvUIRateLayerTest, BuildsFromFramesAndShowsTheValue) {
    EXPECT_EQ(m_bar->getContentSize().width, 120);
    EXPECT_EQ(m_bar->getClip()->getPosition(), eng::Point(10, 5));
    m_bar->setLabel("Arial", 14, eng::Color3B(255, 255, 0), 2);
    EXPECT_EQ(m_bar->getLabel()->getString(), "100%");
    EXPECT_EQ(m_bar->getLabel()->getPosition(), eng::Point(105, 5));
    m_bar->setValue(37);
    EXPECT_FLOAT_EQ(m_bar->getClip()->getContentSize().width, 37);
    EXPECT_EQ(m_bar->getLabel()->getString(), "37%");
    // Out of range values are held at the ends.
    m_bar->setValue(250);
    EXPECT_EQ(m_bar->getValue(), 100);
    EXPECT_FLOAT_EQ(m_bar->getClip()->getContentSize().width, 100);
    m_bar->setValue(-5);
    EXPECT_EQ(m_bar->getValue(), 0);
    EXPECT_EQ(m_bar->getLabel()->getString(), "0%");
}

TEST_F(KvUIRateLayerTest, HeadMarkerBlinksAtZeroAndKeepsBlinkingWhenMoved) {
    m_bar->setFlashImg("head.png", 2, 3);
    m_bar->setValue(0);
    eng::Node* head = m_bar->getHeadMarker();
    EXPECT_EQ(head->numberOfRunningActions(), 1u);
    EXPECT_FLOAT_EQ(head->getPositionX(), 2);
    m_bar->setValue(40);
    EXPECT_FLOAT_EQ(head->getPositionX(), 42);
    EXPECT_EQ(head->numberOfRunningActions(), 1u);
}

TEST_F(KvUIRateLayerTest, ThresholdFiresOnceAndCompletionOncePerArrival) {
    m_bar->m_threshold = 50;
    m_bar->setValue(30);
    m_bar->setValue(62); // jumps past the threshold
    m_bar->setValue(20);
    m_bar->setValue(80);
    m_bar->setValue(100);
    m_bar->setValue(100);
    EXPECT_EQ(m_log.log, (std::vector<std::string>{"half@62", "done@100"}));
    EXPECT_EQ(m_bar->m_threshold, 0);
}

TEST_F(KvUIRateLayerTest, JumpStraightToFullReportsTheHalfPointFirst) {
    m_bar->m_threshold = 50;
    m_bar->setValue(10);
    m_bar->setValue(100);
    EXPECT_EQ(m_log.log, (std::vector<std::string>{"half@100", "done@100"}));
}

TEST_F(KvUIRateLayerTest, UpwardRunLandsOnItsTargetThenReportsTheEnd) {
    m_bar->setValue(95);
    m_bar->autoProgress(0.05f, 100);
    m_bar->setStep(3);
    eng::TestKit::advance(0.051f);
    EXPECT_EQ(m_bar->getValue(), 98);
    runOut();
    EXPECT_EQ(m_bar->getValue(), 100);
    EXPECT_EQ(m_log.log, (std::vector<std::string>{"done@100", "max@100"}));
}

TEST_F(KvUIRateLayerTest, DownwardRunAndStopAuto) {
    m_bar->setValue(10);
    m_bar->autoMinProgress(0.05f, 4);
    m_bar->setStep(4);
    runOut();
    EXPECT_EQ(m_bar->getValue(), 4);
    EXPECT_EQ(m_log.log, (std::vector<std::string>{"min@4"}));
    m_bar->autoProgress(0.05f, 90);
    eng::TestKit::advance(0.12f);
    m_bar->stopAuto();
    const int stopped = m_bar->getValue();
    eng::TestKit::advance(1);
    EXPECT_EQ(m_bar->getValue(), stopped);
    EXPECT_EQ(m_log.log.size(), 1u);
}

TEST_F(KvUIRateLayerTest, RuleShowReplaysFromZeroInStepsOfThree) {
    m_bar->setValue(60);
    m_bar->setRuleShow(true);
    EXPECT_EQ(m_bar->getValue(), 0);
    eng::TestKit::step(2); // 0.033 s: one tick of 0.02 s
    EXPECT_EQ(m_bar->getValue(), 3);
    runOut();
    EXPECT_EQ(m_bar->getValue(), 60);
    EXPECT_TRUE(m_bar->getClip()->isVisible());
    m_bar->setRuleShow(false);
    EXPECT_FALSE(m_bar->getClip()->isVisible());
}

// The loading run in the ways its callers use it: (start, end) -> what is heard, and when.
TEST_F(KvUIRateLayerTest, LoadingRunNeverSkipsTheHalfPoint) {
    struct Case {
        int from, to;
        std::vector<std::string> heard;
    };
    const std::vector<Case> cases = {
        {10, 99, {"half@52", "max@99"}}, // waits at 99 for its owner
        {19, 99, {"half@52", "max@99"}},
        {40, 100, {"half@52", "done@100", "max@100"}},
        {49, 100, {"half@52", "done@100", "max@100"}},
        {60, 100, {"half@60", "done@100", "max@100"}}, // starts past the half mark
        {10, 30, {"half@30", "max@30"}},               // ends below it
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.from) + " -> " + std::to_string(c.to));
        m_log.log.clear();
        m_bar->setValue(0);
        m_bar->setAutoLoad(static_cast<unsigned char>(c.from), static_cast<unsigned char>(c.to));
        EXPECT_EQ(m_bar->getStep(), 3);
        runOut();
        EXPECT_EQ(m_log.log, c.heard);
        EXPECT_EQ(m_bar->getValue(), c.to);
    }
}

TEST_F(KvUIRateLayerTest, LoadingRunPaceAndTheOwnerFinishingAWaitingBar) {
    m_bar->setAutoLoad(10, 99);
    EXPECT_EQ(m_bar->getValue(), 10);
    eng::TestKit::advance(0.5f); // ten ticks of 0.05 s
    EXPECT_EQ(m_bar->getValue(), 40);
    runOut();
    EXPECT_EQ(m_log.log, (std::vector<std::string>{"half@52", "max@99"}));
    m_bar->setValue(100);
    EXPECT_EQ(m_log.log.back(), "done@100");
    // The owner may also finish the bar before the run has reached the half mark.
    m_log.log.clear();
    m_bar->setAutoLoad(10, 99);
    eng::TestKit::advance(0.1f);
    m_bar->setValue(100);
    EXPECT_EQ(m_log.log, (std::vector<std::string>{"half@100", "done@100"}));
}

// Like the loading screen: completion removes the bar's owner with clean-up.
struct Remover : Korvane::KvUIRateLayerDelegate {
    void onRateHalf(KvUIRateLayer*) override { ++halves; }
    void onRateCompleted(KvUIRateLayer*) override {
        ++completions;
        owner->removeFromParentAndCleanup(true);
    }
    eng::Node* owner = nullptr;
    int halves = 0;
    int completions = 0;
};

TEST_F(KvUIRateLayerTest, OwnerRemovedInsideCompletionEndsTheRun) {
    eng::Node* owner = eng::Node::create();
    m_scene->addChild(owner);
    KvUIRateLayer* bar = KvUIRateLayer::ratelayerWithFrameName(nullptr, "bar.png", 0, 0);
    owner->addChild(bar);
    Remover remover;
    remover.owner = owner;
    bar->m_delegate = &remover;
    bar->setAutoLoad(40, 100);
    eng::TestKit::advance(3);
    EXPECT_EQ(remover.halves, 1);
    EXPECT_EQ(remover.completions, 1);
    EXPECT_EQ(m_scene->getChildrenCount(), 1u); // only the fixture's bar is left
}

// An owner whose next screen is ready at once finishes the bar from inside the half callback.
struct EagerOwner : Recorder {
    void onRateHalf(KvUIRateLayer* layer) override {
        Recorder::onRateHalf(layer);
        layer->setValue(100);
    }
};

TEST_F(KvUIRateLayerTest, FinishingFromInsideTheHalfCallbackCompletesOnce) {
    EagerOwner owner;
    m_bar->m_delegate = &owner;
    m_bar->setAutoLoad(40, 99);
    runOut();
    EXPECT_EQ(owner.log, (std::vector<std::string>{"half@52", "done@100", "max@100"}));
}

} // namespace
