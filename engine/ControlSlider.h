// A horizontal slider: a track, a fill drawn over the track from its left end to the thumb, and a
// thumb that the player drags or touches along the track. The value runs from the minimum to the
// maximum; a drag, a touch on the track or the setter moves it and reports every change to the
// callback. Touches are taken one by one and swallowed while the slider runs. Main thread only.
#pragma once

#include "engine/Layer.h"

#include <functional>
#include <string>

namespace eng {

class Sprite;

class ControlSlider : public Layer {
public:
    static constexpr int kTouchPriority = -130;

    // Autoreleased; null when a frame is missing from the sprite-frame cache.
    static ControlSlider* create(const std::string& trackFrame, const std::string& fillFrame,
                                 const std::string& thumbFrame);
    bool initWithFrames(const std::string& trackFrame, const std::string& fillFrame,
                        const std::string& thumbFrame);

    // A maximum below the minimum is raised to it; the value is clamped into the new range.
    void setMinimumValue(float minimum);
    void setMaximumValue(float maximum);
    // Clamped into [minimum, maximum]; reports when the value changes.
    void setValue(float value);
    float getMinimumValue() const { return _minimum; }
    float getMaximumValue() const { return _maximum; }
    float getValue() const { return _value; }
    void setEnabled(bool enabled) { _enabled = enabled; }
    bool isEnabled() const { return _enabled; }

    std::function<void(ControlSlider*, float)> onValueChanged;

    Sprite* getTrack() const { return _track; }
    Sprite* getFill() const { return _fill; }
    Sprite* getThumb() const { return _thumb; }

    bool touchBegan(Touch* touch, Event* event) override;
    void touchMoved(Touch* touch, Event* event) override;
    void touchEnded(Touch* touch, Event* event) override;
    void touchCancelled(Touch* touch, Event* event) override;

private:
    // The value under a point in world space.
    float valueAt(const Point& world) const;
    void layout();

    Sprite* _track = nullptr; // child
    Sprite* _fill = nullptr;  // child
    Sprite* _thumb = nullptr; // child
    float _minimum = 0;
    float _maximum = 1;
    float _value = 0;
    bool _enabled = true;
    bool _dragging = false;
};

} // namespace eng
