// The image progress bar from 0 to 100 per cent: a frame picture, the bar picture revealed by a
// clip layer up to the value, an optional percentage label and markers riding on the bar's end.
// It can run by itself towards a target. The delegate (not retained) hears the bar reach 100 once
// per arrival, the threshold reached once (also when the value jumps past it, and before the
// completion when the value jumps straight to 100), and the end of every automatic run.
// Main thread only.
#pragma once

#include "ui/KvUIRateLayerDelegate.h"

#include "engine/Color.h"
#include "engine/Node.h"

namespace eng {
class LabelTTF;
}

namespace Korvane {

class KvClipLayer;
class KvSprite;

class KvUIRateLayer : public eng::Node {
public:
    // The loading screen's run: steps of 3 every 0.05 s; the half callback at 50 % or at the end
    // of the run when that is lower.
    static constexpr float kAutoLoadInterval = 0.05f;
    static constexpr unsigned char kAutoLoadStep = 3;
    static constexpr unsigned char kHalfMark = 50;

    // Autoreleased, anchor (0.5, 0.5) honoured; either frame name may be null.
    static KvUIRateLayer* ratelayerWithFrameName(const char* background, const char* bar, float x, float y);

    KvUIRateLayer();
    ~KvUIRateLayer() override;

    // The frame picture at (0, 0); the bar in a clip layer at (x, y).
    void setHongImg(const char* background, const char* bar, float x, float y);
    void setFlashImg(const char* frame, float x, float y);
    void setFlash2Img(const char* frame, float x, float y);
    void setMidImg(const char* frame, float x, float y);
    // Alignment 2: right of the bar; 1: centred on it; else the label stays where the engine puts it.
    void setLabel(const char* font, float size, const eng::Color3B& colour, int alignment);
    void setLabelHaveBg(const char* font, float size, const eng::Color3B& colour, int alignment,
                        const eng::Color3B& secondColour);

    // Held within [0, 100].
    void setValue(int percent);
    int getValue() const { return m_value; }

    void autoProgress(float interval, unsigned char target);
    void autoMinProgress(float interval, unsigned char target);
    void setStep(unsigned char step) { m_step = step; }
    unsigned char getStep() const { return m_step; }
    void addSpeed() { ++m_step; }
    void setautoMaxRate(unsigned char target) { m_autoTargetUp = target; }
    // Ends a run without its callback.
    void stopAuto();
    bool isAutoOver() const { return m_value >= m_autoTargetUp; }
    bool isAutoRunning() const { return m_running; }
    // Replays the bar from 0 to where it stands (or to the target of a running run).
    void setRuleShow(bool show);

    // Starts the bar at `from` and runs it towards `to` (at most 100) in the loading screen's pace,
    // with the threshold at the half mark, lowered to `to` so that every run reaches it. A run that
    // ends below 100 waits until its owner sets the value to 100.
    void setAutoLoad(unsigned char from, unsigned char to);

    eng::LabelTTF* getLabel() const { return m_label; }
    eng::LabelTTF* getSecondLabel() const { return m_secondLabel; }
    KvSprite* getBackground() const { return m_background; }
    KvSprite* getBar() const { return m_bar; }
    KvSprite* getHeadMarker() const { return m_headMarker; }
    KvClipLayer* getClip() const { return m_clip; }

    // One-shot threshold for onRateHalf; 0 = none. The owner sets it directly.
    unsigned char m_threshold = 0;
    KvUIRateLayerDelegate* m_delegate = nullptr; // not owned

private:
    void autoTick(float dt);
    void scheduleRun(float interval);
    void placeMarkers();
    eng::LabelTTF* makeLabel(const char* font, float size, const eng::Color3B& colour, int alignment);

    eng::LabelTTF* m_label = nullptr;       // child
    eng::LabelTTF* m_secondLabel = nullptr; // child
    KvSprite* m_background = nullptr;       // child
    KvSprite* m_bar = nullptr;              // child of the clip
    KvSprite* m_headMarker = nullptr;       // child
    KvSprite* m_secondMarker = nullptr;     // child
    KvSprite* m_middleMarker = nullptr;     // child
    KvClipLayer* m_clip = nullptr;          // child
    eng::Point m_barOffset;
    eng::Point m_headOffset;
    eng::Point m_secondOffset;
    eng::Point m_middleOffset;
    int m_value = 0;
    unsigned char m_step = 1;
    unsigned char m_autoTargetUp = 0;
    unsigned char m_autoTargetDown = 0;
    bool m_runningDown = false;
    bool m_running = false;
};

} // namespace Korvane
