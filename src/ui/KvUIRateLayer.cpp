// The image progress bar; see KvUIRateLayer.h.
#include "ui/KvUIRateLayer.h"

#include "ui/KvClipLayer.h"
#include "ui/KvSprite.h"

#include "engine/FadeTo.h"
#include "engine/LabelTTF.h"
#include "engine/RepeatForever.h"
#include "engine/Sequence.h"

#include <algorithm>
#include <cstdio>

namespace Korvane {

namespace {

constexpr float kBlinkTime = 0.4f;

// A marker from a sprite frame at (x, y); null when the frame is missing.
KvSprite* makeMarker(eng::Node* parent, const char* frame, float x, float y) {
    // The marker is added to the parent, which then keeps it alive; the caller holds a plain
    // pointer.
    if (!frame) return nullptr;
    KvSprite* marker = KvSprite::spriteWithFrameName(frame);
    if (!marker) return nullptr;
    marker->setPosition(x, y);
    parent->addChild(marker);
    return marker;
}

} // namespace

KvUIRateLayer* KvUIRateLayer::ratelayerWithFrameName(const char* background, const char* bar, float x,
                                                     float y) {
    auto* layer = new KvUIRateLayer();
    layer->autorelease();
    layer->setHongImg(background, bar, x, y);
    // The base layer ignores its anchor point, so both calls are needed for the bar to be
    // positioned by its centre.
    layer->setAnchorPoint(eng::Point(0.5f, 0.5f));
    layer->ignoreAnchorPointForPosition(false);
    return layer;
}

KvUIRateLayer::KvUIRateLayer() = default;

KvUIRateLayer::~KvUIRateLayer() = default;

// The layer takes the background's size, or the bar's when there is no background. The bar itself
// is never scaled: it sits in a clip layer whose width setValue changes, so its picture is cut off
// rather than squeezed.
void KvUIRateLayer::setHongImg(const char* background, const char* bar, float x, float y) {
    m_barOffset = eng::Point(x, y);
    if (background) {
        m_background = KvSprite::spriteWithFrameName(background);
        if (m_background) {
            m_background->setAnchorPoint(eng::Point(0, 0));
            m_background->setPosition(0, 0);
            addChild(m_background);
            setContentSize(m_background->getContentSize());
        }
    }
    m_bar = bar ? KvSprite::spriteWithFrameName(bar) : nullptr;
    m_clip = KvClipLayer::create();
    if (!m_clip) return;
    eng::Size barSize;
    if (m_bar) {
        m_bar->setAnchorPoint(eng::Point(0, 0));
        m_bar->setPosition(0, 0);
        m_clip->addChild(m_bar);
        barSize = m_bar->getContentSize();
        if (!m_background) setContentSize(barSize);
    }
    m_clip->setContentSize(barSize);
    m_clip->setPosition(x, y);
    addChild(m_clip);
}

void KvUIRateLayer::setFlashImg(const char* frame, float x, float y) {
    m_headMarker = makeMarker(this, frame, x, y);
    // The offset is kept because placeMarkers works out x afresh from it for each value.
    m_headOffset = eng::Point(x, y);
}

void KvUIRateLayer::setFlash2Img(const char* frame, float x, float y) {
    m_secondMarker = makeMarker(this, frame, x, y);
    m_secondOffset = eng::Point(x, y);
}

void KvUIRateLayer::setMidImg(const char* frame, float x, float y) {
    m_middleMarker = makeMarker(this, frame, x, y);
    m_middleOffset = eng::Point(x, y);
}

eng::LabelTTF* KvUIRateLayer::makeLabel(const char* font, float size, const eng::Color3B& colour,
                                        int alignment) {
    eng::LabelTTF* label = eng::LabelTTF::create("100%", font ? font : "Arial", size);
    if (!label) return nullptr;
    label->setColor(colour);
    // Without a bar the size is zero, and the label is placed around the origin.
    const eng::Size barSize = m_bar ? m_bar->getContentSize() : eng::Size();
    // 2 puts the text 5 units right of the bar and 1 centres it on the bar; with other values the
    // label keeps its default anchor and position.
    if (alignment == 2) {
        label->setAnchorPoint(eng::Point(0, 0.5f));
        label->setPosition(barSize.width + 5, barSize.height * 0.5f);
    } else if (alignment == 1) {
        label->setAnchorPoint(eng::Point(0.5f, 0.5f));
        label->setPosition(barSize.width * 0.5f, barSize.height * 0.5f);
    }
    return label;
}

void KvUIRateLayer::setLabel(const char* font, float size, const eng::Color3B& colour, int alignment) {
    m_label = makeLabel(font, size, colour, alignment);
    if (m_label) addChild(m_label);
}

void KvUIRateLayer::setLabelHaveBg(const char* font, float size, const eng::Color3B& colour, int alignment,
                                   const eng::Color3B& secondColour) {
    setLabel(font, size, colour, alignment);
    if (!m_label) return;
    m_secondLabel = makeLabel(font, size, secondColour, alignment);
    if (!m_secondLabel) return;
    // Half a unit up and to the right of the main label, just enough to show at its edge.
    m_secondLabel->setPosition(m_label->getPosition() + eng::Point(0.5f, 0.5f));
    // Behind the first, as its shadow.
    addChild(m_secondLabel, m_label->getZOrder() - 1);
}

// Reads the filled width from the clip, so it must run after the clip has been resized for the new
// value.
void KvUIRateLayer::placeMarkers() {
    const float width = m_clip ? m_clip->getContentSize().width : 0;
    if (m_headMarker) {
        if (m_value == 0) {
            // Setting 0 repeatedly must not stack blinks, so the old one is stopped first. One
            // blink fades out and back in over 0.8 seconds.
            m_headMarker->stopAllActions();
            m_headMarker->runAction(eng::RepeatForever::create(eng::Sequence::create(
                {eng::FadeTo::create(kBlinkTime, 0), eng::FadeTo::create(kBlinkTime, 255)})));
            m_headMarker->setPositionX(m_headOffset.x);
        } else {
            m_headMarker->setPositionX(m_headOffset.x + width);
        }
    }
    const float along = m_value == 0 ? 0 : width;
    if (m_secondMarker) m_secondMarker->setPositionX(m_secondOffset.x + along);
    if (m_middleMarker) m_middleMarker->setPositionX(m_middleOffset.x + along);
}

// Takes any number and clamps it to 0 to 100, then updates the fill, the labels and the markers
// before any callback runs, so a delegate sees the bar in its final state.
void KvUIRateLayer::setValue(int percent) {
    const int value = std::max(0, std::min(percent, 100));
    // Completion is news only on arrival: setting 100 again must not finish a screen twice.
    const bool arrived = value == 100 && m_value != 100;
    m_value = value;
    if (m_clip) {
        const float barWidth = m_bar ? m_bar->getContentSize().width : 0;
        // For a bar 200 wide, 35 percent gives a clip 70 wide.
        m_clip->setContentSize(eng::Size(value * barWidth / 100, m_clip->getContentSize().height));
    }
    char text[16];
    std::snprintf(text, sizeof text, "%d%%", value);
    if (m_label) m_label->setString(text);
    if (m_secondLabel) m_secondLabel->setString(text);
    placeMarkers();

    const bool half = m_threshold != 0 && value >= m_threshold;
    // Zero means no half point is awaited. It is cleared before the callback, so the point is
    // reported once even if the delegate sets a value from inside.
    if (half) m_threshold = 0;
    if (!m_delegate || (!half && !arrived)) return;
    // A delegate may finish and remove the bar's owner from inside a callback.
    retain();
    KvUIRateLayerDelegate* delegate = m_delegate;
    // A jump straight to 100 still reports the half point first, so an owner that builds its
    // next screen there is never skipped.
    if (half) delegate->onRateHalf(this);
    // The half callback may have removed or replaced the delegate; completion goes only to the one
    // that was there at the start.
    if (arrived && m_delegate == delegate) delegate->onRateCompleted(this);
    release();
}

// Replaces any run in progress, so its interval does not linger. The step returns to 1 here, so
// callers wanting another step must set it after starting the run.
void KvUIRateLayer::scheduleRun(float interval) {
    unschedule(&KvUIRateLayer::autoTick);
    m_running = true;
    m_step = 1;
    schedule(&KvUIRateLayer::autoTick, interval);
}

// Only starts the timer: the value moves from wherever it stands, and if it is already at or above
// the target, the first tick just reports the end.
void KvUIRateLayer::autoProgress(float interval, unsigned char target) {
    m_runningDown = false;
    m_autoTargetUp = std::min<unsigned char>(target, 100);
    scheduleRun(interval);
}

void KvUIRateLayer::autoMinProgress(float interval, unsigned char target) {
    m_runningDown = true;
    m_autoTargetDown = std::min<unsigned char>(target, 100);
    scheduleRun(interval);
}

// Stops the run where it stands, without telling the delegate that it is over.
void KvUIRateLayer::stopAuto() {
    if (!m_running) return;
    m_running = false;
    unschedule(&KvUIRateLayer::autoTick);
}

// The end is reported one tick after the target is reached. With value 95, target 100 and step 3
// the ticks give 98, then 100, and the third one stops the timer and calls the delegate.
void KvUIRateLayer::autoTick(float) {
    if (!m_runningDown) {
        if (m_value < m_autoTargetUp) {
            // The callbacks of this step may end the bar: nothing of it is touched afterwards.
            setValue(std::min(m_value + m_step, int(m_autoTargetUp)));
            return;
        }
        unschedule(&KvUIRateLayer::autoTick);
        // The run is fully closed before the callback, so a delegate that starts a new run from it
        // does not have that run cancelled on return.
        m_running = false;
        if (m_delegate) m_delegate->onAutoMaxRateOver(this);
        return;
    }
    if (m_value > m_autoTargetDown) {
        // The larger of the two keeps the last step from passing below the target.
        setValue(std::max(m_value - m_step, int(m_autoTargetDown)));
        return;
    }
    unschedule(&KvUIRateLayer::autoTick);
    m_running = false;
    m_runningDown = false;
    if (m_delegate) m_delegate->onAutoMinRateOver(this);
}

// Showing replays the fill from 0 up to the current value, or to the upward target of a run in
// progress. Hiding only makes the clip invisible; the value and a running timer go on.
void KvUIRateLayer::setRuleShow(bool show) {
    if (show) {
        // Must be read before setValue(0) wipes it.
        unsigned char target = static_cast<unsigned char>(m_value);
        if (m_running) {
            target = m_autoTargetUp;
            stopAuto();
        }
        setValue(0);
        autoProgress(0.02f, target);
        // Set after autoProgress, which resets the step to 1. A replay to 100 then takes 34 steps,
        // 33 of 3 and a last one of 1, and reports completion again because the value was back at
        // 0.
        m_step = 3;
    }
    if (m_clip) m_clip->setVisible(show);
}

// Starts an upward run from one value to another with a half point to report on the way. If the
// start is already at or above the end, the first tick finishes the run.
void KvUIRateLayer::setAutoLoad(unsigned char from, unsigned char to) {
    to = std::min<unsigned char>(to, 100);
    // A half mark above the end of the run would never be reached and would leave the owner
    // waiting for a half point that never comes.
    m_threshold = std::max<unsigned char>(1, std::min(kHalfMark, to));
    // Started before the first value is set, so a delegate called from setValue finds the run in
    // place and can stop it.
    autoProgress(kAutoLoadInterval, to);
    m_step = kAutoLoadStep;
    // Last: a start at or past the half mark reports it at once, and its owner may end the bar.
    setValue(from);
}

} // namespace Korvane
