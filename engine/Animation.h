// A flip-book: sprite frames, each shown for its delay units times the delay per unit, played
// `loops` times, optionally showing the sprite's original frame again when done. Main thread only.
#pragma once

#include "engine/AnimationFrame.h"
#include "engine/Ref.h"

#include <string>
#include <vector>

namespace eng {

class SpriteFrame;

class Animation : public Ref {
public:
    static Animation* create();
    // One delay unit a frame.
    static Animation* createWithSpriteFrames(const std::vector<SpriteFrame*>& frames, float delayPerUnit = 0,
                                             unsigned loops = 1);
    ~Animation() override;

    void addSpriteFrame(SpriteFrame* frame);
    // A frame covering the whole picture of the file; a missing picture adds nothing.
    void addSpriteFrameWithFileName(const std::string& file);
    const std::vector<AnimationFrame*>& getFrames() const { return _frames; }

    void setDelayPerUnit(float delay) { _delayPerUnit = delay; }
    float getDelayPerUnit() const { return _delayPerUnit; }
    float getTotalDelayUnits() const { return _totalDelayUnits; }
    // One loop, in seconds.
    float getDuration() const { return _totalDelayUnits * _delayPerUnit; }
    void setLoops(unsigned loops) { _loops = loops; }
    unsigned getLoops() const { return _loops; }
    void setRestoreOriginalFrame(bool restore) { _restoreOriginalFrame = restore; }
    bool getRestoreOriginalFrame() const { return _restoreOriginalFrame; }

private:
    Animation() = default;
    void addFrame(AnimationFrame* frame);

    std::vector<AnimationFrame*> _frames; // retained
    float _delayPerUnit = 0;
    float _totalDelayUnits = 0;
    unsigned _loops = 1;
    bool _restoreOriginalFrame = false;
};

} // namespace eng
